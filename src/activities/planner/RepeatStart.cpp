/*
 * Converts between Gregorian dates and a day count in which 1 January 1970 is day 0, and moves a
 * repeating start forward by whole intervals. Day and week rules step in days on that count. Month
 * and year rules step in months and then test whether the landing date exists.
 */
#include "activities/planner/RepeatStart.h"

#include <tuple>

namespace planner {
namespace {

// Months a move may pass over looking for a month that has the start's day
// (a 29 February start moved by years passes at most a few years).
constexpr int kMostTries = 64;

bool before(const CalendarDate& a, const CalendarDate& b) {
  return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

}  // namespace

// Example for 1 March 1970: y=1970, era=4, yearOfEra=370, dayOfYear=0, dayOfEra=135139;
// 4*146097+135139-719468 = 59, which is 31 days of January plus 28 of February.
long long daysSinceEpoch(const CalendarDate& date) {
  // The usual civil-calendar arithmetic: years counted from March.
  const long long y = date.year - (date.month <= 2 ? 1 : 0);
  // Subtracting 399 makes the truncating division round down for negative years, so era is a true
  // floor.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yearOfEra = y - era * 400;
  // Counting months from March puts any 29 February at the end of the shifted year, so dayOfYear
  // needs no leap test.
  const long long dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 719468 is the offset that makes 1 January 1970 come out as day 0.
  return era * 146097 + dayOfEra - 719468;
}

CalendarDate dateOfDay(long long days) {
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long dayOfEra = days - era * 146097;
  // These terms take away the leap days already passed in the era before dividing by 365.
  const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long shifted = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
  const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
  const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return {static_cast<int>(year), month, day};
}

std::optional<MovedStart> moveRepeatStart(const CalendarDate& start, RepeatUnit unit, int interval,
                                          const CalendarDate& limit) {
  // Returns no value for a zero or negative interval, a start that is not a real date, or a start
  // not before the limit.
  if (interval < 1 || !dateExists(start) || !before(start, limit)) return std::nullopt;
  if (unit == RepeatUnit::Day || unit == RepeatUnit::Week) {
    const long long step = static_cast<long long>(interval) * (unit == RepeatUnit::Week ? 7 : 1);
    // The last date before `limit`: at most limit - 1 day.
    const long long intervals = (daysSinceEpoch(limit) - 1 - daysSinceEpoch(start)) / step;
    // Zero means the start is already within one step of the limit, so it stays where it is.
    if (intervals <= 0) return std::nullopt;
    return MovedStart{dateOfDay(daysSinceEpoch(start) + intervals * step), intervals};
  }
  const long long monthsPerInterval = static_cast<long long>(interval) * (unit == RepeatUnit::Year ? 12 : 1);
  const long long startMonth = static_cast<long long>(start.year) * 12 + (start.month - 1);
  const long long limitMonth = static_cast<long long>(limit.year) * 12 + (limit.month - 1);
  // This count can land in the limit's own month on or after the limit, or in a month without the
  // start's day. Each loop pass steps back one interval. Example: start 31 January 2000, monthly,
  // limit 15 April 2000: April 31 fails, so the loop takes March 31 with 2 intervals.
  long long intervals = (limitMonth - startMonth) / monthsPerInterval;
  for (int tries = 0; intervals > 0 && tries < kMostTries; ++tries, --intervals) {
    const long long month = startMonth + intervals * monthsPerInterval;
    const CalendarDate moved{static_cast<int>(month / 12), static_cast<int>(month % 12) + 1, start.day};
    if (dateExists(moved) && before(moved, limit)) return MovedStart{moved, intervals};
  }
  // Reached when every interval back to the start has been tried, or after kMostTries failures.
  return std::nullopt;
}

}  // namespace planner
