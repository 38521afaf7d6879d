// The forty shipped puzzles, read through the program's own reader, must be
// proper crosswords: every run of letters is exactly one clued word, the
// numbers and start cells agree, crossing letters agree, every letter is in a
// word and every word crosses another, the grid is well used, and no clue
// gives its answer away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "activities/crossword/CrosswordPuzzle.h"
#include "activities/crossword/PuzzleRules.h"

using crossword::ClueEntry;
using crossword::Direction;
using crossword::Level;

namespace {

// ---- clues that give their answer away ----

// The word and the words it may be made from by a common ending: BAKES,
// BAKER and BAKING all give BAKE; BERRIES gives BERRY; ROME gives ROM (ROMAN).
std::set<std::string> wordForms(const std::string& word) {
  static constexpr std::array<const char*, 12> kEndings = {"IES", "IED", "ING", "ERS", "EST", "ED",
                                                           "ER",  "ES",  "S",   "LY",  "D",   "Y"};
  std::set<std::string> forms{word};
  if (word.size() > 1 && word.back() == 'E') forms.insert(word.substr(0, word.size() - 1));
  for (const std::string ending : kEndings) {
    if (word.size() < ending.size() + 3 || !word.ends_with(ending)) continue;
    std::string base = word.substr(0, word.size() - ending.size());
    if (ending == "IES" || ending == "IED") base += 'Y';
    forms.insert(base);
    forms.insert(base + 'E');
    if (base[base.size() - 1] == base[base.size() - 2]) forms.insert(base.substr(0, base.size() - 1));
  }
  std::erase_if(forms, [](const std::string& f) { return f.size() < 3; });
  return forms;
}

// The word of a clue (upper case) that gives its answer away: one that comes
// from the same word (SHORT, SHORTS), a part the answer begins or ends with
// (PIG, PIGLET; SNOW, SNOWMAN; FIRES, FIREFIGHTER), short common words aside,
// or one that begins or ends with the whole answer (BACKPACK, BACK).
std::optional<std::string> giveaway(const std::string& clue, const std::string& answer) {
  static const std::set<std::string> kSmallWords = {"ALL", "AND", "ANY", "ARE", "BUT", "CAN", "FOR", "HAD", "HAS",
                                                     "HER", "HIS", "HOW", "ITS", "MAY", "NOT", "OFF", "ONE", "OUR",
                                                     "OUT", "SHE", "THE", "USE", "WAS", "WHO", "WHY", "YOU"};
  const std::set<std::string> answerForms = wordForms(answer);
  std::vector<std::string> words(1);
  for (char c : clue) {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      words.back() += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  for (const std::string& word : words) {
    if (word.empty()) continue;
    for (const std::string& form : wordForms(word)) {
      if (answerForms.count(form)) return word;
      if (form != answer && !kSmallWords.count(form) && (answer.starts_with(form) || answer.ends_with(form)))
        return word;
    }
    if (word.starts_with(answer) || word.ends_with(answer)) return word;
  }
  return std::nullopt;
}

TEST(ClueGiveawayTest, FindsTheAnswerItsStemsAndTheHalvesOfACompound) {
  struct Case {
    const char* clue;
    const char* answer;
    std::optional<std::string> word;
  };
  for (const Case& c : {
           Case{"A baby pig", "PIGLET", "PIG"},
           Case{"Short trousers for hot days", "SHORTS", "SHORT"},
           Case{"You carry a backpack on it", "BACK", "BACKPACK"},
           Case{"A figure made of snow", "SNOWMAN", "SNOW"},
           Case{"Mill driven by sails", "WINDMILL", "MILL"},
           Case{"A person who bakes bread", "BAKER", "BAKES"},
           Case{"A person who puts out fires", "FIREFIGHTER", "FIRES"},
           Case{"Citizen of ancient Rome", "ROMAN", "ROME"},
           Case{"Sweet red berries", "BERRY", "BERRIES"},
           Case{"A hen lays eggs", "EGG", "EGGS"},
           Case{"Someone who is swimming", "SWIMMER", "SWIMMING"},
           // Letters in common are not a giveaway, nor are short common words.
           Case{"You wave with it and clap", "HAND", std::nullopt},
           Case{"Where the actors perform", "THEATRE", std::nullopt},
           Case{"Learning at school", "EARN", std::nullopt},
           Case{"A pet that purrs", "CAT", std::nullopt},
       }) {
    EXPECT_EQ(giveaway(c.clue, c.answer), c.word) << c.answer << ": " << c.clue;
  }
}

// ---- the shipped puzzles ----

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

TEST_P(ShippedPuzzleTest, NoClueGivesItsAnswerAway) {
  for (Direction d : {Direction::Across, Direction::Down}) {
    for (const ClueEntry& clue : puzzle.clues(d)) {
      EXPECT_EQ(giveaway(clue.clue, clue.answer), std::nullopt) << clue.answer << ": " << clue.clue;
    }
  }
}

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
