#pragma once
// A scroll area whose view follows the keyboard: when Tab, Shift+Tab or an
// access key moves the focus to a control out of view, the view scrolls to
// it. A click never scrolls: the view moving under a pressed button would
// take the button away from the pointer before the click ends.
class QScrollArea;

namespace shell {

void followKeyboardFocus(QScrollArea& scroll);

}  // namespace shell
