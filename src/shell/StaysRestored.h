#pragma once
// A modal window the user cannot minimise, maximise or make full screen. The window manager may still
// offer to minimise a window that has no minimise button; a minimised modal
// window would leave the main window refusing every click with nothing on
// the screen to bring the window back; a full-screen or maximised one would
// hold its fixed content in a corner of the screen. The window is put back
// in its normal state on the next
// turn of the event loop, once the window manager has finished.
class QWidget;

namespace shell {

void staysRestored(QWidget& window);

}  // namespace shell
