#pragma once
// The rules for a note being typed: its length in characters as the notes
// file counts them (one byte each, a line break as CR LF), which characters
// the file can hold, and how an edit is fitted into the 500 characters.
// Texts are UTF-8 throughout.
#include <string>
#include <string_view>

namespace birthyear {

// Characters, counting each code point once (CR LF is two).
int noteLength(std::string_view utf8);

// Every line break (CR LF, a lone CR or a lone LF) as CR LF.
std::string withCrLfBreaks(std::string_view utf8);

// The first `count` characters.
std::string leadingCharacters(std::string_view utf8, int count);

// Whether the notes file can hold the character: Windows-1252 characters,
// except control characters other than tab, CR and LF.
bool storableInNotes(char32_t c);

struct FittedEdit {
  std::string text;     // the text the box keeps
  int cursor = 0;       // characters before the insertion point
  bool refusedCharacters = false;  // characters the file cannot hold were left out
  bool changed = false;  // the text differs from before
};

// Fits the box's new text `after` (its text was `before`): what was inserted
// keeps only characters the file can hold and is cut so the whole stays
// within `limit` characters (never between CR and LF). Deleting is always
// allowed.
FittedEdit fitEdit(std::string_view before, std::string_view after, int limit);

}  // namespace birthyear
