#pragma once
// Reading the time texts people type into the day page ("9", "9:30",
// "9:30 AM", "930", "14:05", "noon" ...) as a time of day, and writing a time
// the way the planner's time list shows it ("9:30 AM").
#include <optional>
#include <string>
#include <string_view>

namespace planner {

// Minutes after midnight, or no value for a text that is not a time
// ("Lunch", "25:00", an empty text). A bare hour from 1 to 7 without AM or
// PM is taken as afternoon ("3" is 3:00 PM), since the day page holds a
// working day; an hour written with a leading zero ("07:00") is taken as
// written.
std::optional<int> minutesFromTimeText(std::string_view text);

// "9:30 AM", "12:00 PM", "12:05 AM"; at most 8 characters, so it fits the
// day page's time field.
std::string timeTextFromMinutes(int minutes);

}  // namespace planner
