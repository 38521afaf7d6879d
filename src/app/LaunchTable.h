#pragma once
// The one table of what the main window's bar and menus offer: a row per bar
// button, in bar order, each with its hover caption, picture, menu item and
// what it does. The bar and the menus are both built from it, and it is the
// only place that knows every activity: adding one is a row here.
#include <functional>
#include <string_view>
#include <vector>

#include "core/SettingsStore.h"
#include "shell/WindowContext.h"

namespace content {
struct InstructionPage;
}

namespace shell {
class Panel3D;
}

namespace app {

// Opens a window modally and returns when it has closed.
using WindowOpener = std::function<void(shell::WindowContext&)>;

// A notice an activity may show on the main window at start-up. It fills
// `panel` (hidden; the main window places it below the bar) and returns the
// check the main window runs at each start-up sequence: the check shows the
// panel when the activity has something to say. `open` opens the row's window
// as its menu item does.
using StartUpNotice = std::function<std::function<void()>(shell::Panel3D& panel, shell::WindowContext& context,
                                                          std::function<void()> open)>;

// The main window's menus that take rows of the table, in menu-bar order.
enum class LaunchMenu { Options, Activities, Plus, Utilities };

// Most rows open a window; two act in the main window itself.
enum class LaunchAction { OpenWindow, ChooseBackgroundColor, Exit };

struct LaunchRow {
  std::string_view caption;   // hover caption and accessible name
  const char* picture;        // the bar picture, a built-in resource
  LaunchMenu menu;
  std::string_view menuItem;  // with its & access key
  // Empty for a window that is not built yet: its button and menu item are
  // shown, disabled.
  WindowOpener opener;
  // The settings records the window's activity declares, for the settings
  // map (rows of one activity may repeat them).
  core::SettingRecordList settings;
  // The page of the shared instructions window that the activity's Help menu
  // opens, declared in the activity's folder; null for a row whose window
  // gives its instructions another way (its own window or a help file).
  const content::InstructionPage* instructions = nullptr;
  LaunchAction action = LaunchAction::OpenWindow;
  StartUpNotice startUpNotice = {};  // empty for most rows

  bool available() const { return action != LaunchAction::OpenWindow || static_cast<bool>(opener); }
};

const std::vector<LaunchRow>& launchTable();

}  // namespace app
