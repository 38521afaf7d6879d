#pragma once
// A modal window the user cannot minimise, maximise or make full screen. A
// window manager may still offer all three for a window with no such
// buttons: a minimised modal window would leave the main window refusing
// every click with nothing on the screen to bring the window back, and a
// maximised or full-screen one would hold its fixed content in a corner of
// the screen. The window is put back in its normal state on the next turn of
// the event loop, once the window manager has finished.
class QWidget;

namespace shell {

void staysRestored(QWidget& window);

}  // namespace shell
