// The day and month printouts laid out with a made-up printer: where each
// text goes, rows closing up, page breaks, page numbers and grid lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "activities/planner/PlannerPrintout.h"

using planner::MonthRow;
using planner::SlotTexts;

namespace {

// A character is as wide as the font's point size, a line 1.5 times as high.
class FakeMetrics : public core::PrintMetrics {
 public:
  // The default printable area is 1000 by 1400. The tests below work out positions from these
  // sizes.
  double width = 1000;
  double height = 1400;
  double printableWidth() override { return width; }
  double printableHeight() override { return height; }
  double textWidth(const std::string& text, const core::PrintFont& font) override {
    return static_cast<double>(text.size()) * font.pointSize;
  }
  double textHeight(const std::string&, const core::PrintFont& font) override { return 1.5 * font.pointSize; }
};

// Prepares settings for the given kind with a fixed face and kPalette[4], so a test can check that
// the text uses the chosen colour.
core::PrintSettings settings(planner::PrintoutKind kind) {
  core::PrintSettings print;
  planner::preparePrintSettings(print, kind, "Serif Face", core::kPalette[4]);
  return print;
}

// Returns the first text that matches exactly, or nullptr if none does.
const core::PrintText* findText(const core::PrintPage& page, const std::string& text) {
  for (const auto& t : page.texts)
    if (t.text == text) return &t;
  return nullptr;
}

// rfind with a start position of 0 tests only for a prefix, so "Page - 2" is found for "Page - ".
std::vector<std::string> textsStartingWith(const core::PrintPage& page, const std::string& start) {
  std::vector<std::string> found;
  for (const auto& t : page.texts)
    if (t.text.rfind(start, 0) == 0) found.push_back(t.text);
  return found;
}

// Odd rows get a label such as " 3th", and even rows have none. "Row i" activities let a test
// check that rows print in order.
std::vector<MonthRow> manyRows(int count) {
  std::vector<MonthRow> rows;
  for (int i = 1; i <= count; ++i) rows.push_back({i % 2 ? " " + std::to_string(i) + "th" : "", "9:00 AM", "Row " + std::to_string(i)});
  return rows;
}

// The month kind uses size 14 with 40 'N's as fit text, and the day kind uses size 12 with 60.
// Underline is reset to false even when it was set before.
TEST(PlannerPrintoutTest, PrintSettingsForEachKind) {
  core::PrintSettings print;
  print.fontUnderline = true;
  planner::preparePrintSettings(print, planner::PrintoutKind::Month, "Serif Face", 255);
  EXPECT_EQ(print.fontName, "Serif Face");
  EXPECT_EQ(print.fontSize, "14");
  EXPECT_EQ(print.color, 255u);
  EXPECT_EQ(print.fitText, std::string(40, 'N'));
  EXPECT_FALSE(print.fontUnderline);

  planner::preparePrintSettings(print, planner::PrintoutKind::Day, "Serif Face", 0);
  EXPECT_EQ(print.fontSize, "12");
  EXPECT_EQ(print.fitText, std::string(60, 'N'));
}

// Each lambda stands for a printer that returns the family it was asked for if it has it, and
// "Substitute" otherwise.
TEST(PlannerPrintoutTest, PrintFontFallsBackToTimesThenCourier) {
  // The printer reports each family it has as itself, others as "Substitute".
  auto printerWith = [](std::vector<std::string> families) {
    return [families](const std::string& wanted) {
      return std::find(families.begin(), families.end(), wanted) != families.end() ? wanted : std::string("Substitute");
    };
  };
  EXPECT_EQ(planner::choosePrintFont("DejaVu Sans", printerWith({"DejaVu Sans"})), "DejaVu Sans");
  // "MS Sans Serif" is replaced by Times New Roman even though the printer has it.
  EXPECT_EQ(planner::choosePrintFont("MS Sans Serif", printerWith({"MS Sans Serif", "Times New Roman"})),
            "Times New Roman");
  EXPECT_EQ(planner::choosePrintFont("MS Serif", printerWith({"Times New Roman"})), "Times New Roman");
  EXPECT_EQ(planner::choosePrintFont("Odd Face", printerWith({"Times New Roman"})), "Times New Roman");
  EXPECT_EQ(planner::choosePrintFont("Odd Face", printerWith({"Courier"})), "Courier");
  // Neither: the name the printer reports for Courier.
  EXPECT_EQ(planner::choosePrintFont("Odd Face", printerWith({})), "Substitute");
}

// The title is 14 points, so it is 21 high. The headings sit at 21 + 15 + 10 = 46, and the first
// row at 46 + 18 + 10 = 74, as a 12-point line is 18 high.
TEST(PlannerPrintoutTest, DayPrintoutClosesUpEmptyRows) {
  FakeMetrics metrics;
  const auto print = settings(planner::PrintoutKind::Day);
  SlotTexts times{}, activities{};
  times[1] = "8:30 AM";
  activities[1] = "Doctor";
  activities[13] = "Call Grandma";  // the right column's bottom activity
  const auto pages = planner::layOutDayPrintout(metrics, print, {2031, 2, 9}, times, activities);
  ASSERT_EQ(pages.size(), 1u);
  const core::PrintPage& page = pages[0];

  const auto* title = findText(page, "Appointments/Activities For February 9, 2031");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->font.pointSize, 14);
  // Centred on x 500: for example, 44 characters at 14 each are 616 wide, so x is 500 - 308 = 192.
  EXPECT_DOUBLE_EQ(title->x, 500 - title->text.size() * 14 / 2.0);  // centred at W / 2
  EXPECT_EQ(title->color, core::kPalette[4]);

