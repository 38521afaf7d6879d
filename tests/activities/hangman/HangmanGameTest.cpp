// The Hangman rules played without a window: whole games won and lost with
// every message, colour, part, sound and pause in order; the guess rules; the
// misses per level; the drawing order; options and the panel colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "CommandSetPrinter.h"
#include "FakeServices.h"
#include "HangmanTimeline.h"
#include "TempDataDir.h"
#include "activities/hangman/HangmanGame.h"
#include "activities/hangman/HangmanSettings.h"
#include "core/SettingsStore.h"

using core::Answer;
using hangman::HangmanGame;
using hangman::LevelChoice;
using hangman::PartOrder;
using hangman_testing::HangmanTimeline;
using testing_support::FakeServices;
using testing_support::TempDataDir;
using Lines = std::vector<std::string>;

namespace {

using testing_support::randomPicking;

class HangmanGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    services.strict = true;
    state.correctSound = "10";
    state.incorrectSound = "10";
    game.open();
    timeline = std::make_unique<HangmanTimeline>(game, services);
  }

  // Starts a game on entry `index` of `level` (chosen, not computer-selected).
  void startWord(int level, int index) {
    game.setLevelChoice(static_cast<LevelChoice>(level));
    services.randomValues.push_back(randomPicking(index, game.wordTable().count(level)));
    game.start();
  }
  // The random values the next misses use to draw parts 1 to 9.
  void scriptParts(std::initializer_list<int> parts) {
    for (int part : parts) services.randomValues.push_back(randomPicking(part, 9));
  }
  void guessLetters(const std::string& letters) {
    for (char letter : letters) game.guess(letter - 'A');
  }
  // Letters that do not occur in the current word, in alphabetical order.
  std::string absentLetters() const {
    std::string absent;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
      if (game.word().find(letter) == std::string::npos) absent += letter;
    return absent;
  }
  void winCurrentWord() {
    std::string letters;
    for (char letter : game.word())
      if (letters.find(letter) == std::string::npos) letters += letter;
    services.randomValues.push_back(0.9);  // the thank-you text stays as it is
    guessLetters(letters);
  }
  int partsShown() const {
    const auto& parts = game.view().partVisible;
    return static_cast<int>(std::count(parts.begin(), parts.end(), true));
  }

  TempDataDir dir;
  FakeServices services;
  core::ProgramState state;
  HangmanGame game{services, state};
  std::unique_ptr<HangmanTimeline> timeline;
};

const Lines kDataStart = {"msg:Please Click a Letter|or Type a Letter. (blue)", "start:&Next off", "options:off",
                          "level:hidden", "boxes:____"};

Lines checking(char letter, const char* messageColor) {
  std::string l(1, letter);
  return {"letter:" + l + " (black)", "wait:90", "letter:hidden", "wait:90", "letter:" + l + " (black)",
          std::string("msg:CHECKING|FOR (") + messageColor + ")", "disabled:" + l, "wait:820"};
}

Lines concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST_F(HangmanGameTest, AWonGameShowsEveryStepAndTheManWalksOff) {
  startWord(1, 30);  // DATA
  ASSERT_EQ(game.word(), "DATA");
  scriptParts({4});  // the one miss still draws a part at random
  services.randomValues.push_back(0.0);  // first thank-you text
  guessLetters("DEAT");

  const Lines veryGood = {"msg:Very Good!!!|At Least One Letter|Was Found! (blue)", "letter:hidden"};
  Lines expected = concat({
      kDataStart,
      checking('D', "blue"),
      {"letter:D (blue)", "boxes:D___", "beep", "wait:1000"},
      veryGood,
      checking('E', "blue"),
      {"msg:SORRY!!!|No Matching Letters|Were Found! (red)", "letter:E (red)", "wait:1000", "part:1", "letter:hidden"},
      checking('A', "red"),
      // Both A's at once, with the short beep of a found letter.
      {"msg:CHECKING|FOR (blue)", "letter:A (blue)", "boxes:DA_A", "beep", "wait:1000"},
      veryGood,
      checking('T', "blue"),
      // The last letter: no short beep, only the correct-answer sound.
      veryGood,
      {"boxes:DATA", "msg:EXCELLENT!|You have Correctly Spelled the Word! (blue)", "beep", "wait:1000", "part:2",
       "part:3", "part:4", "part:5", "part:6", "part:7", "part:8", "part:9", "rope:off", "correct:1", "walk x70",
       "gallows:off", "platform:off", "bubble:Thank You!|You Saved|My Life!", "wait:600",
       "msg:Click Next To Continue (blue)", "start:&Next on", "options:on", "focus:start"},
  });
  EXPECT_EQ(timeline->lines(), expected);
  EXPECT_EQ(game.view().figureLeft, hangman::kFigureHomeLeft + 1330);
  EXPECT_EQ(game.view().wordsWrong, 0);
  EXPECT_EQ(services.reseeds, 1);
  EXPECT_TRUE(services.randomValues.empty());
}

