/*
 * Gives the program's dialogs their common setup: the constructor names the dialog, makes it modal
 * and has it paint its whole background in the given colour. The first showEvent then fixes the
 * dialog at its laid-out size, centres it over the main window and calls firstShown once; every
 * showing sets the pointer back to normal.
 */
#include "shell/SharedDialog.h"

#include <QLayout>

#include "shell/QtBridge.h"
#include "shell/StaysRestored.h"
#include "shell/SystemMenuColors.h"
#include "shell/WindowPlacement.h"

namespace shell {

SharedDialog::SharedDialog(WindowContext& context, QWidget* parent, const QString& objectName, core::Color background,
                           Qt::WindowFlags flags)
    : QDialog(parent, flags), context_(context) {
  setObjectName(objectName);
  setModal(true);
  staysRestored(*this);
  // The dialog takes its own colour; a menu bar in it keeps the desktop's.
  keepMenuBarsInSystemColors();
  QPalette colours = palette();
  colours.setColor(QPalette::Window, toQColor(background));
  setPalette(colours);
  setAutoFillBackground(true);
}

void SharedDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!placed_) {
    placed_ = true;
    // Activating the layout first makes size() the laid-out size, which setFixedSize then keeps.
    if (layout() != nullptr) layout()->activate();
    setFixedSize(size());
    centreOverMain(*this, context_);
    firstShown();
  }
  context_.services.setPointer(core::Pointer::Normal);
}

}  // namespace shell
