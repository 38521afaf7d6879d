// The hangman's word table: its content level by level, the level texts, and
// drawing without repetition in cycles.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "FakeServices.h"
#include "activities/hangman/HangmanWordTable.h"

using hangman::HangmanWordTable;
using hangman::LevelChoice;
using testing_support::FakeServices;

namespace {

// The random value that makes Int(n * r) + 1 give `index`.
using testing_support::randomPicking;

HangmanWordTable builtTable() {
  HangmanWordTable table;
  table.build();
  return table;
}

struct LevelCase {
  int level;
  int count;
  std::size_t shortest;
  std::size_t longest;
  const char* first;
  const char* last;
};

class WordTableLevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(WordTableLevelTest, HoldsItsEntriesInTableOrderWithTheirLengths) {
  const auto& c = GetParam();
  auto table = builtTable();
  ASSERT_EQ(table.count(c.level), c.count);
  EXPECT_EQ(table.entry(c.level, 1), c.first);
  EXPECT_EQ(table.entry(c.level, c.count), c.last);
  EXPECT_EQ(table.usedCount(c.level), 0);
  for (int i = 1; i <= c.count; ++i) {
    const std::string& word = table.entry(c.level, i);
    EXPECT_TRUE(std::all_of(word.begin(), word.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; })) << word;
    // Level 2's one four-letter entry is checked on its own below.
    if (c.level == 2 && word == "POST") continue;
    EXPECT_GE(word.size(), c.shortest) << word;
    EXPECT_LE(word.size(), c.longest) << word;
  }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, WordTableLevelTest,
                         ::testing::Values(LevelCase{1, 174, 4, 4, "ACID", "WAKE"},
                                           LevelCase{2, 164, 5, 5, "AFTER", "ZEBRA"},
                                           LevelCase{3, 146, 6, 7, "ABSURD", "YELLOW"},
                                           LevelCase{4, 148, 8, 9, "ACOUSTIC", "ZIPPERED"},
                                           LevelCase{5, 148, 10, 12, "ACCEPTABLE", "YOUTHFULLY"}));

TEST(WordTableTest, KeepsTheDuplicateEntriesAndTheShortLevel2Word) {
  auto table = builtTable();
  int total = 0;
  for (int level = 1; level <= 5; ++level) total += table.count(level);
  EXPECT_EQ(total, 780);

  EXPECT_EQ(table.entry(1, 30), "DATA");
  EXPECT_EQ(table.entry(1, 32), "DATA");
  EXPECT_EQ(table.entry(1, 172), "RAKE");
  EXPECT_EQ(table.entry(1, 173), "RAKE");
  EXPECT_EQ(table.entry(2, 99), "POST");

  for (int level = 1; level <= 5; ++level) {
    std::set<std::string> distinct;
    for (int i = 1; i <= table.count(level); ++i) distinct.insert(table.entry(level, i));
    EXPECT_EQ(static_cast<int>(distinct.size()), table.count(level) - (level == 1 ? 2 : 0)) << "level " << level;
  }
  // The one short word of level 2 is the only entry outside its level's length.
  int shortOnes = 0;
  for (int i = 1; i <= table.count(2); ++i) shortOnes += table.entry(2, i).size() != 5;
  EXPECT_EQ(shortOnes, 1);
}

TEST(WordTableTest, DescribesEveryLevelChoice) {
  const std::pair<LevelChoice, const char*> cases[] = {
      {LevelChoice::Level1, "Level 1 Word Level = 4 Letter Words"},
      {LevelChoice::Level2, "Level 2 Word Level = 5 Letter Words"},
      {LevelChoice::Level3, "Level 3 Word Level = 6 or 7 Letter Words"},
      {LevelChoice::Level4, "Level 4 Word Level = 8 or 9 Letter Words"},
      {LevelChoice::Level5, "Level 5 Word Level = 10 or more Letter Words"},
      {LevelChoice::ComputerSelects, "Computer Randomly Selects from All Words"},
  };
  for (const auto& [choice, text] : cases) EXPECT_EQ(HangmanWordTable::levelDescription(choice), text);
  EXPECT_EQ(hangman::levelChoiceFromIndex(5), LevelChoice::ComputerSelects);
  EXPECT_EQ(hangman::levelChoiceFromIndex(2), LevelChoice::Level3);
}

TEST(WordTableTest, ComputerPicksAFreshRandomLevelAndAChosenLevelUsesNoRandomValue) {
  FakeServices services;
  services.randomValues = {0.0, 0.999, 0.5};
  EXPECT_EQ(HangmanWordTable::pickLevel(LevelChoice::ComputerSelects, services), 1);
  EXPECT_EQ(HangmanWordTable::pickLevel(LevelChoice::ComputerSelects, services), 5);
  EXPECT_EQ(HangmanWordTable::pickLevel(LevelChoice::Level4, services), 4);
  EXPECT_EQ(services.randomValues.size(), 1u);
}

TEST(WordTableTest, RedrawsAnEntryAlreadyDrawnInTheCycle) {
  auto table = builtTable();
  FakeServices services;
  services.randomValues = {randomPicking(30, 174), randomPicking(30, 174), randomPicking(30, 174), randomPicking(32, 174)};
  EXPECT_EQ(table.drawWord(1, services).word, "DATA");
  // Entry 30 is taken; the next free draw is the other DATA, entry 32.
  auto second = table.drawWord(1, services);
  EXPECT_EQ(second.word, "DATA");
  EXPECT_FALSE(second.newCycleBegan);
  EXPECT_TRUE(services.randomValues.empty());
  EXPECT_EQ(table.usedCount(1), 2);
}

TEST(WordTableTest, StartsANewCycleWithTheDrawAfterEveryEntryWasDrawn) {
  auto table = builtTable();
  FakeServices services;
  const int n = table.count(2);
  std::multiset<std::string> drawn;
  for (int i = 1; i <= n; ++i) {
    services.randomValues.push_back(randomPicking(n + 1 - i, n));  // last entry first, so no index repeats
    auto result = table.drawWord(2, services);
    EXPECT_FALSE(result.newCycleBegan) << "draw " << i;
    drawn.insert(result.word);
  }
  EXPECT_EQ(table.usedCount(2), n);
  EXPECT_EQ(static_cast<int>(drawn.size()), n);
  // Another level's cycle is untouched by level 2's.
  EXPECT_EQ(table.usedCount(1), 0);

  // The (N + 1)-th draw starts over, and may give the word drawn last.
  services.randomValues = {randomPicking(1, n)};
  auto next = table.drawWord(2, services);
  EXPECT_TRUE(next.newCycleBegan);
  EXPECT_EQ(next.word, "AFTER");
  EXPECT_EQ(table.usedCount(2), 1);

  EXPECT_EQ(HangmanWordTable::cycleMessage(2),
            "All Level 2 Words have been used!\rThe program will begin using Level 2 Words again.");
}

TEST(WordTableTest, ABrokenRandomSourceStillGivesAFreeEntry) {
  auto table = builtTable();
  FakeServices services;  // every random value is 0.0: always entry 1
  EXPECT_EQ(table.drawWord(3, services).word, "ABSURD");
  EXPECT_EQ(table.drawWord(3, services).word, "ACCESS");
}

TEST(WordTableTest, ClearEmptiesTheTable) {
  auto table = builtTable();
  table.clear();
  EXPECT_THROW(table.count(1), std::out_of_range);
  table.build();
  EXPECT_EQ(table.count(1), 174);
}

}  // namespace
