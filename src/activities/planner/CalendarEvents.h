#pragma once
// Calendar events as the planner exchanges them with calendar files, in
// plain values: what an export writes and what an import found, in local
// time. Only IcalFormat.cpp turns them into iCalendar text and back.
#include <optional>
#include <string>
#include <vector>

#include "activities/planner/PlannerFile.h"

namespace planner {

// One day page entry on its way into a calendar file.
struct ExportEvent {
  CalendarDate date;
  int slot = 1;                   // 1 to 14: with the date, the event's stable id
  std::optional<int> minutes;     // local start time; none: an all-day event
  std::string summary;            // UTF-8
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
};

struct FoundCalendar {
  // Why the file cannot be read at all; empty when it can.
  std::string problem;
  std::vector<FoundEvent> events;
};

}  // namespace planner
