#pragma once
// Importing a calendar file into the planner: reading the file, planning
// where each event goes (shown to the user as a preview before anything is
// written), and writing the planned days.
//
// An import covers the year shown in the calendar and the next one; a
// repeating event is entered on each of its dates there. Each entry goes
// into the next free slot of its day in time order with the day's other
// entries (entries after it move down a slot when the slot it belongs in is
// taken); an entry with the same time and text already on the day is not
// entered twice.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "activities/planner/CalendarEvents.h"
#include "activities/planner/WorkProgress.h"
#include "activities/planner/YearImage.h"

namespace planner {

// Larger files are refused before they are read.
inline constexpr std::uintmax_t kLargestCalendarFile = 16u * 1024 * 1024;

// Of a whole import's progress (WorkProgress::kWhole), the share reached
// once the file is read; planning the days takes the rest.
inline constexpr int kReadingShare = 900;

// The events of a calendar file, occurrences kept for the two years. A file
// that cannot be read (missing, empty, too large, not a calendar, cut short,
// broken) gives a problem that names why. UTF-16 and UTF-32 files are read
// too. Progress goes up to kReadingShare; a stop ends the reading early.
FoundCalendar readCalendarFile(const std::string& path, int firstYear, int lastYear,
                               WorkProgress* progress = nullptr);

struct PlannedEntry {
  CalendarDate date;
  std::string time;      // as the day page shows times ("9:30 AM"), empty all day
  std::string activity;  // folded to the year file's characters and cut to the field
  bool repeating = false;
};

// An event, or one date of it, that will not be entered, and why.
struct SkippedEntry {
  std::string summary;
  std::string when;    // "March 5, 2026, 9:30 AM"; empty when it has no date
  std::string reason;  // "day already full", "cancelled", ...
};

struct RepeatingEvent {
  std::string summary;
  std::string repeats;  // "every week, 10 times"
  int dates = 0;        // dates within the two years
};

struct MonthCount {
  int year = 0;
  int month = 0;
  int entries = 0;
};

// What an import will do, worked out on the year files in memory. An entry
// takes the day page texts the planner's own export wrote (X-QUILLORA-TIME,
// X-QUILLORA-ACTIVITY) while they agree with the event's date, time and
// summary. An entry counts as already there when a slot holds the same
// texts, or a slot that, exported, gives the same time and summary (so an
// export that went through another calendar program adds nothing back).
// All-day entries come before the timed ones of their day.
class ImportPlan {
 public:
  // Progress goes from kReadingShare to the whole; a stop leaves the plan
  // unfinished (stopped()), and it must not be written.
  ImportPlan(const FoundCalendar& found, int shownYear, WorkProgress* progress = nullptr);

  bool stopped() const { return stopped_; }

  int firstYear() const { return firstYear_; }
  int lastYear() const { return firstYear_ + 1; }
  int eventsFound() const { return eventsFound_; }
  const std::vector<PlannedEntry>& added() const { return added_; }
  // Entries to be added per month, months in order, only months with entries.
  std::vector<MonthCount> perMonth() const;
  const std::vector<RepeatingEvent>& repeating() const { return repeating_; }
  const std::vector<SkippedEntry>& skipped() const { return skipped_; }

  struct Outcome {
    bool complete = true;
    int entriesWritten = 0;
    std::vector<CalendarDate> daysWritten;     // in date order
    std::vector<CalendarDate> daysNotWritten;  // in date order
    std::string problem;                       // why the rest was not written
  };
  // Writes every changed year file once. Stops at the first year file that
  // cannot be written: its days, and those of later years, stay as they were.
  Outcome write();

 private:
  void place(const FoundEvent& event, const Occurrence& when);
  YearImage* yearOf(int year);

  int firstYear_;
  bool stopped_ = false;
  int eventsFound_ = 0;
  std::vector<PlannedEntry> added_;
  std::vector<RepeatingEvent> repeating_;
  std::vector<SkippedEntry> skipped_;
  std::map<int, std::optional<YearImage>> years_;
  std::map<int, std::string> yearProblems_;
  std::map<int, std::vector<CalendarDate>> changedDays_;
};

// The texts of the preview: the headline, and one line per skipped reason
// with its count.
std::string previewHeadline(const ImportPlan& plan, const std::string& fileName);
// The message after writing.
std::string importSummary(const ImportPlan& plan, const ImportPlan::Outcome& outcome);

}  // namespace planner
