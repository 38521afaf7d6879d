// The shared dialogs' entry points: each creates its window, shows it
// modally over the main window, and destroys it when it closes.
#include "shell/SharedDialogs.h"

#include <QApplication>

#include "content/InstructionTexts.h"
#include "shell/HelpTextWindow.h"
#include "shell/InstructionsWindow.h"
#include "shell/PrintOptionsDialog.h"
#include "shell/SoundSettingsDialog.h"

namespace shell {

namespace {
// The window the dialog is opened from: the activity window that is open
// (the top modal window), else the main window. The dialog belongs to it, so
// the window manager keeps the dialog over it and never raises the main
// window over the activity.
QWidget* opener(const WindowContext& context) {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return context.mainWindow;
}
}  // namespace

void openSoundSettings(WindowContext& context) {
  SoundSettingsDialog dialog(context, opener(context));
  dialog.exec();
}

void openInstructions(WindowContext& context, const content::InstructionPage& page) {
  InstructionsWindow window(context, page, opener(context));
  window.exec();
}

void openHelpText(WindowContext& context) {
  if (!HelpTextWindow::hasPage(context.state.helpPage)) return;
  HelpTextWindow window(context, context.state.helpPage, opener(context));
  window.exec();
}

void openPrintOptions(WindowContext& context, core::PrintCaller caller) {
  PrintOptionsDialog dialog(context, systemPrinter(), caller, opener(context));
  dialog.exec();
}

}  // namespace shell
