// The crossword rules played without a window on the ring puzzle (see
// CrosswordFixtures.h): starting and choosing, selecting clues from the lists
// and the grid, typing and writing, checking with blank, wrong and correct
// words, Word Help with its limit, viewing all words, the option panel and
// the levels.
#include <gtest/gtest.h>

#include <filesystem>

#include "CommandSetPrinter.h"
#include "CrosswordFixtures.h"
#include "FakePrintFlow.h"
#include "FakeServices.h"
#include "TempDataDir.h"
#include "activities/crossword/CrosswordGame.h"
#include "core/Utf8.h"

using core::Answer;
using crossword::Control;
using crossword::CrosswordGame;
using crossword::Direction;
using crossword::FocusTarget;
using crossword::Level;
using crossword::OptionPanelSource;
using crossword::Phase;
using crossword::Selection;
using testing_support::FakeServices;
using testing_support::randomPicking;
using testing_support::TempDataDir;

namespace {

constexpr core::Color kBlue = crossword::kLetterBlue;
constexpr core::Color kRed = crossword::kWrongRed;
constexpr core::Color kMagenta = crossword::kBlankMagenta;

class CrosswordGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    services.strict = true;
    state.correctSound = "10";
    state.incorrectSound = "10";
    crossword_testing::writeWholeLevel(dir, Level::One, crossword_testing::ringPuzzle());
    game.open();
  }

  void start(int puzzle = 1) {
    services.randomValues.push_back(randomPicking(puzzle, 20));
    game.startGame();
  }
  void startAndUse() {
    start();
    game.usePuzzle();
  }
  void type(const std::string& keys) {
    for (char c : keys) game.typeKey(static_cast<unsigned char>(c));
  }
  // Selects a clue from its list and writes `letters` into it.
  void write(Direction direction, int position, const std::string& letters) {
    game.selectClue(direction, position);
    type(letters);
    game.enterWord();
  }
  void writeSolution() {
    write(Direction::Across, 0, "cat");
    write(Direction::Across, 1, "pie");
    write(Direction::Down, 0, "cup");
    write(Direction::Down, 1, "toe");
  }
  const crossword::CellView& cell(int index) const { return game.view().cells[static_cast<std::size_t>(index)]; }
  std::string letters(std::initializer_list<int> cells) const {
    std::u32string text;
    for (int c : cells) text += cell(c).letter == 0 ? U'_' : cell(c).letter;
    return core::toUtf8(text);
  }
  FocusTarget focus() const { return game.view().focus.target; }
  std::vector<std::string> eventsSince(std::size_t from) const {
    return {services.events.begin() + static_cast<std::ptrdiff_t>(from), services.events.end()};
  }

  TempDataDir dir;
  FakeServices services;
  core::ProgramState state;
  CrosswordGame game{services, state};
};

TEST_F(CrosswordGameTest, OpensIdleOnAnEmptyLevel1Grid) {
  const auto& view = game.view();
  EXPECT_EQ(game.phase(), Phase::Idle);
  EXPECT_EQ(view.level, Level::One);
  EXPECT_EQ(view.helpsSetting, 3);
  EXPECT_TRUE(cell(103).shown);
  EXPECT_FALSE(cell(104).shown);
  EXPECT_FALSE(cell(143).shown);
  EXPECT_EQ(cell(0), crossword::CellView{});
  EXPECT_EQ(view.startCaption(), "&Start");
  EXPECT_TRUE(view.startEnabled);
  EXPECT_FALSE(view.checkEnabled);
  EXPECT_EQ(view.wordHelpCaption(), "&Word Help Op");
  EXPECT_FALSE(view.resultsVisible);
  EXPECT_FALSE(view.choicePanelVisible);
}

TEST_F(CrosswordGameTest, StartPaintsAPuzzleOfTheLevelAndOffersTheChoice) {
  start(5);
  const auto& view = game.view();
  EXPECT_EQ(game.phase(), Phase::Choosing);
  EXPECT_EQ(game.puzzleNumber(), 5);
  EXPECT_EQ(cell(0).number, 1);
  EXPECT_EQ(cell(1).number, 0);
  EXPECT_EQ(cell(2).number, 2);
  EXPECT_EQ(cell(14).background, crossword::kBlockGrey);
  EXPECT_EQ(cell(26).number, 3);
  EXPECT_EQ(view.acrossList, (std::vector<std::string>{"1 - A pet that purrs", "3 - A baked dish, with a crust"}));
  EXPECT_EQ(view.downList, (std::vector<std::string>{"1 - You drink tea from it", "2 - One of five on a foot"}));

  EXPECT_EQ(view.startCaption(), "&Next");
  EXPECT_FALSE(view.startEnabled);
  EXPECT_FALSE(view.startItemVisible());
  EXPECT_TRUE(view.nextItemVisible());
  EXPECT_FALSE(view.nextItemEnabled);
  EXPECT_FALSE(view.checkEnabled);
  EXPECT_FALSE(view.framesEnabled);
  EXPECT_FALSE(view.levelMenuEnabled);
  EXPECT_TRUE(view.usePuzzleItemEnabled);
  EXPECT_TRUE(view.nextPuzzleItemEnabled);
  EXPECT_FALSE(view.wordHelpButtonEnabled);
  EXPECT_TRUE(view.choicePanelVisible);
  EXPECT_FALSE(view.clueLineVisible);
  EXPECT_EQ(view.information, "Information Panel");
  EXPECT_EQ(view.tabStops, crossword::TabStops::Choice);
  EXPECT_EQ(focus(), FocusTarget::UsePuzzle);
  EXPECT_EQ(services.events, (std::vector<std::string>{"pointer:busy", "pointer:normal", "pointer:busy",
                                                       "pointer:normal"}));
}

