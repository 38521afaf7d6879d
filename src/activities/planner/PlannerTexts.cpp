#include "activities/planner/PlannerTexts.h"

#include <array>

namespace planner {
namespace {

constexpr std::array<const char*, 12> kMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                     "July",    "August",   "September", "October", "November", "December"};

// Widths, in characters, the day text pads its columns to.
constexpr std::size_t kTimeColumn = 9;
constexpr std::size_t kActivityColumn = 46;

// Where the month text's time and activity columns start (twips).
constexpr int kTimeColumnTwips = 500;
constexpr int kActivityColumnTwips = 1600;
// No column is wider than this many blanks, whatever the measure says.
constexpr int kMostPaddingBlanks = 200;

void padTo(std::string& text, std::size_t characters) {
  const std::size_t count = characterCount(text);
  if (count < characters) text.append(characters - count, ' ');
}

std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

std::string monthName(int month) {
  if (month < 1 || month > 12) return {};
  return kMonthNames[static_cast<std::size_t>(month - 1)];
}

std::string dateCaption(const CalendarDate& date) {
  return monthName(date.month) + " " + std::to_string(date.day) + ", " + std::to_string(date.year);
}

std::string monthCaption(int year, int month) { return monthName(month) + ", " + std::to_string(year); }

std::string clockText(const core::ClockTime& time) {
  const int hour12 = time.hour % 12 == 0 ? 12 : time.hour % 12;
  return std::to_string(hour12) + ":" + twoDigits(time.minute) + (time.hour < 12 ? " AM" : " PM");
}

std::string asOfLine(const core::ClockTime& today) {
  return "As of  " + monthName(today.month) + " " + twoDigits(today.day) + ", " + std::to_string(today.year);
}

const std::vector<std::string>& timeListEntries() {
  static const std::vector<std::string> entries = [] {
    std::vector<std::string> list;
    for (int halfHour = 16; halfHour <= 40; ++halfHour) {
      core::ClockTime time;
      time.hour = halfHour / 2;
      time.minute = halfHour % 2 == 0 ? 0 : 30;
      list.push_back(clockText(time));
    }
    return list;
  }();
  return entries;
}

std::size_t characterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (char c : utf8) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;  // not a continuation byte
  }
  return count;
}

std::string dayText(const SlotTexts& times, const SlotTexts& activities) {
  std::string text;
  for (int i = 0; i < kSlotsPerColumn; ++i) {
    const int j = i + kSlotsPerColumn;
    std::string line = times[i];
    padTo(line, kTimeColumn);
    line += '\t';
    std::string column = activities[i];
    padTo(column, kActivityColumn);
    line += column + '\t';
    column = times[j];
    padTo(column, kTimeColumn);
    line += column + '\t' + activities[j] + '\r';
    text += line;
  }
  return text;
}

std::string monthText(const std::vector<MonthRow>& rows, const TwipsMeasure& measure) {
  std::string text = "Month Calendar\r\n  Day" + std::string(18, ' ') + "Time" + std::string(24, ' ') +
                     "Appointment/Activity\r";
  auto padToTwips = [&measure](std::string& line, int twips) {
    for (int added = 0; added < kMostPaddingBlanks && measure(line) < twips; ++added) line += ' ';
  };
  for (const MonthRow& row : rows) {
    std::string line = row.dayLabel;
    padToTwips(line, kTimeColumnTwips);
    line += '\t' + row.time;
    padToTwips(line, kActivityColumnTwips);
    line += '\t' + row.activity + '\r';
    text += line;
  }
  return text;
}

}  // namespace planner
