// The planner's date and time texts and its two clipboard texts.
#include <gtest/gtest.h>

#include "activities/planner/PlannerTexts.h"

using planner::MonthRow;
using planner::SlotTexts;

namespace {

TEST(PlannerTextsTest, DateAndTimeTexts) {
  EXPECT_EQ(planner::dateCaption({1999, 3, 5}), "March 5, 1999");
  EXPECT_EQ(planner::dateCaption({2026, 12, 31}), "December 31, 2026");
  EXPECT_EQ(planner::monthCaption(1999, 3), "March, 1999");
  EXPECT_EQ(planner::asOfLine({1999, 3, 5, 10, 0, 0, 0}), "As of  March 05, 1999");
  EXPECT_EQ(planner::asOfLine({2001, 11, 23, 10, 0, 0, 0}), "As of  November 23, 2001");

  const std::vector<std::pair<std::pair<int, int>, const char*>> clock = {
      {{0, 0}, "12:00 AM"}, {{0, 59}, "12:59 AM"}, {{9, 5}, "9:05 AM"},    {{11, 59}, "11:59 AM"},
      {{12, 0}, "12:00 PM"}, {{12, 30}, "12:30 PM"}, {{13, 7}, "1:07 PM"}, {{23, 45}, "11:45 PM"}};
  for (const auto& [time, text] : clock) {
    EXPECT_EQ(planner::clockText({2000, 1, 1, time.first, time.second, 0, 0}), text);
  }
}

TEST(PlannerTextsTest, TimeListRunsInHalfHoursFromEightToEight) {
  const auto& list = planner::timeListEntries();
  ASSERT_EQ(list.size(), 25u);
  EXPECT_EQ(list.front(), "8:00 AM");
  EXPECT_EQ(list[1], "8:30 AM");
  EXPECT_EQ(list[7], "11:30 AM");
  EXPECT_EQ(list[8], "12:00 PM");
  EXPECT_EQ(list[10], "1:00 PM");
  EXPECT_EQ(list.back(), "8:00 PM");
}

TEST(PlannerTextsTest, DayTextPadsEachColumnAndEndsLinesWithCrAlone) {
  SlotTexts times{}, activities{};
  times[0] = "9:00 AM";
  activities[0] = "Dentist";
  times[7] = "10:30 AM";  // eight characters: one blank before its TAB
  activities[7] = "Lunch with Mia";
  activities[13] = "Call Grandma";  // the right column's bottom activity alone
  const std::string text = planner::dayText(times, activities);

  const std::string empty = std::string(9, ' ') + "\t" + std::string(46, ' ') + "\t" + std::string(9, ' ') + "\t\r";
  const std::string expected = "9:00 AM  \tDentist" + std::string(39, ' ') + "\t10:30 AM \tLunch with Mia\r" +
                               empty + empty + empty + empty + empty +  // rows 2 to 6
                               std::string(9, ' ') + "\t" + std::string(46, ' ') + "\t" + std::string(9, ' ') +
                               "\tCall Grandma\r";
  EXPECT_EQ(text, expected);
  EXPECT_EQ(text.find('\n'), std::string::npos);
}

TEST(PlannerTextsTest, DayTextCountsCharactersNotBytes) {
  SlotTexts times{}, activities{};
  activities[0] = "Caf\xC3\xA9";  // four characters, five bytes
  const std::string firstLine = planner::dayText(times, activities).substr(0, 9 + 1 + 5 + 42 + 1);
  EXPECT_EQ(firstLine, std::string(9, ' ') + "\tCaf\xC3\xA9" + std::string(42, ' ') + "\t");
}

TEST(PlannerTextsTest, MonthTextAlignsColumnsByMeasuredWidth) {
  // 100 twips a character: the time starts after 5 characters' width, the
  // activity after 16 (the TAB counts as one).
  auto measure = [](const std::string& text) { return static_cast<int>(text.size()) * 100; };
  const std::vector<MonthRow> rows = {{" 1st", "9:00 AM", "Vet"}, {"", "", "Choir"}, {" 22nd", "10:30 AM", "Yoga"}};
  const std::string header = "Month Calendar\r\n  Day" + std::string(18, ' ') + "Time" + std::string(24, ' ') +
                             "Appointment/Activity\r";
  EXPECT_EQ(planner::monthText(rows, measure), header +
                                                   " 1st \t9:00 AM   \tVet\r"
                                                   "     \t          \tChoir\r"
                                                   " 22nd\t10:30 AM  \tYoga\r");
  EXPECT_EQ(planner::monthText({}, measure), header);
}

TEST(PlannerTextsTest, MonthTextStopsPaddingWhenTheMeasureNeverGrows) {
  auto broken = [](const std::string&) { return 0; };
  const std::string text = planner::monthText({{" 1st", "", "Vet"}}, broken);
  EXPECT_LT(text.size(), 1000u);
  EXPECT_NE(text.find("\tVet\r"), std::string::npos);
}

}  // namespace
