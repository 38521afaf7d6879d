#pragma once
// Where the main window's bar buttons and the hover caption go, in twips.
// Plain arithmetic, kept apart from the window so it can be tested alone.
#include <vector>

namespace core {

inline constexpr int kBarButtonSize = 510;
// The hover caption box is never lower than this.
inline constexpr int kCaptionMinHeight = 285;

struct TwipRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct BarLayout {
  std::vector<TwipRect> buttons;
  int barHeight = 0;
};

// `buttonCount` buttons flow left to right from (60, 45) and start a new row
// when the next one would pass the bar's width less 60.
BarLayout layOutBar(int barWidth, int buttonCount);

// The hover caption box under button `index`: as wide and high as the
// caption needs (its text and margins, measured by the window), centred
// under the button and kept inside the bar.
TwipRect captionBox(const BarLayout& layout, int index, int barWidth, int captionWidth, int captionHeight);

}  // namespace core
