// The crossword window offscreen, through its real buttons, lists, cells,
// keys and menus, with fake services (instant pauses, scripted draws and
// answers) in a temporary data directory holding the ring puzzle.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "CrosswordFixtures.h"
#include "ActivityWindowOpening.h"
#include "FakeServices.h"
#include "ModalWindow.h"
#include "TempDataDir.h"
#include "WidgetLookup.h"
#include "activities/crossword/CrosswordInstructions.h"
#include "activities/crossword/CrosswordControlNames.h"
#include "activities/crossword/CrosswordWindow.h"
#include "shell/QtBridge.h"
#include "shell/widgets/ControlName.h"
#include "shell/widgets/Panel3D.h"

using core::Answer;
using crossword::CrosswordWindow;
using crossword::Level;
using shell::Panel3D;
using testing_support::ActivityWindowOpening;
using testing_support::FakeServices;
using testing_support::TempDataDir;
using testing_support::clickControl;
using testing_support::findControl;
using testing_support::findMenuItem;
using testing_support::randomPicking;

namespace {

namespace names = crossword::names;

class CrosswordWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.correctSound = "10";
    state.incorrectSound = "10";
    crossword_testing::writeWholeLevel(dir, Level::One, crossword_testing::ringPuzzle());
    services.setPointer(core::Pointer::Busy);  // as the main window does before opening
    // Stands in for the instructions dialog: it only records which page was asked for and the
    // pointer at that moment, for the Help test.
    dialogs.instructions = [this](shell::WindowContext& c, const content::InstructionPage& page) {
      instructionsOpened.push_back(&page);
      pointerAtInstructions = c.services.pointer();
    };
    context.dialogs = &dialogs;
    window = std::make_unique<CrosswordWindow>(context);
    window->show();
    // Lets the shown window settle its layout and focus before any test looks at either.
    QApplication::processEvents();
  }

  template <typename T = QWidget>
  T* child(const QString& name) {
    return findControl<T>(*window, name);
  }
  QPushButton* button(const char* name) { return child<QPushButton>(name); }
  Panel3D* panel(const char* name) { return child<Panel3D>(name); }
  // Cells and their letter labels are found by array name plus the cell index; the grid's indexes
  // run up to 143.
  Panel3D* cell(int i) { return child<Panel3D>(shell::arrayName(names::kCell, i)); }
  QLabel* letter(int i) { return child<QLabel>(shell::arrayName(names::kLetter, i)); }
  QListWidget* list(const char* name) { return child<QListWidget>(name); }
  QAction* menuItem(const QString& caption) { return findMenuItem(*window, caption); }
  void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  void clickRow(QListWidget* l, int row) {
    // Clicks the centre of the row's rectangle in the list's viewport, which needs the list to
    // have laid out its rows.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
  }
  // An empty letter shows as "_", so a partly filled word compares as a plain string such as
  // "CA_".
  QString letters(std::initializer_list<int> cells) {
    QString text;
    for (int c : cells) text += letter(c)->text().isEmpty() ? QString("_") : letter(c)->text();
    return text;
  }
  QColor letterColor(int i) { return letter(i)->palette().color(QPalette::WindowText); }
  // Types into whatever has the keyboard focus, as the user would.
  void type(const char* keys) {
    // Each key goes to whichever widget holds the focus at that moment. When the first letter
    // moves the focus from a clue list to the entry box, the rest follow it there.
    for (const char* k = keys; *k != 0; ++k) QTest::keyClick(QApplication::focusWidget(), *k);
  }
  void pressEnter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
  // Leaves puzzle 1 in play: one scripted draw, then Start and Use Puzzle.
  void startAndUse() {
    services.randomValues.push_back(randomPicking(1, 20));
    click(button(names::kStartButton));
    click(button(names::kUsePuzzleButton));
  }

  TempDataDir dir;
  FakeServices services;
  core::ProgramState state;
  shell::SharedDialogTable dialogs;
  // Declared after services, state and dialogs, which it refers to, so they already exist when it
  // is built. The window, declared later still, is destroyed before all of them.
  shell::WindowContext context{services, state, nullptr};
  std::unique_ptr<CrosswordWindow> window;
  std::vector<const content::InstructionPage*> instructionsOpened;
  // Stays Normal until the dialog runs, so the Help test can tell that the pointer was Busy when
  // the page opened.
  core::Pointer pointerAtInstructions = core::Pointer::Normal;
};

