#pragma once
// Texts read from a record or list file and texts put on the clipboard.
// Within the program lines break with CR; other programs on this desktop
// expect LF, and a damaged file may hold control characters that show as
// boxes or garble a line.
#include <string>
#include <string_view>

namespace core {

// Every control character (C0, DEL and C1) becomes a blank: texts read from a
// file that should hold none.
std::string blankedControls(std::string_view utf8);

// The text for the clipboard: each line break (CR LF or CR alone) becomes LF,
// TAB stays, and any other control character becomes a blank.
std::string clipboardText(std::string_view utf8);

}  // namespace core
