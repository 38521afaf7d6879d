#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ScramblerWordFiles.h"
#include "TempDataDir.h"
#include "activities/scrambler/ScramblerText.h"
#include "activities/scrambler/ScramblerWordFile.h"
#include "core/OpenDataFile.h"

using namespace scrambler;
using scrambler_test::Level;
using scrambler_test::numberedLevel;
using scrambler_test::wordFileText;
using testing_support::TempDataDir;

namespace {

WordFileLoad loadText(const std::string& text) {
  TempDataDir dir;
  dir.writeBytes(kWordFileName, text);
  return readScramblerWordFile();
}

const Level kOne = {{"CAT", "A pet"}};

}  // namespace

TEST(ScramblerWordFileTest, ReadsSixLevelsInFileOrderWithTheirHelpLines) {
  std::string text = wordFileText({{{"CAT", "Purrs, mostly"}, {"DOG", "Barks"}}, kOne, kOne, kOne, kOne, {}});
  // Level 6 has no marker; plain fields, a word in small letters and a
  // trailing empty line are all read as the shipped reader rules say.
  text += "tiger , Striped cat\r\n\"ICE CREAM\",\"Cold, sweet\"\r\n\r\n";
  WordFileLoad load = loadText(text);

  ASSERT_TRUE(load.ok());
  const ScramblerWordTable& first = load.levels[0];
  ASSERT_EQ(first.count(), 2);
  EXPECT_EQ(first.entry(1).word, "CAT");
  EXPECT_EQ(first.entry(1).help, "Purrs, mostly");
  EXPECT_EQ(first.entry(2).word, "DOG");
  EXPECT_EQ(first.usedCount(), 0);
  const ScramblerWordTable& sixth = load.levels[5];
  ASSERT_EQ(sixth.count(), 2);
  EXPECT_EQ(sixth.entry(1).word, "TIGER");  // typed letters are capitals, so stored words are too
  EXPECT_EQ(sixth.entry(1).help, "Striped cat");
  EXPECT_EQ(sixth.entry(2).word, "ICE CREAM");
  EXPECT_FALSE(core::anyDataFileOpen());
}

TEST(ScramblerWordFileTest, EndInTheLastLevelIsNeverAWord) {
  WordFileLoad load =
      loadText(wordFileText({kOne, kOne, kOne, kOne, kOne, {{"TIGER", "Striped"}, {"END", "x"}, {"ZEBRA", "Stripy"}}}));
  ASSERT_TRUE(load.ok());
  const ScramblerWordTable& sixth = load.levels[5];
  ASSERT_EQ(sixth.count(), 2);
  EXPECT_EQ(sixth.entry(1).word, "TIGER");
  EXPECT_EQ(sixth.entry(2).word, "ZEBRA");
}

TEST(ScramblerWordFileTest, LevelsHoldTheirFullCapacityAndThirtyCharacterWords) {
  Level longest = {{std::string(29, 'X') + "Y", "thirty characters"}};
  WordFileLoad load = loadText(
      wordFileText({numberedLevel(39), numberedLevel(39), numberedLevel(40), numberedLevel(39), numberedLevel(39),
                    numberedLevel(39)}) +
      "\"" + longest[0].first + "\",\"thirty\"\r\n");
  ASSERT_TRUE(load.ok());
  EXPECT_EQ(load.levels[2].count(), 40);
  EXPECT_EQ(load.levels[5].count(), 40);
  EXPECT_EQ(load.levels[5].entry(40).word.size(), 30u);
}

struct DamagedCase {
  const char* name;
  std::string text;
  WordFileFault fault;
  int level;
  int entry;
};

class ScramblerDamagedFileTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(ScramblerDamagedFileTest, IsRefusedWithItsFirstFault) {
  WordFileLoad load = loadText(GetParam().text);
  EXPECT_EQ(load.fault, GetParam().fault);
  EXPECT_EQ(load.faultLevel, GetParam().level);
  EXPECT_EQ(load.faultEntry, GetParam().entry);
  for (const auto& level : load.levels) EXPECT_EQ(level.count(), 0) << "no half-read table survives";
  EXPECT_FALSE(core::anyDataFileOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ScramblerDamagedFileTest,
    ::testing::Values(
        DamagedCase{"EmptyFile", "", WordFileFault::EndsEarly, 1, 0},
        DamagedCase{"FourMarkersOnly", wordFileText({kOne, kOne, kOne, kOne}), WordFileFault::EndsEarly, 5, 0},
        DamagedCase{"MarkerInSmallLetters", "\"CAT\",\"x\"\r\n\"end\",\"x\"\r\n", WordFileFault::EndsEarly, 1, 0},
        DamagedCase{"Level1OverCapacity", wordFileText({numberedLevel(40), kOne, kOne, kOne, kOne, kOne}),
                    WordFileFault::LevelOverCapacity, 1, 40},
        DamagedCase{"Level6OverCapacity", wordFileText({kOne, kOne, kOne, kOne, kOne, numberedLevel(41)}),
                    WordFileFault::LevelOverCapacity, 6, 41},
        DamagedCase{"WordOf31Characters",
                    wordFileText({kOne, {{std::string(30, 'A') + "B", "too long"}}, kOne, kOne, kOne, kOne}),
                    WordFileFault::WordTooLong, 2, 1},
        DamagedCase{"EmptyMiddleLevel", wordFileText({kOne, kOne, {}, kOne, kOne, kOne}), WordFileFault::EmptyLevel, 3,
                    0},
        DamagedCase{"EmptyLastLevel", wordFileText({kOne, kOne, kOne, kOne, kOne, {}}), WordFileFault::EmptyLevel, 6,
                    0},
        DamagedCase{"LastLevelHoldsOnlyEnd", wordFileText({kOne, kOne, kOne, kOne, kOne, {{"END", "x"}}}),
                    WordFileFault::EmptyLevel, 6, 0},
        DamagedCase{"OneLetterWord", wordFileText({kOne, kOne, kOne, {{"CAT", "x"}, {"A", "x"}}, kOne, kOne}),
                    WordFileFault::WordNeverScrambles, 4, 2},
        DamagedCase{"RepeatedLetterWord", wordFileText({kOne, kOne, kOne, kOne, {{"AA", "x"}}, kOne}),
                    WordFileFault::WordNeverScrambles, 5, 1},
        DamagedCase{"SmallAndCapitalSameLetter", wordFileText({{{"aA", "x"}}, kOne, kOne, kOne, kOne, kOne}),
                    WordFileFault::WordNeverScrambles, 1, 1},
        DamagedCase{"EmptyLineAsWord", "\r\n" + wordFileText({kOne, kOne, kOne, kOne, kOne, kOne}),
                    WordFileFault::WordNeverScrambles, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScramblerWordFileTest, MissingFileIsReported) {
  TempDataDir dir;
  WordFileLoad load = readScramblerWordFile();
  EXPECT_EQ(load.fault, WordFileFault::Missing);
  EXPECT_FALSE(core::anyDataFileOpen());
}

// The file that ships with the program, read through the real reader, must
// satisfy every rule the game relies on.
TEST(ScramblerShippedWordFileTest, EveryLevelIsFullAndEveryWordPlayable) {
  WordFileLoad load = readScramblerWordFile(QUILLORA_SHIPPED_WORD_FILE);
  ASSERT_TRUE(load.ok()) << "fault " << static_cast<int>(load.fault) << " at level " << load.faultLevel << " entry "
                         << load.faultEntry;
  std::set<std::string> seen;
  for (int level = 1; level <= kLevelCount; ++level) {
    const ScramblerWordTable& table = load.levels[level - 1];
    EXPECT_EQ(table.count(), kLevelCapacity[level - 1]) << "level " << level;
    for (const auto& [word, help] : table.entries()) {
      std::u32string characters = toCharacters(word);
      EXPECT_LE(characters.size(), kLongestWord) << word;
      EXPECT_FALSE(allCharactersSame(characters)) << word;
      for (char32_t c : characters) EXPECT_TRUE(c >= U'A' && c <= U'Z') << word << ": only keyboard capitals";
      EXPECT_NE(word, kLevelEndMarker);
      EXPECT_FALSE(help.empty()) << word;
      EXPECT_EQ(toUtf8(capitalsOf(toCharacters(help))).find(word), std::string::npos)
          << word << ": the help line must not give the word away";
      EXPECT_EQ(help.find_first_of("\r\n"), std::string::npos) << word << ": one line of help";
      EXPECT_TRUE(seen.insert(word).second) << word << " appears twice";
    }
  }
}