// The pointer set Busy in SetUp is Normal again once the window is open. Level One shows cells 0
// to 103 of the grid and hides the rest, and nothing is ready to check yet.
TEST_F(CrosswordWindowTest, OpensOnAnEmptyLevel1GridReadyToStart) {
  EXPECT_EQ(window->windowTitle(), "Crossword Activity");
  EXPECT_EQ(services.currentPointer, core::Pointer::Normal);
  EXPECT_EQ(button(names::kStartButton)->text(), "&Start");
  EXPECT_TRUE(button(names::kStartButton)->hasFocus());
  EXPECT_FALSE(button(names::kCheckButton)->isEnabled());
  EXPECT_EQ(button(names::kWordHelpButton)->text(), "&Word Help Op");
  EXPECT_TRUE(cell(103)->isVisible());
  EXPECT_FALSE(cell(104)->isVisible());
  EXPECT_FALSE(cell(143)->isEnabled());
  EXPECT_EQ(cell(0)->caption(), "");
  EXPECT_EQ(panel(names::kInformation)->caption(), "Information Panel");
  EXPECT_FALSE(panel(names::kChoicePanel)->isVisible());
  EXPECT_FALSE(panel(names::kOptionPanel)->isVisible());
  EXPECT_FALSE(panel(names::kCorrectLine)->isVisible());
  EXPECT_FALSE(child(shell::arrayName(names::kGauge, 0))->isVisible());
  EXPECT_TRUE(child<QRadioButton>(names::kSubjectOption)->isChecked());
  EXPECT_TRUE(child<QRadioButton>(shell::arrayName(names::kLevelOption, 0))->isChecked());
  EXPECT_EQ(child(shell::arrayName(names::kLevelOption, 0))->palette().color(QPalette::WindowText), QColor(0, 0, 0));
  // White would not read on the grey panel: the unchosen level is black too.
  EXPECT_EQ(child(shell::arrayName(names::kLevelOption, 1))->palette().color(QPalette::WindowText), QColor(0, 0, 0));
  EXPECT_TRUE(menuItem("Level &1")->isChecked());
  EXPECT_TRUE(menuItem("&Start")->isVisible());
  EXPECT_FALSE(menuItem("&Next")->isVisible());
  EXPECT_TRUE(menuItem("&Word Help Option")->isVisible());
  EXPECT_FALSE(menuItem("&Word Help")->isVisible());
  EXPECT_FALSE(menuItem("&Check")->isEnabled());
  EXPECT_EQ(child<Panel3D>("choiceCaption")->caption(),
            "\nThere are several\ndiferent puzzles available\nfor the Subject and\nLevel currently selected.\n"
            "Please select the\nAppropriate Command\nButton Below\nto Continue.");
  // Level 1's cells: 460 twips square, 450 apart, from 250 twips in.
  EXPECT_EQ(child(names::kGrid)->x(), shell::px(250));
  // Cell 14 is row 1, column 1 of the thirteen-wide grid, so both its offsets are one 450-twip
  // step.
  EXPECT_EQ(cell(14)->geometry(), QRect(shell::px(450), shell::px(450), shell::px(460), shell::px(460)));
}

