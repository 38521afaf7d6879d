// Where the main window's bar buttons and hover caption go, in twips.
#include <gtest/gtest.h>

#include "core/BarLayout.h"

namespace {

constexpr int kButtons = 14;

TEST(BarLayoutTest, BothDisplayModesFitOneRowSixHundredHigh) {
  for (int windowWidth : {9945, 19200}) {
    auto layout = core::layOutBar(windowWidth - 90, kButtons);
    ASSERT_EQ(layout.buttons.size(), 14u);
    EXPECT_EQ(layout.barHeight, 600) << windowWidth;
    for (int i = 0; i < kButtons; ++i) {
      EXPECT_EQ(layout.buttons[i].top, 45);
      EXPECT_EQ(layout.buttons[i].left, 60 + 510 * i);
    }
  }
}

TEST(BarLayoutTest, NarrowBarWrapsEveryButtonIncludingTheLastTwo) {
  auto layout = core::layOutBar(3000, kButtons);  // room for five buttons a row
  EXPECT_EQ(layout.buttons[4].top, 45);
  EXPECT_EQ(layout.buttons[5].left, 60);
  EXPECT_EQ(layout.buttons[5].top, 45 + 510 + 30);
  EXPECT_EQ(layout.buttons[13].left, 60 + 3 * 510);
  EXPECT_EQ(layout.buttons[13].top, 45 + 2 * 540);
  EXPECT_EQ(layout.barHeight, layout.buttons[13].top + 510 + 45);
}

TEST(BarLayoutTest, ABarWithOneMoreButtonGrowsByOne) {
  auto wide = core::layOutBar(19110, kButtons + 1);
  ASSERT_EQ(wide.buttons.size(), 15u);
  EXPECT_EQ(wide.buttons[14].left, 60 + 14 * 510);
  EXPECT_EQ(wide.barHeight, 600);
}

TEST(BarLayoutTest, CaptionBoxIsCentredUnderItsButtonAndStaysInsideTheBar) {
  auto wide = core::layOutBar(9855, kButtons);
  // A box as wide as its caption needs, centred under button 1.
  auto second = core::captionBox(wide, 1, 9855, 1000, 300);
  EXPECT_EQ(second.left, 570 + 255 - 1000 / 2);
  EXPECT_EQ(second.top, 45 + 510 + 30);
  EXPECT_EQ(second.width, 1000);
  EXPECT_EQ(second.height, 300);
  // Centred under button 0 it would start left of 30.
  EXPECT_EQ(core::captionBox(wide, 0, 9855, 1400, 200).left, 30);
  // Never lower than 285 twips.
  EXPECT_EQ(core::captionBox(wide, 0, 9855, 1400, 200).height, 285);
  // Near the right end of a narrow bar the box is pushed left.
  auto narrow = core::layOutBar(3000, kButtons);
  EXPECT_EQ(core::captionBox(narrow, 4, 3000, 1775, 285).left, 3000 - 1775 - 90);
}

}  // namespace
