#pragma once
// Lays out a family's words as a crossword of a level's grid. The layout
// meets the rules every playable puzzle meets (puzzleFaults finds nothing):
// every run of two or more letters is exactly one answer, crossing letters
// agree, every answer crosses another, cells are numbered in running order,
// and there are at most 29 Down and 20 Across answers.
//
// The builder tries many layouts, each growing from one word by adding
// words that cross the letters already placed, and keeps the one that places
// the most words and, among those, fills the most cells. All of its chance
// comes from the LayoutRandom handed in: the same seed gives the same
// layout, another seed (usually) another layout.
#include <cstdint>
#include <vector>

#include "activities/crossword/CrosswordPuzzle.h"
#include "activities/crossword/FamilyWords.h"

namespace crossword {

// A small seeded generator (splitmix64): the builder's only source of chance.
class LayoutRandom {
 public:
  explicit LayoutRandom(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  // A whole number from 0 to n - 1 (n above 0).
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

struct Layout {
  // No clues at all when fewer than two words could be laid out crossing.
  CrosswordPuzzle puzzle;
  std::vector<WordClue> unplaced;  // in the order given
  int letterCells = 0;
};

// How many layouts one build tries: more gives fuller layouts and takes
// longer. A long list costs more per try, and fills the grid anyway, so it
// gets fewer tries (200 for 15 words, 100 for 40).
int layoutTrials(int wordCount);

// `trials` 0 takes layoutTrials(); a test may ask for fewer to see more
// word lists in the same time.
Layout buildLayout(const std::vector<WordClue>& words, Level level, LayoutRandom& random, int trials = 0);

}  // namespace crossword
