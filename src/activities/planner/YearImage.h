#pragma once
// A whole year file held in memory, for work on many days at once (a
// calendar file's import and export): read once, changed in memory, and
// written back in one piece. Writing goes to a temporary file beside the
// year file, flushed to disk once, then renamed over it: the year file holds
// either all of the changed days or none of them, and never a torn record.
#include <optional>
#include <string>
#include <vector>

#include "activities/planner/PlannerFile.h"

namespace planner {

// Why a year file longer than the record of December 31st reaches is not
// read: no planner ever wrote it.
inline constexpr const char* kDamagedYearFileProblem = "it is damaged (larger than a year's days can make it)";

class YearImage {
 public:
  // Reads the year file as it is; a missing file is an empty year (nothing
  // is created). No value when the file is there but cannot be read (a
  // folder in its place, no permission, damaged), with the reason in
  // `problem`.
  static std::optional<YearImage> load(int year, std::string* problem = nullptr);

  int year() const { return year_; }
  // The day as the planner reads it (an empty day when never written).
  PlannerDay day(int month, int day) const;
  // Replaces the day's record as writeDay() would store it.
  void setDay(int month, int day, const SlotTexts& times, const SlotTexts& activities);
  bool changed() const { return changed_; }

  // Writes the changed year file back (see above). False, with the reason,
  // when it could not be written; the year file is then as it was. A year
  // file the user may not write is refused, never replaced.
  bool save(std::string* problem = nullptr);

 private:
  explicit YearImage(int year) : year_(year) {}
  int year_;
  std::string bytes_;
  bool changed_ = false;
};

}  // namespace planner
