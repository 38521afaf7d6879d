#include "core/BarLayout.h"

#include <algorithm>

namespace core {

BarLayout layOutBar(int barWidth, int buttonCount) {
  BarLayout layout;
  layout.buttons.resize(static_cast<std::size_t>(std::max(buttonCount, 0)));
  if (layout.buttons.empty()) return layout;
  layout.buttons[0] = {60, 45, kBarButtonSize, kBarButtonSize};
  // Every button after the first flows on; the last ones wrap like the rest,
  // so a narrow window never stacks them on top of other buttons.
  for (std::size_t i = 1; i < layout.buttons.size(); ++i) {
    const TwipRect& prev = layout.buttons[i - 1];
    TwipRect& b = layout.buttons[i];
    b.width = b.height = kBarButtonSize;
    if (prev.left + prev.width + b.width > barWidth - 60) {
      b.top = prev.top + prev.height + 30;
      b.left = 60;
    } else {
      b.top = prev.top;
      b.left = prev.left + prev.width;
    }
  }
  const TwipRect& last = layout.buttons.back();
  layout.barHeight = last.top + last.height + 45;
  return layout;
}

TwipRect captionBox(const BarLayout& layout, int index, int barWidth, int captionWidth, int captionHeight) {
  const TwipRect& button = layout.buttons.at(static_cast<std::size_t>(index));
  int width = captionWidth;
  int left = button.left + button.width / 2 - width / 2;
  if (left < 30) {
    left = 30;
  } else if (left + width > barWidth) {
    left = barWidth - width - 90;
  }
  return {left, button.top + button.height + 30, width, std::max(captionHeight, kCaptionMinHeight)};
}

}  // namespace core
