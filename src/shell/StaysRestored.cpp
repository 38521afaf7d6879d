#include "shell/StaysRestored.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace shell {

namespace {

class BackToNormalState : public QObject {
 public:
  explicit BackToNormalState(QWidget& window) : QObject(&window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange) {
      auto* window = static_cast<QWidget*>(watched);
      if (window->windowState() & kUndone) restoreSoon(window);
    }
    return false;
  }

 private:
  // Minimised, or made as large as the screen around content of a fixed
  // size: a window manager may offer both for a window with no such button.
  static constexpr Qt::WindowStates kUndone = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

  static void restoreSoon(QWidget* window) {
    QTimer::singleShot(0, window, [window] {
      if (!(window->windowState() & kUndone)) return;
      window->setWindowState(window->windowState() & ~kUndone);
      if (window->isVisible()) {
        window->raise();
        window->activateWindow();
      }
    });
  }
};

}  // namespace

void staysRestored(QWidget& window) { window.installEventFilter(new BackToNormalState(window)); }

}  // namespace shell