// Puzzle 1 is drawn and shown but not yet taken. Start turns into a disabled Next, the level
// choice is locked, and the clue numbers, the grey block at cell 14 and both lists are filled in.
TEST_F(CrosswordWindowTest, SolvesTheRingPuzzleThroughTheControls) {
  services.randomValues = {randomPicking(1, 20)};
  click(button(names::kStartButton));
  EXPECT_TRUE(panel(names::kChoicePanel)->isVisible());
  EXPECT_TRUE(button(names::kUsePuzzleButton)->hasFocus());
  EXPECT_EQ(button(names::kStartButton)->text(), "&Next");
  EXPECT_FALSE(button(names::kStartButton)->isEnabled());
  EXPECT_FALSE(child(names::kLevelFrame)->isEnabled());
  EXPECT_FALSE(menuItem("Puzzle &Level")->isEnabled());
  EXPECT_EQ(cell(0)->caption(), "1");
  EXPECT_EQ(cell(26)->caption(), "3");
  EXPECT_EQ(cell(14)->backColor(), crossword::kBlockGrey);
  ASSERT_EQ(list(names::kAcrossList)->count(), 2);
  EXPECT_EQ(list(names::kAcrossList)->item(1)->text(), "3 - A baked dish, with a crust");

  // Use Puzzle hides the choice panel and chooses the first Across clue, CAT; its clue line ends
  // in thirty blanks.
  click(button(names::kUsePuzzleButton));
  EXPECT_FALSE(panel(names::kChoicePanel)->isVisible());
  EXPECT_TRUE(list(names::kAcrossList)->hasFocus());
  EXPECT_EQ(list(names::kAcrossList)->currentRow(), 0);
  auto* clueLine = child<QLabel>(names::kClueLine);
  EXPECT_TRUE(clueLine->isVisible());
  EXPECT_EQ(clueLine->text(), " A pet that purrs:" + QString(30, ' '));
  auto* entry = button(names::kEntryBox);
  EXPECT_TRUE(entry->isVisible());
  EXPECT_EQ(entry->width(), shell::px(700));
  // Just behind the colon (to a pixel: the blanks are measured apart).
  EXPECT_NEAR(entry->x(), clueLine->x() + QFontMetrics(clueLine->font()).horizontalAdvance(" A pet that purrs:"), 1);
  EXPECT_EQ(clueLine->font().pointSizeF(), 10.0);  // a short clue keeps the full size
  EXPECT_EQ(panel(names::kInformation)->caption(), "1  - Across");
  // Cell 1, inside CAT, carries the chosen word's highlight.
  EXPECT_EQ(cell(1)->backColor(), crossword::kHighlight);

  // Letters typed in the list go to the entry box; Enter writes them.
  type("cat");
  EXPECT_TRUE(entry->hasFocus());
  // Typed letters are upper-cased in the entry box.
  EXPECT_EQ(entry->text(), "CAT");
  pressEnter();
  EXPECT_EQ(letters({0, 1, 2}), "CAT");
  EXPECT_TRUE(list(names::kAcrossList)->hasFocus());

  // A cell click selects the word that starts there.
  click(cell(26));
  EXPECT_EQ(list(names::kAcrossList)->currentRow(), 1);
  type("pig");
  pressEnter();
  // Cell 0 starts two words: Across first, then Down.
  click(cell(0));
  EXPECT_EQ(list(names::kAcrossList)->currentRow(), 0);
  click(cell(0));
  EXPECT_EQ(list(names::kDownList)->currentRow(), 0);
  EXPECT_TRUE(list(names::kDownList)->selectedItems().size() == 1);
  EXPECT_TRUE(list(names::kAcrossList)->selectedItems().isEmpty());
  EXPECT_TRUE(list(names::kDownList)->hasFocus());
  type("cup");
  pressEnter();

  // A check with a wrong and a blank word.
  bool gaugesDuringPause = false;
  // onWait runs during the check's pause, while the gauges are still shown; once the check ends
  // they are hidden again.
  services.onWait = [&] { gaugesDuringPause = child(shell::arrayName(names::kGauge, 1))->isVisible(); };
  click(button(names::kCheckButton));
  EXPECT_TRUE(gaugesDuringPause);
  EXPECT_FALSE(child(shell::arrayName(names::kGauge, 1))->isVisible());
  // CAT and CUP are right, PIG is wrong, and TOE was never typed, so it is blank.
  EXPECT_EQ(panel(names::kCorrectLine)->caption(), "Correct = 2");
  EXPECT_EQ(panel(names::kWrongLine)->caption(), "Wrong = 1");
  EXPECT_EQ(panel(names::kBlankLine)->caption(), "Blank = 1");
  EXPECT_TRUE(panel(names::kWrongLine)->isVisible());
  EXPECT_EQ(letterColor(27), shell::toQColor(crossword::kWrongRed));
  EXPECT_EQ(letterColor(26), shell::toQColor(crossword::kWrongRed));  // PIG wrong, CUP right
  // Cell 13 lies only in CUP, so it stays blue; cell 15 lies only in the blank TOE and gets the
  // blank mark.
  EXPECT_EQ(letterColor(13), shell::toQColor(crossword::kLetterBlue));
  EXPECT_EQ(cell(15)->backColor(), crossword::kBlankMark);

  // Put the two words right and check again.
  click(cell(2));
  // TOE ends at cell 28, replacing the G of PIG with E. Writing any word hides the previous
  // check's result lines.
  type("toe");
  pressEnter();
  EXPECT_FALSE(panel(names::kWrongLine)->isVisible());
  click(cell(26));
  type("pie");
  pressEnter();
  bool smileyDuringPause = false;
  services.onWait = [&] { smileyDuringPause = smileyDuringPause || child(names::kSmiley)->isVisible(); };
  // onWait is polled through every pause of this check, and the smiley must be visible during at
  // least one of them.
  click(button(names::kCheckButton));
  services.onWait = nullptr;
  EXPECT_TRUE(smileyDuringPause);
  EXPECT_FALSE(child(names::kSmiley)->isVisible());
  // With all four right, the result lines show the praise captions and the letters turn blue. The
  // game also ends: Start is enabled and focused, Check and View Puzzle Words go off, the level
  // frame unlocks and the entry box hides.
  EXPECT_EQ(panel(names::kCorrectLine)->caption(), "Correct = 4");
  EXPECT_EQ(panel(names::kWrongLine)->caption(), "Puzzle Is Correct");
  EXPECT_EQ(panel(names::kBlankLine)->caption(), "Very Well Done");
  EXPECT_EQ(panel(names::kBlankLine)->foreColor(), core::rgb(0, 0, 255));
  // The ring's eight cells in order: CAT, the middle of CUP, the middle of TOE, then PIE.
  EXPECT_EQ(letters({0, 1, 2, 13, 15, 26, 27, 28}), "CATUOPIE");
  EXPECT_EQ(letterColor(26), shell::toQColor(crossword::kLetterBlue));
  EXPECT_TRUE(button(names::kStartButton)->isEnabled());
  EXPECT_TRUE(button(names::kStartButton)->hasFocus());
  EXPECT_FALSE(button(names::kCheckButton)->isEnabled());
  EXPECT_FALSE(menuItem("&View Puzzle Words")->isEnabled());
  EXPECT_EQ(button(names::kWordHelpButton)->text(), "&Word Help Op");
  EXPECT_TRUE(child(names::kLevelFrame)->isEnabled());
  EXPECT_FALSE(button(names::kEntryBox)->isVisible());
  // The result lines stay until the focus leaves Start/Next.
  EXPECT_TRUE(panel(names::kCorrectLine)->isVisible());
  QTest::keyClick(button(names::kStartButton), Qt::Key_Tab);
  EXPECT_FALSE(panel(names::kCorrectLine)->isVisible());
}

