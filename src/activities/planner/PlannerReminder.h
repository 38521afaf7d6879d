#pragma once
// The start-up reminder's check, without a window: once per program run the
// main window looks at today's day in the planner's year file, and shows its
// reminder panel when the day holds an appointment or activity.
#include <optional>
#include <string>

#include "core/Services.h"

namespace planner {

inline constexpr const char* kReminderCaption = "Daily Planner Reminder";
inline constexpr const char* kReminderNotice = "Today you have an appointment or activity listed in The Daily Planner.";

class StartupReminder {
 public:
  // The first call reads today's day and gives today's date ("March 5,
  // 1999") when the reminder is to be shown; every later call (the main
  // window's start-up runs again after a change of display mode) gives
  // nothing and reads nothing.
  std::optional<std::string> check(const core::ClockTime& today);
  bool done() const { return done_; }

 private:
  bool done_ = false;
};

}  // namespace planner
