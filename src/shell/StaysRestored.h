#pragma once
// A modal window the user cannot minimise. The window manager may still
// offer to minimise a window that has no minimise button; a minimised modal
// window would leave the main window refusing every click with nothing on
// the screen to bring the window back. The window is put back on the next
// turn of the event loop, once the window manager has finished.
class QWidget;

namespace shell {

void staysRestored(QWidget& window);

}  // namespace shell
