// Drawing words without repetition, shuffling them, and reading the
// countdown's seconds answer.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "activities/scrambler/Scramble.h"
#include "activities/scrambler/ScramblerText.h"
#include "activities/scrambler/ScramblerWordTable.h"
#include "activities/scrambler/SecondsAnswer.h"

using namespace scrambler;
using testing_support::FakeServices;

namespace {

// The random value that makes Int(n * r) + 1 give `value`.
using testing_support::randomPicking;

// Entry i is named "W" followed by i and has an empty clue, so the numbers draw returns and isUsed
// takes are the 1-based positions 1 to count.
ScramblerWordTable tableOf(int count) {
  ScramblerWordTable table;
  for (int i = 1; i <= count; ++i) table.add({"W" + std::to_string(i), ""});
  return table;
}

}  // namespace

TEST(ScrambleTest, PinnedShuffleTakesCharactersAtTheDrawnPositions) {
  FakeServices services;
  // Positions 3, 3 (taken, drawn again), 1, 4, 2 of "PLAN".
  services.randomValues = {randomPicking(3, 4), randomPicking(3, 4), randomPicking(1, 4), randomPicking(4, 4), randomPicking(2, 4)};
  // Taking characters of "PLAN" at positions 3, 1, 4, 2 gives A, P, N, L, so APNL.
  EXPECT_EQ(scrambleWord(U"PLAN", services), U"APNL");
  // The repeated 3 must be consumed too, so a taken position costs one random value and is drawn
  // again rather than passed over.
  EXPECT_TRUE(services.randomValues.empty());
}

TEST(ScrambleTest, TwoLetterWordIsAlwaysReversed) {
  // Whatever the source says, "AB" never comes back as itself: a shuffle
  // that gives "AB" is simply repeated.
  for (double first : {0.0, 0.3, 0.6, 0.99}) {
    FakeServices services;
    // Six values are queued for the first draw and any repeats; only the result is pinned here,
    // not how many values the shuffle uses.
    services.randomValues = {first, 0.0, 0.99, 0.0, 0.99, 0.5};
    EXPECT_EQ(scrambleWord(U"AB", services), U"BA") << first;
  }
}

TEST(ScrambleTest, ShuffleEqualToTheWordIsRepeated) {
  FakeServices services;
  services.randomValues = {randomPicking(1, 3), randomPicking(2, 3), randomPicking(3, 3),   // "CAT" again
                           randomPicking(2, 3), randomPicking(1, 3), randomPicking(3, 3)};  // "ACT"
  // The first three values rebuild CAT exactly, which is refused; the next three take positions 2,
  // 1, 3 and give A, C, T.
  EXPECT_EQ(scrambleWord(U"CAT", services), U"ACT");
}

TEST(ScrambleTest, StuckRandomSourceStillEndsWithADifferentOrder) {
  // A source that always says 0 would redraw a taken position forever.
  FakeServices services;
  for (std::u32string word : {U"AB", U"ABAB", U"BANANA", U"AAAAB"}) {
    std::u32string result = scrambleWord(word, services);
    EXPECT_NE(result, word);
    EXPECT_TRUE(std::is_permutation(result.begin(), result.end(), word.begin(), word.end()));
  }
}

TEST(ScramblerWordTableTest, DrawsEveryEntryOnceBeforeAnyComesAgain) {
  FakeServices services;
  ScramblerWordTable table = tableOf(3);
  // Trace: draw 1 takes 2; draw 2 refuses 2 twice and takes 3; draw 3 refuses 2 and takes 1, so
  // all six values are used.
  services.randomValues = {randomPicking(2, 3), randomPicking(2, 3), randomPicking(2, 3), randomPicking(3, 3), randomPicking(2, 3), randomPicking(1, 3)};
  EXPECT_EQ(table.draw(services), 2);
  EXPECT_EQ(table.draw(services), 3);  // 2 twice refused
  EXPECT_EQ(table.draw(services), 1);
  EXPECT_EQ(table.usedCount(), 3);
  EXPECT_TRUE(table.isUsed(1) && table.isUsed(2) && table.isUsed(3));
  // All used: the next draw starts a new cycle.
  services.randomValues = {randomPicking(2, 3)};
  // The draw that finds every entry used clears the flags first and then marks its own pick, so
  // usedCount is 1 and entry 1 is free again.
  EXPECT_EQ(table.draw(services), 2);
  EXPECT_EQ(table.usedCount(), 1);
  EXPECT_FALSE(table.isUsed(1));
}

TEST(ScramblerWordTableTest, StuckRandomSourceTakesTheFirstUnusedEntry) {
  FakeServices services;  // always 0: entry 1 over and over
  ScramblerWordTable table = tableOf(3);
  // Each draw sees entry 1 from the source; once it is used, the first unused entry is taken
  // instead, giving 1, 2, 3.
  EXPECT_EQ(table.draw(services), 1);
  EXPECT_EQ(table.draw(services), 2);
  EXPECT_EQ(table.draw(services), 3);
}

