#pragma once
// iCalendar text (RFC 5545) through libical: the only place that knows the
// library. Reading converts every time into the computer's local time zone
// (TZ) and expands repeating events; writing produces a whole calendar.
#include <string>
#include <vector>

#include "activities/planner/CalendarEvents.h"
#include "activities/planner/WorkProgress.h"

namespace planner {

// Reads the events of an iCalendar text. Occurrences are kept for the years
// firstYear to lastYear (local dates); repeating events are expanded there.
// A text whose structure is broken (parts that do not close) gives a
// problem; a single damaged event only gets a problem of its own. Repeating
// events are worked out from their first date on or after the years read,
// within one budget of steps for the whole text. Reading reports its
// progress up to `reachedAtEnd` of the whole, and ends early (`stopped`)
// when a stop is requested.
FoundCalendar readIcalText(const std::string& text, int firstYear, int lastYear, WorkProgress* progress = nullptr,
                           int reachedAtEnd = WorkProgress::kWhole);

// A calendar of the events (SlotEvent.h): timed ones last one hour and are
// written in UTC, the others are all-day dates. Each event also carries the
// slot's own texts (X-QUILLORA-TIME, X-QUILLORA-ACTIVITY), which the import
// prefers while they still agree with the event. Each event's id comes from
// its date and slot, so the same entry exported again replaces itself in a
// calendar program.
// `stampUtc` is the moment of the export, written as each event's DTSTAMP.
std::string writeIcalText(const std::vector<ExportEvent>& events, long long stampUtc);

// "quillora-planner-20260305-03": the id of an entry by its date and slot.
std::string eventId(const CalendarDate& date, int slot);

}  // namespace planner