// Down row 1 is TOE from cell 2. Its entry box is 600 twips wide against CAT's 700, and the
// Information panel names the clue and its direction.
TEST_F(CrosswordWindowTest, TheEntryBoxIsSizedForADownAnswerAndKeysMoveBetweenClues) {
  startAndUse();
  clickRow(list(names::kDownList), 1);
  EXPECT_EQ(list(names::kDownList)->currentRow(), 1);
  EXPECT_EQ(button(names::kEntryBox)->width(), shell::px(600));
  EXPECT_EQ(child<QLabel>(names::kClueLine)->text(), " One of five on a foot:" + QString(30, ' '));
  EXPECT_EQ(panel(names::kInformation)->caption(), "2  - Down");
  // Up in the list selects the clue above; Shift+Down in the entry box the next one.
  QTest::keyClick(list(names::kDownList), Qt::Key_Up);
  EXPECT_EQ(list(names::kDownList)->currentRow(), 0);
  type("c");
  ASSERT_TRUE(button(names::kEntryBox)->hasFocus());
  // The typed letter has moved the focus to the entry box. Shift+Down there drops the letter
  // unwritten, chooses the next clue and returns the focus to the list.
  QTest::keyClick(button(names::kEntryBox), Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(list(names::kDownList)->currentRow(), 1);
  EXPECT_TRUE(list(names::kDownList)->hasFocus());
  EXPECT_EQ(button(names::kEntryBox)->text(), "");

  // Tab in the Across list goes to the Down list and selects its first clue.
  list(names::kAcrossList)->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(list(names::kAcrossList), Qt::Key_Tab);
  EXPECT_TRUE(list(names::kDownList)->hasFocus());
  EXPECT_EQ(list(names::kDownList)->currentRow(), 0);
  // Tab on to Exit: the Down selection is dropped.
  QTest::keyClick(list(names::kDownList), Qt::Key_Tab);
  EXPECT_TRUE(button(names::kExitButton)->hasFocus());
  EXPECT_EQ(panel(names::kInformation)->caption(), "Exit Button");
  EXPECT_TRUE(list(names::kDownList)->selectedItems().isEmpty());
  // Cell 2 lies in both CAT and TOE. It loses the highlight once the selection is dropped, and
  // Word Help goes off with no clue chosen.
  EXPECT_EQ(cell(2)->backColor(), crossword::kWhite);
  EXPECT_FALSE(button(names::kWordHelpButton)->isEnabled());
}

// Before Start, a cell click beeps and asks to start first. After Start but before Use Puzzle, a
// clue click gives a second message, chooses no clue and keeps the focus on Use Puzzle.
TEST_F(CrosswordWindowTest, ClicksBeforeUsePuzzleAskToStartFirst) {
  click(cell(5));
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Cross Word Activity");
  EXPECT_EQ(services.beeps, 1);

  services.randomValues = {randomPicking(1, 20)};
  click(button(names::kStartButton));
  clickRow(list(names::kAcrossList), 0);
  EXPECT_EQ(services.messages.size(), 2u);
  EXPECT_TRUE(button(names::kUsePuzzleButton)->hasFocus());
  EXPECT_TRUE(list(names::kAcrossList)->selectedItems().isEmpty());
}

// Every Level Two file holds one word, AB, at cells 140 and 141, which exist only in the 144-cell
// Level Two grid. Its cells are 340 twips wide and 330 apart across, starting 210 in. Down the
// grid they keep Level One's 450-twip step and 460 height.
TEST_F(CrosswordWindowTest, SwitchingLevelsPlacesTheCellsAndLeavesNothingBehind) {
  crossword_testing::writeWholeLevel(
      dir, Level::Two,
      crossword_testing::fileText({crossword_testing::patternOf(144, {{140, '1'}, {141, '0'}}) + ",,,", "END,,,",
                                   "1,AB,A then B,140"}));
  click(child(shell::arrayName(names::kLevelOption, 1)));
  EXPECT_TRUE(menuItem("Level &2")->isChecked());
  EXPECT_TRUE(cell(143)->isVisible());
  EXPECT_EQ(child(names::kGrid)->x(), shell::px(210));
  EXPECT_EQ(cell(19)->geometry(), QRect(shell::px(330), shell::px(450), shell::px(340), shell::px(460)));
  EXPECT_EQ(letter(19)->geometry(), QRect(shell::px(50), shell::px(130), shell::px(260), shell::px(330)));

  // All twenty files are the same, so draw 3 shows AB like any other would.
  services.randomValues = {randomPicking(3, 20)};
  click(button(names::kStartButton));
  EXPECT_EQ(cell(140)->caption(), "1");
  click(button(names::kUsePuzzleButton));
  services.answers = {Answer::Yes};
  // Answering Yes to viewing the words writes the answer into the grid.
  menuItem("&View Puzzle Words")->trigger();
  EXPECT_EQ(letters({140, 141}), "AB");

  // Back at Level One through the menu, no visible cell keeps a caption or a letter, cell 140 is
  // hidden again and the lists are empty.
  menuItem("Level &1")->trigger();
  EXPECT_TRUE(child<QRadioButton>(shell::arrayName(names::kLevelOption, 0))->isChecked());
  for (int i = 0; i < 144; ++i) {
    if (!cell(i)->isVisible()) continue;
    EXPECT_EQ(cell(i)->caption(), "") << i;
    EXPECT_EQ(letter(i)->text(), "") << i;
  }
  EXPECT_FALSE(cell(140)->isVisible());
  EXPECT_EQ(list(names::kAcrossList)->count(), 0);
}

// The forty shipped puzzles, played one after the other in the window: each
// is started, taken with Use Puzzle, handed to `look` and then given up.
// Returns how many clues the files hold.
class ShippedPuzzlesInTheWindowTest : public CrosswordWindowTest {
 protected:
  // Copies each shipped file byte for byte into the temporary directory and counts the clues the
  // reader finds in it. Then every puzzle of both levels is played in the window. Puzzle n is
  // drawn by scripting n once, which the picker accepts because a level's twenty draws all differ.
  // View Puzzle Words, answered Yes, ends each game so Start is enabled for the next.
  int playEveryShippedPuzzle(const std::function<void(const std::string& where)>& look) {
    int shippedClues = 0;
    for (Level level : {Level::One, Level::Two}) {
      for (int n = 1; n <= crossword::kPuzzlesPerLevel; ++n) {
        const std::string name = crossword::puzzleFileName(level, n);
        const std::string path = std::string(QUILLORA_SHIPPED_DATA_DIR) + "/" + name;
        auto file = crossword::readPuzzleFile(path, level);
        EXPECT_TRUE(file.has_value()) << name;
        // A file the reader cannot open adds no clues, so the count would no longer match the
        // clues seen in the window.
        if (file) shippedClues += file->puzzle.wordCount();
        std::ifstream shipped(path, std::ios::binary);
        dir.writeBytes(name, std::string(std::istreambuf_iterator<char>(shipped), {}));
      }
    }
    // Option 0 is Level One and option 1 is Level Two.
    for (int levelOption : {0, 1}) {
      click(child(shell::arrayName(names::kLevelOption, levelOption)));
      for (int n = 1; n <= crossword::kPuzzlesPerLevel; ++n) {
        services.randomValues = {randomPicking(n, 20)};
        click(button(names::kStartButton));
        click(button(names::kUsePuzzleButton));
        QApplication::processEvents();  // the lists lay their rows out
        look("level " + std::to_string(levelOption + 1) + ", puzzle " + std::to_string(n));
        services.answers = {Answer::Yes};
        menuItem("&View Puzzle Words")->trigger();
        EXPECT_TRUE(button(names::kStartButton)->isEnabled());
      }
    }
    return shippedClues;
  }
};

// Every clue we ship, shown on the clue line in the window's own type, leaves
// its entry box wholly inside the puzzle panel; a long clue gets smaller type,
// never below 8 points.
TEST_F(ShippedPuzzlesInTheWindowTest, EveryShippedClueLeavesItsEntryBoxInsideThePuzzlePanel) {
  // The entry box's right edge is held against this width for every clue of every shipped puzzle.
  const int panelWidth = panel(names::kPuzzlePanel)->width();
  QPushButton* entry = button(names::kEntryBox);
  auto* clueLine = child<QLabel>(names::kClueLine);
  int cluesSeen = 0;
  // Every row of both lists is clicked once. The number of clues seen must equal the number the
  // reader found, so no clue escapes the check.
  const int shippedClues = playEveryShippedPuzzle([&](const std::string& puzzle) {
    for (const char* listName : {names::kAcrossList, names::kDownList}) {
      QListWidget* clues = list(listName);
      for (int row = 0; row < clues->count(); ++row) {
        clickRow(clues, row);
        const std::string where = puzzle + ": " + clues->item(row)->text().toStdString();
        ASSERT_TRUE(entry->isVisible()) << where;
        EXPECT_LE(entry->geometry().right(), panelWidth) << where;
        EXPECT_GE(clueLine->font().pointSizeF(), 8.0) << where;
        ++cluesSeen;
      }
    }
  });
  EXPECT_EQ(cluesSeen, shippedClues);
}

// Every entry of both clue lists is shown whole: its text, in the list's own
// font, fits the part of the list not taken by a scroll bar, so no entry
// hides its end behind a horizontal scroll bar.
TEST_F(ShippedPuzzlesInTheWindowTest, EveryShippedClueFitsItsClueListWhole) {
  int entriesSeen = 0;
  const int shippedClues = playEveryShippedPuzzle([&](const std::string& puzzle) {
    for (const char* listName : {names::kAcrossList, names::kDownList}) {
      QListWidget* clues = list(listName);
      const QFontMetrics metrics(clues->font());
      // The item view leaves this margin on each side of an entry's text.
      const int margin = clues->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, clues) + 1;
      // The viewport's width leaves out any vertical scroll bar the list shows.
      const int room = clues->viewport()->width();
      for (int row = 0; row < clues->count(); ++row) {
        const QString text = clues->item(row)->text();
        EXPECT_LE(metrics.horizontalAdvance(text) + 2 * margin, room) << puzzle << ": " << text.toStdString();
        ++entriesSeen;
      }
      // The widest entry as the list itself sizes it, margins included.
      EXPECT_LE(clues->sizeHintForColumn(0), room) << puzzle << ", " << listName;
      // A maximum of 0 means the list has nothing to scroll sideways.
      EXPECT_EQ(clues->horizontalScrollBar()->maximum(), 0) << puzzle << ", " << listName;
    }
  });
  EXPECT_EQ(entriesSeen, shippedClues);
}

