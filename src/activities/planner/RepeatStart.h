#pragma once
// Moving a repeating event's start close to the years an import covers, so
// that a rule which began centuries ago is worked out from there instead of
// stepping through every date since it began. The start moves by whole
// intervals of the rule, so every later date of the rule stays the same.
#include <optional>

#include "activities/planner/CalendarEvents.h"

namespace planner {

enum class RepeatUnit { Day, Week, Month, Year };

struct MovedStart {
  CalendarDate date;
  long long intervals = 0;  // how many whole intervals it moved on
};

// `start` moved on by whole intervals to the last date before `before` that
// keeps the start's day of the month (a month or year without that day is
// passed over, as a rule does). No value when it need not or cannot move.
std::optional<MovedStart> moveRepeatStart(const CalendarDate& start, RepeatUnit unit, int interval,
                                          const CalendarDate& before);

// Days since 1 January 1970 of a date of the Gregorian calendar, and back.
long long daysSinceEpoch(const CalendarDate& date);
CalendarDate dateOfDay(long long days);

}  // namespace planner
