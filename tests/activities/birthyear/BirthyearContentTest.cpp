// The shipped notes and cost files, read through the program's own readers:
// every year has both notes and they fit the text box; rewriting every
// record gives the shipped file back byte for byte; the cost file fills the
// whole chart with plain numbers whose columns only fall where prices
// really fell.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TempDataDir.h"
#include "activities/birthyear/BirthyearView.h"
#include "activities/birthyear/CostChart.h"
#include "activities/birthyear/NoteText.h"
#include "activities/birthyear/YearNotesFile.h"
#include "core/TextListFile.h"

using namespace birthyear;
using testing_support::TempDataDir;

namespace {

const std::string kShippedNotes = QUILLORA_SHIPPED_NOTES_FILE;
const std::string kShippedCosts = QUILLORA_SHIPPED_COST_FILE;

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BirthyearContentTest, EveryYearHasBothNotesAndTheyFitTheTextBox) {
  ASSERT_EQ(std::filesystem::file_size(kShippedNotes), 126u * kNotesRecordLength);
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    const YearNotes notes = readYearNotes(year, kShippedNotes);
    for (const std::string* note : {&notes.serious, &notes.lighter}) {
      const int length = noteLength(*note);
      EXPECT_GT(length, 0) << year;
      EXPECT_LE(length, kNoteLimit) << year;
      // Shipped notes leave room to add to them before the length turns red.
      EXPECT_LE(length, kLengthWarning) << year;
      EXPECT_EQ(fitEdit("", *note, kNoteLimit).text, *note) << year << ": a character the text box refuses";
    }
  }
}

TEST(BirthyearContentTest, RewritingEveryRecordGivesTheShippedFileBackByteForByte) {
  TempDataDir dir;
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    ASSERT_TRUE(writeYearNotes(year, readYearNotes(year, kShippedNotes)));
  }
  EXPECT_TRUE(dir.bytesOf(kNotesFileName) == bytesOf(kShippedNotes));
}

TEST(BirthyearContentTest, TheCostFileHoldsExactly100PlainNumbers) {
  core::TextListFile file;
  ASSERT_TRUE(file.open(kShippedCosts));
  std::vector<double> values;
  while (!file.atEnd()) {
    const std::string field = file.readField();
    auto value = costValue(field);
    ASSERT_TRUE(value.has_value()) << "value " << values.size() + 1 << ": \"" << field << "\"";
    EXPECT_GT(*value, 0) << "value " << values.size() + 1;
    values.push_back(*value);
  }
  file.close();
  EXPECT_EQ(values.size(), 100u);

  const CostChart chart = buildCostChart(usCurrency, kShippedCosts);
  EXPECT_EQ(chart.valuesRead, 100);
  for (int r = 1; r < kChartRows; ++r)
    for (int c = 1; c < kChartColumns; ++c) EXPECT_EQ(chart.cell(r, c).front(), '$') << r << "," << c;
}

// When a price may be lower than five years before.
struct Fall {
  int column;
  int firstYear;
  int lastYear;
  const char* why;
};
const Fall kHistoricalFalls[] = {
    {1, 1925, 1940, "prices fell after the 1920 peak and in the Depression"},
    {1, 1985, 1995, "the oil glut after the 1981 peak"},
    {2, 1925, 1940, "food prices fell after 1920 and in the Depression"},
    {3, 1925, 1940, "food prices fell after 1920 and in the Depression"},
    {4, 1910, 1925, "mass production brought the price of a car down"},
    {5, 1930, 1935, "house prices fell in the Depression"},
};

bool historyAllowsFall(int column, int year) {
  for (const Fall& fall : kHistoricalFalls)
    if (fall.column == column && year >= fall.firstYear && year <= fall.lastYear) return true;
  return false;
}

TEST(BirthyearContentTest, PricesRiseOverTimeExceptWhereHistorySaysOtherwise) {
  core::TextListFile file;
  ASSERT_TRUE(file.open(kShippedCosts));
  double table[kChartColumns][kChartRows] = {};
  for (int k = 1; k <= kChartValues && !file.atEnd(); ++k) {
    table[CostChart::columnOfValue(k)][CostChart::rowOfValue(k)] = costValue(file.readField()).value_or(0);
  }
  file.close();
  for (int c = 1; c < kChartColumns; ++c) {
    // Over the whole century every price rose.
    EXPECT_GT(table[c][kChartRows - 1], table[c][1] * 2) << "column " << c;
    for (int r = 2; r < kChartRows; ++r) {
      const int year = kChartFirstYear + kChartYearStep * (r - 1);
      if (table[c][r] < table[c][r - 1]) {
        EXPECT_TRUE(historyAllowsFall(c, year)) << "column " << c << " falls in " << year;
      }
    }
  }
}

}  // namespace
