#pragma once
// What every window receives from the main window: the services, the
// program-wide values, and the main window to place itself over.
#include <functional>

#include "core/PrintCaller.h"
#include "core/ProgramState.h"
#include "core/Services.h"

class QWidget;

namespace content {
struct InstructionPage;
}

namespace shell {

struct WindowContext;

// The shared dialogs as an activity window opens them; tests put doubles in
// their place to see which page was asked for.
struct SharedDialogTable {
  std::function<void(WindowContext&, const content::InstructionPage&)> instructions;
  std::function<void(WindowContext&)> soundSettings;
  std::function<void(WindowContext&)> helpText;
  std::function<void(WindowContext&, core::PrintCaller)> printOptions;
};

struct WindowContext {
  core::Services& services;
  core::ProgramState& state;
  QWidget* mainWindow = nullptr;
  const SharedDialogTable* dialogs = nullptr;  // null: the real dialogs
};

}  // namespace shell