  // Headings: underlined, at the body size, 21 + 15 + 10 pixels down.
  std::vector<const core::PrintText*> headings;
  for (const auto& t : page.texts)
    if (t.text == "Time" || t.text == "Appointment/Activity") headings.push_back(&t);
  ASSERT_EQ(headings.size(), 4u);
  for (const auto* h : headings) {
    EXPECT_TRUE(h->font.underline);
    EXPECT_EQ(h->font.pointSize, 12);
    EXPECT_DOUBLE_EQ(h->y, 46);
  }
  // "Time" is centred on 1000 / 20 = 50, so x is 50 - 24 = 26. "Appointment/Activity" (20
  // characters) is centred on 1000 / 1.3.
  EXPECT_DOUBLE_EQ(headings[0]->x, 1000 / 20.0 - 4 * 12 / 2.0);
  EXPECT_DOUBLE_EQ(headings[3]->x, 1000 / 1.3 - 20 * 12 / 2.0);

  // Two rows printed, one under the other, the empty rows in between left out.
  const double firstRow = 46 + 18 + 10;
  const auto* doctor = findText(page, "Doctor");
  const auto* grandma = findText(page, "Call Grandma");
  ASSERT_NE(doctor, nullptr);
  ASSERT_NE(grandma, nullptr);
  EXPECT_DOUBLE_EQ(doctor->y, firstRow);
  EXPECT_DOUBLE_EQ(doctor->x, 1000 / 9.0);
  EXPECT_FALSE(doctor->font.underline);
  // "8:30 AM" is 7 characters at 12 points, 84 wide, so x is 50 - 42 = 8.
  EXPECT_DOUBLE_EQ(findText(page, "8:30 AM")->x, 1000 / 20.0 - 7 * 12 / 2.0);
  // Slot 13 prints one row step (18) under slot 1, because the empty slots between them are closed
  // up.
  EXPECT_DOUBLE_EQ(grandma->y, firstRow + 18);
  EXPECT_DOUBLE_EQ(grandma->x, 1000 / 1.65);
  EXPECT_TRUE(textsStartingWith(page, "Page - ").empty());
  EXPECT_TRUE(page.lines.empty());
}

TEST(PlannerPrintoutTest, DayPrintoutThatNeedsASecondPageRepeatsTheHeaderAndNumbersEveryPage) {
  FakeMetrics metrics;
  // With a height of 150, the page number at 150 - 18 - 5 = 127 leaves room for only a few rows
  // under the header.
  metrics.height = 150;  // the header and about two rows
  const auto print = settings(planner::PrintoutKind::Day);
  SlotTexts times{}, activities{};
  for (int i = 0; i < 14; ++i) activities[i] = "Entry " + std::to_string(i);
  const auto pages = planner::layOutDayPrintout(metrics, print, {2031, 2, 9}, times, activities);
  ASSERT_GT(pages.size(), 1u);
  int rows = 0;
  for (std::size_t n = 0; n < pages.size(); ++n) {
    EXPECT_NE(findText(pages[n], "Appointments/Activities For February 9, 2031"), nullptr);
    const auto* number = findText(pages[n], "Page - " + std::to_string(n + 1));
    ASSERT_NE(number, nullptr) << "page " << n + 1;
    EXPECT_EQ(number->color, core::kBlack);
    EXPECT_DOUBLE_EQ(number->y, 150 - 18 - 5);
    rows += static_cast<int>(textsStartingWith(pages[n], "Entry ").size());
  }
  // Each of the 14 entries is printed exactly once across all the pages.
  EXPECT_EQ(rows, 14);
}

TEST(PlannerPrintoutTest, MonthPrintoutOnOnePageHasNoPageNumber) {
  FakeMetrics metrics;
  auto print = settings(planner::PrintoutKind::Month);
  print.options = 1;
  const std::vector<MonthRow> rows = {{" 1st", "9:00 AM", "Vet"}, {"", "", "Choir"}};
  // The trailing time fields give the "As of" date, written as "March 05, 2026" with a zero-padded
  // day. options 1 asks for no grid lines.
  const auto pages = planner::layOutMonthPrintout(metrics, print, 2031, 10, rows, {2026, 3, 5, 9, 0, 0, 0});
  ASSERT_EQ(pages.size(), 1u);
  const auto& page = pages[0];
  EXPECT_NE(findText(page, "Monthly Calendar For October, 2031"), nullptr);
  const auto* asOf = findText(page, "As of  March 05, 2026");
  ASSERT_NE(asOf, nullptr);
  EXPECT_EQ(asOf->font.pointSize, 12);
  // The label " 1st" is padded with spaces to 25 characters.
  const auto* label = findText(page, " 1st" + std::string(21, ' '));  // a field of 25 characters
  ASSERT_NE(label, nullptr);
  EXPECT_DOUBLE_EQ(label->x, 1000 / 30.0);
  EXPECT_DOUBLE_EQ(findText(page, "Choir")->x, 1000 / 3.3);
  // At 14 points a row steps 21, and a row with an empty label and time still takes its own line.
  EXPECT_DOUBLE_EQ(findText(page, "Choir")->y, findText(page, "Vet")->y + 21);
  EXPECT_TRUE(textsStartingWith(page, "Page - ").empty());
  EXPECT_TRUE(page.lines.empty());  // grid lines not chosen
}