TEST_F(HangmanGameTest, ALostGameHangsTheManRevealsTheWordInRedAndShowsTheHeadstone) {
  startWord(5, 1);  // ACCEPTABLE: the first three misses count twice
  ASSERT_EQ(game.word(), "ACCEPTABLE");
  scriptParts({1, 2, 3, 4, 5, 6, 7, 8, 9});
  guessLetters("ADFGHIJK");

  auto miss = [](char letter, const char* messageColor, std::initializer_list<int> parts) {
    Lines lines = checking(letter, messageColor);
    lines.push_back("msg:SORRY!!!|No Matching Letters|Were Found! (red)");
    lines.push_back(std::string("letter:") + letter + " (red)");
    for (int part : parts) {
      lines.push_back("wait:1000");
      lines.push_back("part:" + std::to_string(part));
    }
    lines.push_back("letter:hidden");
    return lines;
  };
  Lines expected = concat({
      {"level:Level 5 Word Level = 10 or more Letter Words", "msg:Please Click a Letter|or Type a Letter. (blue)",
       "start:&Next off", "options:off", "level:hidden", "boxes:__________"},
      checking('A', "blue"),
      {"letter:A (blue)", "boxes:A_____A___", "beep", "wait:1000",
       "msg:Very Good!!!|At Least One Letter|Was Found! (blue)", "letter:hidden"},
      miss('D', "blue", {1, 2}),
      miss('F', "red", {3, 4}),
      miss('G', "red", {5, 6}),
      miss('H', "red", {7}),
      miss('I', "red", {8}),
      miss('J', "red", {9}),
      checking('K', "red"),
      {"msg:REALLY SORRY!!!!!|The Time Has Come!!!!! (red)", "letter:hidden", "beep", "wrong:1", "trapdoor:on",
       "wait:90", "trapdoor:off", "wait:90", "trapdoor:on", "red:B", "red:C", "red:E", "red:L", "red:P", "red:T",
       "boxes:AcceptAble", "fall x19", "split:on", "fall x81", "trapdoor:off", "split:off", "wait:616",
       "msg:Click Next To Continue (blue)", "gallows:off", "platform:off", "rope:off", "headstone:on",
       "start:&Next on", "options:on", "focus:start"},
  });
  EXPECT_EQ(timeline->lines(), expected);
  EXPECT_EQ(game.misses(), 10);
  EXPECT_EQ(game.view().figureTop, hangman::kFigureHomeTop + 8000);
  EXPECT_EQ(game.view().wordsCorrect, 0);
}

