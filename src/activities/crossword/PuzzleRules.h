#pragma once
// The rules every playable crossword meets, shipped or made at home, checked
// on a puzzle as the reader gave it:
// - the pattern has one character per cell of the level;
// - every run of two or more letter cells, across or down, is exactly one
//   clued answer, and every answer lies on such a run from end to end;
// - the numbered cells are exactly the answers' start cells, and each clue's
//   number is its start cell's running number (cells counted row by row);
// - crossing letters agree, every letter cell is in an answer, and every
//   answer crosses another;
// - at most 29 Down and 20 Across clues, answers of capital letters A-Z, no
//   answer twice, no empty clue.
// Each broken rule is described once in the list returned; none means sound.
#include <string>
#include <vector>

#include "activities/crossword/CrosswordPuzzle.h"

namespace crossword {

std::vector<std::string> puzzleFaults(const CrosswordPuzzle& puzzle);

}  // namespace crossword
