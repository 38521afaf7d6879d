#pragma once
// Exporting the planner to a calendar file: every slot that shows an
// activity in the chosen range becomes an event, its texts as the page shows
// them (control characters as blanks). A time the planner can read gives a
// one-hour event at that local time; an empty or unreadable time gives an
// all-day event whose summary starts with the time text (SlotEvent.h).
#include <string>
#include <vector>

#include "activities/planner/CalendarEvents.h"

namespace planner {

enum class ExportRange { Day, Month, Year };

// The events of the range around `shown` (its day, its month or its year),
// in date and slot order. `problem` tells when the year file cannot be read.
std::vector<ExportEvent> eventsToExport(const CalendarDate& shown, ExportRange range, std::string* problem);

// Writes the calendar text to `path` whole: into a temporary file beside it,
// renamed into place once it is complete, so a failed export never leaves
// half a file or damages one that was there. Returns the reason on failure,
// empty on success.
std::string writeCalendarFile(const std::string& path, const std::string& text);

// "Planner March 5, 2026.ics", "Planner March 2026.ics", "Planner 2026.ics".
std::string suggestedFileName(const CalendarDate& shown, ExportRange range);

// "March 5, 2026", "March 2026", "2026".
std::string rangeText(const CalendarDate& shown, ExportRange range);

}  // namespace planner