TEST_F(CrosswordGameTest, NumbersRunInCellOrderAndBlocksAreGrey) {
  // A pattern that starts "1*1": the first cell shows 1, the second is a block, the third shows 2.
  const std::string pattern = crossword_testing::patternOf(104, {{0, '1'}, {2, '1'}, {13, '0'}, {15, '0'}});
  crossword_testing::writeWholeLevel(
      dir, Level::One, crossword_testing::fileText({pattern + ",,,", "1,UP,Not down,0", "2,ON,Not off,2", "END,,,"}));
  start();
  EXPECT_EQ(cell(0).number, 1);
  EXPECT_EQ(cell(1).number, 0);
  EXPECT_EQ(cell(1).background, crossword::kBlockGrey);
  EXPECT_EQ(cell(2).number, 2);
  // A puzzle without Across clues starts play on its first Down clue.
  game.usePuzzle();
  EXPECT_EQ(game.selected(), (Selection{Direction::Down, 0}));
  EXPECT_EQ(focus(), FocusTarget::DownList);
}

TEST_F(CrosswordGameTest, StartAndNextPuzzleNeverRepeatAPuzzleWithinACycle) {
  std::vector<int> seen;
  start(1);
  seen.push_back(game.puzzleNumber());
  for (int n = 2; n <= 20; ++n) {
    // Puzzle 1 is drawn again first and refused.
    services.randomValues = {randomPicking(1, 20), randomPicking(n, 20)};
    if (n % 2 == 0) {
      game.nextPuzzle();
    } else {
      game.usePuzzle();
      services.answers = {Answer::Yes};
      game.viewPuzzleWords();  // give up at once: the game ends
      game.startGame();
    }
    seen.push_back(game.puzzleNumber());
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
  EXPECT_TRUE(services.randomValues.empty());

  // The 21st load of the opening: the notice, then puzzle 20 may come again.
  const auto before = services.messages.size();
  services.randomValues = {randomPicking(20, 20)};
  game.nextPuzzle();
  ASSERT_EQ(services.messages.size(), before + 1);
  EXPECT_EQ(services.messages.back().title, "Activity Information");
  EXPECT_EQ(game.puzzleNumber(), 20);
}

TEST_F(CrosswordGameTest, UsePuzzleSelectsTheFirstAcrossClue) {
  startAndUse();
  const auto& view = game.view();
  EXPECT_EQ(game.phase(), Phase::Playing);
  EXPECT_EQ(game.selected(), (Selection{Direction::Across, 0}));
  EXPECT_EQ(view.acrossSelected, 0);
  for (int c : {0, 1, 2}) EXPECT_EQ(cell(c).background, crossword::kHighlight);
  EXPECT_EQ(cell(13).background, crossword::kWhite);
  EXPECT_EQ(view.clueLine, " A pet that purrs:" + std::string(30, ' '));
  EXPECT_TRUE(view.clueLineVisible);
  EXPECT_TRUE(view.entryVisible);
  EXPECT_EQ(view.entryWidthTwips, 700);
  EXPECT_EQ(view.information, "1  - Across");
  EXPECT_EQ(focus(), FocusTarget::AcrossList);
  EXPECT_EQ(game.helpsLeft(), 3);
  EXPECT_TRUE(view.wordHelpButtonEnabled);
  EXPECT_TRUE(view.wordHelpItemEnabled);
  EXPECT_TRUE(view.wordHelpItemVisible());
  EXPECT_FALSE(view.wordHelpOptionItemVisible());
  EXPECT_EQ(view.wordHelpCaption(), "&Word Help");
  EXPECT_TRUE(view.checkEnabled);
  EXPECT_TRUE(view.viewWordsItemEnabled);
  EXPECT_FALSE(view.usePuzzleItemEnabled);
  EXPECT_FALSE(view.nextPuzzleItemEnabled);
  EXPECT_FALSE(view.choicePanelVisible);
  EXPECT_EQ(view.tabStops, crossword::TabStops::Play);

  // Selecting another clue moves the highlight and names it on the information panel.
  game.selectClue(Direction::Down, 1);
  for (int c : {0, 1}) EXPECT_EQ(cell(c).background, crossword::kWhite);
  for (int c : {2, 15, 28}) EXPECT_EQ(cell(c).background, crossword::kHighlight);
  EXPECT_EQ(view.acrossSelected, -1);
  EXPECT_EQ(view.downSelected, 1);
  EXPECT_EQ(view.information, "2  - Down");
  EXPECT_EQ(view.entryWidthTwips, 600);
}

TEST(CrosswordEntryBoxTest, IsSizedToTheAnswer) {
  struct Case {
    const char* answer;
    Direction direction;
    int width;
  };
  for (const Case& c : {Case{"CAT", Direction::Across, 700}, Case{"TOE", Direction::Down, 600},
                        Case{"SATURDAY", Direction::Across, 1520}, Case{"SATURDAY", Direction::Down, 1600},
                        Case{"  ABC", Direction::Down, 600}, Case{"AB", Direction::Down, 700}}) {
    EXPECT_EQ(crossword::entryBoxWidthTwips(c.answer, c.direction), c.width) << c.answer;
  }
}

TEST_F(CrosswordGameTest, TypedLettersFillTheEntryUpToTheAnswersLength) {
  startAndUse();
  type("c1 a,");
  EXPECT_EQ(game.entry(), "CA");
  EXPECT_EQ(services.beeps, 0);  // digits, blanks and punctuation are ignored silently
  type("tz");
  EXPECT_EQ(game.entry(), "CAT");
  EXPECT_EQ(services.beeps, 1);  // a fourth letter for a three-letter answer
  EXPECT_EQ(game.view().entryText, "CAT");
  game.typeKey(8);
  EXPECT_EQ(game.entry(), "CA");
  game.typeKey(8);
  game.typeKey(8);
  game.typeKey(8);  // nothing left to take back
  EXPECT_EQ(game.entry(), "");
  game.typeKey(7);  // other control codes are ignored
  game.typeKey(0x4E00);  // and characters the puzzles' code page has not
  game.typeKey(0x9D);
  EXPECT_EQ(game.entry(), "");
  EXPECT_EQ(services.beeps, 1);
}

// Puzzle files are written in Windows-1252: a character beyond ASCII is one
// cell, in the pattern and in an answer, though it takes two bytes in UTF-8.
//
//     C A F É        1 Across CAFÉ (cell 1's pattern character is "é")
//           T        2 Down ÉTÉ
//           É
TEST_F(CrosswordGameTest, CellsAreCountedInCharactersOfTheFilesCodePage) {
  std::string pattern = crossword_testing::patternOf(104, {{0, '1'}, {2, '0'}, {3, '1'}, {16, '0'}, {29, '0'}});
  pattern[1] = '\xE9';
  crossword_testing::writeWholeLevel(dir, Level::One,
                                     crossword_testing::fileText({pattern + ",,,", "2,\xC9T\xC9,Summer in Paris,3",
                                                                  "END,,,", "1,CAF\xC9,A small coffee shop,0"}));
  startAndUse();
  EXPECT_EQ(cell(3).number, 2);
  EXPECT_EQ(cell(4).background, crossword::kBlockGrey);
  EXPECT_EQ(game.view().entryWidthTwips, 4 * 190);
  for (int c : {0, 1, 2, 3}) EXPECT_EQ(cell(c).background, crossword::kHighlight) << c;

  type("caf");
  game.typeKey(0xE9);  // é, written as its capital
  EXPECT_EQ(game.entry(), "CAF\u00C9");
  game.typeKey('e');
  EXPECT_EQ(services.beeps, 1);  // the answer has four letters, not five
  game.enterWord();
  EXPECT_EQ(letters({0, 1, 2, 3, 4}), "CAF\u00C9_");

  game.selectClue(Direction::Down, 0);
  for (int code : {0xC9, int{'t'}, 0xE9}) game.typeKey(code);
  game.enterWord();
  EXPECT_EQ(letters({3, 16, 29}), "\u00C9T\u00C9");
  game.check();
  EXPECT_EQ(game.correctCount(), 2);
  EXPECT_EQ(game.phase(), Phase::Idle);  // solved
}

TEST_F(CrosswordGameTest, EnterWritesTheWordAndAShortEntryEmptiesTheRestOfIt) {
  startAndUse();
  type("cat");
  game.enterWord();
  EXPECT_EQ(letters({0, 1, 2}), "CAT");
  for (int c : {0, 1, 2}) EXPECT_EQ(cell(c).letterColor, kBlue);
  EXPECT_EQ(game.entry(), "");
  EXPECT_EQ(focus(), FocusTarget::AcrossList);
  EXPECT_EQ(game.selected(), (Selection{Direction::Across, 0}));  // the selection and its highlight stay
  EXPECT_EQ(cell(0).background, crossword::kHighlight);

  type("co");
  game.enterWord();
  EXPECT_EQ(letters({0, 1, 2}), "CO_");

  // A shared cell holds the letter written into it last.
  write(Direction::Down, 1, "toe");
  EXPECT_EQ(letters({2, 15, 28}), "TOE");
  write(Direction::Across, 0, "cat");
  EXPECT_EQ(letters({2, 15, 28}), "TOE");
  write(Direction::Across, 1, "pig");
  EXPECT_EQ(letters({2, 15, 28}), "TOG");

  // Enter with an empty entry only sends the focus back to the list.
  game.selectClue(Direction::Down, 0);
  game.listKey(13);
  EXPECT_EQ(focus(), FocusTarget::EntryBox);
  game.enterWord();
  EXPECT_EQ(focus(), FocusTarget::DownList);
  EXPECT_EQ(letters({0, 13, 26}), "C_P");
}

TEST_F(CrosswordGameTest, ACheckCountsWordsAndColoursEachLetterByTheWordsThroughIt) {
  startAndUse();
  write(Direction::Down, 0, "cup");   // correct
  write(Direction::Across, 1, "pig");  // wrong, and it fills cell 28 of TOE
  write(Direction::Across, 0, "c");   // CAT keeps two empty cells
  // TOE has empty cells 2 and 15; PIE is selected last.
  game.selectClue(Direction::Across, 1);

  crossword::CrosswordView during;
  services.onWait = [&] { during = game.view(); };
  const auto from = services.events.size();
  game.check();

  EXPECT_EQ(eventsSince(from), (std::vector<std::string>{"pointer:busy", "beep", "wait:2000", "pointer:normal"}));
  EXPECT_TRUE(during.checkHeadingShown);
  EXPECT_EQ(during.information, "Correct   Wrong   Blank");
  EXPECT_EQ(during.gauges, (std::array<int, 3>{25, 25, 50}));
  EXPECT_FALSE(during.resultsVisible);

  EXPECT_EQ(game.correctCount(), 1);
  EXPECT_EQ(game.wrongCount(), 1);
  EXPECT_EQ(game.blankCount(), 2);
  const auto& view = game.view();
  EXPECT_FALSE(view.checkHeadingShown);
  EXPECT_EQ(view.information, "");
  EXPECT_TRUE(view.resultsVisible);
  EXPECT_EQ(view.results[0].text, "Correct = 1");
  EXPECT_EQ(view.results[1].text, "Wrong = 1");
  EXPECT_EQ(view.results[1].color, kRed);
  EXPECT_EQ(view.results[2].text, "Blank = 2");
  EXPECT_EQ(view.results[2].color, kMagenta);
  EXPECT_TRUE(game.resultsShown());

  // Cell 0: CAT is blank but CUP through it is correct, so blue.
  EXPECT_EQ(cell(0).letterColor, kBlue);
  // Cell 26: PIG is wrong, CUP through it is correct: red, whichever was written last.
  EXPECT_EQ(cell(26).letterColor, kRed);
  EXPECT_EQ(cell(27).letterColor, kRed);
  EXPECT_EQ(cell(28).letterColor, kRed);
  EXPECT_EQ(cell(13).letterColor, kBlue);
  // The empty cells of blank words carry the blank mark, except where the
  // selected word is highlighted again.
  EXPECT_EQ(cell(1).background, crossword::kBlankMark);
  EXPECT_EQ(cell(2).background, crossword::kBlankMark);
  EXPECT_EQ(cell(15).background, crossword::kBlankMark);
  for (int c : {26, 27, 28}) EXPECT_EQ(cell(c).background, crossword::kHighlight);
  EXPECT_EQ(cell(13).background, crossword::kWhite);
  EXPECT_EQ(view.acrossSelected, 1);
  EXPECT_EQ(focus(), FocusTarget::AcrossList);
  EXPECT_EQ(game.phase(), Phase::Playing);

  // The next key or selection takes the results away.
  game.typeKey('p');
  EXPECT_FALSE(game.view().resultsVisible);

  // Writing CUP again after PIG does not save cell 26: the wrong word still colours it.
  write(Direction::Down, 0, "cup");
  game.check();
  EXPECT_EQ(cell(26).letterColor, kRed);
}

TEST_F(CrosswordGameTest, ALetterOnlyInBlankWordsIsMagenta) {
  startAndUse();
  write(Direction::Across, 0, "c");  // CAT and CUP both blank
  services.onWait = nullptr;
  game.check();
  EXPECT_EQ(cell(0).letterColor, kMagenta);
  EXPECT_EQ(game.blankCount(), 4);
  // Blank words alone make no wrong-answer sound.
  EXPECT_EQ(services.beeps, 0);
}

TEST_F(CrosswordGameTest, ACorrectGridEndsTheGameWithTheSmiley) {
  startAndUse();
  writeSolution();
  bool smileyDuringSecondPause = false;
  int waits = 0;
  services.onWait = [&] {
    if (++waits == 2) smileyDuringSecondPause = game.view().smileyVisible;
  };
  const auto from = services.events.size();
  game.check();

  EXPECT_EQ(eventsSince(from), (std::vector<std::string>{"pointer:busy", "wait:1000", "beep", "wait:2000",
                                                         "pointer:normal"}));
  EXPECT_TRUE(smileyDuringSecondPause);
  const auto& view = game.view();
  EXPECT_FALSE(view.smileyVisible);
  EXPECT_EQ(game.phase(), Phase::Idle);
  EXPECT_FALSE(game.gameOpen());
  EXPECT_EQ(view.results[0].text, "Correct = 4");
  EXPECT_EQ(view.results[1].text, "Puzzle Is Correct");
  EXPECT_EQ(view.results[2].text, "Very Well Done");
  EXPECT_EQ(view.results[1].color, core::rgb(0, 0, 255));
  EXPECT_TRUE(view.resultsVisible);
  EXPECT_FALSE(view.clueLineVisible);
  EXPECT_FALSE(view.entryVisible);
  // The end of a game: Start/Next back, Check and View Puzzle Words gone.
  EXPECT_TRUE(view.startEnabled);
  EXPECT_EQ(view.startCaption(), "&Next");
  EXPECT_EQ(focus(), FocusTarget::StartButton);
  EXPECT_FALSE(view.checkEnabled);
  EXPECT_FALSE(view.viewWordsItemEnabled);
  EXPECT_TRUE(view.wordHelpOptionItemVisible());
  EXPECT_FALSE(view.wordHelpItemVisible());
  EXPECT_EQ(view.wordHelpCaption(), "&Word Help Op");
  EXPECT_TRUE(view.wordHelpButtonEnabled);
  EXPECT_TRUE(view.framesEnabled);
  EXPECT_TRUE(view.levelMenuEnabled);
  EXPECT_EQ(view.tabStops, crossword::TabStops::Main);
  // The letters stay.
  EXPECT_EQ(letters({0, 1, 2, 13, 15, 26, 27, 28}), "CATUOPIE");

  // The result lines go when the focus leaves Start/Next.
  game.startLostFocus();
  EXPECT_FALSE(game.view().resultsVisible);
  // A cell clicked now asks to start first.
  game.clickCell(0);
  EXPECT_EQ(services.messages.back().title, "Cross Word Activity");
}

TEST_F(CrosswordGameTest, WordHelpAsksFirstAndHasALimitPerPuzzle) {
  startAndUse();
  services.answers = {Answer::No};
  game.wordHelp();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Word Help");
  EXPECT_EQ(services.messages[0].icon, core::MessageIcon::Stop);
  EXPECT_EQ(services.messages[0].buttons, core::MessageButtons::YesNo);
  EXPECT_EQ(services.messages[0].text, "Are you sure you really\rwant to see this word?\rYou have 3 Helps left!");
  EXPECT_EQ(game.helpsLeft(), 3);
  EXPECT_EQ(letters({0, 1, 2}), "___");

  services.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
  type("x");
  game.wordHelp();
  EXPECT_EQ(letters({0, 1, 2}), "CAT");
  EXPECT_EQ(game.entry(), "");
  EXPECT_EQ(game.helpsLeft(), 2);
  game.selectClue(Direction::Down, 0);
  game.wordHelp();
  game.selectClue(Direction::Down, 1);
  game.wordHelp();
  EXPECT_EQ(services.messages[3].text, "Are you sure you really\rwant to see this word?\rYou have 1 Help left!");
  EXPECT_EQ(letters({0, 13, 26, 2, 15, 28}), "CUPTOE");
  EXPECT_EQ(game.helpsLeft(), 0);
  EXPECT_TRUE(game.view().wordHelpItemEnabled);  // stays enabled after the last one

  game.selectClue(Direction::Across, 1);
  game.wordHelp();
  EXPECT_EQ(services.messages.back().text, "Sorry!  All of your Word Helps\rhave been used for this puzzle!");
  EXPECT_EQ(services.messages.back().buttons, core::MessageButtons::Ok);
  EXPECT_FALSE(game.view().wordHelpItemEnabled);
  EXPECT_FALSE(game.view().wordHelpButtonEnabled);
  EXPECT_EQ(focus(), FocusTarget::AcrossList);
  // A list that takes the focus does not bring it back with no help left.
  game.focusEntered(Control::AcrossList);
  EXPECT_FALSE(game.view().wordHelpButtonEnabled);
}

TEST_F(CrosswordGameTest, TheHelpsSettingWrapsAndZeroKeepsWordHelpOff) {
  game.openOptionPanel(OptionPanelSource::Menu);
  for (int i = 0; i < 3; ++i) game.setHelps(true);
  EXPECT_EQ(game.view().helpsSetting, 6);
  game.setHelps(true);
  EXPECT_EQ(game.view().helpsSetting, 0);
  game.setHelps(false);
  EXPECT_EQ(game.view().helpsSetting, 6);
  game.setHelps(true);
  game.closeOptionPanel();

  startAndUse();
  EXPECT_EQ(game.helpsLeft(), 0);
  EXPECT_FALSE(game.view().wordHelpButtonEnabled);
  game.focusEntered(Control::DownList);
  game.clickCell(2);
  EXPECT_FALSE(game.view().wordHelpButtonEnabled);
  // The setting is kept for the next puzzle.
  services.answers = {Answer::Yes};
  game.viewPuzzleWords();
  start(2);
  game.usePuzzle();
  EXPECT_EQ(game.helpsLeft(), 0);
}

TEST_F(CrosswordGameTest, ViewPuzzleWordsChecksFirstAndAsksBeforeShowingEverything) {
  startAndUse();
  write(Direction::Across, 0, "cot");
  services.answers = {Answer::No};
  const auto from = services.events.size();
  game.viewPuzzleWords();
  EXPECT_EQ(eventsSince(from), (std::vector<std::string>{"pointer:busy", "beep", "wait:2000", "pointer:normal",
                                                         "beep", "ask:View Puzzle Words"}));
  EXPECT_EQ(services.messages.back().text,
            "Are you giving up and\rdo you really want to see\rall of the puzzle words?");
  EXPECT_EQ(services.messages.back().icon, core::MessageIcon::Stop);
  EXPECT_EQ(game.phase(), Phase::Playing);  // No: play goes on, the results stay
  EXPECT_TRUE(game.view().resultsVisible);
  EXPECT_TRUE(game.viewingWords());
  // Still viewing words: a word written now is put on white.
  type("c");
  game.enterWord();
  EXPECT_EQ(letters({0, 1, 2}), "C__");
  for (int c : {0, 1, 2}) EXPECT_EQ(cell(c).background, crossword::kWhite);
  game.selectClue(Direction::Down, 1);
  EXPECT_FALSE(game.viewingWords());  // the next selection ends it

  services.answers = {Answer::Yes};
  game.viewPuzzleWords();
  EXPECT_EQ(game.phase(), Phase::Idle);
  EXPECT_EQ(letters({0, 1, 2, 13, 15, 26, 27, 28}), "CATUOPIE");
  for (int c : {0, 1, 2, 13, 15, 26, 27, 28}) {
    EXPECT_EQ(cell(c).background, crossword::kWhite) << c;
    EXPECT_EQ(cell(c).letterColor, kBlue) << c;
  }
  EXPECT_EQ(focus(), FocusTarget::StartButton);
  EXPECT_EQ(services.currentPointer, core::Pointer::Normal);
}

TEST_F(CrosswordGameTest, ViewPuzzleWordsOnACorrectGridOnlyCongratulates) {
  startAndUse();
  writeSolution();
  game.viewPuzzleWords();  // strict services: a question would fail the test
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(game.view().results[1].text, "Puzzle Is Correct");
  EXPECT_EQ(game.phase(), Phase::Idle);
}

TEST_F(CrosswordGameTest, ClicksOnACellThatStartsTwoWordsAlternateAcrossAndDown) {
  startAndUse();
  auto clickSelects = [this](int c) {
    game.clickCell(c);
    return game.selected();
  };
  const Selection cat{Direction::Across, 0}, cup{Direction::Down, 0}, toe{Direction::Down, 1}, pie{Direction::Across, 1};
  EXPECT_EQ(clickSelects(0), cat);
  EXPECT_EQ(focus(), FocusTarget::AcrossList);
  EXPECT_EQ(clickSelects(0), cup);
  EXPECT_EQ(focus(), FocusTarget::DownList);
  EXPECT_EQ(game.view().downSelected, 0);
  EXPECT_EQ(clickSelects(0), cat);
  // Another numbered cell starts again with Across (or its only word).
  EXPECT_EQ(clickSelects(2), toe);
  EXPECT_EQ(clickSelects(0), cat);
  // Selecting from a list does not disturb the alternation.
  game.selectClue(Direction::Across, 1);
  EXPECT_EQ(clickSelects(0), cup);
  EXPECT_EQ(clickSelects(26), pie);
  // Cells without a number, blocks and cells outside the grid do nothing.
  EXPECT_EQ(clickSelects(1), pie);
  EXPECT_EQ(clickSelects(14), pie);
  EXPECT_EQ(clickSelects(120), pie);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(CrosswordGameTest, BeforePlayACellClickOrListFocusAsksToStartFirst) {
  game.clickCell(0);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.events, (std::vector<std::string>{"pointer:busy", "pointer:normal", "beep",
                                                       "ask:Cross Word Activity"}));
  EXPECT_EQ(services.messages[0].text, "Please click appropriate\rButton to begin the Activity.");
  EXPECT_EQ(services.messages[0].icon, core::MessageIcon::Exclamation);
  EXPECT_EQ(focus(), FocusTarget::StartButton);

  start();
  game.focusEntered(Control::AcrossList);
  EXPECT_EQ(services.messages.size(), 2u);
  EXPECT_EQ(focus(), FocusTarget::UsePuzzle);

  game.openOptionPanel(OptionPanelSource::ChoicePanel);
  game.clickCell(0);
  EXPECT_EQ(services.messages.size(), 3u);
  EXPECT_EQ(focus(), FocusTarget::OptionOk);
  EXPECT_EQ(game.selected(), Selection{});
}

TEST_F(CrosswordGameTest, TheExitButtonTakingTheFocusDropsADownSelection) {
  startAndUse();
  game.focusEntered(Control::ExitButton);  // an Across selection stays
  EXPECT_EQ(game.selected(), (Selection{Direction::Across, 0}));
  EXPECT_EQ(game.view().information, "Exit Button");

  game.selectClue(Direction::Down, 1);
  game.focusEntered(Control::ExitButton);
  EXPECT_EQ(game.selected(), Selection{});
  EXPECT_EQ(game.view().downSelected, -1);
  for (int c : {2, 15, 28}) EXPECT_EQ(cell(c).background, crossword::kWhite);
  EXPECT_FALSE(game.view().wordHelpButtonEnabled);
  EXPECT_FALSE(game.view().entryVisible);
  type("abc");
  EXPECT_EQ(game.entry(), "");

  // The Down list taking the focus selects nothing; the Across list selects its first clue.
  game.focusEntered(Control::DownList);
  EXPECT_EQ(game.selected(), Selection{});
  EXPECT_TRUE(game.view().wordHelpButtonEnabled);
  game.focusEntered(Control::AcrossList);
  EXPECT_EQ(game.selected(), (Selection{Direction::Across, 0}));
  game.focusEntered(Control::AcrossList);  // only once
  game.selectClue(Direction::Across, 1);
  game.focusEntered(Control::AcrossList);
  EXPECT_EQ(game.selected(), (Selection{Direction::Across, 1}));
}

TEST_F(CrosswordGameTest, FocusOnAControlNamesItOnTheInformationPanel) {
  struct Case {
    Control control;
    const char* text;
  };
  for (const Case& c : {Case{Control::LevelOption, "Puzzle Level"}, Case{Control::SubjectOption, "Puzzle Subjects"},
                        Case{Control::CheckButton, "Check Button"}, Case{Control::ExitButton, "Exit Button"},
                        Case{Control::WordHelpButton, "Word Help Option"},
                        Case{Control::StartButton, "Information Panel"}}) {
    game.focusEntered(c.control);
    EXPECT_EQ(game.view().information, c.text);
  }
  startAndUse();
  game.focusEntered(Control::WordHelpButton);
  EXPECT_EQ(game.view().information, "Word Help");
  services.answers = {Answer::Yes};
  game.viewPuzzleWords();
  game.focusEntered(Control::StartButton);
  EXPECT_EQ(game.view().information, "Next Puzzle Button");
}

TEST_F(CrosswordGameTest, KeysMoveThroughTheListsAndIntoTheEntryBox) {
  startAndUse();
  game.listTab();
  EXPECT_EQ(game.selected(), (Selection{Direction::Down, 0}));
  EXPECT_EQ(focus(), FocusTarget::DownList);
  game.listArrow(Direction::Down, true);
  EXPECT_EQ(game.selected(), (Selection{Direction::Down, 1}));
  game.listArrow(Direction::Down, true);  // already the last
  EXPECT_EQ(game.selected(), (Selection{Direction::Down, 1}));
  game.listArrow(Direction::Down, false);
  EXPECT_EQ(game.selected(), (Selection{Direction::Down, 0}));

  // A letter typed in a list goes to the entry box.
  game.listKey('c');
  EXPECT_EQ(focus(), FocusTarget::EntryBox);
  EXPECT_EQ(game.entry(), "C");
  // Shift+Down in the entry box: the next clue, with the focus on its list.
  game.entryShiftArrow(true);
  EXPECT_EQ(game.selected(), (Selection{Direction::Down, 1}));
  EXPECT_EQ(game.entry(), "");
  EXPECT_EQ(focus(), FocusTarget::DownList);
  game.entryShiftArrow(true);  // there is no next one
  EXPECT_EQ(game.selected(), (Selection{Direction::Down, 1}));
  game.entryShiftArrow(false);
  EXPECT_EQ(game.selected(), (Selection{Direction::Down, 0}));
}

TEST_F(CrosswordGameTest, TheOptionPanelLocksWhatItShouldAndGivesItBack) {
  game.openOptionPanel(OptionPanelSource::Menu);
  const auto& view = game.view();
  EXPECT_TRUE(view.optionPanelVisible);
  EXPECT_TRUE(view.wordHelpOptionItemChecked);
  EXPECT_FALSE(view.startItemEnabled);
  EXPECT_FALSE(view.startEnabled);
  EXPECT_FALSE(view.levelMenuEnabled);
  EXPECT_FALSE(view.framesEnabled);
  EXPECT_EQ(view.tabStops, crossword::TabStops::OptionPanel);
  EXPECT_EQ(focus(), FocusTarget::OptionOk);
  game.startGame();  // no game starts behind the panel
  EXPECT_EQ(game.phase(), Phase::Idle);
  game.closeOptionPanel();
  EXPECT_FALSE(view.optionPanelVisible);
  EXPECT_FALSE(view.wordHelpOptionItemChecked);
  EXPECT_TRUE(view.startItemEnabled);
  EXPECT_TRUE(view.startEnabled);
  EXPECT_TRUE(view.levelMenuEnabled);
  EXPECT_TRUE(view.framesEnabled);
  EXPECT_EQ(focus(), FocusTarget::WordHelpButton);

  // From the Word Help button the level menu stays; the button again acts as OK.
  game.pressWordHelpButton();
  EXPECT_TRUE(view.optionPanelVisible);
  EXPECT_TRUE(view.levelMenuEnabled);
  game.pressWordHelpButton();
  EXPECT_FALSE(view.optionPanelVisible);

  // While choosing a puzzle: the frames stay locked and the focus returns to Use Puzzle.
  start();
  game.openOptionPanel(OptionPanelSource::ChoicePanel);
  EXPECT_FALSE(view.usePuzzleItemEnabled);
  game.usePuzzle();  // refused while the panel is open
  EXPECT_EQ(game.phase(), Phase::Choosing);
  game.closeOptionPanel();
  EXPECT_TRUE(view.usePuzzleItemEnabled);
  EXPECT_TRUE(view.nextPuzzleItemEnabled);
  EXPECT_FALSE(view.framesEnabled);
  EXPECT_FALSE(view.levelMenuEnabled);
  EXPECT_EQ(view.tabStops, crossword::TabStops::Choice);
  EXPECT_EQ(focus(), FocusTarget::UsePuzzle);
}

TEST_F(CrosswordGameTest, TheLevelChangesOnlyBetweenGamesAndEmptiesTheGrid) {
  startAndUse();
  write(Direction::Across, 0, "cat");
  game.setLevel(Level::Two);  // refused during a game
  EXPECT_EQ(game.view().level, Level::One);
  services.answers = {Answer::Yes};
  game.viewPuzzleWords();

  game.setLevel(Level::Two);
  EXPECT_EQ(game.view().level, Level::Two);
  EXPECT_TRUE(cell(143).shown);
  EXPECT_TRUE(game.view().acrossList.empty());
  EXPECT_EQ(cell(0), crossword::CellView{});

  crossword_testing::writeWholeLevel(dir, Level::Two, crossword_testing::fileText(
      {crossword_testing::patternOf(144, {{0, '1'}, {1, '0'}, {143, '0'}}) + ",,,", "END,,,", "1,AB,A and B,0"}));
  start();
  EXPECT_EQ(cell(0).number, 1);
  EXPECT_EQ(cell(2).background, crossword::kBlockGrey);
  services.answers = {Answer::Yes};
  game.usePuzzle();
  game.viewPuzzleWords();
  EXPECT_EQ(letters({0, 1}), "AB");

  game.setLevel(Level::One);
  EXPECT_FALSE(cell(104).shown);
  for (int c = 0; c < 144; ++c) {
    EXPECT_EQ(cell(c).number, 0);
    EXPECT_EQ(cell(c).letter, 0);
  }
}

TEST_F(CrosswordGameTest, NoPuzzleFileOfTheLevelGivesTheLoadingErrorAndNoGame) {
  for (int n = 1; n <= 20; ++n) std::filesystem::remove(dir.path() / crossword::puzzleFileName(Level::One, n));
  for (int n = 1; n <= 20; ++n) services.randomValues.push_back(randomPicking(n, 20));
  game.startGame();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Loading Error");
  EXPECT_EQ(game.phase(), Phase::Idle);
  EXPECT_FALSE(game.gameOpen());
  EXPECT_TRUE(game.view().startEnabled);
  EXPECT_FALSE(game.view().choicePanelVisible);
  EXPECT_EQ(focus(), FocusTarget::StartButton);
  EXPECT_EQ(services.currentPointer, core::Pointer::Normal);
}

TEST_F(CrosswordGameTest, ResetClearsTheGameAndThePuzzleCycles) {
  start(4);
  EXPECT_TRUE(game.picker().used(Level::One, 4));
  game.resetGame();
  EXPECT_EQ(game.phase(), Phase::Idle);
  EXPECT_FALSE(game.picker().used(Level::One, 4));
  EXPECT_TRUE(game.view().acrossList.empty());
  EXPECT_EQ(game.view().startCaption(), "&Start");
  EXPECT_TRUE(game.confirmExit());
}

}  // namespace