// Helps start at 3 and wrap both ways within 0 to 6: four increases go 4, 5, 6, then 0, and a
// decrease from 0 gives 6. One more decrease leaves 5 when OK closes the panel.
TEST_F(CrosswordWindowTest, TheWordHelpOptionPanelSetsTheNumberOfHelps) {
  click(button(names::kWordHelpButton));
  EXPECT_TRUE(panel(names::kOptionPanel)->isVisible());
  EXPECT_TRUE(button(names::kOptionOkButton)->hasFocus());
  EXPECT_TRUE(menuItem("&Word Help Option")->isChecked());
  EXPECT_FALSE(child(names::kLevelFrame)->isEnabled());
  EXPECT_EQ(panel(names::kHelpsNumber)->caption(), "3");
  for (int i = 0; i < 4; ++i) click(button(names::kIncreaseButton));
  EXPECT_EQ(panel(names::kHelpsNumber)->caption(), "0");
  click(button(names::kDecreaseButton));
  EXPECT_EQ(panel(names::kHelpsNumber)->caption(), "6");
  click(button(names::kDecreaseButton));
  click(button(names::kOptionOkButton));
  EXPECT_FALSE(panel(names::kOptionPanel)->isVisible());
  EXPECT_FALSE(menuItem("&Word Help Option")->isChecked());
  EXPECT_TRUE(button(names::kWordHelpButton)->hasFocus());
  EXPECT_TRUE(child(names::kLevelFrame)->isEnabled());

  startAndUse();
  EXPECT_EQ(button(names::kWordHelpButton)->text(), "&Word Help");
  services.answers = {Answer::Yes};
  click(button(names::kWordHelpButton));
  // The question quotes the five helps set above. Yes then writes CAT into the chosen Across word
  // and returns the focus to its list.
  EXPECT_EQ(services.messages.back().text, "Are you sure you really\rwant to see this word?\rYou have 5 Helps left!");
  EXPECT_EQ(letters({0, 1, 2}), "CAT");
  EXPECT_TRUE(list(names::kAcrossList)->hasFocus());
}

