// The puzzle builder and the puzzle file writer: every layout meets the
// puzzle rules and survives the trip through the real file reader.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TempDataDir.h"
#include "activities/crossword/CrosswordBuilder.h"
#include "activities/crossword/PuzzleFileWriter.h"
#include "activities/crossword/PuzzleRules.h"

using crossword::buildLayout;
using crossword::Layout;
using crossword::LayoutRandom;
using crossword::Level;
using crossword::WordClue;

namespace {

// Words of letters drawn with English frequencies, so that they cross as
// real words do; clues now and then hold a comma or an accented letter.
std::vector<WordClue> randomWords(LayoutRandom& random, Level level) {
  static const std::string letters = "EEEEEEEEEEEETTTTTTTTTAAAAAAAAOOOOOOOIIIIIIINNNNNNNSSSSSSHHHHHHRRRRRRDDDDLLLLCCCUUUMMWWFFGGYYPPBVKJXQZ";
  const int count = 5 + random.below(36);
  const int longest = crossword::gridOf(level).columns;
  std::set<std::string> seen;
  std::vector<WordClue> words;
  while (static_cast<int>(words.size()) < count) {
    const int length = 2 + random.below(random.below(4) == 0 ? longest - 1 : 7);
    std::string answer;
    for (int k = 0; k < length; ++k) answer += letters[static_cast<std::size_t>(random.below(static_cast<int>(letters.size())))];
    if (!seen.insert(answer).second) continue;
    std::string clue = "Clue " + std::to_string(words.size());
    if (random.below(3) == 0) clue += ", with a comma";
    if (random.below(5) == 0) clue += " caf\xC3\xA9";
    words.push_back({answer, clue});
  }
  return words;
}

int placedCount(const Layout& layout) { return layout.puzzle.wordCount(); }

// Every try of a build is a whole layout, kept or dropped only by its word
// and cell counts; twenty tries a list keep this test quick under the
// sanitizers while every list still runs every step of the builder.
TEST(CrosswordBuilder, EveryLayoutOfFiveHundredRandomListsMeetsThePuzzleRulesAndReadsBack) {
  testing_support::TempDataDir dir;
  for (std::uint64_t seed = 1; seed <= 500; ++seed) {
    LayoutRandom random(seed);
    const Level level = seed % 2 ? Level::One : Level::Two;
    const std::vector<WordClue> words = randomWords(random, level);
    const Layout layout = buildLayout(words, level, random, 20);
    SCOPED_TRACE("seed " + std::to_string(seed));
    ASSERT_GE(placedCount(layout), 2);
    EXPECT_EQ(crossword::puzzleFaults(layout.puzzle), std::vector<std::string>{});
    EXPECT_EQ(placedCount(layout) + static_cast<int>(layout.unplaced.size()), static_cast<int>(words.size()));

    dir.writeBytes("made.Fil", crossword::puzzleFileBytes(layout.puzzle, "Seed " + std::to_string(seed)));
    auto file = crossword::readPuzzleFile("made.Fil", level);
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->faults, std::vector<std::string>{});
    EXPECT_EQ(crossword::puzzleFaults(file->puzzle), std::vector<std::string>{});
    ASSERT_EQ(file->puzzle.wordCount(), placedCount(layout));
    EXPECT_EQ(file->puzzle.pattern, layout.puzzle.pattern);
    for (std::size_t i = 0; i < layout.puzzle.across.size(); ++i)
      EXPECT_EQ(file->puzzle.across[i].clue, layout.puzzle.across[i].clue);
    EXPECT_EQ(crossword::readPuzzleName("made.Fil"), "Seed " + std::to_string(seed));
  }
}

std::vector<WordClue> familyList() {
  std::vector<WordClue> words;
  for (const char* w : {"GRANDMA", "GRANDPA", "BISCUIT", "SEASIDE", "PICNIC", "GARDEN", "TEDDY", "PUPPY", "BIRTHDAY",
                        "CHRISTMAS", "KITTEN", "ROSE", "UNCLE", "COUSIN", "PANCAKE"})
    words.push_back({w, std::string("All about ") + w[0]});
  return words;
}

TEST(CrosswordBuilder, TheSameSeedGivesTheSameLayoutAndOtherSeedsOthers) {
  std::set<std::string> patterns;
  for (std::uint64_t seed : {7u, 8u, 9u, 10u}) {
    LayoutRandom first(seed), second(seed);
    const Layout a = buildLayout(familyList(), Level::Two, first);
    const Layout b = buildLayout(familyList(), Level::Two, second);
    EXPECT_EQ(a.puzzle.pattern, b.puzzle.pattern);
    EXPECT_EQ(crossword::puzzleFileBytes(a.puzzle, ""), crossword::puzzleFileBytes(b.puzzle, ""));
    patterns.insert(a.puzzle.pattern);
  }
  EXPECT_GE(patterns.size(), 3u) << "another seed should give another layout";
}

TEST(CrosswordBuilder, ATypicalFamilyListPlacesAtLeastTwelveOfFifteenWordsOnLevelTwo) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    LayoutRandom random(seed);
    const Layout layout = buildLayout(familyList(), Level::Two, random);
    EXPECT_GE(placedCount(layout), 12) << "seed " << seed;
    EXPECT_EQ(crossword::puzzleFaults(layout.puzzle), std::vector<std::string>{});
  }
}

TEST(CrosswordBuilder, WordsThatCrossNothingGiveNoPuzzleAndAreAllListedAsUnplaced) {
  const std::vector<WordClue> words = {{"CAT", "A pet"}, {"DOG", "Another pet"}, {"TOOLONGFORTHEGRID", "Too long"}};
  LayoutRandom random(1);
  const Layout layout = buildLayout(words, Level::One, random);
  EXPECT_EQ(layout.puzzle.wordCount(), 0);
  EXPECT_EQ(layout.unplaced, words);
}

TEST(CrosswordBuilder, NoLayoutHoldsMoreThanTwentyAcrossOrTwentyNineDownWords) {
  // Fifty two-letter words with shared letters: far more than the lists hold.
  std::vector<WordClue> words;
  for (char a = 'A'; a <= 'E'; ++a)
    for (char b = 'A'; b <= 'J'; ++b) words.push_back({std::string{a, b}, "Two letters"});
  LayoutRandom random(3);
  const Layout layout = buildLayout(words, Level::Two, random);
  EXPECT_LE(layout.puzzle.across.size(), 20u);
  EXPECT_LE(layout.puzzle.down.size(), 29u);
  EXPECT_EQ(crossword::puzzleFaults(layout.puzzle), std::vector<std::string>{});
}

TEST(PuzzleFileWriter, WritesWindows1252WithCrLfAndQuotesOnlyFieldsWithACommaOrABlankEnd) {
  crossword::CrosswordPuzzle puzzle;
  puzzle.pattern = "1*";
  puzzle.down = {{"1", "OX", "Strong, slow", "0"}};
  puzzle.across = {{"1", "OR", "Caf\xC3\xA9 \"sign\"", "0"}};
  EXPECT_EQ(crossword::puzzleFileBytes(puzzle, "Gran's"),
            "1*,Gran's,,\r\n"
            "1,OX,\"Strong, slow\",0\r\n"
            "END,,,\r\n"
            "1,OR,Caf\xE9 'sign',0\r\n");
}

}  // namespace
