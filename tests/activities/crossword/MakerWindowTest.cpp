// The puzzle maker offscreen: typing and pasting words, building, saving
// into the family's set, opening again to change or delete, and what it
// says about words it cannot use.
#include <gtest/gtest.h>

#include <optional>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "CrosswordFixtures.h"
#include "FakeServices.h"
#include "FileWritesFail.h"
#include "ModalWindow.h"
#include "TempDataDir.h"
#include "WidgetLookup.h"
#include "activities/crossword/CrosswordWindow.h"
#include "activities/crossword/FamilyPuzzleStore.h"
#include "activities/crossword/MakerControlNames.h"
#include "activities/crossword/MakerWindow.h"
#include "activities/crossword/PuzzleRules.h"
#include "shell/PrintOptionsDialog.h"
#include "shell/QtPrinterServices.h"

using crossword::Level;
using crossword::MakerWindow;
using testing_support::findControl;
using testing_support::findMenuItem;

namespace {

namespace names = crossword::maker_names;

// Six answers, each with a tab and a clue, ending in CRLF as pasted text might.
const char* const kFamilyLines =
    "grandma\tDad's mother\r\n"
    "grandpa\tMum's father\r\n"
    "biscuit\tGood with tea\r\n"
    "seaside\tWhere we go in August\r\n"
    "picnic\tLunch on a blanket\r\n"
    "garden\tWhere the roses grow\r\n";

// Each test gets a fresh data folder, fake services and a maker window. With no level chosen, the
// maker saves into Level Two's set, as the Cwpfh file names read below show.
class MakerWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Three fixed values for the fake random source the builder draws on.
    services.randomValues = {0.25, 0.5, 0.75};
    window = std::make_unique<MakerWindow>(context, nullptr);
    window->show();
  }

  template <class T>
  T* control(const char* name) {
    return findControl<T>(*window, name);
  }
  QTableWidget* table() { return control<QTableWidget>(names::kTable); }
  void click(const char* name) { QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton); }

  // Types into a table cell through its real editor, then moves on.
  void typeInto(int row, int column, const QString& text) {
    table()->setCurrentCell(row, column);
    table()->editItem(table()->item(row, column));
    QLineEdit* editor = nullptr;  // closed editors linger hidden until deleted
    // The last visible line edit is taken as the editor that is open.
    for (QLineEdit* e : table()->viewport()->findChildren<QLineEdit*>())
      if (e->isVisible()) editor = e;
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, text);
    // Moving to another cell, as Tab or a click would, commits the edit.
    table()->setCurrentCell(row + 1, column);
    // Lets the commit and the upper-casing of the word run before the test reads the cell.
    QApplication::processEvents();
  }

  testing_support::TempDataDir dir;
  testing_support::FakeServices services;
  core::ProgramState state;
  shell::WindowContext context{services, state, nullptr};
  std::unique_ptr<MakerWindow> window;
};

TEST_F(MakerWindowTest, TypedAndPastedWordsBuildAPuzzleThatSavesAndReadsBackThroughTheRealReader) {
  typeInto(0, 0, "rex");
  EXPECT_EQ(table()->item(0, 0)->text(), "REX") << "the word is upper-cased as typed";
  typeInto(0, 1, "Our dog");
  // Pasted rows go below the typed row, so GRANDMA lands in row 1 and the sixth pasted line in row
  // 6.
  window->pasteRows(kFamilyLines);
  EXPECT_EQ(table()->item(1, 0)->text(), "GRANDMA");
  EXPECT_EQ(table()->item(6, 1)->text(), "Where the roses grow");

  // Save stays disabled until a layout has been built.
  EXPECT_FALSE(control<QPushButton>(names::kSave)->isEnabled());
  click(names::kBuild);
  ASSERT_TRUE(window->layout().has_value()) << testing::PrintToString(services.messageTexts());
  // At least five of the seven words must be placed, with no faults reported by puzzleFaults.
  EXPECT_GE(window->layout()->puzzle.wordCount(), 5);
  EXPECT_EQ(crossword::puzzleFaults(window->layout()->puzzle), std::vector<std::string>{});
  const std::string first = window->layout()->puzzle.pattern;
  // Another builds a fresh layout, which must be sound too.
  click(names::kAnother);
  ASSERT_TRUE(window->layout().has_value());
  EXPECT_EQ(crossword::puzzleFaults(window->layout()->puzzle), std::vector<std::string>{});

  control<QLineEdit>(names::kName)->setText("The Smiths, summer");
  click(names::kSave);
  EXPECT_EQ(services.messageTexts(), std::vector<std::string>{});
  // The file saved as number 1 on Level Two reads back through the real reader without faults and
  // holds the current layout, the one Another built.
  auto file = crossword::readPuzzleFile("Cwpfh1.Fil", Level::Two);
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(file->faults, std::vector<std::string>{});
  EXPECT_EQ(file->puzzle.pattern, window->layout()->puzzle.pattern);
  const auto saved = crossword::listFamilyPuzzles(Level::Two);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].name, "The Smiths, summer");
  // The saved-puzzles box selects the new entry by name.
  EXPECT_EQ(control<QComboBox>(names::kSaved)->currentText(), "The Smiths, summer");
}

