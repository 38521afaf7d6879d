#include "activities/planner/PlannerTime.h"

#include <cctype>

namespace planner {
namespace {

constexpr int kMinutesPerDay = 24 * 60;
// Hours without AM or PM that mean the afternoon ("3" is 3:00 PM).
constexpr int kLastAfternoonGuess = 7;

std::string normalised(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isspace(u)) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else if (c != '.' || (!out.empty() && std::isdigit(static_cast<unsigned char>(out.back())))) {
      // Dots of "a.m." go; a dot between digits ("9.30") separates hour and minutes.
      out += static_cast<char>(std::tolower(u));
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  while (!out.empty() && out.back() == '.') out.pop_back();
  return out;
}

}  // namespace

std::optional<int> minutesFromTimeText(std::string_view text) {
  std::string t = normalised(text);
  if (t == "noon" || t == "midday") return 12 * 60;
  if (t == "midnight") return 0;

  // A trailing "am", "pm", "a" or "p".
  std::optional<bool> afternoon;
  for (const char* suffix : {"am", "pm", "a", "p"}) {
    const std::string s(suffix);
    if (t.size() > s.size() && t.compare(t.size() - s.size(), s.size(), s) == 0) {
      afternoon = s[0] == 'p';
      t.resize(t.size() - s.size());
      while (!t.empty() && t.back() == ' ') t.pop_back();
      break;
    }
  }
  if (t.empty() || t.size() > 5) return std::nullopt;

  std::string hourDigits;
  std::string minuteDigits;
  const std::size_t separator = t.find_first_of(":.h");
  if (separator != std::string::npos) {
    hourDigits = t.substr(0, separator);
    minuteDigits = t.substr(separator + 1);
    if (minuteDigits.size() != 2) return std::nullopt;
  } else if (t.size() <= 2) {
    hourDigits = t;
  } else if (t.size() <= 4) {
    // "930", "1400": the last two digits are the minutes.
    hourDigits = t.substr(0, t.size() - 2);
    minuteDigits = t.substr(t.size() - 2);
  } else {
    return std::nullopt;
  }
  if (hourDigits.empty() || hourDigits.size() > 2) return std::nullopt;
  for (const std::string* digits : {&hourDigits, &minuteDigits}) {
    for (char c : *digits) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    }
  }
  int hour = std::stoi(hourDigits);
  const int minute = minuteDigits.empty() ? 0 : std::stoi(minuteDigits);
  if (minute > 59) return std::nullopt;

  if (afternoon) {
    if (hour < 1 || hour > 12) return std::nullopt;
    hour %= 12;
    if (*afternoon) hour += 12;
  } else {
    if (hour > 23) return std::nullopt;
    const bool leadingZero = hourDigits.size() == 2 && hourDigits[0] == '0';
    if (!leadingZero && hour >= 1 && hour <= kLastAfternoonGuess) hour += 12;
  }
  return hour * 60 + minute;
}

std::string timeTextFromMinutes(int minutes) {
  minutes = ((minutes % kMinutesPerDay) + kMinutesPerDay) % kMinutesPerDay;
  const int hour = minutes / 60;
  const int minute = minutes % 60;
  const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
  return std::to_string(hour12) + ":" + (minute < 10 ? "0" : "") + std::to_string(minute) + (hour < 12 ? " AM" : " PM");
}

}  // namespace planner
