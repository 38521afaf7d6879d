#pragma once
// Calendar events as the planner exchanges them with calendar files, in
// plain values: what an export writes and what an import found, in local
// time. Only IcalFormat.cpp turns them into iCalendar text and back.
#include <optional>
#include <string>
#include <vector>

#include "activities/planner/PlannerFile.h"

namespace planner {

// The number of days of a month (1 to 12) of a year.
inline int daysInMonth(int year, int month) {
  static constexpr int kDaysInMonth[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDaysInMonth[month];
}

// Whether the calendar has that day (no February 30, no month 13, no day 0).
inline bool dateExists(const CalendarDate& date) {
  return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= daysInMonth(date.year, date.month);
}

// One day page entry on its way into a calendar file: the slot's texts as
// the page shows them (SlotEvent.h says what event they make).
struct ExportEvent {
  CalendarDate date;
  int slot = 1;          // 1 to 14: with the date, the event's stable id
  std::string time;      // UTF-8
  std::string activity;  // UTF-8, never empty
};

// When an event takes place, in the computer's local time.
struct Occurrence {
  CalendarDate date;
  std::optional<int> minutes;  // none: all day
  bool operator==(const Occurrence&) const = default;
};

// One event of a calendar file (a repeating event counts once).
struct FoundEvent {
  std::string summary;  // UTF-8 as the file gives it; may be empty
  // Its dates within the years read, in order; for a repeating event every
  // date of the repetition there.
  std::vector<Occurrence> occurrences;
  // When it happens, for messages ("March 5, 2026", "March 5, 2026, 9:30 AM").
  std::optional<Occurrence> start;
  // How it repeats ("every week, 10 times"); empty for a single event.
  std::string repeats;
  // Why it cannot be placed at all (cancelled, an unknown time zone, damaged
  // lines); empty when it can.
  std::string problem;
  // The day page texts the planner's own export wrote beside the summary
  // (leading blanks, a time that is not a clock time), when present.
  std::optional<std::string> slotTime;
  std::optional<std::string> slotActivity;
};

struct FoundCalendar {
  // Why the file cannot be read at all; empty when it can.
  std::string problem;
  // The user stopped the reading: what was found is incomplete.
  bool stopped = false;
  std::vector<FoundEvent> events;
};

}  // namespace planner
