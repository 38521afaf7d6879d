#include "core/DisplaySize.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Screen areas in pixels as they measure at 100 %, at 15 twips a pixel.
struct FitCase {
  const char* name;
  int widthPx;
  int heightPx;
  int largestOffered;  // the largest size that fits; 0 when none does
};

class DisplaySizeFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(DisplaySizeFitTest, OffersEverySizeUpToTheLargestThatFits) {
  const auto& c = GetParam();
  for (int size : core::kDisplaySizes) {
    EXPECT_EQ(core::displaySizeFits(size, c.widthPx * 15, c.heightPx * 15), size <= c.largestOffered) << size;
  }
  // With none fitting, 100 % is what the program shows anyway.
  EXPECT_EQ(core::largestFittingDisplaySize(200, c.widthPx * 15, c.heightPx * 15), std::max(c.largestOffered, 100));
}

// The largest window is 890 x 625 pixels at 100 %, frame included.
INSTANTIATE_TEST_SUITE_P(
    Screens, DisplaySizeFitTest,
    ::testing::Values(FitCase{"Qhd", 2560, 1400, 200},
                      FitCase{"JustFor200", 1780, 1250, 200},
                      FitCase{"OnePixelShortOf200", 1780, 1249, 175},
                      FitCase{"Wuxga", 1920, 1200, 175},
                      FitCase{"FullHdWithAPanel", 1920, 1050, 150},
                      FitCase{"WideButLow", 3000, 800, 125},
                      FitCase{"Xga", 1024, 768, 100},
                      FitCase{"ExactlyTheWindow", 890, 625, 100},
                      FitCase{"TooSmallEvenForAHundred", 640, 480, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DisplaySizeTest, FallsBackOnlyDownwards) {
  // 1920 x 1200 holds 175 % at most.
  EXPECT_EQ(core::largestFittingDisplaySize(125, 1920 * 15, 1200 * 15), 125);
  EXPECT_EQ(core::largestFittingDisplaySize(200, 1920 * 15, 1200 * 15), 175);
  EXPECT_EQ(core::largestFittingDisplaySize(100, 100 * 15, 100 * 15), 100);
}

TEST(DisplaySizeTest, OnlyTheFiveSizesReadAsSizes) {
  for (int size : core::kDisplaySizes) EXPECT_EQ(core::displaySizeFromText(core::displaySizeText(size)), size);
  for (const char* text : {"", "0", "99", "101", "1500", "15", "150%", "+150", "0150", "\xff"}) {
    EXPECT_EQ(core::displaySizeFromText(text), std::nullopt) << text;
  }
}

TEST(DisplaySizeTest, FallBackMessageNamesBothSizes) {
  std::string text = core::displaySizeFellBackMessage(200, 150);
  EXPECT_NE(text.find("200 %"), std::string::npos);
  EXPECT_NE(text.find("shown at 150 %"), std::string::npos);
}

}  // namespace