TEST_F(HangmanGameTest, TheWalkAndTheFallArePaintedStepByStepOverOneToTwoSeconds) {
  // Every published figure position with the fake clock's time, and the
  // moments the two movements end (gallows gone, trap door gone).
  struct Step {
    long long at;
    int left;
    int top;
    bool split;
  };
  std::vector<Step> steps;
  long long walkEnd = 0;
  long long fallEnd = 0;
  hangman::HangmanView last = game.view();
  game.subscribe([&](const hangman::HangmanView& v) {
    long long now = services.clock.totalMilliseconds();
    if (v.figureLeft != last.figureLeft || v.figureTop != last.figureTop)
      steps.push_back({now, v.figureLeft, v.figureTop, v.trapDoorSplitVisible});
    if (last.gallowsVisible && !v.gallowsVisible && walkEnd == 0) walkEnd = now;
    if (last.trapDoorVisible && !v.trapDoorVisible && v.figureTop > hangman::kFigureHomeTop) fallEnd = now;
    last = v;
  });

  startWord(1, 1);  // ACID
  services.randomValues.push_back(0.0);
  guessLetters("ACID");
  ASSERT_EQ(steps.size(), static_cast<std::size_t>(hangman::kWalkSteps));
  for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_GT(steps[i].at, steps[i - 1].at) << "walk step " << i;
  EXPECT_EQ(steps.back().left - hangman::kFigureHomeLeft, 1330);
  EXPECT_GE(walkEnd - steps.front().at, 1000);
  EXPECT_LE(walkEnd - steps.front().at, 2000);

  startWord(1, 2);
  steps.clear();
  scriptParts({1, 2, 3, 4, 5, 6, 7, 8, 9});
  guessLetters(absentLetters().substr(0, 10));
  ASSERT_EQ(steps.size(), static_cast<std::size_t>(hangman::kFallSteps));
  EXPECT_EQ(steps.back().top - hangman::kFigureHomeTop, 8000);
  for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].split, i + 1 >= 20) << "fall step " << i + 1;
  // Each step the man can still be seen in stays on the screen for a moment.
  for (std::size_t i = 1; i < steps.size() && steps[i - 1].top < hangman::kPlatformTop; ++i)
    EXPECT_GT(steps[i].at, steps[i - 1].at) << "fall step " << i + 1;
  EXPECT_GE(fallEnd - steps.front().at, 1000);
  EXPECT_LE(fallEnd - steps.front().at, 2000);
}

// ---- misses per level ----

struct MissCase {
  LevelChoice choice;
  double levelValue;  // random value for the computer's level; unused for a chosen level
  std::vector<int> missesAfterEachWrongLetter;
};

class MissCountTest : public HangmanGameTest, public ::testing::WithParamInterface<MissCase> {};

