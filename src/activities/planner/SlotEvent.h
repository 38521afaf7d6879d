#pragma once
// How a day page slot is written as a calendar event, and what such an event
// reads back as. The export writes slots this way; the import uses the same
// rules to recognise an entry already on the page, even when the event has
// passed through another calendar program that dropped the planner's own
// properties.
#include <ctime>
#include <optional>
#include <string>

#include "activities/planner/CalendarEvents.h"

namespace planner {

struct SlotEvent {
  // The local start of a time the planner can read; none: an all-day event.
  std::optional<int> minutes;
  // The activity, with the time text first when it is not a clock time
  // ("TBA Book fair").
  std::string summary;
};

SlotEvent slotAsEvent(const std::string& time, const std::string& activity);

// The moment a timed slot starts, in the computer's local time zone. A time
// the clocks skip (2:30 AM on the night summer time begins) becomes the
// moment an hour later, as the computer's clock reads it.
std::time_t slotMoment(const CalendarDate& date, int minutes);

// Where an event of the slot comes back when read in the same time zone: a
// time in the spring-forward gap comes back an hour later.
Occurrence slotComesBackAs(const CalendarDate& date, const SlotEvent& event);

// A text compared the way the import enters it: control characters, runs of
// blanks and blanks at either end do not count.
std::string comparable(const std::string& text);

}  // namespace planner
