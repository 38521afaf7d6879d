// The puzzle file reader, including the files it must survive, and the
// picker's cycle of twenty puzzles per level.
#include <gtest/gtest.h>

#include <set>

#include "CrosswordFixtures.h"
#include "FakeServices.h"
#include "TempDataDir.h"
#include "activities/crossword/CrosswordPuzzle.h"
#include "activities/crossword/PuzzlePicker.h"
#include "core/OpenDataFile.h"

using crossword::ClueEntry;
using crossword::Direction;
using crossword::Level;
using crossword::PuzzlePicker;
using crossword_testing::fileText;
using crossword_testing::ringPattern;
using crossword_testing::ringPuzzle;
using testing_support::FakeServices;
using testing_support::randomPicking;
using testing_support::TempDataDir;

namespace {

// Collects each clue's answer in list order, so a test can compare a whole clue list against a
// plain vector of strings.
std::vector<std::string> answers(const std::vector<ClueEntry>& clues) {
  std::vector<std::string> list;
  for (const auto& clue : clues) list.push_back(clue.answer);
  return list;
}

// Writes the text under puzzle 1's Level One file name into a fresh temporary data directory and
// reads it back at the given level. The reader must find the file and leave no data file open. If
// it finds nothing, an empty PuzzleFile is returned, so the caller's own checks fail rather than
// the test crashing.
crossword::PuzzleFile readText(const std::string& text, Level level = Level::One) {
  TempDataDir dir;
  dir.writeBytes("Cwpoe1.Fil", text);
  auto file = crossword::readPuzzleFile("Cwpoe1.Fil", level);
  EXPECT_TRUE(file.has_value());
  EXPECT_FALSE(core::anyDataFileOpen());
  return file.value_or(crossword::PuzzleFile{});
}

// Level One's names carry an e before the number and Level Two's an h. The number is written
// without padding, so puzzle 20 makes a name one character longer than puzzle 7.
TEST(CrosswordPuzzleFileTest, NamesFilesBySubjectLevelAndNumber) {
  EXPECT_EQ(crossword::puzzleFileName(Level::One, 1), "Cwpoe1.Fil");
  EXPECT_EQ(crossword::puzzleFileName(Level::Two, 7), "Cwpoh7.Fil");
  EXPECT_EQ(crossword::puzzleFileName(Level::Two, 20), "Cwpoh20.Fil");
}

// The ring puzzle's Down and Across words both start at cell 0, with a second Down word at 2 and a
// second Across word at 26. cellsOf steps a Down word by the row width, thirteen at Level One (2,
// 15, 28), and an Across word by one (26, 27, 28). Cell 28 is the last letter of both TOE and PIE,
// and wordCount adds the two lists, 2 + 2.
TEST(CrosswordPuzzleFileTest, ReadsTheHeaderTheDownCluesAndTheAcrossClues) {
  crossword::PuzzleFile file = readText(ringPuzzle());
  EXPECT_TRUE(file.faults.empty());
  const auto& puzzle = file.puzzle;
  EXPECT_EQ(puzzle.pattern, ringPattern());
  EXPECT_EQ(answers(puzzle.down), (std::vector<std::string>{"CUP", "TOE"}));
  EXPECT_EQ(answers(puzzle.across), (std::vector<std::string>{"CAT", "PIE"}));
  EXPECT_EQ(puzzle.wordCount(), 4);
  // A quoted clue keeps its comma; the list shows number, " - " and clue.
  EXPECT_EQ(puzzle.across[1].listText(), "3 - A baked dish, with a crust");
  EXPECT_EQ(puzzle.across[1].startCell, "26");
  EXPECT_EQ(puzzle.cellsOf(Direction::Down, puzzle.down[1]), (std::vector<int>{2, 15, 28}));
  EXPECT_EQ(puzzle.cellsOf(Direction::Across, puzzle.across[1]), (std::vector<int>{26, 27, 28}));
}

// cellsOf takes the row width from the puzzle's level alone, so one clue starting at cell 5 steps
// 18 cells per letter at Level Two and 13 at Level One, with no file read at all.
TEST(CrosswordPuzzleFileTest, ADownWordStepsByTheLevelsColumnCount) {
  crossword::CrosswordPuzzle puzzle;
  ClueEntry clue{"3", "BEAR", "clue", "5"};
  puzzle.level = Level::Two;
  EXPECT_EQ(puzzle.cellsOf(Direction::Down, clue), (std::vector<int>{5, 23, 41, 59}));
  puzzle.level = Level::One;
  EXPECT_EQ(puzzle.cellsOf(Direction::Down, clue), (std::vector<int>{5, 18, 31, 44}));
}

// Down records run from the header up to the END line and Across records follow it. So an END
// straight after the header gives no Down clues, and an END as the last line gives no Across
// clues; neither counts as a fault.
TEST(CrosswordPuzzleFileTest, AFileWithoutDownOrWithoutAcrossCluesIsRead) {
  const std::string pattern = ringPattern();
  auto noDown = readText(fileText({pattern + ",,,", "END,,,", "1,CAT,A pet,0"}));
  EXPECT_TRUE(noDown.faults.empty());
  EXPECT_TRUE(noDown.puzzle.down.empty());
  EXPECT_EQ(answers(noDown.puzzle.across), (std::vector<std::string>{"CAT"}));
  auto noAcross = readText(fileText({pattern + ",,,", "1,CUP,A cup,0", "END,,,"}));
  EXPECT_TRUE(noAcross.faults.empty());
  EXPECT_EQ(answers(noAcross.puzzle.down), (std::vector<std::string>{"CUP"}));
  EXPECT_TRUE(noAcross.puzzle.across.empty());
}

// The header and END lines lack the three trailing commas the other tests give them, yet both
// sections are still found.
TEST(CrosswordPuzzleFileTest, AHeaderOrEndMarkerWithoutItsEmptyFieldsStillReads) {
  auto file = readText(fileText({ringPattern(), "1,CUP,A cup,0", "END", "1,CAT,A pet,0"}));
  EXPECT_TRUE(file.faults.empty());
  EXPECT_EQ(answers(file.puzzle.down), (std::vector<std::string>{"CUP"}));
  EXPECT_EQ(answers(file.puzzle.across), (std::vector<std::string>{"CAT"}));
}

// A character beyond ASCII is one cell, though UTF-8 takes two bytes for it:
// a thirteen-letter answer with one still fits a Level 1 row.
TEST(CrosswordPuzzleFileTest, AnswersAreCountedInCharactersOfTheFilesCodePage) {
  // A 104-cell Level One pattern with '1' at cell 0 and '0' in cells 1 to 12, so the characters of
  // the whole first row, thirteen cells, are set.
  const std::string pattern = crossword_testing::patternOf(104, {{0, '1'}}).replace(1, 12, std::string(12, '0'));
  // Each escaped byte is one character of the file's code page, so the answer is thirteen bytes
  // and thirteen characters. The literal is split after \xC9 so the hex escape does not swallow
  // the E that follows.
  auto file = readText(fileText({pattern + ",,,", "END,,,", "1,CR\xC8MESBR\xDBL\xC9" "ES,Desserts,0"}));
  // Comparing with an empty vector, rather than calling empty(), prints any faults that were
  // reported when the check fails.
  EXPECT_EQ(file.faults, std::vector<std::string>{});
  ASSERT_EQ(file.puzzle.across.size(), 1u);
  const std::vector<int> cells = file.puzzle.cellsOf(Direction::Across, file.puzzle.across[0]);
  // Thirteen cells ending at cell 12 means one cell per character, exactly the first row; any
  // longer count would run past cell 12 into the next row.
  ASSERT_EQ(cells.size(), 13u);
  EXPECT_EQ(cells.back(), 12);
}

// The directory holds no file, so the read gives no value, and the failed open must not leave a
// data file open either.
TEST(CrosswordPuzzleFileTest, AMissingFileGivesNothing) {
  TempDataDir dir;
  EXPECT_FALSE(crossword::readPuzzleFile("Cwpoe3.Fil", Level::One).has_value());
  EXPECT_FALSE(core::anyDataFileOpen());
}

// Malformed files: what is kept, and that a fault is reported.
struct MalformedCase {
  // Serves as the test name suffix through the instantiation's name generator.
  const char* name;
  std::string text;
  Level level;
  // The answers expected to survive, in file order; words the reader rejects are absent.
  std::vector<std::string> down;
  std::vector<std::string> across;
  // The pattern expected after reading, which may be shorter than the grid or empty.
  std::string pattern;
};

class MalformedPuzzleTest : public ::testing::TestWithParam<MalformedCase> {};

// Besides what was kept, every case must report at least one fault. Every kept word must also map
// to cells inside the level's grid, one cell per answer character, so a word with a bad start cell
// or length cannot slip through.
TEST_P(MalformedPuzzleTest, KeepsWhatMakesSenseAndReportsTheFault) {
  const MalformedCase& c = GetParam();
  crossword::PuzzleFile file = readText(c.text, c.level);
  EXPECT_EQ(answers(file.puzzle.down), c.down);
  EXPECT_EQ(answers(file.puzzle.across), c.across);
  EXPECT_EQ(file.puzzle.pattern, c.pattern);
  EXPECT_FALSE(file.faults.empty());
  // Every kept word lies inside the grid.
  for (Direction d : {Direction::Across, Direction::Down}) {
    for (const auto& clue : file.puzzle.clues(d)) {
      for (int cell : file.puzzle.cellsOf(d, clue)) {
        EXPECT_GE(cell, 0);
        EXPECT_LT(cell, crossword::gridOf(c.level).cells());
      }
      EXPECT_EQ(file.puzzle.cellsOf(d, clue).size(), clue.answer.size());
    }
  }
}

// Builds count identical records for a two-letter word at cell 0, each ended with CR LF, to
// overfill a clue list.
std::string manyRecords(int count) {
  std::string text;
  for (int k = 0; k < count; ++k) text += "1,AB,clue,0\r\n";
  return text;
}

// Built once at static initialisation and shared by every case below.
const std::string kP = ringPattern();

// With no END line, the Down clues are still kept, and an empty file keeps an empty pattern. Start
// cell 104 is one past Level One's last cell 103, and -1 and x are no numbers. LONG from cell 100
// would need 113 and beyond. ROW from 11 would need 11 to 13, and 13 begins the next row. A clue
// number of 0 or none, or an empty answer, drops the record. Thirty Down records keep twenty-nine;
// twenty-one Across records keep twenty.
INSTANTIATE_TEST_SUITE_P(
    Files, MalformedPuzzleTest,
    ::testing::Values(
        MalformedCase{"EndsBeforeEnd", fileText({kP + ",,,", "1,CUP,A cup,0", "2,TOE,A toe,2"}), Level::One,
                      {"CUP", "TOE"}, {}, kP},
        MalformedCase{"EmptyFile", "", Level::One, {}, {}, ""},
        // The short record gets empty fields (no start cell, so it is left
        // out); the next record still starts on its own line.
        MalformedCase{"RecordShortOfFields", fileText({kP + ",,,", "1,CUP,A cup", "2,TOE,A toe,2", "END,,,", "1,CAT,A pet,0"}),
                      Level::One, {"TOE"}, {"CAT"}, kP},
        MalformedCase{"RecordWithExtraFields", fileText({kP + ",,,", "1,CUP,A cup,0,extra,more", "END,,,", "1,CAT,A pet,0"}),
                      Level::One, {"CUP"}, {"CAT"}, kP},
        MalformedCase{"PatternShorterThanTheGrid", fileText({"1*1,,,", "END,,,", "1,CAT,A pet,0"}), Level::One, {},
                      {"CAT"}, "1*1"},
        MalformedCase{"DownRunsOffTheGrid", fileText({kP + ",,,", "1,CUP,A cup,0", "9,LONG,A long word,100", "END,,,"}),
                      Level::One, {"CUP"}, {}, kP},
        MalformedCase{"AcrossRunsPastItsRow", fileText({kP + ",,,", "END,,,", "1,CAT,A pet,0", "4,ROW,Past the row,11"}),
                      Level::One, {}, {"CAT"}, kP},
        MalformedCase{"StartCellOffTheGrid", fileText({kP + ",,,", "END,,,", "1,CAT,A pet,0", "4,ROW,Off,104", "5,NEG,Off,-1",
                                                       "6,NUM,No number,x"}),
                      Level::One, {}, {"CAT"}, kP},
        MalformedCase{"NoClueNumberOrAnswer", fileText({kP + ",,,", "0,CUP,Zero,0", ",TOE,None,2", "3,,Empty,26", "END,,,"}),
                      Level::One, {}, {}, kP},
        MalformedCase{"MoreDownCluesThanTheStorageHolds",
                      kP + ",,,\r\n" + manyRecords(30) + "END,,,\r\n1,CAT,A pet,0\r\n", Level::One,
                      std::vector<std::string>(29, "AB"), {"CAT"}, kP},
        MalformedCase{"MoreAcrossCluesThanTheStorageHolds", kP + ",,,\r\nEND,,,\r\n" + manyRecords(21),
                      Level::One, {}, std::vector<std::string>(20, "AB"), kP}),
    [](const auto& info) { return std::string(info.param.name); });

// leadingNumber skips a leading blank and stops at the first non-digit, so " 12" gives 12 and "7a"
// gives 7. A minus sign, an empty field or a value too large to hold gives no number, which is why
// start cells of -1 and x above are faults.
TEST(CrosswordPuzzleFileTest, ReadsClueNumbersAndStartCellsByTheirValue) {
  EXPECT_EQ(crossword::leadingNumber(" 12"), 12);
  EXPECT_EQ(crossword::leadingNumber("7a"), 7);
  EXPECT_EQ(crossword::leadingNumber("-3"), std::nullopt);
  EXPECT_EQ(crossword::leadingNumber(""), std::nullopt);
  EXPECT_EQ(crossword::leadingNumber("99999999999"), std::nullopt);
}

// ---- the picker ----

class PuzzlePickerTest : public ::testing::Test {
 protected:
  // Strict mode keeps the fake from supplying default draws once its script runs out, so each test
  // here must script every draw a load makes.
  void SetUp() override { services.strict = true; }
  // Writes all twenty files of the level, each a copy of the ring puzzle, so any draw finds a
  // readable puzzle.
  void writeLevel(Level level) { crossword_testing::writeWholeLevel(dir, level, ringPuzzle()); }
  // Draws puzzle n, after `misses` draws of numbers already used.
  int load(Level level, std::initializer_list<int> draws) {
    // Each number becomes the random value that picks it out of twenty; the draws are used in the
    // order given.
    for (int n : draws) services.randomValues.push_back(randomPicking(n, 20));
    auto loaded = picker.load(level, services);
    // Every scripted draw must be used up, so scripting a refused number proves the picker really
    // drew it and moved on.
    EXPECT_TRUE(services.randomValues.empty());
    // 0 stands for no puzzle, which no picked number can be, since numbers run from 1 to 20.
    return loaded ? loaded->number : 0;
  }

