#pragma once
// What every window receives from the main window: the services, the
// program-wide values, and the main window to place itself over.
#include "core/ProgramState.h"
#include "core/Services.h"

class QWidget;

namespace shell {

struct WindowContext {
  core::Services& services;
  core::ProgramState& state;
  QWidget* mainWindow = nullptr;
};

}  // namespace shell
