#pragma once
// The frame of every activity window and dialog: a title bar with the system
// menu and a close box, and no minimise or maximise button. Their size is
// fixed once they are laid out, so the window manager offers no resizing.
#include <qnamespace.h>

namespace shell {

inline constexpr Qt::WindowFlags kFixedWindowFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

}  // namespace shell
