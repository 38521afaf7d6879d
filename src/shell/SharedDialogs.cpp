// The shared dialogs' entry points: each creates its window, shows it
// modally over the main window, and destroys it when it closes.
#include "shell/SharedDialogs.h"

#include "content/InstructionTexts.h"
#include "shell/HelpTextWindow.h"
#include "shell/InstructionsWindow.h"
#include "shell/PrintOptionsDialog.h"
#include "shell/SoundSettingsDialog.h"

namespace shell {

void openSoundSettings(WindowContext& context) {
  SoundSettingsDialog dialog(context, context.mainWindow);
  dialog.exec();
}

void openInstructions(WindowContext& context) {
  // A page no activity uses has nothing to show: no window opens.
  const content::InstructionPage* page = content::instructionPage(context.state.instructionsPage);
  if (page == nullptr) return;
  InstructionsWindow window(context, *page, context.mainWindow);
  window.exec();
}

void openHelpText(WindowContext& context) {
  if (!HelpTextWindow::hasPage(context.state.helpPage)) return;
  HelpTextWindow window(context, context.state.helpPage, context.mainWindow);
  window.exec();
}

void openPrintOptions(WindowContext& context) {
  PrintOptionsDialog dialog(context, systemPrinter(), context.mainWindow);
  dialog.exec();
}

}  // namespace shell