TEST(ScramblerWordTableTest, PercentUsedRoundsToTheNearestWholePercent) {
  FakeServices services;
  ScramblerWordTable table = tableOf(3);
  EXPECT_EQ(table.percentUsed(), 0);
  std::vector<int> percents;
  for (int i = 0; i < 3; ++i) {
    table.draw(services);
    percents.push_back(table.percentUsed());
  }
  // One, two and three of three used: 33.3 rounds to 33, 66.7 to 67, and 3 of 3 is 100.
  EXPECT_EQ(percents, (std::vector<int>{33, 67, 100}));
  // A table with no entries reports 0.
  EXPECT_EQ(ScramblerWordTable{}.percentUsed(), 0);
}

// An absent answer stands for Cancel; barBase is checked only when seconds has a value.
struct SecondsCase {
  const char* name;
  std::optional<std::string> answer;
  std::optional<int> seconds;  // nothing: the countdown is switched off
  int barBase;
};

class SecondsAnswerTest : public ::testing::TestWithParam<SecondsCase> {};

TEST_P(SecondsAnswerTest, GivesSecondsAndBarBase) {
  const SecondsCase& c = GetParam();
  // Turns the optional string into an optional string_view, so a missing answer reaches
  // countdownFromAnswer as nullopt, the Cancel case.
  auto result = countdownFromAnswer(c.answer ? std::optional<std::string_view>(*c.answer) : std::nullopt);
  // ASSERT ends the case when presence differs, so *c.seconds below is only read when the result
  // has a value.
  ASSERT_EQ(result.has_value(), c.seconds.has_value());
  if (result) {
    EXPECT_EQ(result->seconds, *c.seconds);
    EXPECT_EQ(result->barBase, c.barBase);
  }
}

// The rows show the rules: answers above 30 are cut to 30 and those below 3 after rounding switch
// the countdown off; halves round to even (2.5 to 2, off; 3.5 to 4; 7.5 to 8); a leading number is
// read from text and text without one reads as zero; at 12 and 30 seconds the bar base is 10, from
// 3 to 8 it equals the seconds.
INSTANTIATE_TEST_SUITE_P(
    Answers, SecondsAnswerTest,
    ::testing::Values(SecondsCase{"FortyFiveIsCutToThirty", "45", 30, 10},
                      SecondsCase{"FiveCountsFromFive", "5", 5, 5},
                      SecondsCase{"TwelveHasBarBaseTen", "12", 12, 10},
                      SecondsCase{"ThreeIsTheLeast", "3", 3, 3},
                      SecondsCase{"TwoSwitchesOff", "2", std::nullopt, 0},
                      SecondsCase{"EmptySwitchesOff", "", std::nullopt, 0},
                      SecondsCase{"CancelSwitchesOff", std::nullopt, std::nullopt, 0},
                      SecondsCase{"LettersReadAsZero", "abc", std::nullopt, 0},
                      SecondsCase{"SevenAndAHalfRoundsToEight", "7.5", 8, 8},
                      SecondsCase{"TwoAndAHalfRoundsToEvenTwo", "2.5", std::nullopt, 0},
                      SecondsCase{"ThreeAndAHalfRoundsToEvenFour", "3.5", 4, 4},
                      SecondsCase{"LeadingNumberOfText", "  12 seconds", 12, 10},
                      SecondsCase{"NegativeSwitchesOff", "-10", std::nullopt, 0},
                      SecondsCase{"VeryLongNumber", std::string(5000, '9'), 30, 10},
                      SecondsCase{"VeryLongText", std::string(5000, 'x'), std::nullopt, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScramblerTextTest, CapitalsAndCharacterCounting) {
  // Lower-case letters above ASCII get capitals too, including U+00FF to U+0178, while U+00F7 is
  // not a letter and is left as it is.
  EXPECT_EQ(capitalsOf(U"abc xyz\u00e9\u00ff\u00f7"), U"ABC XYZ\u00c9\u0178\u00f7");
  std::string accented = "CAF\xC3\x89";  // "CAFÉ" in UTF-8: four characters
  EXPECT_EQ(toCharacters(accented).size(), 4u);
  EXPECT_EQ(toUtf8(toCharacters(accented)), accented);
  // A byte that is not valid UTF-8 becomes U+FFFD, so the character count still matches what was
  // read.
  EXPECT_EQ(toCharacters("A\xFF"), U"A\uFFFD");  // a stray byte is not dropped
  EXPECT_TRUE(allCharactersSame(U"AAA"));
  // A word with no characters counts as all the same.
  EXPECT_TRUE(allCharactersSame(U""));
  EXPECT_FALSE(allCharactersSame(U"AAB"));
}