// The menu is hidden after each release so the next release must show it anew: over a cell, over
// the letter label on a cell and over a button.
TEST_F(CrosswordWindowTest, RightButtonReleaseOverTheGridOrAButtonPopsUpTheOptionsMenu) {
  QTest::mouseRelease(cell(20), Qt::RightButton);
  EXPECT_TRUE(window->optionsMenu()->isVisible());
  window->optionsMenu()->hide();
  QTest::mouseRelease(letter(20), Qt::RightButton);
  EXPECT_TRUE(window->optionsMenu()->isVisible());
  window->optionsMenu()->hide();
  QTest::mouseRelease(button(names::kCheckButton), Qt::RightButton);
  EXPECT_TRUE(window->optionsMenu()->isVisible());
  window->optionsMenu()->hide();
}

// A click writes what has been typed, CA, into the first cells of the chosen word, leaving cell 2
// blank. It also empties the box and returns the focus to the list.
TEST_F(CrosswordWindowTest, AClickOnTheEntryBoxWritesTheWordAsEnterDoes) {
  startAndUse();
  QPushButton* entry = button(names::kEntryBox);
  type("ca");
  ASSERT_EQ(entry->text(), "CA");
  click(entry);
  EXPECT_EQ(letters({0, 1, 2}), "CA_");
  EXPECT_EQ(entry->text(), "");
  EXPECT_TRUE(list(names::kAcrossList)->hasFocus());
  // With nothing typed a click only sends the focus back to the list.
  clickRow(list(names::kDownList), 1);
  click(entry);
  EXPECT_EQ(letters({2, 15, 28}), "___");
  EXPECT_TRUE(list(names::kDownList)->hasFocus());
}

