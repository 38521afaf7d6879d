#include "core/DisplaySize.h"

#include <algorithm>

namespace core {

std::optional<int> displaySizeFromText(std::string_view text) {
  for (int size : kDisplaySizes) {
    if (text == std::to_string(size)) return size;
  }
  return std::nullopt;
}

int savedDisplaySize(std::string_view recordText) {
  // Trailing blanks are how a record pads; anything else must match exactly.
  while (!recordText.empty() && recordText.back() == ' ') recordText.remove_suffix(1);
  return displaySizeFromText(recordText).value_or(kNormalDisplaySize);
}

std::string displaySizeText(int percent) { return std::to_string(percent); }

bool displaySizeFits(int percent, int areaWidthTwips, int areaHeightTwips) {
  // In 64 bits: a screen's twips times 100 stays exact.
  return static_cast<long long>(kLargestWindowWidth) * percent <= static_cast<long long>(areaWidthTwips) * 100 &&
         static_cast<long long>(kLargestWindowHeight) * percent <= static_cast<long long>(areaHeightTwips) * 100;
}

int largestFittingDisplaySize(int wanted, int areaWidthTwips, int areaHeightTwips) {
  int best = kNormalDisplaySize;
  for (int size : kDisplaySizes) {
    if (size <= wanted && displaySizeFits(size, areaWidthTwips, areaHeightTwips)) best = std::max(best, size);
  }
  return best;
}

std::string displaySizeFellBackMessage(int wanted, int shown) {
  return "This screen is too small to show Quillora at " + displaySizeText(wanted) + " %, so it is shown at " +
         displaySizeText(shown) +
         " %.\r\rThe sizes this screen can hold are offered under Options, Program Display, Display Size.";
}

}  // namespace core
