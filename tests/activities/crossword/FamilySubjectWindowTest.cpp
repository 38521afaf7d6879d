// The family's puzzles as a subject of the crossword window: chosen in the
// "Puzzle Subjects" frame, remembered between openings, played like any
// puzzle, and a message pointing at the maker when the level has none.
#include <gtest/gtest.h>

#include <optional>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "CrosswordFixtures.h"
#include "FakeServices.h"
#include "FileWritesFail.h"
#include "TempDataDir.h"
#include "WidgetLookup.h"
#include "activities/crossword/CrosswordControlNames.h"
#include "activities/crossword/CrosswordWindow.h"
#include "activities/crossword/FamilyPicker.h"
#include "activities/crossword/PuzzleFileWriter.h"
#include "shell/PrintOptionsDialog.h"
#include "shell/widgets/ControlName.h"

using crossword::Level;
using testing_support::findControl;
using testing_support::randomPicking;

namespace {

namespace names = crossword::names;

// Each test gets a fresh data folder, fake services and program state. SetUp fills Level One with
// the ring puzzle and opens a window on them.
class FamilySubjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.correctSound = "10";
    state.incorrectSound = "10";
    crossword_testing::writeWholeLevel(dir, Level::One, crossword_testing::ringPuzzle());
    open();
  }
  // open builds a new window on the same context and folder, so a reopened window shows only what
  // was saved. processEvents lets the work queued by show run.
  void open() {
    window = std::make_unique<crossword::CrosswordWindow>(context);
    window->show();
    QApplication::processEvents();
  }
  template <typename T = QWidget>
  T* child(const QString& name) {
    return findControl<T>(*window, name);
  }
  void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  void click(const char* name) { click(child(name)); }
  void cellClick(int i) { click(child(shell::arrayName(names::kCell, i))); }
  // Each character goes as one key press to the focused widget, and Return enters the word.
  void typeWord(const char* keys) {
    for (const char* k = keys; *k != 0; ++k) QTest::keyClick(QApplication::focusWidget(), *k);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }

  testing_support::TempDataDir dir;
  testing_support::FakeServices services;
  core::ProgramState state;
  shell::WindowContext context{services, state, nullptr};
  std::unique_ptr<crossword::CrosswordWindow> window;
};

TEST_F(FamilySubjectTest, AFamilyPuzzleIsPlayedToTheEndAndTheSubjectIsRemembered) {
  // The family's puzzle differs from the shipped one in its Across clue.
  std::string family = crossword_testing::ringPuzzle();
  // 16 is the length of "A pet that purrs", so only that clue text is swapped.
  family.replace(family.find("A pet that purrs"), 16, "Our Tibby");
  dir.writeBytes("Cwpfe1.Fil", family);

  // With no saved choice, the window starts on the ordinary subject option.
  EXPECT_TRUE(child<QRadioButton>(names::kSubjectOption)->isChecked());
  click(names::kFamilyOption);
  EXPECT_TRUE(child<QRadioButton>(names::kFamilyOption)->isChecked());
  EXPECT_FALSE(child<QRadioButton>(names::kSubjectOption)->isChecked());

  // Primes the fake random source that Start draws from.
  services.randomValues = {randomPicking(1, 1)};
  click(names::kStartButton);
  click(names::kUsePuzzleButton);
  // The Across list shows the number, " - ", then the clue, here taken from the family file.
  EXPECT_EQ(child<QListWidget>(names::kAcrossList)->item(0)->text(), "1 - Our Tibby");
  typeWord("cat");
  cellClick(26);
  typeWord("pie");
  // Cell 0 starts both CAT Across and CUP Down. It is clicked twice before "cup" is typed, and the
  // four correct words expected below show that CUP goes in downward.
  cellClick(0);
  cellClick(0);
  typeWord("cup");
  cellClick(2);
  typeWord("toe");
  click(names::kCheckButton);
  // Checking a grid that is fully correct returns the game to Idle and enables Start again.
  EXPECT_EQ(window->game().phase(), crossword::Phase::Idle) << "a fully correct grid ends the game";
  EXPECT_EQ(window->game().correctCount(), 4);
  EXPECT_TRUE(child<QPushButton>(names::kStartButton)->isEnabled());
  // A clean finish raises no message.
  EXPECT_EQ(services.messageTexts(), std::vector<std::string>{});

  // The choice outlives the window.
  window.reset();
  open();
  EXPECT_TRUE(child<QRadioButton>(names::kFamilyOption)->isChecked());
  click(names::kSubjectOption);
  window.reset();
  open();
  EXPECT_TRUE(child<QRadioButton>(names::kSubjectOption)->isChecked());
}

