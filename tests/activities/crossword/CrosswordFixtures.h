#pragma once
// Small puzzle files for the crossword tests, written into a test's data
// directory.
//
// The ring puzzle (Level 1, 13 x 8): four words around one block.
//
//     col:  0 1 2
//     row 0 C A T        1 Across CAT    1 Down CUP
//     row 1 U * O                        2 Down TOE
//     row 2 P I E        3 Across PIE
//
// Cell numbers: 0 shows 1, 2 shows 2, 26 shows 3. Every other cell is a block.
#include <map>
#include <string>
#include <vector>

#include "TempDataDir.h"
#include "activities/crossword/CrosswordPuzzle.h"

namespace crossword_testing {

// A pattern of `cells` characters: blocks, except where `letters` says.
inline std::string patternOf(int cells, const std::map<int, char>& letters) {
  std::string pattern(static_cast<std::size_t>(cells), '*');
  for (const auto& [cell, c] : letters) pattern[static_cast<std::size_t>(cell)] = c;
  return pattern;
}

// The lines of a puzzle file joined with CR LF.
inline std::string fileText(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

inline std::string ringPattern() {
  return patternOf(104, {{0, '1'}, {1, '0'}, {2, '1'}, {13, '0'}, {15, '0'}, {26, '1'}, {27, '0'}, {28, '0'}});
}

inline std::string ringPuzzle() {
  return fileText({ringPattern() + ",,,",
                   "1,CUP,You drink tea from it,0",
                   "2,TOE,One of five on a foot,2",
                   "END,,,",
                   "1,CAT,A pet that purrs,0",
                   "3,PIE,\"A baked dish, with a crust\",26"});
}

// Every puzzle of a level as the same text.
inline void writeWholeLevel(const testing_support::TempDataDir& dir, crossword::Level level, const std::string& text) {
  for (int n = 1; n <= crossword::kPuzzlesPerLevel; ++n) dir.writeBytes(crossword::puzzleFileName(level, n), text);
}

}  // namespace crossword_testing