// In this message the pasted rows count from 1, so the blank in "Aunt May" is row 2 and the
// repeated REX is row 3.
TEST_F(MakerWindowTest, RefusedRowsAreNamedAndNothingIsBuilt) {
  window->pasteRows("rex\tOur dog\nAunt May\tDad's sister\nrex\tThe dog again\n");
  click(names::kBuild);
  EXPECT_FALSE(window->layout().has_value());
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_NE(services.messages[0].text.find("Row 2:"), std::string::npos);
  EXPECT_NE(services.messages[0].text.find("Row 3: REX is already in the list."), std::string::npos);
}

// CAT and DOG share no letter, so no layout can cross them.
TEST_F(MakerWindowTest, WordsThatCannotCrossGiveAMessageAndNothingToSave) {
  window->pasteRows("cat\tA pet\ndog\tAnother pet\n");
  click(names::kBuild);
  EXPECT_FALSE(window->layout().has_value());
  EXPECT_FALSE(control<QPushButton>(names::kSave)->isEnabled());
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_NE(services.messages[0].text.find("at least two words that share a letter"), std::string::npos);
  EXPECT_TRUE(crossword::listFamilyPuzzles(Level::Two).empty());
}

TEST_F(MakerWindowTest, ASavedPuzzleOpensAgainToChangeAndDelete) {
  window->pasteRows(kFamilyLines);
  click(names::kBuild);
  click(names::kSave);
  ASSERT_EQ(crossword::listFamilyPuzzles(Level::Two).size(), 1u);

  // A fresh window, as when the maker is opened again.
  window = std::make_unique<MakerWindow>(context, nullptr);
  window->show();
  EXPECT_EQ(table()->item(0, 0)->text(), "");
  // Open loads puzzle 1. No name was typed before it was saved, and it comes back named "Puzzle
  // 1".
  click(names::kOpen);
  EXPECT_EQ(window->number(), 1);
  ASSERT_TRUE(window->layout().has_value());
  EXPECT_EQ(control<QLineEdit>(names::kName)->text(), "Puzzle 1");
  QStringList words;
  // The words are sorted before comparing because the reopened rows need not keep the pasted
  // order.
  for (int r = 0; r < 6; ++r) words << table()->item(r, 0)->text();
  words.sort();
  EXPECT_EQ(words.join(" "), "BISCUIT GARDEN GRANDMA GRANDPA PICNIC SEASIDE");

  // Changing a clue asks for a new build; saving keeps the puzzle's number.
  for (int r = 0; r < 6; ++r)
    if (table()->item(r, 0)->text() == "PICNIC") table()->item(r, 1)->setText("Sandwiches on the grass");
  EXPECT_FALSE(control<QPushButton>(names::kSave)->isEnabled());
  click(names::kBuild);
  click(names::kSave);
  // Still one puzzle: the save wrote over number 1 and did not take a new number.
  const auto saved = crossword::listFamilyPuzzles(Level::Two);
  ASSERT_EQ(saved.size(), 1u);
  bool found = false;
  // The changed clue may have been placed Across or Down, so both lists are searched.
  for (const auto* list : {&saved[0].puzzle.across, &saved[0].puzzle.down})
    for (const auto& clue : *list) found |= clue.clue == "Sandwiches on the grass";
  EXPECT_TRUE(found);

  // The two delete confirmations take these answers in order: No first, then Yes.
  services.answers = {core::Answer::No, core::Answer::Yes};
  click(names::kDelete);
  EXPECT_EQ(crossword::listFamilyPuzzles(Level::Two).size(), 1u) << "No keeps it";
  click(names::kDelete);
  EXPECT_TRUE(crossword::listFamilyPuzzles(Level::Two).empty());
  // With no saved puzzle left, Open is disabled.
  EXPECT_FALSE(control<QPushButton>(names::kOpen)->isEnabled());
}

TEST_F(MakerWindowTest, AFullSetAndAFailedSaveAreReportedAndChangeNothing) {
  window->pasteRows(kFamilyLines);
  click(names::kBuild);
  ASSERT_TRUE(window->layout().has_value());
  // Placeholder files take every number from 1 to 20, so the save is refused with a message.
  for (int n = 1; n <= 20; ++n) dir.writeBytes(crossword::familyPuzzleFileName(Level::Two, n), "taken");
  click(names::kSave);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_NE(services.messages[0].text.find("already holds 20 puzzles"), std::string::npos);

  // Number 7 free again, but nothing can be written.
  std::filesystem::remove(dir.path() / "Cwpfh7.Fil");
  {
    // With writes failing, the save into the free number 7 is reported and changes nothing.
    testing_support::FileWritesFail diskFull;
    click(names::kSave);
  }
  ASSERT_EQ(services.messages.size(), 2u);
  EXPECT_NE(services.messages[1].text.find("could not be saved"), std::string::npos);
  // Existing files are untouched, and no file appears under number 7.
  EXPECT_EQ(dir.bytesOf("Cwpfh1.Fil"), "taken");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Cwpfh7.Fil"));
}

