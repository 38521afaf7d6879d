// The contrast rule for captions, over every panel colour of the 16-colour
// palette: the contrast of the captions the windows colour (white option
// captions, light-blue matched words, black chosen options) and the colour
// each one is drawn in.
#include <gtest/gtest.h>

#include "core/ColorContrast.h"

namespace {

using core::kBlack;
using core::kPalette;
using core::kWhite;
constexpr core::Color kLightBlue = kPalette[9];

struct PanelCase {
  int panel;                  // palette index
  double whiteContrast;       // of a white caption on the panel
  double lightBlueContrast;
  core::Color whiteShownAs;   // the colour a white caption is drawn in
  core::Color lightBlueShownAs;
  core::Color blackShownAs;
};

// Worked out from the palette's red, green and blue values by hand.
constexpr PanelCase kPanels[] = {
    {0, 21.00, 2.44, kWhite, kWhite, kWhite},        // black: nothing dark reads on it
    {1, 16.01, 1.86, kWhite, kWhite, kWhite},        // blue
    {2, 5.14, 1.67, kWhite, kBlack, kBlack},         // green
    {3, 4.77, 1.80, kWhite, kBlack, kBlack},         // cyan, the default panel
    {4, 10.95, 1.27, kWhite, kWhite, kWhite},        // red
    {5, 9.42, 1.10, kWhite, kWhite, kWhite},         // magenta
    {6, 4.20, 2.05, kWhite, kBlack, kBlack},         // brown
    {7, 1.82, 4.72, kBlack, kLightBlue, kBlack},     // light grey, the button face
    {8, 3.95, 2.18, kWhite, kBlack, kBlack},         // dark grey
    {9, 8.59, 1.00, kWhite, kWhite, kWhite},         // light blue
    {10, 1.37, 6.26, kBlack, kLightBlue, kBlack},    // light green
    {11, 1.25, 6.85, kBlack, kLightBlue, kBlack},    // light cyan
    {12, 4.00, 2.15, kWhite, kBlack, kBlack},        // light red
    {13, 3.14, 2.74, kWhite, kBlack, kBlack},        // light magenta
    {14, 1.07, 8.00, kBlack, kLightBlue, kBlack},    // yellow
    {15, 1.00, 8.59, kBlack, kLightBlue, kBlack},    // white
};

class PaletteContrastTest : public ::testing::TestWithParam<PanelCase> {};

INSTANTIATE_TEST_SUITE_P(Panels, PaletteContrastTest, ::testing::ValuesIn(kPanels),
                         [](const auto& info) { return "Palette" + std::to_string(info.param.panel); });

TEST_P(PaletteContrastTest, CaptionsKeepTheirColourOnlyWhereTheyCanBeRead) {
  const PanelCase& c = GetParam();
  const core::Color panel = kPalette[c.panel];
  EXPECT_NEAR(core::contrastRatio(kWhite, panel), c.whiteContrast, 0.005);
  EXPECT_NEAR(core::contrastRatio(panel, kLightBlue), c.lightBlueContrast, 0.005);
  EXPECT_EQ(core::readableTextColor(kWhite, panel), c.whiteShownAs);
  EXPECT_EQ(core::readableTextColor(kLightBlue, panel), c.lightBlueShownAs);
  EXPECT_EQ(core::readableTextColor(kBlack, panel), c.blackShownAs);
}

TEST(ColorContrastTest, RunsFromOneForTheSameColourToTwentyOneForBlackOnWhite) {
  EXPECT_DOUBLE_EQ(core::contrastRatio(kPalette[8], kPalette[8]), 1.0);
  EXPECT_NEAR(core::contrastRatio(kBlack, kWhite), 21.0, 1e-9);
  // Green weighs most, blue least: the same step in each channel differs.
  EXPECT_GT(core::relativeLuminance(core::rgb(0, 200, 0)), core::relativeLuminance(core::rgb(200, 0, 0)));
  EXPECT_GT(core::relativeLuminance(core::rgb(200, 0, 0)), core::relativeLuminance(core::rgb(0, 0, 200)));
  // At the limit: grey 148 on white is 3.03:1 and stays, grey 149 is 2.99:1.
  EXPECT_EQ(core::readableTextColor(core::rgb(148, 148, 148), kWhite), core::rgb(148, 148, 148));
  EXPECT_EQ(core::readableTextColor(core::rgb(149, 149, 149), kWhite), kBlack);
}

}  // namespace