// Only a left click selects a clue: the right button pops up the Options
// menu, and a drag with a button held moves no selection.
TEST_F(CrosswordWindowTest, TheRightButtonOnAClueListOnlyPopsUpTheOptionsMenu) {
  startAndUse();
  QListWidget* across = list(names::kAcrossList);
  QListWidget* down = list(names::kDownList);
  const QString clue = child<QLabel>(names::kClueLine)->text();
  // The centre of a row in list coordinates, where the presses below land.
  auto rowCentre = [](QListWidget* l, int row) { return l->visualItemRect(l->item(row)).center(); };
  auto expectFirstAcrossStillChosen = [&](const char* after) {
    EXPECT_EQ(across->currentRow(), 0) << after;
    EXPECT_EQ(across->selectedItems().size(), 1) << after;
    EXPECT_TRUE(across->item(0)->isSelected()) << after;
    EXPECT_TRUE(down->selectedItems().isEmpty()) << after;
    // The game's own choice must stay Across clue 0, not just the lists' look.
    EXPECT_EQ(window->game().selected(), (crossword::Selection{crossword::Direction::Across, 0})) << after;
    EXPECT_EQ(child<QLabel>(names::kClueLine)->text(), clue) << after;
  };
  for (QListWidget* l : {across, down}) {
    // A right press and release on row 1 of each list pops up the menu and changes nothing that
    // was chosen.
    QTest::mousePress(l->viewport(), Qt::RightButton, {}, rowCentre(l, 1));
    QTest::mouseRelease(l->viewport(), Qt::RightButton, {}, rowCentre(l, 1));
    EXPECT_TRUE(window->optionsMenu()->isVisible()) << l->objectName().toStdString();
    window->optionsMenu()->hide();
    expectFirstAcrossStillChosen("a right click");
  }
  // A left press on row 0 dragged to row 1 before release still leaves row 0 chosen.
  QTest::mousePress(across->viewport(), Qt::LeftButton, {}, rowCentre(across, 0));
  QTest::mouseMove(across->viewport(), rowCentre(across, 1));
  QTest::mouseRelease(across->viewport(), Qt::LeftButton, {}, rowCentre(across, 1));
  expectFirstAcrossStillChosen("a drag");
}

