#pragma once
// Menu bars keep the desktop's menu colours in every window, whatever
// background colour the window itself is painted in. Without this a menu bar
// takes its window's background (dark text on the main window's blue).
namespace shell {

// Watches every menu bar of the program from now on. Idempotent: the kit's
// window-painting helpers call it, and so does the main window, so a window
// never needs to.
void keepMenuBarsInSystemColors();

}  // namespace shell