TEST(PlannerPrintoutTest, MonthPrintoutGridLinesFrameThePage) {
  FakeMetrics metrics;
  auto print = settings(planner::PrintoutKind::Month);
  print.options = 3;
  const auto pages = planner::layOutMonthPrintout(metrics, print, 2031, 10, manyRows(3), {2026, 3, 5, 9, 0, 0, 0});
  ASSERT_EQ(pages.size(), 1u);
  // With b = 1400 - 31 = 1369, the frame runs 2 in from the left, top and right edges and down to
  // b.
  const double b = 1400 - (21 + 10);  // the height less one line step
  const double y1 = 24 + 18 + 10;     // under the title and the date line
  const double y2 = y1 + 21 + 10;     // under the headings
  std::vector<std::array<double, 4>> lines;
  for (const auto& l : pages[0].lines) {
    EXPECT_EQ(l.color, core::kBlack);
    lines.push_back({l.x1, l.y1, l.x2, l.y2});
  }
  // Eight lines: the four frame sides, the lines under the title block and under the headings, and
  // two column dividers at 1000 / 8.5 and 1000 / 3.5 from y1 down to b.
  const std::vector<std::array<double, 4>> expected = {
      {2, 2, 998, 2},   {2, 2, 2, b},       {998, 2, 998, b},     {2, b, 998, b},
      {2, y1, 998, y1}, {2, y2, 998, y2},   {1000 / 8.5, y1, 1000 / 8.5, b}, {1000 / 3.5, y1, 1000 / 3.5, b}};
  EXPECT_EQ(lines, expected);
}

TEST(PlannerPrintoutTest, MonthPrintoutThatRunsOverNumbersEveryPageItFilledAndTheLast) {
  FakeMetrics metrics;
  auto print = settings(planner::PrintoutKind::Month);
  print.options = 3;
  const auto rows = manyRows(150);
  const auto pages = planner::layOutMonthPrintout(metrics, print, 2031, 10, rows, {2026, 3, 5, 9, 0, 0, 0});
  ASSERT_GE(pages.size(), 3u);
  std::vector<std::string> printed;
  for (std::size_t n = 0; n < pages.size(); ++n) {
    SCOPED_TRACE("page " + std::to_string(n + 1));
    // Every page, the last one included, carries exactly one page number, and that number matches
    // its position.
    EXPECT_EQ(textsStartingWith(pages[n], "Page - "), std::vector<std::string>{"Page - " + std::to_string(n + 1)});
    EXPECT_NE(findText(pages[n], "Monthly Calendar For October, 2031"), nullptr);
    EXPECT_EQ(pages[n].lines.size(), 8u);
    for (const auto& t : pages[n].texts) {
      if (t.text.rfind("Row ", 0) == 0) {
        printed.push_back(t.text);
        // The next line of each row must stay above 1369, the bottom limit.
        EXPECT_LT(t.y + 21, 1400 - 31) << t.text;  // above the bottom limit
      }
    }
  }
  ASSERT_EQ(printed.size(), rows.size());
  // Across the pages the rows keep their order, and none is lost or repeated.
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(printed[i], rows[i].activity);
}

TEST(PlannerPrintoutTest, MonthPrintoutThatJustFillsAPageStartsNoEmptyOne) {
  FakeMetrics metrics;
  auto print = settings(planner::PrintoutKind::Month);
  // How many rows fit: the first row at 83, one every 21, the next must stay
  // below 1400 - 31.
  int fit = 0;
  // y goes 83, 104, and so on. The last y that passes is 83 + 21 × 60 = 1343, since 1343 + 21 =
  // 1364 < 1369, so fit is 61.
  for (double y = 83; y + 21 < 1369; y += 21) ++fit;
  auto pages = planner::layOutMonthPrintout(metrics, print, 2031, 10, manyRows(fit), {2026, 3, 5, 9, 0, 0, 0});
  EXPECT_EQ(pages.size(), 1u);
  EXPECT_TRUE(textsStartingWith(pages[0], "Page - ").empty());
  // One row more than fits needs a second page.
  pages = planner::layOutMonthPrintout(metrics, print, 2031, 10, manyRows(fit + 1), {2026, 3, 5, 9, 0, 0, 0});
  EXPECT_EQ(pages.size(), 2u);
}

}  // namespace
