#include <gtest/gtest.h>

#include "shell/BarLayout.h"

namespace {

TEST(BarLayoutTest, BothDisplayModesFitOneRowSixHundredHigh) {
  for (int windowWidth : {9945, 19200}) {
    auto layout = shell::layOutBar(windowWidth - 90);
    EXPECT_EQ(layout.barHeight, 600) << windowWidth;
    for (int i = 0; i < shell::kBarButtonCount; ++i) {
      EXPECT_EQ(layout.buttons[i].top, 45);
      EXPECT_EQ(layout.buttons[i].left, 60 + 510 * i);
    }
  }
}

TEST(BarLayoutTest, NarrowBarWrapsEveryButtonIncludingTheLastTwo) {
  auto layout = shell::layOutBar(3000);  // room for five buttons a row
  EXPECT_EQ(layout.buttons[4].top, 45);
  EXPECT_EQ(layout.buttons[5].left, 60);
  EXPECT_EQ(layout.buttons[5].top, 45 + 510 + 30);
  EXPECT_EQ(layout.buttons[13].left, 60 + 3 * 510);
  EXPECT_EQ(layout.buttons[13].top, 45 + 2 * 540);
  EXPECT_EQ(layout.barHeight, layout.buttons[13].top + 510 + 45);
}

TEST(BarLayoutTest, CaptionBoxStaysInsideTheBar) {
  auto wide = shell::layOutBar(9855);
  // "Crossword Puzzles" centred under button 0 would start left of 30.
  auto first = shell::captionBox(wide, 0, 9855);
  EXPECT_EQ(first.left, 30);
  EXPECT_EQ(first.top, 45 + 510 + 30);
  EXPECT_EQ(first.width, 1400);
  // "Hangman" fits centred under button 1.
  EXPECT_EQ(shell::captionBox(wide, 1, 9855).left, 570 + 255 - 775 / 2);
  // Near the right end of a narrow bar the box is pushed left.
  auto narrow = shell::layOutBar(3000);
  auto right = shell::captionBox(narrow, 4, 3000);
  EXPECT_EQ(right.left, 3000 - 1775 - 90);
}

}  // namespace
