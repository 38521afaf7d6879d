// The family's puzzle set in the data folder: saved whole or not at all,
// never over a file the user may not write, read back through the real
// reader, damaged files skipped; and the subject chosen, kept whole.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "CrosswordFixtures.h"
#include "FileWritesFail.h"
#include "OrdinaryUser.h"
#include "TempDataDir.h"
#include "activities/crossword/CrosswordBuilder.h"
#include "activities/crossword/FamilyPicker.h"
#include "activities/crossword/FamilyPuzzleStore.h"

using crossword::Level;

namespace {

crossword::CrosswordPuzzle ringPuzzle() {
  crossword::CrosswordPuzzle puzzle;
  puzzle.pattern = crossword_testing::ringPattern();
  puzzle.down = {{"1", "CUP", "You drink tea from it", "0"}, {"2", "TOE", "One of five on a foot", "2"}};
  puzzle.across = {{"1", "CAT", "A pet that purrs", "0"}, {"3", "PIE", "A baked dish, with a crust", "26"}};
  return puzzle;
}

// Checks the file name given to each level and number, that freeFamilyNumber returns the lowest
// unused number per level, that names and clues survive a round trip, and that a save leaves only
// puzzle files in the data folder.
TEST(FamilyPuzzleStore, SavedPuzzlesReadBackByNumberUnderNamesNoShippedFileHas) {
  testing_support::TempDataDir dir;
  // Level One names start "Cwpfe" and Level Two names "Cwpfh", with the number written in full: 3
  // gives "Cwpfe3.Fil" and 20 gives "Cwpfh20.Fil".
  EXPECT_EQ(crossword::familyPuzzleFileName(Level::One, 3), "Cwpfe3.Fil");
  EXPECT_EQ(crossword::familyPuzzleFileName(Level::Two, 20), "Cwpfh20.Fil");
  // With the temporary folder still empty, the lowest free number is 1.
  EXPECT_EQ(crossword::freeFamilyNumber(Level::One), 1);
  // An empty string means success. The name holds an apostrophe and a comma, and it must come back
  // unchanged from listFamilyPuzzles below.
  ASSERT_EQ(crossword::saveFamilyPuzzle(ringPuzzle(), "Gran's, first", 1), "");
  ASSERT_EQ(crossword::saveFamilyPuzzle(ringPuzzle(), "Second", 2), "");
  // With 1 and 2 taken on Level One the next free number is 3, while Level Two still starts at 1
  // because each level keeps its own set.
  EXPECT_EQ(crossword::freeFamilyNumber(Level::One), 3);
  EXPECT_EQ(crossword::freeFamilyNumber(Level::Two), 1);

  // The list comes back in number order, so entry 0 is puzzle 1 and entry 1 is puzzle 2.
  const auto list = crossword::listFamilyPuzzles(Level::One);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, "Gran's, first");
  EXPECT_EQ(list[1].number, 2);
  // Reading a clue back, and not just the name, shows the whole puzzle went through the real
  // reader.
  EXPECT_EQ(list[0].puzzle.across[1].clue, "A baked dish, with a crust");
  EXPECT_TRUE(crossword::listFamilyPuzzles(Level::Two).empty());
  // Any temporary file a save used must be gone: rfind with position 0 returning 0 is a
  // starts-with test, so every name in the folder must begin with "Cwpf".
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename().string().rfind("Cwpf", 0), 0u) << "left behind: " << entry.path();

  // Deleting puzzle 1 frees the lowest number, so freeFamilyNumber gives 1 again even though 2 is
  // still taken.
  ASSERT_EQ(crossword::deleteFamilyPuzzle(Level::One, 1), "");
  EXPECT_EQ(crossword::listFamilyPuzzles(Level::One).size(), 1u);
  EXPECT_EQ(crossword::freeFamilyNumber(Level::One), 1);
}

// A puzzle whose crossings disagree, a file of junk and a file cut short are each left out of the
// list. Their numbers still count as taken, so with 1 to 4 occupied the next free number is 5.
TEST(FamilyPuzzleStore, DamagedFilesAreSkippedAndKeepTheirNumbers) {
  testing_support::TempDataDir dir;
  crossword::CrosswordPuzzle wrongCrossing = ringPuzzle();
  // The store still accepts this save and returns "", so the fault only shows up when the file is
  // read back.
  wrongCrossing.down[1].answer = "TOP";  // its last letter crosses PIE's E
  ASSERT_EQ(crossword::saveFamilyPuzzle(wrongCrossing, "", 1), "");
  // writeBytes plants raw bytes without going through the store.
  dir.writeBytes("Cwpfe2.Fil", "not a puzzle at all");
  // Only the first 200 bytes of a good puzzle file are written.
  dir.writeBytes("Cwpfe3.Fil", crossword_testing::ringPuzzle().substr(0, 200));  // cut short
  ASSERT_EQ(crossword::saveFamilyPuzzle(ringPuzzle(), "Sound", 4), "");
  const auto list = crossword::listFamilyPuzzles(Level::One);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].name, "Sound");
  EXPECT_EQ(crossword::freeFamilyNumber(Level::One), 5);
}

