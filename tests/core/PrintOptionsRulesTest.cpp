// The print options window's rules without the window: the copies box and
// the font size reduction that makes a text fit the printable area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PrintOptionsRules.h"

namespace {

struct CopiesCase {
  const char* name;
  std::string typed;
  int copies;
  bool overLimit;
  std::string shown;
};

class CopiesRuleTest : public ::testing::TestWithParam<CopiesCase> {};

TEST_P(CopiesRuleTest, LimitsTheNumberTheTextBeginsWith) {
  const auto& c = GetParam();
  core::CopiesEntry entry = core::copiesFromText(c.typed);
  EXPECT_EQ(entry.copies, c.copies);
  EXPECT_EQ(entry.overLimit, c.overLimit);
  EXPECT_EQ(entry.text, c.shown);
  EXPECT_EQ(entry.replaceText, c.shown != c.typed);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CopiesRuleTest,
    ::testing::Values(CopiesCase{"OverTen", "25", 10, true, "10"}, CopiesCase{"Ten", "10", 10, false, "10"},
                      CopiesCase{"Zero", "0", 1, false, "1"}, CopiesCase{"Empty", "", 1, false, "1"},
                      CopiesCase{"DigitThenLetter", "3x", 3, false, "3x"},
                      CopiesCase{"LeadingBlank", " 7", 7, false, " 7"},
                      CopiesCase{"Negative", "-2", 1, false, "1"}, CopiesCase{"Letters", "abc", 1, false, "1"},
                      CopiesCase{"FullWidthDigit", "\xEF\xBC\x93", 1, false, "1"},
                      CopiesCase{"AccentedThenDigit", "\xC3\xA9" "5", 1, false, "1"},
                      CopiesCase{"VeryLongNumber", std::string(400, '9'), 10, true, "10"},
                      CopiesCase{"VeryLongText", "2" + std::string(400, 'z'), 2, false, "2" + std::string(400, 'z')}),
    [](const auto& info) { return info.param.name; });

TEST(FontFitRuleTest, LowersOnePointAtATimeUntilTheTextFits) {
  std::vector<double> tried;
  auto result = core::reduceFontSizeToFit(24, [&](double size) {
    tried.push_back(size);
    return size <= 17;
  });
  EXPECT_TRUE(result.reduced);
  EXPECT_EQ(result.size, 17);
  EXPECT_EQ(tried, (std::vector<double>{24, 24, 23, 22, 21, 20, 19, 18, 17}));
  EXPECT_FALSE(core::reduceFontSizeToFit(14, [](double) { return true; }).reduced);
}

TEST(FontFitRuleTest, TextThatNeverFitsEndsAt12AfterFewSteps) {
  for (double start : {24.0, 1.0, 0.5, 1e9}) {
    int calls = 0;
    auto result = core::reduceFontSizeToFit(start, [&](double) { return ++calls < 0; });
    EXPECT_TRUE(result.reduced) << start;
    EXPECT_EQ(result.size, 12) << start;
    EXPECT_LE(calls, core::kLargestPrinterSize + 3) << start;
  }
  EXPECT_EQ(core::wholePointsText(13.7), "13");
}

}  // namespace
