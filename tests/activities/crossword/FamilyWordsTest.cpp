// The checks on a family's typed words and clues before a layout is built.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/crossword/FamilyWords.h"

using crossword::Level;
using crossword::TypedRow;

namespace {

// Pairs a typed answer with the capital letters it must fold to.
struct FoldCase {
  const char* typed;
  const char* folded;  // null: refused
};

TEST(FamilyWords, AnswersFoldToCapitalLettersOrAreRefused) {
  const FoldCase cases[] = {
      {"grandma", "GRANDMA"}, {"Zo\xC3\xAB", "ZOE"},         {"Stra\xC3\x9F" "e", "STRASSE"},
      {"\xC3\x86sop", "AESOP"}, {"Ren\xC3\xA9", "RENE"},      {"Aunt May", nullptr},
      {"R2D2", nullptr},        {"Jean-Luc", nullptr},        {"\xCE\xB1\xCE\xB2", nullptr},  // Greek letters
  };
  // value_or puts "(refused)" into the failure message when an answer that should fold is refused.
  for (const FoldCase& c : cases) {
    auto folded = crossword::foldAnswer(c.typed);
    if (c.folded == nullptr) EXPECT_FALSE(folded.has_value()) << c.typed;
    else EXPECT_EQ(folded.value_or("(refused)"), c.folded);
  }
}

// Rows are numbered from 1. Each refused row gives one problem starting "Row N:", in row order.
// Row 2 is blank and gives none, rows 1, 12 and 13 are kept, and row 12 also raises a warning.
TEST(FamilyWords, EachRefusedRowIsNamedAndTheRestAreKept) {
  const std::vector<TypedRow> rows = {
      {"rex", "Our dog"},                           // 1 kept, upper-cased
      {"", ""},                                     // 2 blank: skipped silently
      {"Aunt May", "Dad's sister"},                 // 3 blank in the word
      {"X", "One letter"},                          // 4 too short
      {"ABCDEFGHIJKLMN", "Fourteen letters"},       // 5 longer than Level 1's 13 columns
      {"Rex", "The dog again"},                     // 6 duplicate
      {"cake", ""},                                 // 7 no clue
      {"tea", "A \"cuppa\""},                       // 8 double quote
      {"pie", "Sweet \xE2\x98\x85"},                // 9 a star: not in Windows-1252
      {"ox", std::string(60, 'w')},                 // 10 wider than the clue line
      {"", "A clue with no word"},                  // 11 missing word
      {"Nana", "Nana's house is by the sea"},       // 12 kept, with a warning
      {"sea", "Seaside fun"},                       // 13 kept: SEA inside a longer word is no give-away
  };
  const crossword::WordListCheck check = crossword::checkWordList(rows, Level::One);
  // Nine problems, one for each of rows 3 to 11.
  ASSERT_EQ(check.problems.size(), 9u);
  const char* rowNames[] = {"Row 3:", "Row 4:", "Row 5:", "Row 6:", "Row 7:", "Row 8:", "Row 9:", "Row 10:", "Row 11:"};
  for (std::size_t i = 0; i < check.problems.size(); ++i) EXPECT_EQ(check.problems[i].rfind(rowNames[i], 0), 0u) << check.problems[i];
  ASSERT_EQ(check.words.size(), 3u);
  // The kept answer is upper-cased while its clue is stored as typed.
  EXPECT_EQ(check.words[0], (crossword::WordClue{"REX", "Our dog"}));
  EXPECT_EQ(check.words[1].answer, "NANA");
  ASSERT_EQ(check.warnings.size(), 1u);
  EXPECT_EQ(check.warnings[0].rfind("Row 12:", 0), 0u);
}

// The fourteen-letter word is refused on Level One and kept on Level Two. The same long clue fails
// clueFitsLine on Level One with 18 but passes on Level Two with 3.
TEST(FamilyWords, LevelTwoTakesLongerWordsAndClueLinesThanLevelOne) {
  const std::vector<TypedRow> rows = {{"ABCDEFGHIJKLMN", "Fourteen letters"}};
  EXPECT_EQ(crossword::checkWordList(rows, Level::One).words.size(), 0u);
  EXPECT_EQ(crossword::checkWordList(rows, Level::Two).words.size(), 1u);
  EXPECT_TRUE(crossword::clueFitsLine(Level::One, "The day after Friday", 8));
  const std::string longClue = "A long clue that runs well over half the width of it";
  EXPECT_FALSE(crossword::clueFitsLine(Level::One, longClue, 18));
  EXPECT_TRUE(crossword::clueFitsLine(Level::Two, longClue, 3));
}

TEST(FamilyWords, PastedLinesSplitAtTheFirstTab) {
  // Both CRLF and LF end a line, and empty lines are dropped. Each line splits at its first tab
  // and both sides are trimmed, so " bella \t The cat\tgrey" gives "bella" and "The cat\tgrey". A
  // line with no tab gets an empty clue.
  const auto rows = crossword::parsePastedRows("rex\tOur dog\r\n\r\n  bella \t The cat\tgrey\nlonely\n");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].answer, "rex");
  EXPECT_EQ(rows[0].clue, "Our dog");
  EXPECT_EQ(rows[1].answer, "bella");
  EXPECT_EQ(rows[1].clue, "The cat\tgrey");
  EXPECT_EQ(rows[2].answer, "lonely");
  EXPECT_EQ(rows[2].clue, "");
}

}  // namespace