  TempDataDir dir;
  FakeServices services;
  PuzzlePicker picker;
};

// Load n draws puzzle 21 - n, so the loads go 20, 19 and on down to 1. Before each one, every
// earlier number is scripted again in ascending set order and refused, so load n uses n draws.
// Load 3, for example, draws 19 and 20, both refused, then 18.
TEST_F(PuzzlePickerTest, TwentyLoadsShowEveryPuzzleOnceThenTheNoticeStartsANewCycle) {
  writeLevel(Level::One);
  std::set<int> shown;
  for (int n = 1; n <= 20; ++n) {
    // Every earlier number is drawn again first and refused.
    std::vector<int> draws(shown.begin(), shown.end());
    for (int d : draws) services.randomValues.push_back(randomPicking(d, 20));
    EXPECT_EQ(load(Level::One, {21 - n}), 21 - n);
    shown.insert(21 - n);
  }
  EXPECT_TRUE(services.messages.empty());
  // After twenty distinct puzzles, the cycle is full but no notice has appeared yet; it comes on
  // the next load.
  EXPECT_EQ(picker.drawnCount(Level::One), 20);

  // The 21st load: the notice, then any puzzle again, the last one included.
  EXPECT_EQ(load(Level::One, {1}), 1);
  // The 21st load shows the notice and clears the cycle before drawing, so 1, shown in the first
  // cycle, is accepted and the count restarts at 1.
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Activity Information");
  EXPECT_EQ(services.messages[0].text,
            "All Puzzles for this Subject and Level have been displayed!\rProgram will begin randomly selecting \r"
            "from all Puzzles for this Subject and Level again.");
  EXPECT_EQ(picker.drawnCount(Level::One), 1);
  // Twenty-one loads gave twenty-one reseeds: one per load, however many draws the load needed.
  EXPECT_EQ(services.reseeds, 21);
}

// Level Two takes 4 although Level One has just shown it, and Level One then refuses 4 and takes
// 5. After reset, 4 is unused at Level One and accepted again.
TEST_F(PuzzlePickerTest, EachLevelKeepsItsOwnCycleAndResetClearsBoth) {
  writeLevel(Level::One);
  writeLevel(Level::Two);
  EXPECT_EQ(load(Level::One, {4}), 4);
  EXPECT_EQ(load(Level::Two, {4}), 4);
  EXPECT_EQ(load(Level::One, {4, 5}), 5);
  picker.reset();
  EXPECT_FALSE(picker.used(Level::One, 4));
  EXPECT_EQ(load(Level::One, {4}), 4);
}

// Draw 7 finds no file and draw 3 finds a file with no clue. Both are marked used and counted as
// drawn without any message, and draw 9 loads.
TEST_F(PuzzlePickerTest, AFileThatCannotBeUsedIsSkippedAndCountsAsDrawn) {
  writeLevel(Level::One);
  dir.writeBytes("Cwpoe3.Fil", fileText({ringPattern() + ",,,", "END,,,"}));  // no clue at all
  std::filesystem::remove(dir.path() / "Cwpoe7.Fil");
  EXPECT_EQ(load(Level::One, {7, 3, 9}), 9);
  EXPECT_TRUE(picker.used(Level::One, 7));
  EXPECT_TRUE(picker.used(Level::One, 3));
  EXPECT_EQ(picker.drawnCount(Level::One), 3);
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(services.currentPointer, core::Pointer::Busy);  // the caller restores it
}

// No Level Two file was written, so the twenty scripted draws, 1 to 20, all fail to open. The load
// still ends, with no value and no message.
TEST_F(PuzzlePickerTest, WhenNoFileOfTheLevelCanBeOpenedTheLoadEndsWithoutAPuzzle) {
  services.strict = false;  // draws come from a script of 0.0 values once it runs out
  for (int n = 1; n <= 20; ++n) services.randomValues.push_back(randomPicking(n, 20));
  EXPECT_FALSE(picker.load(Level::Two, services).has_value());
  EXPECT_TRUE(services.messages.empty());
  // Nothing of the cycle was shown, so the next load starts a fresh one without the notice.
  EXPECT_EQ(picker.drawnCount(Level::Two), 0);
  // Once the files exist, the very next load succeeds on its first draw.
  crossword_testing::writeWholeLevel(dir, Level::Two, ringPuzzle());
  EXPECT_EQ(load(Level::Two, {6}), 6);
  EXPECT_TRUE(services.messages.empty());
}

// Puzzle 1 is used first. After that every draw gives 1 again, yet the load neither hangs nor
// fails; it returns puzzle 2.
TEST_F(PuzzlePickerTest, ARandomSourceStuckOnAUsedNumberDoesNotHang) {
  writeLevel(Level::One);
  EXPECT_EQ(load(Level::One, {1}), 1);
  services.strict = false;  // the script is empty: every draw gives 1
  auto loaded = picker.load(Level::One, services);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->number, 2);
}

}  // namespace
