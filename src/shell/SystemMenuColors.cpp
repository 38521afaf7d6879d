#include "shell/SystemMenuColors.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QPalette>

namespace shell {
namespace {

// A palette that names every role, so nothing of the window's palette
// reaches the menu bar through inheritance.
QPalette systemMenuPalette(const QWidget& menuBar) {
  QPalette palette = QApplication::palette(&menuBar);
  palette.setResolveMask(~QPalette::ResolveMask(0));
  return palette;
}

// Application-wide: menu bars created later, and palettes set on a window
// after its menu bar exists, are covered too.
class SystemMenuColorFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    QEvent::Type type = event->type();
    if (type != QEvent::Polish && type != QEvent::PaletteChange && type != QEvent::ApplicationPaletteChange &&
        type != QEvent::ParentChange) {
      return false;
    }
    auto* menuBar = qobject_cast<QMenuBar*>(watched);
    if (menuBar == nullptr) return false;
    QPalette wanted = systemMenuPalette(*menuBar);
    // Setting an equal palette sends no further change, so this settles.
    if (menuBar->palette() != wanted || menuBar->palette().resolveMask() != wanted.resolveMask()) {
      menuBar->setPalette(wanted);
    }
    return false;
  }
};

}  // namespace

void keepMenuBarsInSystemColors() {
  if (qApp == nullptr) return;
  static const char* const kInstalled = "quilloraSystemMenuColors";
  if (qApp->property(kInstalled).toBool()) return;
  qApp->setProperty(kInstalled, true);
  qApp->installEventFilter(new SystemMenuColorFilter(qApp));
}

}  // namespace shell
