#pragma once
// Texts from elsewhere (a calendar file) made fit for a day page entry: every
// character one the year files can hold, and no longer than the field.
#include <cstddef>
#include <string>
#include <string_view>

namespace planner {

// The text on one line, in characters the year files hold (Windows-1252):
// accented letters the code page lacks become their plain letter ("ő" -> "o",
// "Ł" -> "L"), typographic dashes and spaces their plain form, anything else
// "?". Line breaks, tabs and other control characters become blanks; runs of
// blanks become one; no blanks at either end. Bytes that are not UTF-8 are
// read as Windows-1252.
std::string foldForYearFile(std::string_view text);

// At most `limit` characters: a longer text is cut at the end of a word and
// "..." added (cut inside a word only when its first word is too long).
std::string cutAtWord(std::string_view text, std::size_t limit);

}  // namespace planner
