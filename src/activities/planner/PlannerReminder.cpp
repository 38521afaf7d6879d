#include "activities/planner/PlannerReminder.h"

#include "activities/planner/PlannerFile.h"
#include "activities/planner/PlannerTexts.h"

namespace planner {

std::optional<std::string> StartupReminder::check(const core::ClockTime& today) {
  if (done_) return std::nullopt;
  done_ = true;
  if (!hasReminder(today)) return std::nullopt;
  return dateCaption({today.year, today.month, today.day});
}

}  // namespace planner