namespace {

// What each phase offers, with and without the Word Help option panel over it.
TEST(CrosswordCommandsTest, EachPhaseOffersItsCommands) {
  using crossword::Command;
  struct Case {
    const char* name;
    Phase phase;
    bool panel;
    bool fromButton;
    bool startedOnce;
    bool wordHelpOffered;
    crossword::Commands expected;
  };
  using C = Command;
  const Case cases[] = {
      {"idle, never started", Phase::Idle, false, false, false, false,
       {C::Start, C::StartItem, C::Frames, C::LevelMenu, C::WordHelpButton}},
      {"idle after a game", Phase::Idle, false, false, true, false,
       {C::Start, C::StartItem, C::NextItem, C::Frames, C::LevelMenu, C::WordHelpButton}},
      {"idle, panel from the menu", Phase::Idle, true, false, true, false, {C::WordHelpButton}},
      {"idle, panel from the button", Phase::Idle, true, true, true, false, {C::LevelMenu, C::WordHelpButton}},
      {"choosing", Phase::Choosing, false, false, true, true, {C::NextPuzzle, C::UsePuzzle}},
      {"choosing, panel over it", Phase::Choosing, true, false, true, true, {}},
      {"playing with Word Help", Phase::Playing, false, false, true, true,
       {C::Check, C::ViewWords, C::WordHelpInPlay, C::WordHelpButton, C::WordHelpItem}},
      {"playing, Word Help withdrawn", Phase::Playing, false, false, true, false,
       {C::Check, C::ViewWords, C::WordHelpInPlay}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(crossword::commandsFor(c.phase, c.panel, c.fromButton, c.startedOnce, c.wordHelpOffered), c.expected)
        << c.name;
  }
}

TEST_F(CrosswordGameTest, PrintPuzzleTitlesThePuzzleInUseByLevelAndNumber) {
  testing_support::FakePrintFlow printing(state.print);
  game.printPuzzle(printing);  // no puzzle yet: nothing to print
  EXPECT_EQ(printing.printOptionsOpened(), 0);
  start(5);
  game.printPuzzle(printing);
  EXPECT_EQ(printing.callers, std::vector<core::PrintCaller>{core::PrintCaller::Crossword});
  EXPECT_EQ(printing.printAtOpening.fitText, "Crossword Puzzle - Level 1, Puzzle 5");
}

}  // namespace