// Twenty puzzles fill a level: once 1 to 20 are taken freeFamilyNumber returns nullopt, and asking
// for number 21 gets a non-empty error.
TEST(FamilyPuzzleStore, TwentyPuzzlesFillALevel) {
  testing_support::TempDataDir dir;
  for (int n = 1; n <= 20; ++n) ASSERT_EQ(crossword::saveFamilyPuzzle(ringPuzzle(), "", n), "");
  EXPECT_EQ(crossword::freeFamilyNumber(Level::One), std::nullopt);
  EXPECT_NE(crossword::saveFamilyPuzzle(ringPuzzle(), "", 21), "");
  EXPECT_EQ(crossword::listFamilyPuzzles(Level::One).size(), 20u);
}

TEST(FamilyPuzzleStore, AFailedSaveIsReportedAndLeavesNothingBehind) {
  testing_support::TempDataDir dir;
  // A folder where the file should go: the rename into place fails.
  std::filesystem::create_directory(dir.path() / "Cwpfe1.Fil");
  // A folder with something inside cannot be cleared away by std::filesystem::remove, so the save
  // has nothing it can do but fail.
  std::filesystem::create_directory(dir.path() / "Cwpfe1.Fil" / "inside");
  EXPECT_NE(crossword::saveFamilyPuzzle(ringPuzzle(), "", 1), "");
  // The test requires that no hidden temporary file is left after the failed save.
  EXPECT_TRUE(dir.hiddenFiles().empty());
  // The folder that was in the way survives with its contents.
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "Cwpfe1.Fil" / "inside"));
}

TEST(FamilyPuzzleStore, AReadOnlyPuzzleIsRefusedAndAReadOnlyLeftoverStopsNothing) {
  testing_support::TempDataDir dir;
  ASSERT_EQ(crossword::saveFamilyPuzzle(ringPuzzle(), "Kept", 1), "");
  ::chmod((dir.path() / "Cwpfe1.Fil").c_str(), 0444);
  // What a save killed part-way left under the name earlier versions used.
  dir.writeBytes(".Cwpfe2.Fil.partial", "half a puzzle");
  ::chmod((dir.path() / ".Cwpfe2.Fil.partial").c_str(), 0444);
  // A snapshot of the read-only puzzle, compared after the refused overwrite.
  const std::string before = dir.bytesOf("Cwpfe1.Fil");
  // Ownership passes to an ordinary user because root would ignore the 0444 mode bits.
  testing_support::giveToOrdinaryUser(dir.path());

  // A rename needs only write access to the folder, so it could replace a read-only file. The
  // first save must still report "Permission denied", while the second must succeed with "" even
  // though a read-only leftover sits under a related name.
  EXPECT_EQ(testing_support::asOrdinaryUser([] {
              return crossword::saveFamilyPuzzle(ringPuzzle(), "Replaced", 1) + " / " +
                     crossword::saveFamilyPuzzle(ringPuzzle(), "Second", 2);
            }),
            "Permission denied / ");
  // The refused save changed neither the bytes nor the mode of puzzle 1.
  EXPECT_EQ(dir.bytesOf("Cwpfe1.Fil"), before);
  struct stat st {};
  ASSERT_EQ(::stat((dir.path() / "Cwpfe1.Fil").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0444u);
  // Puzzle 2 was saved despite the read-only ".partial" file left in the folder.
  ASSERT_TRUE(crossword::readFamilyPuzzle(Level::One, 2).has_value());
  EXPECT_EQ(crossword::readFamilyPuzzle(Level::One, 2)->name, "Second");
}

// The subject is one short line, but written in place a save cut short
// leaves an empty file, which reads back as "Any".
TEST(FamilyPuzzleStore, TheChosenSubjectIsReplacedWholeOrKept) {
  testing_support::TempDataDir dir;
  // Writing true first gives a known value for the failed write to keep.
  ASSERT_TRUE(crossword::writeFamilySubjectChosen(true));
  {
    // While diskFull is in scope, file writes fail and the write reports false.
    testing_support::FileWritesFail diskFull;
    EXPECT_FALSE(crossword::writeFamilySubjectChosen(false));
  }
  // The earlier choice is still read back whole.
  EXPECT_TRUE(crossword::readFamilySubjectChosen());
  EXPECT_TRUE(dir.hiddenFiles().empty());
  // Once diskFull has left scope, writes work again and the new value holds.
  ASSERT_TRUE(crossword::writeFamilySubjectChosen(false));
  EXPECT_FALSE(crossword::readFamilySubjectChosen());
}

// A second save under the same number replaces both the stored name and the clues.
TEST(FamilyPuzzleStore, SavingAgainReplacesThePuzzleWhole) {
  testing_support::TempDataDir dir;
  ASSERT_EQ(crossword::saveFamilyPuzzle(ringPuzzle(), "Old", 1), "");
  crossword::CrosswordPuzzle renamed = ringPuzzle();
  renamed.across[0].clue = "It says miaow";
  ASSERT_EQ(crossword::saveFamilyPuzzle(renamed, "New", 1), "");
  const auto puzzle = crossword::readFamilyPuzzle(Level::One, 1);
  ASSERT_TRUE(puzzle.has_value());
  EXPECT_EQ(puzzle->name, "New");
  EXPECT_EQ(puzzle->puzzle.across[0].clue, "It says miaow");
}

}  // namespace
