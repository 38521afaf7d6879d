#pragma once

namespace app {

// Gives back the memory a window opened from the main window used, once that
// window has closed: the pictures Qt's style drew for it and kept in the
// program-wide pixmap cache (keyed by that window's sizes and palettes, so of
// no use to the main window), and the heap pages its widgets left free.
// Without this, every different window opened added to the program's memory.
void releaseClosedWindowMemory();

}  // namespace app
