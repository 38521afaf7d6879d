// The cost chart: titles and years, where each value of the cost file goes,
// the price texts with their trailing spaces, and short, long or missing
// files.
#include <gtest/gtest.h>

#include <string>

#include "TempDataDir.h"
#include "activities/birthyear/CostChart.h"

using birthyear::buildCostChart;
using birthyear::CostChart;
using birthyear::costValue;
using birthyear::usCurrency;
using testing_support::TempDataDir;

namespace {

// Values 1, 2, 3, ... one per line, the first one 0.12.
std::string valueLines(int count) {
  std::string text;
  for (int k = 1; k <= count; ++k) text += (k == 1 ? std::string("0.12") : std::to_string(k)) + "\r\n";
  return text;
}

class CostChartTest : public ::testing::Test {
 protected:
  CostChart build(const std::string& content) {
    dir.writeBytes("Cost1.Fil", content);
    return buildCostChart(usCurrency);
  }
  TempDataDir dir;
};

TEST_F(CostChartTest, TitlesAndYearsFrameTheGrid) {
  const CostChart chart = buildCostChart(usCurrency);  // no file at all
  const char* titles[] = {"Year", "Gallon of Gas", "Gallon of Milk", "Loaf of Bread", "A New Auto", "A New Home"};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(chart.cell(0, c), titles[c]);
  EXPECT_EQ(chart.cell(1, 0), "1900");
  EXPECT_EQ(chart.cell(2, 0), "1905");
  EXPECT_EQ(chart.cell(20, 0), "1995");
  for (int r = 1; r < 21; ++r)
    for (int c = 1; c < 6; ++c) EXPECT_EQ(chart.cell(r, c), "") << r << "," << c;
  EXPECT_EQ(chart.valuesRead, 0);
}

TEST_F(CostChartTest, ValuesFillColumnByColumnWithTheirSpaces) {
  const CostChart chart = build(valueLines(100));
  EXPECT_EQ(chart.cell(1, 1), "$0.12       ");   // gas, 1900: 7 spaces
  EXPECT_EQ(chart.cell(20, 1), "$20.00       ");  // gas, 1995
  EXPECT_EQ(chart.cell(1, 2), "$21.00       ");  // milk, 1900
  EXPECT_EQ(chart.cell(20, 3), "$60.00       ");  // bread, 1995
  EXPECT_EQ(chart.cell(1, 4), "$61.00    ");      // auto, 1900: 4 spaces
  EXPECT_EQ(chart.cell(20, 5), "$100.00    ");    // home, 1995
  EXPECT_EQ(chart.valuesRead, 100);
}

TEST_F(CostChartTest, CommasAndLineEndsBothSeparateValues) {
  const CostChart chart = build("0.12, 0.13,0.14\r\n\"0.15\",n/a\r\n");
  EXPECT_EQ(chart.cell(3, 1), "$0.14       ");
  EXPECT_EQ(chart.cell(4, 1), "$0.15       ");
  EXPECT_EQ(chart.cell(5, 1), "n/a       ");  // not a number: shown as it is
  EXPECT_EQ(chart.cell(6, 1), "");
}

TEST_F(CostChartTest, AShortFileLeavesTheRestEmptyAndALongOneIsCutAt100) {
  const CostChart shortChart = build(valueLines(61));
  EXPECT_EQ(shortChart.cell(1, 4), "$61.00    ");
  EXPECT_EQ(shortChart.cell(2, 4), "");
  EXPECT_EQ(shortChart.cell(20, 5), "");
  EXPECT_EQ(shortChart.valuesRead, 61);

  const CostChart longChart = build(valueLines(130));
  EXPECT_EQ(longChart.cell(20, 5), "$100.00    ");
  EXPECT_EQ(longChart.valuesRead, 100);
}

// Amounts a price column cannot hold as money, and those that cannot be
// money at all, show as the file has them; the largest that fit are money.
TEST_F(CostChartTest, AmountsTooLargeForTheColumnsShowAsWritten) {
  const std::pair<const char*, const char*> cases[] = {
      {"999999.99", "$999,999.99"},   {"-999999.994", "($999,999.99)"},
      {"1000000", "1000000"},         {"999999.996", "999999.996"},
      {"9.3e16", "9.3e16"},           {"92233720368547758.08", "92233720368547758.08"},
      {"1e300", "1e300"},             {"-1e300", "-1e300"},
      {"1e309", "1e309"},             {"nan", "nan"},
      {"-inf", "-inf"},               {"123456789012345678901234567890", "123456789012345678901234567890"},
  };
  std::string file;
  for (const auto& [field, shown] : cases) file += std::string(field) + "\r\n";
  const CostChart chart = build(file);
  for (int k = 1; k <= static_cast<int>(std::size(cases)); ++k) {
    EXPECT_EQ(chart.cell(k, 1), std::string(cases[k - 1].second) + "       ") << cases[k - 1].first;
  }
}

TEST(CostChartFormatTest, UsCurrencyRoundsToCentsAndGroupsThousands) {
  EXPECT_EQ(usCurrency(0), "$0.00");
  EXPECT_EQ(usCurrency(0.125), "$0.13");
  EXPECT_EQ(usCurrency(5.5), "$5.50");
  EXPECT_EQ(usCurrency(999.999), "$1,000.00");
  EXPECT_EQ(usCurrency(1234567), "$1,234,567.00");
  EXPECT_EQ(usCurrency(-42.1), "($42.10)");
}

TEST(CostChartFormatTest, OnlyPlainNumbersCountAsPrices) {
  EXPECT_EQ(costValue("0.12"), 0.12);
  EXPECT_EQ(costValue(" 4350 "), 4350.0);
  EXPECT_EQ(costValue(".5"), 0.5);
  EXPECT_EQ(costValue("-3"), -3.0);
  EXPECT_EQ(costValue("1e3"), 1000.0);
  for (const char* text : {"", " ", "n/a", "1,200", "$5", "1.2.3", "e5", "12abc", "inf", "nan", "1e"})
    EXPECT_FALSE(costValue(text).has_value()) << text;
}

}  // namespace