// When the settings file cannot be written, a message is shown and the radio button stays checked
// for this window, but the stored value is still the old one (false).
TEST_F(FamilySubjectTest, ASubjectThatCannotBeKeptIsReportedAndStillHoldsInTheWindow) {
  {
    testing_support::FileWritesFail diskFull;
    click(names::kFamilyOption);
  }
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Crossword Activity");
  // rfind with position 0 tests that the message text starts with this sentence.
  EXPECT_EQ(services.messages[0].text.rfind("The puzzle subject could not be written to the settings file.", 0), 0u)
      << services.messages[0].text;
  EXPECT_TRUE(child<QRadioButton>(names::kFamilyOption)->isChecked());
  EXPECT_FALSE(crossword::readFamilySubjectChosen());
}

TEST_F(FamilySubjectTest, WithNoFamilyPuzzleForTheLevelAMessagePointsAtTheMaker) {
  // Only a Level Two file exists, so Level One's family set is empty. Start then shows
  // kNoFamilyPuzzleText and the game stays Idle.
  dir.writeBytes("Cwpfh1.Fil", crossword_testing::ringPuzzle());  // another level's name only
  click(names::kFamilyOption);
  click(names::kStartButton);
  ASSERT_EQ(services.messageTexts(), std::vector<std::string>{crossword::kNoFamilyPuzzleText});
  EXPECT_EQ(window->game().phase(), crossword::Phase::Idle);
  EXPECT_TRUE(child<QPushButton>(names::kStartButton)->isEnabled());
}

TEST_F(FamilySubjectTest, PrintPuzzleIsOfferedWhileAPuzzleIsInUseAndTitledWithTheFamilyName) {
  // Reads the Level One file that SetUp's writeWholeLevel put in the folder.
  std::optional<crossword::PuzzleFile> ring = crossword::readPuzzleFile("Cwpoe1.Fil", Level::One);
  ASSERT_TRUE(ring.has_value());
  // Stores that puzzle again as family puzzle 1, under its own name.
  dir.writeBytes("Cwpfe1.Fil", crossword::puzzleFileBytes(ring->puzzle, "Grandma's ring"));
  shell::SharedDialogTable dialogs;
  core::PrintSettings asked;
  std::optional<core::PrintCaller> askedFor;
  // Stands in for the print dialog. It records the print settings and the caller the window
  // passes.
  dialogs.printOptions = [&](shell::WindowContext& c, core::PrintCaller caller) {
    asked = c.state.print;
    askedFor = caller;
    c.state.print.confirmed = false;  // cancelled: nothing printed
  };
  // The table is set after the window was built, so the window must look it up when it prints.
  context.dialogs = &dialogs;
  QAction* print = testing_support::findMenuItem(*window, "&Print Puzzle");
  ASSERT_NE(print, nullptr);
  // Print Puzzle stays off until a puzzle is in use.
  EXPECT_FALSE(print->isEnabled());
  click(names::kFamilyOption);
  services.randomValues = {randomPicking(1, 1)};
  click(names::kStartButton);
  EXPECT_TRUE(print->isEnabled());
  print->trigger();
  EXPECT_EQ(askedFor, core::PrintCaller::Crossword);
  // fitText carries the family puzzle's name.
  EXPECT_EQ(asked.fitText, "Grandma's ring");
}

// The family set has puzzles 1 and 5. Both numbers are drawn before either repeats, and the three
// loads raise exactly one notice that mentions kFamilyCycleWhat.
TEST_F(FamilySubjectTest, TheFamilySetHasItsOwnCycleAndNotice) {
  dir.writeBytes("Cwpfe1.Fil", crossword_testing::ringPuzzle());
  dir.writeBytes("Cwpfe5.Fil", crossword_testing::ringPuzzle());
  crossword::FamilyPicker picker;
  services.randomValues = {randomPicking(2, 2), randomPicking(1, 1), randomPicking(1, 2)};
  std::vector<int> drawn;
  for (int k = 0; k < 3; ++k) drawn.push_back(picker.load(Level::One, services)->number);
  EXPECT_EQ(drawn, (std::vector<int>{5, 1, 1}));
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_NE(services.messages[0].text.find(crossword::kFamilyCycleWhat), std::string::npos);
  // Level Two has no family files, so load returns an empty optional.
  EXPECT_FALSE(picker.load(Level::Two, services).has_value());
}

}  // namespace
