#include "shell/StaysRestored.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace shell {

namespace {

class RestoreWhenMinimised : public QObject {
 public:
  explicit RestoreWhenMinimised(QWidget& window) : QObject(&window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange) {
      auto* window = static_cast<QWidget*>(watched);
      if (window->windowState() & Qt::WindowMinimized) restoreSoon(window);
    }
    return false;
  }

 private:
  static void restoreSoon(QWidget* window) {
    QTimer::singleShot(0, window, [window] {
      if (!(window->windowState() & Qt::WindowMinimized)) return;
      window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
      if (window->isVisible()) {
        window->raise();
        window->activateWindow();
      }
    });
  }
};

}  // namespace

void staysRestored(QWidget& window) { window.installEventFilter(new RestoreWhenMinimised(window)); }

}  // namespace shell
