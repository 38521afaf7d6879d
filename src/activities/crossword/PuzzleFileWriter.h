#pragma once
// Writes a puzzle in the puzzle file format the reader takes (see
// CrosswordPuzzle.h): Windows-1252, each record on its own line ended by
// CR LF, four fields separated by commas, a field in double quotes when it
// holds a comma. The header's second field, which the game does not read,
// carries the name a family gave its puzzle.
#include <string>

#include "activities/crossword/CrosswordPuzzle.h"

namespace crossword {

// The whole file, as bytes. Double quotes inside a text, which the format
// cannot hold, are written as single quotes; line breaks as blanks.
std::string puzzleFileBytes(const CrosswordPuzzle& puzzle, const std::string& name);

// The name in a puzzle file's header (empty for a shipped puzzle, or when the
// file cannot be read).
std::string readPuzzleName(const std::string& fileName);

}  // namespace crossword