TEST_F(MakerWindowTest, LevelOneRefusesWordsLongerThanItsRows) {
  QTest::mouseClick(control<QRadioButton>(names::kLevel1), Qt::LeftButton);
  EXPECT_EQ(window->level(), Level::One);
  window->pasteRows("abcdefghijklmn\tFourteen letters\nrex\tOur dog\n");
  click(names::kBuild);
  ASSERT_EQ(services.messages.size(), 1u);
  // The message names the row, the word and its letter count: 14.
  EXPECT_NE(services.messages[0].text.find("Row 1: ABCDEFGHIJKLMN has 14 letters"), std::string::npos);
}

// Runs a tool found on the search path, waits up to 30 seconds for it to finish, and returns what
// it printed to standard output.
QString runTool(const char* tool, const QStringList& arguments) {
  QProcess process;
  process.start(QStandardPaths::findExecutable(tool), arguments);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_F(MakerWindowTest, PrintsEachRangeToOnePdfPageWithEveryClueAndTheLettersOnlyInTheAnswers) {
  // The test is skipped, not failed, where either PDF tool is missing.
  if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
    GTEST_SKIP() << "pdftotext or pdfinfo is not installed";
  window->pasteRows(kFamilyLines);
  click(names::kBuild);
  ASSERT_TRUE(window->layout().has_value());
  const crossword::CrosswordPuzzle& puzzle = window->layout()->puzzle;
  QTemporaryDir folder;
  shell::QtPrinterServices printer;
  window->setPrinter(&printer);
  shell::SharedDialogTable dialogs;
  int range = 0;
  std::optional<core::PrintCaller> rangeAsked;
  dialogs.printOptions = [&](shell::WindowContext& c, core::PrintCaller caller) {
    rangeAsked = caller;
    c.state.print.confirmed = true;
    c.state.print.copies = 1;
    c.state.print.options = range;
  };
  context.dialogs = &dialogs;
  for (range = 1; range <= 3; ++range) {
    const QString file = folder.filePath(QString("range%1.pdf").arg(range));
    // Sends the next print to a PDF file named after the range.
    printer.printToPdfFile(file);
    click(names::kPrint);
    EXPECT_EQ(rangeAsked, core::PrintCaller::Crossword);
    SCOPED_TRACE(range);
    // pdfinfo must report exactly one page.
    EXPECT_TRUE(runTool("pdfinfo", {file}).contains(QRegularExpression("Pages:\\s+1\\n")));
    // simplified collapses runs of whitespace, so clue text matches however the page spaced it.
    const QString text = runTool("pdftotext", {"-layout", file, "-"}).simplified();
    for (const auto* list : {&puzzle.across, &puzzle.down})
      for (const crossword::ClueEntry& clue : *list) EXPECT_TRUE(text.contains(QString::fromStdString(clue.clue))) << clue.clue;
    // Counts capital letters standing alone, which are grid letters, since none of the six clues
    // holds one. Ranges 1 and 2 must show none, and range 3 must show more than 20.
    const qsizetype letters = text.count(QRegularExpression("\\b[A-Z]\\b"));
    if (range == 3) EXPECT_GT(letters, 20);
    else EXPECT_EQ(letters, 0) << text.toStdString();
  }
}

// The menu item opens the maker while no puzzle is in play and is disabled once a puzzle has been
// started.
TEST(MakerMenuItem, OpensTheMakerAndIsOfferedOnlyWhileNoPuzzleIsInPlay) {
  testing_support::TempDataDir dir;
  testing_support::FakeServices services;
  core::ProgramState state;
  shell::WindowContext context{services, state, nullptr};
  crossword_testing::writeWholeLevel(dir, Level::One, crossword_testing::ringPuzzle());
  crossword::CrosswordWindow crosswordWindow(context);
  crosswordWindow.show();
  QAction* make = findMenuItem(crosswordWindow, "&Make a Puzzle...");
  ASSERT_NE(make, nullptr);
  EXPECT_TRUE(make->isEnabled());
  // The helper fires the menu item and rejects the modal MakerWindow when it appears. A true
  // result means the maker opened.
  EXPECT_TRUE(testing_support::useModalWindow<MakerWindow>([&] { make->trigger(); }, [](MakerWindow& maker) { maker.reject(); }));

  // Start with a puzzle drawn puts a game in play, which disables the maker's menu item.
  services.randomValues = {testing_support::randomPicking(1, 20)};
  findMenuItem(crosswordWindow, "&Start")->trigger();
  EXPECT_FALSE(make->isEnabled());
}

}  // namespace