// However often it is clicked, the chosen subject stays chosen.
TEST_F(CrosswordWindowTest, TheSubjectOptionCannotBeTickedOff) {
  // Neither a click nor Space unchecks the subject, and the Information panel shows the subject
  // caption.
  auto* subject = child<QRadioButton>(names::kSubjectOption);
  click(subject);
  EXPECT_TRUE(subject->isChecked());
  click(subject);
  EXPECT_TRUE(subject->isChecked());
  QTest::keyClick(subject, Qt::Key_Space);
  EXPECT_TRUE(subject->isChecked());
  EXPECT_EQ(panel(names::kInformation)->caption(), "Puzzle Subjects");
}

// Enter on the window starts a game as Start would. Escape in a clue list then closes the window
// without any message.
TEST_F(CrosswordWindowTest, EnterStartsAGameAndEscClosesWhilePlaying) {
  services.randomValues = {randomPicking(2, 20)};
  QTest::keyClick(window.get(), Qt::Key_Return);
  EXPECT_TRUE(panel(names::kChoicePanel)->isVisible());
  click(button(names::kUsePuzzleButton));
  QTest::keyClick(list(names::kAcrossList), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(services.messages.empty());
}

// Escape on Use Puzzle closes the window while a puzzle is being chosen. A new window on the same
// context then closes through Exit Activity. Puzzle 2, drawn but never taken, is not left marked
// used.
TEST_F(CrosswordWindowTest, EscClosesWhileChoosingAndExitActivityCloses) {
  services.randomValues = {randomPicking(2, 20)};
  click(button(names::kStartButton));
  QTest::keyClick(button(names::kUsePuzzleButton), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());

  window = std::make_unique<CrosswordWindow>(context);
  window->show();
  services.randomValues = {randomPicking(2, 20)};
  click(button(names::kStartButton));
  click(button(names::kExitActivityButton));
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(window->game().picker().used(Level::One, 2));
}

// Help opens the crossword's instruction page, and the recording dialog saw the Busy pointer while
// opening.
TEST_F(CrosswordWindowTest, HelpOpensPage4WithTheBusyPointer) {
  menuItem("&Help")->trigger();
  EXPECT_EQ(instructionsOpened, std::vector<const content::InstructionPage*>{&crossword::instructionPage()});
  EXPECT_EQ(pointerAtInstructions, core::Pointer::Busy);
}

// Runs the shared window-opening tests for the crossword: prepare writes Level One's files, and
// play scripts draw 1 and presses Start.
INSTANTIATE_TEST_SUITE_P(
    Crossword, ActivityWindowOpening,
    ::testing::Values(testing_support::WindowOpener{
        .name = "Crossword",
        .prepare =
            [](TempDataDir& dir) { crossword_testing::writeWholeLevel(dir, Level::One, crossword_testing::ringPuzzle()); },
        .open = crossword::openCrosswordWindow,
        .windowName = names::kWindow,
        .exitButton = names::kExitButton,
        .title = "Crossword Activity",
        .play =
            [](QWidget& w, FakeServices& services) {
              services.randomValues = {randomPicking(1, 20)};
              clickControl(w, names::kStartButton);
            }}),
    testing_support::openerName);

}  // namespace
