// The forty shipped puzzles, read through the program's own reader, must be
// proper crosswords: every run of letters is exactly one clued word, the
// numbers and start cells agree, crossing letters agree, every letter is in a
// word and every word crosses another, and the grid is well used.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/crossword/CrosswordPuzzle.h"
#include "activities/crossword/PuzzleRules.h"

using crossword::Level;

namespace {

struct ShippedPuzzle {
  Level level;
  int number;
};

std::string nameOf(const ShippedPuzzle& p) { return crossword::puzzleFileName(p.level, p.number); }

std::vector<ShippedPuzzle> allShippedPuzzles() {
  std::vector<ShippedPuzzle> all;
  for (Level level : {Level::One, Level::Two})
    for (int n = 1; n <= crossword::kPuzzlesPerLevel; ++n) all.push_back({level, n});
  return all;
}

class ShippedPuzzleTest : public ::testing::TestWithParam<ShippedPuzzle> {
 protected:
  void SetUp() override {
    const std::string path = std::string(QUILLORA_SHIPPED_DATA_DIR) + "/" + nameOf(GetParam());
    auto file = crossword::readPuzzleFile(path, GetParam().level);
    ASSERT_TRUE(file.has_value()) << path;
    EXPECT_EQ(file->faults, std::vector<std::string>{});
    puzzle = file->puzzle;
    grid = crossword::gridOf(GetParam().level);
  }

  bool isLetter(int row, int column) const {
    return row >= 0 && row < grid.rows && column >= 0 && column < grid.columns &&
           puzzle.patternAt(row * grid.columns + column) != '*';
  }

  crossword::CrosswordPuzzle puzzle;
  crossword::LevelGrid grid{};
};

// The rules every playable puzzle meets (the family's puzzles are checked by
// the same function).
TEST_P(ShippedPuzzleTest, MeetsThePuzzleRules) { EXPECT_EQ(crossword::puzzleFaults(puzzle), std::vector<std::string>{}); }

TEST_P(ShippedPuzzleTest, TheGridIsWellUsed) {
  int letters = 0;
  std::vector<bool> rowUsed(static_cast<std::size_t>(grid.rows)), columnUsed(static_cast<std::size_t>(grid.columns));
  for (int r = 0; r < grid.rows; ++r) {
    for (int c = 0; c < grid.columns; ++c) {
      if (!isLetter(r, c)) continue;
      ++letters;
      rowUsed[static_cast<std::size_t>(r)] = true;
      columnUsed[static_cast<std::size_t>(c)] = true;
    }
  }
  EXPECT_GE(letters * 100, 45 * grid.cells()) << letters << " letter cells";
  EXPECT_EQ(std::count(rowUsed.begin(), rowUsed.end(), false), 0) << "an empty row";
  EXPECT_EQ(std::count(columnUsed.begin(), columnUsed.end(), false), 0) << "an empty column";
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedPuzzleTest, ::testing::ValuesIn(allShippedPuzzles()),
                         [](const auto& info) { return nameOf(info.param).substr(0, nameOf(info.param).find('.')); });

}  // namespace
