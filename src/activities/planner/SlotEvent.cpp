/*
 * Turns a slot's texts into an event and maps a slot's local date and minutes to a moment and
 * back, so a time that mktime shifts comes back as the date and clock time it became.
 */
#include "activities/planner/SlotEvent.h"

#include "activities/planner/EntryText.h"
#include "activities/planner/PlannerTime.h"

namespace planner {

SlotEvent slotAsEvent(const std::string& time, const std::string& activity) {
  SlotEvent event{minutesFromTimeText(time), activity};
  // Only a non-empty time that cannot be read as a clock time is put in front of the activity.
  if (!event.minutes && !time.empty()) event.summary = time + " " + activity;
  return event;
}

std::time_t slotMoment(const CalendarDate& date, int minutes) {
  std::tm local{};
  local.tm_year = date.year - 1900;
  local.tm_mon = date.month - 1;
  local.tm_mday = date.day;
  local.tm_hour = minutes / 60;
  local.tm_min = minutes % 60;
  // A value of -1 lets mktime decide whether summer time applies on that date.
  local.tm_isdst = -1;
  return std::mktime(&local);
}

Occurrence slotComesBackAs(const CalendarDate& date, const SlotEvent& event) {
  if (!event.minutes) return {date, std::nullopt};
  const std::time_t moment = slotMoment(date, *event.minutes);
  std::tm local{};
  localtime_r(&moment, &local);
  return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour * 60 + local.tm_min};
}

std::string comparable(const std::string& text) { return foldForYearFile(text); }

}  // namespace planner