TEST_P(MissCountTest, HigherLevelsCountTheFirstMissesTwice) {
  const auto& c = GetParam();
  game.setLevelChoice(c.choice);
  if (c.choice == LevelChoice::ComputerSelects) services.randomValues.push_back(c.levelValue);
  services.randomValues.push_back(0.0);  // the level's first entry
  game.start();
  scriptParts({1, 2, 3, 4, 5, 6, 7, 8, 9});
  std::string wrong = absentLetters();
  std::vector<int> misses;
  for (std::size_t i = 0; i < wrong.size() && game.view().wordsWrong == 0; ++i) {
    game.guess(wrong[i] - 'A');
    misses.push_back(game.misses());
    if (game.misses() < 10) {
      EXPECT_EQ(partsShown(), game.misses());
    }
  }
  EXPECT_EQ(misses, c.missesAfterEachWrongLetter);
  EXPECT_EQ(game.view().wordsWrong, 1);
  EXPECT_EQ(partsShown(), 9);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, MissCountTest,
    ::testing::Values(MissCase{LevelChoice::Level1, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                      MissCase{LevelChoice::Level2, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                      MissCase{LevelChoice::Level3, 0, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
                      MissCase{LevelChoice::Level4, 0, {2, 4, 5, 6, 7, 8, 9, 10}},
                      MissCase{LevelChoice::Level5, 0, {2, 4, 6, 7, 8, 9, 10}},
                      // The computer's choice counts by the level it drew.
                      MissCase{LevelChoice::ComputerSelects, 0.9, {2, 4, 6, 7, 8, 9, 10}},
                      MissCase{LevelChoice::ComputerSelects, 0.1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}));

// ---- drawing order ----

TEST_F(HangmanGameTest, RandomOrderShowsEachPartOnceRedrawingPartsAlreadyShown) {
  game.setPartOrder(PartOrder::InRandomOrder);
  startWord(1, 1);  // ACID
  // Draws that hit a part already shown are repeated until a new part comes up.
  scriptParts({5, 5, 9, 1, 9, 5, 3, 7, 7, 2, 8, 4, 4, 6});
  const std::vector<int> expectedOrder = {5, 9, 1, 3, 7, 2, 8, 4, 6};
  std::vector<int> order;
  for (char letter : absentLetters().substr(0, 9)) {
    auto before = game.view().partVisible;
    game.guess(letter - 'A');
    for (int p = 0; p < 9; ++p)
      if (game.view().partVisible[p] && !before[p]) order.push_back(p + 1);
  }
  EXPECT_EQ(order, expectedOrder);
  EXPECT_TRUE(services.randomValues.empty());
  // The tenth miss hangs the man and adds no part.
  game.guess(absentLetters()[9] - 'A');
  EXPECT_EQ(partsShown(), 9);
  EXPECT_EQ(game.view().wordsWrong, 1);
}

TEST_F(HangmanGameTest, InOrderDrawsHeadToToeWhateverTheRandomParts) {
  startWord(1, 1);
  scriptParts({9, 8, 7, 6, 5, 4, 3, 2, 1});
  for (int miss = 1; miss <= 9; ++miss) {
    game.guess(absentLetters()[miss - 1] - 'A');
    for (int p = 1; p <= 9; ++p) EXPECT_EQ(game.view().partVisible[p - 1], p <= miss) << "miss " << miss;
  }
  // The random draw is made in both orders.
  EXPECT_TRUE(services.randomValues.empty());
}

// ---- guess rules ----

TEST_F(HangmanGameTest, ALetterBeforeTheFirstStartAsksToStart) {
  game.guess(0);
  game.typeCharacter('b');
  ASSERT_EQ(services.messages.size(), 2u);
  EXPECT_EQ(services.messages[0].title, "Activity Start");
  EXPECT_EQ(services.messages[0].text, "Please click Start to begin activity.");
  EXPECT_EQ(services.messages[0].icon, core::MessageIcon::Information);
  EXPECT_EQ(services.messages[0].buttons, core::MessageButtons::Ok);
  EXPECT_EQ(game.view().message, hangman::kWelcomeText);
}

TEST_F(HangmanGameTest, OnlyLowerCaseLettersTypedAreGuesses) {
  startWord(1, 30);  // DATA
  timeline->reset();
  for (int code : {int{'A'}, int{'D'}, int{'1'}, int{' '}, int{'`'}, int{'{'}, 0, 200, -5}) game.typeCharacter(code);
  EXPECT_TRUE(timeline->lines().empty());
  game.typeCharacter('a');
  EXPECT_EQ(hangman_testing::boxesText(game.view()), "_A_A");
  EXPECT_EQ(game.lettersFound(), 2);
  EXPECT_FALSE(game.view().letterButtons[0].enabled);
  scriptParts({1});
  game.typeCharacter('z');
  EXPECT_EQ(game.misses(), 1);
}

TEST_F(HangmanGameTest, ALetterAlreadyTriedDoesNothingByClickOrKey) {
  startWord(1, 30);
  scriptParts({1});
  guessLetters("AE");
  timeline->reset();
  game.guess('A' - 'A');
  game.typeCharacter('e');
  game.guess(-1);
  game.guess(26);
  EXPECT_TRUE(timeline->lines().empty());
  EXPECT_EQ(game.misses(), 1);
  EXPECT_EQ(game.lettersFound(), 2);
}

TEST_F(HangmanGameTest, LettersAfterTheEndOfAGameAreIgnored) {
  startWord(1, 30);
  services.randomValues.push_back(0.0);
  guessLetters("DAT");
  timeline->reset();
  guessLetters("DXQ");
  game.typeCharacter('x');
  EXPECT_TRUE(timeline->lines().empty());
}

TEST_F(HangmanGameTest, NoShortBeepForAFoundLetterWhenTheCorrectSoundIsOff) {
  state.correctSound = "99";
  startWord(1, 30);
  services.randomValues.push_back(0.0);
  guessLetters("DAT");
  EXPECT_EQ(services.beeps, 0);
  EXPECT_EQ(game.view().wordsCorrect, 1);
}

TEST_F(HangmanGameTest, ALetterChosenWhileAGuessIsShownIsIgnored) {
  startWord(1, 30);  // DATA
  int waits = 0;
  services.onWait = [&] {
    if (++waits == 1) game.typeCharacter('t');  // while D is being checked
  };
  game.guess('D' - 'A');
  services.onWait = nullptr;
  EXPECT_GT(waits, 1);
  EXPECT_EQ(hangman_testing::boxesText(game.view()), "D___");
  EXPECT_TRUE(game.view().letterButtons['T' - 'A'].enabled);
  // Once the guess has ended, the same letter is taken.
  game.typeCharacter('t');
  EXPECT_EQ(hangman_testing::boxesText(game.view()), "D_T_");
}

TEST_F(HangmanGameTest, ALetterChosenDuringTheWinningGuessIsIgnored) {
  startWord(1, 30);
  services.randomValues.push_back(0.0);
  guessLetters("DA");
  services.onWait = [&] { game.guess('Z' - 'A'); };
  game.guess('T' - 'A');
  services.onWait = nullptr;
  EXPECT_TRUE(game.view().letterButtons['Z' - 'A'].enabled);
  EXPECT_EQ(game.misses(), 0);
  EXPECT_EQ(game.view().wordsCorrect, 1);
}

// ---- start, cycles, options ----

TEST_F(HangmanGameTest, NextResetsThePictureAfterALoss) {
  startWord(1, 30);
  scriptParts({1, 2, 3, 4, 5, 6, 7, 8, 9});
  guessLetters(absentLetters().substr(0, 10));
  ASSERT_TRUE(game.view().headstoneVisible);
  startWord(1, 1);
  const auto& v = game.view();
  EXPECT_FALSE(v.headstoneVisible);
  EXPECT_TRUE(v.gallowsVisible && v.platformVisible && v.ropeVisible);
  EXPECT_FALSE(v.trapDoorVisible || v.trapDoorSplitVisible || v.speechBubbleVisible);
  EXPECT_EQ(v.figureTop, hangman::kFigureHomeTop);
  EXPECT_EQ(v.figureLeft, hangman::kFigureHomeLeft);
  EXPECT_EQ(partsShown(), 0);
  EXPECT_EQ(hangman_testing::boxesText(v), "____");
  for (const auto& b : v.letterButtons) EXPECT_TRUE(b.enabled && b.captionColor == core::kBlack);
  EXPECT_EQ(v.wordsWrong, 1);  // the counters run on
  EXPECT_FALSE(v.startEnabled);
  EXPECT_FALSE(game.view().optionsEnabled);
}

TEST_F(HangmanGameTest, TheWordAfterAWholeCycleComesWithTheCycleMessage) {
  const int n = game.wordTable().count(1);
  for (int g = 1; g <= n; ++g) {
    startWord(1, g);
    winCurrentWord();
    ASSERT_EQ(game.view().wordsCorrect, g);
  }
  EXPECT_TRUE(services.messages.empty());
  timeline->reset();
  startWord(1, 174);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Word Usage");
  EXPECT_EQ(services.messages[0].icon, core::MessageIcon::Information);
  EXPECT_EQ(services.messages[0].text,
            "All Level 1 Words have been used!\rThe program will begin using Level 1 Words again.");
  // The message comes before the new word's boxes appear.
  auto lines = timeline->lines();
  auto message = std::find(lines.begin(), lines.end(), "ask:Word Usage");
  auto boxes = std::find(lines.begin(), lines.end(), "boxes:____");
  EXPECT_LT(message, boxes);
  EXPECT_EQ(game.word(), "WAKE");
}

TEST_F(HangmanGameTest, TheThankYouTextFollowsTheRandomValueAndFourOrFiveKeepTheLastOne) {
  const std::pair<double, const char*> wins[] = {
      {0.7, "Another Good Person Goes Free"}, {0.3, "Thank You!\rYou Are\rWonderful!"},
      {0.9, "Thank You!\rYou Are\rWonderful!"}, {0.5, "Thanks To You!\rA Good Man\rGoes Free!"},
      {0.0, "Thank You!\rYou Saved\rMy Life!"}};
  int index = 1;
  for (const auto& [value, text] : wins) {
    startWord(1, index++);
    std::string letters;
    for (char letter : game.word())
      if (letters.find(letter) == std::string::npos) letters += letter;
    services.randomValues.push_back(value);
    guessLetters(letters);
    EXPECT_TRUE(game.view().speechBubbleVisible);
    EXPECT_EQ(game.view().speechBubbleText, text) << value;
  }
}

TEST_F(HangmanGameTest, OptionsChangeOnlyBetweenGamesAndShowTheLevelPanel) {
  EXPECT_TRUE(game.view().levelPanelVisible);
  EXPECT_EQ(game.view().levelPanelText, "Level 1 Word Level = 4 Letter Words");
  game.hideLevelPanel();
  EXPECT_FALSE(game.view().levelPanelVisible);
  game.setLevelChoice(LevelChoice::ComputerSelects);
  EXPECT_TRUE(game.view().levelPanelVisible);
  EXPECT_EQ(game.view().levelPanelText, "Computer Randomly Selects from All Words");

  startWord(3, 1);
  game.setLevelChoice(LevelChoice::Level5);
  game.setPartOrder(PartOrder::InRandomOrder);
  game.start();  // Next is disabled during a game
  EXPECT_EQ(game.view().levelChoice, LevelChoice::Level3);
  EXPECT_EQ(game.view().partOrder, PartOrder::InOrder);
  EXPECT_FALSE(game.view().levelPanelVisible);
  EXPECT_EQ(game.word(), "ABSURD");
  EXPECT_EQ(services.reseeds, 1);
}

TEST_F(HangmanGameTest, UnderComputerSelectsTheCycleMessageNamesTheDrawnLevel) {
  game.setLevelChoice(LevelChoice::ComputerSelects);
  const int count = game.wordTable().count(5);
  auto startLevel5Word = [&](int index) {
    services.randomValues.push_back(0.9);  // level Int(5 x 0.9) + 1 = 5
    services.randomValues.push_back(randomPicking(index, count));
    game.start();
  };
  for (int i = 1; i <= count; ++i) {
    startLevel5Word(i);
    std::string letters;
    for (char c : game.word())
      if (letters.find(c) == std::string::npos) letters += c;
    services.randomValues.push_back(0.9);  // the thank-you text
    guessLetters(letters);
    ASSERT_EQ(game.view().wordsCorrect, i);
  }
  services.messages.clear();
  startLevel5Word(1);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, hangman::HangmanWordTable::cycleMessage(5));
  EXPECT_NE(services.messages[0].text.find("Level 5"), std::string::npos) << services.messages[0].text;
}

// ---- panel colour ----

struct ColorRecordCase {
  const char* record;  // nullptr: no settings file at all
  core::Color expected;
};

class PanelColorLoadTest : public ::testing::TestWithParam<ColorRecordCase> {};

TEST_P(PanelColorLoadTest, AppliesTheStoredColourOrLightGrey) {
  TempDataDir dir;
  if (GetParam().record) core::writeSettingText(hangman::kPanelColorSetting, GetParam().record);
  FakeServices services;
  services.buttonFace = 0x112233;
  core::ProgramState state;
  HangmanGame game(services, state);
  game.open();
  EXPECT_EQ(game.view().panelColor, GetParam().expected);
  EXPECT_EQ(services.currentPointer, core::Pointer::Normal);
}

INSTANTIATE_TEST_SUITE_P(Records, PanelColorLoadTest,
                         ::testing::Values(ColorRecordCase{nullptr, core::kLightGrey},
                                           ColorRecordCase{"", core::kLightGrey},
                                           ColorRecordCase{"Default", 0x112233},
                                           ColorRecordCase{"Default   ", 0x112233},
                                           ColorRecordCase{"255", 255},
                                           ColorRecordCase{"25x5", core::kLightGrey},
                                           ColorRecordCase{"99999999", core::kLightGrey},
                                           ColorRecordCase{"\x01\xff junk", core::kLightGrey}));

TEST_F(HangmanGameTest, BlackIsRefusedBecauseTheGallowsAreBlack) {
  services.buttonFace = core::kBlack;
  services.answers = {Answer::No};  // the system default, here black
  game.choosePanelColor();
  services.answers = {Answer::Yes};
  services.colorAnswers = {core::kBlack};
  game.choosePanelColor();
  EXPECT_EQ(game.view().panelColor, core::kLightGrey);
  EXPECT_EQ(services.messageTexts(), (Lines{"Select New Color or Use System Default Color?\r\r"
                                            "Yes = Color Selection Panel will appear.\r"
                                            "No = Current System Default Color will be selected.",
                                            "Selected Color would cause a conflict with Text and Background Colors!",
                                            "Select New Color or Use System Default Color?\r\r"
                                            "Yes = Color Selection Panel will appear.\r"
                                            "No = Current System Default Color will be selected.",
                                            "Selected Color would cause a conflict with Text and Background Colors!"}));
  // Nothing changed, so leaving asks nothing.
  services.messages.clear();
  game.confirmExit();
  EXPECT_TRUE(services.messages.empty());
}

struct SaveCase {
  std::vector<Answer> answers;               // colour question, then the save question
  std::optional<core::Color> dialogColor;    // what the colour dialog returns
  const char* recordAfterExit;
};

class PanelColorSaveTest : public HangmanGameTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(PanelColorSaveTest, ExitAsksAndWritesTheRecord) {
  core::writeSettingText(hangman::kPanelColorSetting, "1234");
  services.buttonFace = 0x445566;
  const auto& c = GetParam();
  services.answers.assign(c.answers.begin(), c.answers.end());
  services.colorAnswers = {c.dialogColor};
  game.choosePanelColor();
  game.confirmExit();
  EXPECT_EQ(core::readSettingText(hangman::kPanelColorSetting), c.recordAfterExit);
  bool asked = std::any_of(services.messages.begin(), services.messages.end(), [](const auto& m) {
    return m.title == "Color Changes" && m.text == "Save changes made to Panel Color?" &&
           m.icon == core::MessageIcon::Question && m.buttons == core::MessageButtons::YesNo;
  });
  EXPECT_EQ(asked, c.answers.size() == 2);
}

INSTANTIATE_TEST_SUITE_P(Choices, PanelColorSaveTest,
                         ::testing::Values(SaveCase{{Answer::No, Answer::Yes}, std::nullopt, "Default"},
                                           SaveCase{{Answer::Yes, Answer::Yes}, 255u, "255"},
                                           SaveCase{{Answer::Yes, Answer::No}, 255u, "1234"},
                                           SaveCase{{Answer::Cancel}, std::nullopt, "1234"},
                                           SaveCase{{Answer::Yes}, std::nullopt, "1234"}));

TEST_F(HangmanGameTest, AChosenColourGoesToThePanelsAtOnce) {
  services.answers = {Answer::Yes};
  services.colorAnswers = {core::Color{0x00FF00}};
  game.choosePanelColor();
  EXPECT_EQ(game.view().panelColor, 0x00FF00u);
  EXPECT_EQ(services.colorDialogStarts, (std::vector<core::Color>{core::kLightGrey}));
}

}  // namespace

namespace {

TEST(HangmanPanelColorSaveTest, ASaveThatFailsIsReportedLikeEveryOtherSettingsSave) {
  TempDataDir dir;
  // A folder where the settings file should be: nothing can be written there.
  std::filesystem::create_directory(dir.path() / "GColor2.Fil");
  FakeServices services;
  services.strict = true;
  core::ProgramState state;
  HangmanGame game(services, state);
  game.open();
  services.answers = {core::Answer::Yes, core::Answer::Yes};  // a new colour; then save it
  services.colorAnswers = {core::Color{255}};
  game.choosePanelColor();
  EXPECT_TRUE(game.confirmExit());
  ASSERT_FALSE(services.messages.empty());
  EXPECT_EQ(services.messages.back().title, "Color Changes");
  EXPECT_NE(services.messages.back().text.find("could not be written"), std::string::npos)
      << services.messages.back().text;
}

}  // namespace

namespace {

TEST(HangmanCommandsTest, EachPhaseOffersItsCommands) {
  using hangman::Command;
  using hangman::Phase;
  struct Case {
    Phase phase;
    const char* caption;
    hangman::Commands expected;
  };
  const Case cases[] = {
      {Phase::Ready, "&Start", {Command::Start, Command::StartItemShown, Command::Options}},
      {Phase::Playing, "&Next", {Command::NextItemShown}},
      {Phase::Ended, "&Next", {Command::Start, Command::NextItemShown, Command::NextItem, Command::Options}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hangman::commandsFor(c.phase), c.expected) << static_cast<int>(c.phase);
    EXPECT_STREQ(hangman::startCaptionFor(c.phase), c.caption) << static_cast<int>(c.phase);
  }
}

}  // namespace
