#pragma once
// Releasing the right mouse button anywhere over a window or its controls
// pops up the window's "&Options" menu at the mouse: one event filter per
// window rather than a handler per control.
class QMenu;
class QWidget;

namespace shell {

void installOptionsPopup(QWidget& window, QMenu& menu);

}  // namespace shell
