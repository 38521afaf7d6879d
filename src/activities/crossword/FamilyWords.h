#pragma once
// The words and clues a family types for a puzzle of its own, checked before
// a layout is built: answers folded to capital letters A-Z, clues that the
// puzzle file and the clue line can hold.
#include <optional>
#include <string>
#include <vector>

#include "activities/crossword/CrosswordPuzzle.h"

namespace crossword {

inline constexpr int kMinAnswerLetters = 2;
inline constexpr int kMaxAnswerLetters = 18;
// The maker's table has room for this many words.
inline constexpr int kMaxFamilyWords = 49;

struct WordClue {
  std::string answer;  // capital letters A-Z
  std::string clue;
  bool operator==(const WordClue&) const = default;
};

// An answer as typed (UTF-8) folded to capital letters A-Z: lower case is
// raised, accented Latin letters lose their accents (e -> E, ß -> SS,
// æ -> AE). No value when anything else is in it (a blank, a digit, a hyphen,
// a letter with no plain form).
std::optional<std::string> foldAnswer(const std::string& typed);

// The longest answer a level's grid can hold: its column count.
int longestAnswer(Level level);

// Whether the clue line above the grid shows " clue:" and the answer's entry
// box within the grid's width. The box is as wide as a Down answer's (the
// wider of the two), as the builder decides the direction later. Text is
// measured with Helvetica advance widths, the measure the shipped clues meet.
bool clueFitsLine(Level level, const std::string& clue, int answerLetters);

struct WordListCheck {
  std::vector<WordClue> words;         // the rows that passed, in table order
  std::vector<std::string> problems;   // refused rows, "Row 3: ..."
  std::vector<std::string> warnings;   // accepted rows worth a second look
};

// One row of the table as typed; a row with both boxes blank is skipped.
struct TypedRow {
  std::string answer;
  std::string clue;
};

// Checks every row (rows are numbered from 1, as the table shows them):
// the answer folds to 2 to `longestAnswer` letters, no answer is given twice,
// the clue is not empty, holds no double quote (the file format cannot keep
// one) and only characters of Windows-1252, and fits the clue line. A clue
// that holds its own answer as a word is accepted with a warning.
WordListCheck checkWordList(const std::vector<TypedRow>& rows, Level level);

// Clipboard text as rows: one "WORD<TAB>clue" a line (CR LF or LF); a line
// without a tab is an answer with no clue; empty lines are skipped.
std::vector<TypedRow> parsePastedRows(const std::string& text);

}  // namespace crossword
