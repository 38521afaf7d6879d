#pragma once
// The planner's year files: one file per year, one 900-byte record per day.
// A file is named by a blank, the four-digit year and ".Cal" (" 1999.Cal");
// a day's record number comes from its day and month. A day record holds 14
// time texts of 10 bytes, 14 activity texts of 50 bytes and a 10-byte status
// that says "Full" once the day has been written; everything else reads as
// an empty day, so a record never written, a gap in the file or damaged
// bytes never stop the planner.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/RecordFile.h"
#include "core/Services.h"

namespace planner {

inline constexpr int kSlotCount = 14;
inline constexpr int kSlotsPerColumn = 7;
inline constexpr int kRecordLength = 900;
inline constexpr int kTimeFieldBytes = 10;
inline constexpr int kActivityFieldBytes = 50;
inline constexpr int kStatusFieldBytes = 10;
// What the day page lets the user type; the stored fields are wider, so a
// typed text is never cut.
inline constexpr int kTimeEntryLimit = 8;
inline constexpr int kActivityEntryLimit = 45;
inline constexpr const char* kWrittenStatus = "Full";
// Years that give a four-digit file name.
inline constexpr int kFirstYear = 1000;
inline constexpr int kLastYear = 9999;

using SlotTexts = std::array<std::string, kSlotCount>;

// One day's page; slot 1 is index 0. Slots 1 to 7 form the left column of
// the day page, 8 to 14 the right one.
struct PlannerDay {
  SlotTexts times{};
  SlotTexts activities{};
  bool written = false;  // the status says "Full"

  bool allTextsEmpty() const;
  bool hasActivity() const;
  bool operator==(const PlannerDay&) const = default;
};

// One row of a month listing: the day label on the first row of a day only.
struct MonthRow {
  std::string dayLabel;
  std::string time;
  std::string activity;
  bool operator==(const MonthRow&) const = default;
};

struct CalendarDate {
  int year = 2000;
  int month = 1;
  int day = 1;  // 0 while no day is selected
  bool operator==(const CalendarDate&) const = default;
};

// Record number of day `day` of month `month`: the digits of the day followed
// by the month's digit for January to September, day + 320 in October,
// + 360 in November, + 400 in December. 0 for a day or month out of range.
int dayRecordNumber(int day, int month);

// The records a month listing visits: first to last by step (February's
// last day is always taken as the 29th).
struct MonthRecords {
  int first = 0;
  int last = 0;
  int step = 1;
};
MonthRecords monthRecords(int month);

// " 1999.Cal"; empty for a year without four digits.
std::string yearFileName(int year);

// The day record's fields: 14 times, 14 activities, the status.
const core::RecordLayout& dayLayout();

// The day as stored; no value when its year file cannot be opened at all
// (a folder in its place, no permission) or the date has no record. A
// missing year file is created empty, and the day then reads as empty.
std::optional<PlannerDay> readDay(const CalendarDate& date);

// Stores the texts with trailing blanks removed and the status "Full", as one
// whole record flushed to disk before it returns. False when the record was
// not stored.
bool writeDay(const CalendarDate& date, const SlotTexts& times, const SlotTexts& activities);

// " 1st", " 2nd", " 3rd", " 11th", " 22nd" ...
std::string dayLabel(int day);

// Every slot with an activity of the month's written days, in day and slot
// order. Days that cannot be read count as empty.
std::vector<MonthRow> listMonth(int year, int month);

// Whether today's day is written and holds at least one activity (times are
// not looked at).
bool hasReminder(const core::ClockTime& today);

// A text with its trailing blanks removed (leading blanks stay).
std::string withoutTrailingBlanks(std::string text);

}  // namespace planner
