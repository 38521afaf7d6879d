#pragma once
// The bytes of a calendar file as UTF-8 text. iCalendar files are UTF-8, but
// some programs save them as UTF-16 or UTF-32; those are recognised by their
// byte order mark, or by a first line that reads "BEGIN" in that encoding,
// and converted.
#include <string>

namespace planner {

struct CalendarFileText {
  std::string utf8;      // the text, without a byte order mark
  std::string encoding;  // "UTF-8", "UTF-16LE", "UTF-32BE" ...
};

CalendarFileText calendarFileText(const std::string& bytes);

}  // namespace planner
