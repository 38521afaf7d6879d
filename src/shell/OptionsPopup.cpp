#include "shell/OptionsPopup.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace shell {
namespace {

class OptionsPopupFilter : public QObject {
 public:
  OptionsPopupFilter(QWidget& window, QMenu& menu) : QObject(&window), window_(&window), menu_(&menu) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (mouse->button() != Qt::RightButton || widget == nullptr || menu_.isNull() || window_.isNull()) return false;
    if (widget->window() != window_) return false;
    menu_->popup(mouse->globalPosition().toPoint());
    return true;
  }

 private:
  QPointer<QWidget> window_;
  QPointer<QMenu> menu_;
};

}  // namespace

void installOptionsPopup(QWidget& window, QMenu& menu) {
  // Application-wide, so controls added later are covered too; the filter
  // only answers for widgets inside this window and dies with it.
  qApp->installEventFilter(new OptionsPopupFilter(window, menu));
}

}  // namespace shell
