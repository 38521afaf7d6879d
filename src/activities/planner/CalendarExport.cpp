#include "activities/planner/CalendarExport.h"

#include <cstring>

#include "activities/planner/PlannerTexts.h"
#include "activities/planner/YearImage.h"
#include "core/PlainText.h"
#include "core/WholeFileWrite.h"

namespace planner {
namespace {

// A text as the day page shows it: control characters (a damaged record's
// NUL bytes) are blanks, and trailing blanks do not count.
std::string shownText(const std::string& stored) { return withoutTrailingBlanks(core::blankedControls(stored)); }

void addDay(const YearImage& image, const CalendarDate& date, std::vector<ExportEvent>& events) {
  const PlannerDay day = image.day(date.month, date.day);
  if (!day.written) return;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    std::string activity = shownText(day.activities[slot]);
    if (activity.find_first_not_of(' ') == std::string::npos) continue;  // the page shows no entry
    events.push_back({date, slot + 1, shownText(day.times[slot]), std::move(activity)});
  }
}

}  // namespace

std::vector<ExportEvent> eventsToExport(const CalendarDate& shown, ExportRange range, std::string* problem) {
  std::vector<ExportEvent> events;
  const std::optional<YearImage> image = YearImage::load(shown.year, problem);
  if (!image) return events;
  const int firstMonth = range == ExportRange::Year ? 1 : shown.month;
  const int lastMonth = range == ExportRange::Year ? 12 : shown.month;
  for (int month = firstMonth; month <= lastMonth; ++month) {
    const int firstDay = range == ExportRange::Day ? shown.day : 1;
    const int lastDay = range == ExportRange::Day ? shown.day : daysInMonth(shown.year, month);
    for (int day = firstDay; day <= lastDay; ++day) addDay(*image, {shown.year, month, day}, events);
  }
  return events;
}

std::string writeCalendarFile(const std::string& path, const std::string& text) {
  // Whole or not at all, like every save: a file the user may not write is
  // refused, and a temporary file a killed export left never stops this one.
  int error = 0;
  if (core::replaceWholeFile(path, text, &error)) return {};
  return std::strerror(error);
}

std::string rangeText(const CalendarDate& shown, ExportRange range) {
  switch (range) {
    case ExportRange::Day: return dateCaption(shown);
    case ExportRange::Month: return monthName(shown.month) + " " + std::to_string(shown.year);
    case ExportRange::Year: break;
  }
  return std::to_string(shown.year);
}

std::string suggestedFileName(const CalendarDate& shown, ExportRange range) {
  std::string name = "Planner " + rangeText(shown, range) + ".ics";
  for (char& c : name) {
    if (c == ',') c = ' ';
  }
  std::string tidy;
  for (char c : name) {
    if (c == ' ' && !tidy.empty() && tidy.back() == ' ') continue;
    tidy += c;
  }
  return tidy;
}

}  // namespace planner
