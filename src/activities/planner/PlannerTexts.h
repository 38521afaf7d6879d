#pragma once
// The planner's date and time texts and the two clipboard texts. Texts break
// lines with CR alone; the clipboard texts separate their columns with TAB.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "activities/planner/PlannerFile.h"
#include "core/Services.h"

namespace planner {

// "January" .. "December"; empty for a month out of range.
std::string monthName(int month);
// "March 5, 1999": the selected date caption, and the reminder's date.
std::string dateCaption(const CalendarDate& date);
// "March, 1999": the month view's caption.
std::string monthCaption(int year, int month);
// "9:05 AM", "12:30 PM".
std::string clockText(const core::ClockTime& time);
// "As of  March 05, 1999" (two blanks, two-digit day): the month printout's date line.
std::string asOfLine(const core::ClockTime& today);

// The 25 entries of the time list: "8:00 AM", "8:30 AM" .. "8:00 PM".
const std::vector<std::string>& timeListEntries();

// How many characters a UTF-8 text has (not bytes).
std::size_t characterCount(std::string_view utf8);

// Seven lines, one per row of the day page: left time, left activity, right
// time, right activity, each padded with blanks to 9, 46 and 9 characters and
// followed by TAB; the line ends with CR.
std::string dayText(const SlotTexts& times, const SlotTexts& activities);

// The width of a text in twips, in the planner window's font.
using TwipsMeasure = std::function<int(const std::string& text)>;

// The month listing: a two-line header, then one line per row, the time and
// the activity each after a TAB, blanks added so the columns start at 500 and
// 1600 twips in the window's font.
std::string monthText(const std::vector<MonthRow>& rows, const TwipsMeasure& measure);

}  // namespace planner
