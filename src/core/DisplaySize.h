#pragma once
// The display size: every window, text and picture drawn larger by a factor
// the user picks from the main window. Qt-free rules: the sizes offered, how
// the saved setting reads, which sizes a screen can hold.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// The sizes offered, in per cent of the designed size.
inline constexpr std::array<int, 5> kDisplaySizes = {100, 125, 150, 175, 200};
inline constexpr int kNormalDisplaySize = 100;

// The largest window the program shows, frame included, in twips at 100 %:
// the Birthyear Information panel (880 pixels wide) and The Daily Planner's
// panel under its menu bar (585 pixels high), with room for a desktop's
// window frame (10 pixels across, 40 down). The window tests check every
// window against it at each larger size.
inline constexpr int kLargestWindowWidth = 890 * 15;
inline constexpr int kLargestWindowHeight = 625 * 15;
inline constexpr int kWindowFrameWidth = 10;   // pixels
inline constexpr int kWindowFrameHeight = 40;  // pixels

// One of the offered sizes written as its number ("150"); nothing otherwise.
std::optional<int> displaySizeFromText(std::string_view text);
// The saved setting: a record that does not hold one of the sizes (empty,
// damaged, another number) means 100 %.
int savedDisplaySize(std::string_view recordText);
std::string displaySizeText(int percent);

// Whether the largest window at `percent` fits a screen area given in twips
// as it measures at 100 % (the desktop's own scaling applied, ours not).
bool displaySizeFits(int percent, int areaWidthTwips, int areaHeightTwips);
// `wanted` if it fits, else the largest smaller size that does; 100 % when
// none does (a screen too small for 100 % is handled as it always was).
int largestFittingDisplaySize(int wanted, int areaWidthTwips, int areaHeightTwips);

// What the user reads when a size did not fit and a smaller one is shown.
std::string displaySizeFellBackMessage(int wanted, int shown);
inline constexpr std::string_view kDisplaySizeTitle = "Display Size";
inline constexpr std::string_view kDisplaySizeTooLargeHint = "The screen is too small for this size.";

}  // namespace core
