#pragma once
// The dialogs that activities share. Each opens modally, centred over the
// main window, as a dialog of the window it was opened from (the activity
// window that is open, else the main window), and returns when it has closed.
#include "shell/WindowContext.h"

namespace shell {

// Sound Information: chooses and saves the two answer sounds.
void openSoundSettings(WindowContext& context);
// The shared instructions window showing an activity's own page.
void openInstructions(WindowContext& context, const content::InstructionPage& page);
// The help text page named by context.state.helpPage.
void openHelpText(WindowContext& context);
// The print options window for `caller`'s printout; reads and sets
// context.state.print.
void openPrintOptions(WindowContext& context, core::PrintCaller caller);

}  // namespace shell
