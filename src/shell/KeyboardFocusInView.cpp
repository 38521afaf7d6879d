/*
 * Installs an application-wide focus filter owned by the scroll area. Each focus change made by
 * Tab, Shift+Tab or a shortcut onto a widget inside the area's content scrolls that widget into
 * view, and every other focus change passes untouched.
 */
#include "shell/KeyboardFocusInView.h"

#include <QApplication>
#include <QFocusEvent>
#include <QScrollArea>

namespace shell {
namespace {

class KeyboardFocusFollower : public QObject {
 public:
  // Parenting to the scroll area ends the filter with it, so followKeyboardFocus needs no cleanup.
  explicit KeyboardFocusFollower(QScrollArea& scroll) : QObject(&scroll), scroll_(scroll) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::FocusIn || !watched->isWidgetType()) return false;
    switch (static_cast<QFocusEvent*>(event)->reason()) {
      case Qt::TabFocusReason:
      case Qt::BacktabFocusReason:
      case Qt::ShortcutFocusReason: break;
      default: return false;
    }
    auto* focused = static_cast<QWidget*>(watched);
    QWidget* content = scroll_.widget();
    if (content != nullptr && content->isAncestorOf(focused)) scroll_.ensureWidgetVisible(focused);
    return false;
  }

 private:
  QScrollArea& scroll_;
};

}  // namespace

void followKeyboardFocus(QScrollArea& scroll) { new KeyboardFocusFollower(scroll); }

}  // namespace shell
