// Placeholders until the shared dialogs are built: each tells the user the
// dialog is not available yet instead of silently doing nothing.
#include "shell/SharedDialogs.h"

namespace shell {
namespace {
void notYetAvailable(WindowContext& context, const char* title) {
  context.services.ask(core::MessageIcon::Information, core::MessageButtons::Ok, title,
                       "This window is not available yet.");
}
}  // namespace

void openSoundSettings(WindowContext& context) { notYetAvailable(context, "Sound Information"); }
void openInstructions(WindowContext& context) { notYetAvailable(context, "Instructions"); }
void openHelpText(WindowContext& context) { notYetAvailable(context, "Instructions"); }
void openPrintOptions(WindowContext& context) { notYetAvailable(context, "Print"); }

}  // namespace shell
