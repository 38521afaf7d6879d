// Whole games of the Word Scrambler, played without a window: fake
// services answer the questions, script the random values and make pauses
// instant; the test checks what the view shows after every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "FakeServices.h"
#include "ScramblerWordFiles.h"
#include "TempDataDir.h"
#include "ScramblerTimeline.h"
#include "SeededRandom.h"
#include "activities/scrambler/ScramblerGame.h"
#include "core/OpenDataFile.h"

using namespace scrambler;
using scrambler_test::wordFileText;
using testing_support::FakeServices;
using testing_support::TempDataDir;

namespace {

// Six levels of word and clue pairs: level 1 has three words so its gauge moves in thirds, level 6
// has two, the rest one each.
const std::vector<scrambler_test::Level> kLevels = {
    {{"CAT", "Purrs"}, {"DOG", "Barks"}, {"EMU", "A big bird that cannot fly"}},
    {{"LION", "King of beasts"}},
    {{"BEAR", "Likes honey"}},
    {{"WOLF", "Howls"}},
    {{"HORSE", "Neighs"}},
    {{"TIGER", "Striped"}, {"ZEBRA", "Also striped"}},
};

using testing_support::randomPicking;

class ScramblerGameTest : public ::testing::Test {
 protected:
  // The word file is written into the temporary data directory before open reads it; both sounds
  // are set on the state and marked playable so right and wrong checks log play:chime.wav and
  // play:buzzer.wav.
  ScramblerGameTest() {
    dir.writeBytes(kWordFileName, wordFileText(kLevels));
    services.strict = true;
    state.correctSound = "chime.wav";
    state.incorrectSound = "buzzer.wav";
    services.playableFiles = {{"chime.wav", true}, {"buzzer.wav", true}};
    // Each publish is logged with the information line, so a test can see
    // what was on screen when a sound or message came.
    game.subscribe([this](const ScramblerView& v) { services.events.push_back("show:" + v.infoText); });
    // open draws one random value for the background picture; it is queued first so each test's
    // own script starts with an empty queue.
    services.randomValues.push_back(randomPicking(2, 2));  // the background picture
    game.open();
  }

  const ScramblerView& view() const { return game.view(); }

  // Scripts the next word exactly: entry `entry` of a level of `count`
  // words, shuffled by taking its characters at `order`.
  void scriptWord(int entry, int count, const std::vector<int>& order) {
    // One value picks the entry out of count, then one value per position in order, each picking
    // from order.size() choices, so order must list each of the word's positions and match its
    // length.
    services.randomValues.push_back(randomPicking(entry, count));
    for (int p : order) services.randomValues.push_back(randomPicking(p, static_cast<int>(order.size())));
  }

  // A fair, repeatable stream for games whose words do not matter.
  void startAnyWord() {
    // 200 values from the seeded generator cover the draw and the shuffle's repeats; values a
    // start leaves unused stay queued ahead of the next call's.
    for (int i = 0; i < 200; ++i) services.randomValues.push_back(anyWords_());
    game.start();
  }

  void type(const std::string& text) {
    // Goes through unsigned char so bytes above 127 reach key as positive codes.
    for (char c : text) game.key(static_cast<unsigned char>(c));
  }
  void answerRight() {
    // Types the word in play; lower-case input is enough, since typed letters show as capitals.
    type(game.word());
    game.check();
  }
  void answerWrongTwice() {
    // Two checks with nothing typed: an empty attempt is judged wrong, so both attempts fail.
    game.check();
    game.check();
  }

  // The event just before the first occurrence of `event`.
  std::string eventBefore(const std::string& event) const {
    auto it = std::find(services.events.begin(), services.events.end(), event);
    // "(none)" covers both an event that never came and one that came first, with nothing before
    // it.
    if (it == services.events.end() || it == services.events.begin()) return "(none)";
    return *(it - 1);
  }
  long countEvents(const std::string& event) const {
    return std::count(services.events.begin(), services.events.end(), event);
  }

  TempDataDir dir;
  FakeServices services;
  core::ProgramState state;
  // game is declared after services and state, so both are constructed before it is given them;
  // the seed 7 makes startAnyWord's words repeatable.
  ScramblerGame game{services, state};
  testing_support::SeededRandom<> anyWords_{7};
};

TEST_F(ScramblerGameTest, OpenShowsTheStartingScreen) {
  // describe turns every view field into name:value text, so the whole starting screen is pinned
  // at once: score boxes 3 and 4 hidden with one player, Check off until a word is in play.
  EXPECT_EQ(scrambler_testing::describe(view()), (std::vector<std::string>{
      "loadFailed:off", "panelColor:#8421376", "scrambledText:Scrambled Word", "firstText:First Attempt",
      "secondText:Second Attempt", "firstLook:plain", "secondLook:plain", "activeRow:none",
      "infoText:Information Panel", "infoTone:normal", "helpText:", "statusText:", "scoreBox1:Score",
      "scoreBox2:Accuracy", "scoreBox3:hidden", "scoreBox4:hidden", "accuracyShown:on", "accuracyPercent:0",
      "gaugeLabel:Level 1|Words Used", "gaugePercent:0", "gaugeText:0%", "countdownShown:off", "countdownText:",
      "countdownBarPercent:0", "countdownRunning:off", "countdownRestarts:0", "pointerRow:first",
      "pointerDropTwips:0", "smileShown:off", "panelsOn:on", "players:1", "level:1", "turnRule:until wrong",
      "timer:off", "helpOn:off", "optionsEnabled:on", "turnRuleEnabled:off", "startEnabled:on",
      "checkEnabled:off", "wordInPlay:off", "startCaption:&Start", "nextMenuShown:off", "focus:start #0"}));
  // Level 1's table holds the three words read from the word file.
  EXPECT_EQ(game.table(1).count(), 3);
  EXPECT_TRUE(services.messages.empty());
  // open reads the word file and leaves no data file open behind it.
  EXPECT_FALSE(core::anyDataFileOpen());
}

TEST_F(ScramblerGameTest, AWordWrongThenRightReadsAsOneTimeline) {
  game.setHelp(true);
  scrambler_testing::ScramblerTimeline timeline(game, services);
  // Entry 2 of 3 is DOG; positions 3, 1, 2 give G, D, O.
  scriptWord(2, 3, {3, 1, 2});  // DOG shown as GDO
  game.start();
  // With help on, starting leaves the help line empty until the first attempt fails; one of three
  // level-1 words is now used, hence 33%.
  EXPECT_EQ(timeline.lines(), (std::vector<std::string>{
      "scrambledText:GDO", "firstText:", "firstLook:active", "activeRow:first",
      "infoText:Please Type First Attempt", "helpText:", "gaugePercent:33", "gaugeText:33%", "optionsEnabled:off",
      "startEnabled:off", "checkEnabled:on", "wordInPlay:on", "startCaption:&Next", "nextMenuShown:on",
      "focus:first box #2"}));
  timeline.reset();
  type("odg");
  game.check();
  std::vector<std::string> lines = timeline.lines();
  // The wrong sound comes with the wrong look on screen; the help line and
  // the pointer's slide follow it.
  auto sound = std::find(lines.begin(), lines.end(), "play:buzzer.wav");
  // The lines are split at the wrong sound so order can be checked: the wrong look before it, the
  // clue and the pointer's move after it.
  ASSERT_NE(sound, lines.end());
  EXPECT_EQ(std::count(lines.begin(), sound, "firstLook:wrong"), 1);
  EXPECT_EQ(std::count(sound, lines.end(), "helpText:Barks"), 1);
  EXPECT_EQ(std::count(sound, lines.end(), "pointerRow:second"), 1);
  EXPECT_EQ(lines.back(), "focus:second box #3");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "unlisted change"), 0);
  timeline.reset();
  type("dog");
  game.check();
  lines = timeline.lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "secondLook:right"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "play:chime.wav"), 1);
  // Right at the second attempt scores 3, against 5 at the first.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "scoreBox1:Score 3"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "unlisted change"), 0);
}

TEST_F(ScramblerGameTest, OnePlayerRightFirstWrongBothRightSecondScoresEightOfFifteen) {
  // Word 1: CAT shown as ACT, right at the first attempt.
  scriptWord(1, 3, {2, 1, 3});
  game.start();
  // One value for the entry and three for the shuffle; nothing is left over.
  EXPECT_TRUE(services.randomValues.empty());
  EXPECT_EQ(services.reseeds, 1);
  EXPECT_EQ(view().scrambledText, "ACT");
  EXPECT_EQ(view().infoText, "Please Type First Attempt");
  EXPECT_EQ(view().firstText, "");
  EXPECT_EQ(view().secondText, "Second Attempt");
  EXPECT_EQ(view().firstLook, BoxLook::Active);
  EXPECT_EQ(view().secondLook, BoxLook::Plain);
  EXPECT_EQ(view().activeRow, AttemptRow::First);
  EXPECT_EQ(view().pointerRow, AttemptRow::First);
  EXPECT_EQ(view().focus.target, FocusTarget::FirstBox);
  EXPECT_EQ(view().startCaption, "&Next");
  EXPECT_FALSE(view().startEnabled);
  EXPECT_TRUE(view().checkEnabled);
  EXPECT_FALSE(view().optionsEnabled);
  EXPECT_EQ(view().gaugeText, "33%");
  // Each started word adds 5 possible points at start, before any check.
  EXPECT_EQ(game.possiblePoints(), 5);

  type("cat");
  EXPECT_EQ(view().firstText, "CAT");
  game.check();
  EXPECT_EQ(view().firstLook, BoxLook::Right);
  EXPECT_EQ(view().infoText, "Very Good - That is CORRECT!");
  EXPECT_EQ(view().infoTone, InfoTone::Right);
  EXPECT_TRUE(view().smileShown);
  EXPECT_EQ(view().pointerRow, AttemptRow::None);
  EXPECT_TRUE(view().scoreBoxes[0].scoreShown);
  // Right at the first attempt scores 5, so accuracy is 5 of 5.
  EXPECT_EQ(view().scoreBoxes[0].scoreText, "5");
  EXPECT_EQ(view().accuracyPercent, 100);
  EXPECT_TRUE(view().startEnabled);
  EXPECT_FALSE(view().checkEnabled);
  EXPECT_TRUE(view().optionsEnabled);
  EXPECT_EQ(view().focus.target, FocusTarget::StartButton);
  EXPECT_EQ(eventBefore("play:chime.wav"), "show:Very Good - That is CORRECT!");
  EXPECT_EQ(game.attempt(), Attempt::Done);

  // Word 2: DOG shown as GOD, both attempts wrong.
  scriptWord(2, 3, {3, 2, 1});
  // Entry 2 is DOG; positions 3, 2, 1 reverse it to GOD.
  game.start();
  EXPECT_FALSE(view().smileShown);
  EXPECT_EQ(view().scrambledText, "GOD");
  type("x");
  game.check();
  EXPECT_EQ(view().firstLook, BoxLook::Wrong);
  EXPECT_EQ(view().infoText, "Incorrect - Please Type Second Attempt");
  EXPECT_EQ(view().infoTone, InfoTone::Wrong);
  EXPECT_EQ(view().activeRow, AttemptRow::Second);
  EXPECT_EQ(view().secondLook, BoxLook::Active);
  EXPECT_EQ(view().secondText, "");
  EXPECT_EQ(view().helpText, "") << "help is off";
  EXPECT_EQ(view().pointerRow, AttemptRow::Second);
  // The pointer slides 703 twips from the first row to the second, in the visible steps counted
  // below.
  EXPECT_EQ(view().pointerDropTwips, 703);
  EXPECT_EQ(view().focus.target, FocusTarget::SecondBox);
  EXPECT_EQ(eventBefore("play:buzzer.wav"), "show:Incorrect - Please Type Second Attempt");
  EXPECT_EQ(countEvents("wait:40"), 37) << "the pointer slides in 37 visible steps";
  // Nothing is scored or lost at the first wrong attempt, so 5 of 5 holds.
  EXPECT_EQ(view().accuracyPercent, 100) << "a wrong first attempt leaves the accuracy";
  type("y");
  EXPECT_EQ(view().secondText, "Y");
  EXPECT_EQ(view().infoText, "") << "typing in the second attempt clears the information line";
  game.check();
  EXPECT_EQ(view().secondLook, BoxLook::Wrong);
  EXPECT_EQ(view().activeRow, AttemptRow::None);
  EXPECT_EQ(view().infoText, "SORRY - Both Attempts Incorrect");
  EXPECT_EQ(view().infoTone, InfoTone::Wrong);
  EXPECT_EQ(view().helpText, "Correct word is: DOG");
  EXPECT_EQ(view().pointerRow, AttemptRow::None);
  // Both attempts wrong: 5 of 10 possible points, 50%.
  EXPECT_EQ(view().accuracyPercent, 50);
  EXPECT_EQ(view().scoreBoxes[0].scoreText, "5");
  EXPECT_EQ(countEvents("play:buzzer.wav"), 2);

  // Word 3: EMU, right at the second attempt.
  scriptWord(3, 3, {2, 3, 1});
  game.start();
  // EMU at positions 2, 3, 1 gives M, U, E.
  EXPECT_EQ(view().scrambledText, "MUE");
  EXPECT_EQ(view().gaugeText, "100%");
  // Nothing typed, so the first attempt fails at once and the second opens.
  game.check();
  type("emu");
  game.check();
  EXPECT_EQ(view().secondLook, BoxLook::Right);
  EXPECT_EQ(view().firstText, "");
  EXPECT_EQ(view().secondText, "EMU");
  // 5 plus 0 plus 3 is 8 of three words' 15 points: 53.3 rounds to 53.
  EXPECT_EQ(game.score(1), 8);
  EXPECT_EQ(game.possiblePoints(), 15);
  EXPECT_EQ(view().scoreBoxes[0].scoreText, "8");
  EXPECT_EQ(view().accuracyPercent, 53);
  EXPECT_EQ(countEvents("play:chime.wav"), 2);
}

TEST_F(ScramblerGameTest, AccuracyRoundsToTheNearestPercent) {
  // Two words right at once give 10 of 10; the third, wrong then right, adds 3 of 5, so 13 of 15.
  for (int i = 0; i < 2; ++i) {
    startAnyWord();
    answerRight();
  }
  startAnyWord();
  game.check();
  answerRight();
  EXPECT_EQ(game.score(1), 13);
  EXPECT_EQ(view().accuracyPercent, 87) << "13 of 15 is 86.7%";
}

TEST_F(ScramblerGameTest, TypingIsCappedAtTheWordLengthAndSpaceIsRefusedSilently) {
  scriptWord(1, 3, {2, 1, 3});  // CAT
  game.start();
  // Key 8 is Backspace.
  game.key(8);
  EXPECT_EQ(view().firstText, "") << "Backspace on an empty attempt does nothing";
  // "C A" fills CAT's three places, so the next letter is refused with one beep.
  type("c a");  // a space typed in time counts as a character
  EXPECT_EQ(view().firstText, "C A");
  game.key('t');
  EXPECT_EQ(view().firstText, "C A");
  EXPECT_EQ(services.beeps, 1);
  game.key(' ');
  EXPECT_EQ(services.beeps, 1) << "the space bar is refused without a beep";
  game.key(8);
  game.key(8);
  // Two Backspaces have left "C"; the control character adds nothing, so "at" completes CAT.
  game.key(1);  // Ctrl+A: no invisible letters
  type("at");
  EXPECT_EQ(view().firstText, "CAT");
  EXPECT_EQ(services.beeps, 1);
  game.check();
  EXPECT_EQ(view().firstLook, BoxLook::Right);

  // The word was judged right, so keys are ignored until the next start.
  game.key('x');
  EXPECT_EQ(view().firstText, "CAT") << "no typing once the word is done";
}

TEST_F(ScramblerGameTest, EmptyAttemptIsWrong) {
  startAnyWord();
  // Check with nothing typed.
  game.check();
  EXPECT_EQ(game.attempt(), Attempt::Second);
  EXPECT_EQ(view().firstLook, BoxLook::Wrong);
}

TEST_F(ScramblerGameTest, HelpLineFollowsTheOptionAndTheAttempt) {
  // Before any word the help line only tells whether help is selected.
  game.setHelp(true);
  EXPECT_EQ(view().helpText, "Help Information will be Displayed Here.");
  game.setHelp(false);
  EXPECT_EQ(view().helpText, "Help Not Selected");

  scriptWord(1, 3, {2, 1, 3});  // CAT
  game.start();
  EXPECT_EQ(view().helpText, "");
  game.check();
  EXPECT_EQ(view().helpText, "") << "help off: a wrong first attempt leaves the panel empty";
  // Turning help on during the second attempt shows the clue of the word in play at once and
  // leaves focus where typing goes.
  game.setHelp(true);
  EXPECT_EQ(view().helpText, "Purrs") << "turned on during the second attempt: at once";
  EXPECT_EQ(view().focus.target, FocusTarget::SecondBox) << "typing continues in the attempt box";

  scriptWord(2, 3, {3, 2, 1});  // DOG
  // This check fails CAT's empty second attempt and ends the word, so the start that follows may
  // draw DOG.
  game.check();
  game.start();
  game.check();
  EXPECT_EQ(view().helpText, "Barks") << "help on: shown after a wrong first attempt";
}

TEST_F(ScramblerGameTest, ViewPanelsOffHidesTheSmileAndSkipsTheSlideWait) {
  startAnyWord();
  // Panels can be switched off with a word in play; focus stays in the first box.
  game.setPanels(false);
  EXPECT_FALSE(view().panelsOn);
  EXPECT_EQ(view().focus.target, FocusTarget::FirstBox);
  game.check();
  // With panels off the slide has no 40 ms waits, yet the pointer still ends on the second row.
  EXPECT_EQ(countEvents("wait:40"), 0);
  EXPECT_EQ(view().pointerRow, AttemptRow::Second);
  answerRight();
  EXPECT_FALSE(view().smileShown);

  game.setPanels(true);
  startAnyWord();
  answerRight();
  EXPECT_TRUE(view().smileShown);
  // Switching panels off after a right answer hides the smile already shown and leaves focus on
  // Start.
  game.setPanels(false);
  EXPECT_FALSE(view().smileShown);
  EXPECT_EQ(view().focus.target, FocusTarget::StartButton);
}

struct TurnCase {
  const char* name;
  int players;
  TurnRule rule;
  // One character per word, played in order by the loop.
  std::string outcomes;  // R: right at once, W: both attempts wrong
  std::vector<std::string> statusAfter;
  // The player whose turn it is when each word starts.
  std::vector<int> playerOfWord;  // who plays each word
};

// Each case gets its own fixture: a fresh, opened game.
class ScramblerTurnTest : public ScramblerGameTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(ScramblerTurnTest, TurnsFollowTheRule) {
  const TurnCase& c = GetParam();
  // Both options are set before any word, since options are refused while a word is in play.
  game.setPlayers(c.players);
  game.setTurnRule(c.rule);
  EXPECT_EQ(view().statusText, "Player 1 Starts");
  std::vector<std::string> statuses;
  std::vector<int> playersOfWords;
  for (char outcome : c.outcomes) {
    startAnyWord();
    int player = game.currentPlayer();
    playersOfWords.push_back(player);
    EXPECT_EQ(view().statusText, "Player " + std::to_string(player));
    EXPECT_EQ(view().infoText, "Player " + std::to_string(player) + " Please Type First Attempt");
    EXPECT_FALSE(view().turnRuleEnabled);
    outcome == 'R' ? answerRight() : answerWrongTwice();
    statuses.push_back(view().statusText);
    EXPECT_TRUE(view().turnRuleEnabled);
    // Only the score box of the player who plays next is active.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(view().scoreBoxes[i].active, i + 1 == game.currentPlayer());
  }
  EXPECT_EQ(statuses, c.statusAfter);
  EXPECT_EQ(playersOfWords, c.playerOfWord);
}

// UntilWrong keeps the player after R, shown with "Again", and passes on after W; NextPlayer
// passes after every word and wraps from the last player to player 1. ThreeUntilWrong: W passes 1
// to 2, R keeps 2, W passes to 3, W wraps to 1.
INSTANTIATE_TEST_SUITE_P(
    Rules, ScramblerTurnTest,
    ::testing::Values(
        TurnCase{"TwoUntilWrong", 2, TurnRule::UntilWrong, "RRWR",
                 {"Player 1 Again", "Player 1 Again", "Player 2", "Player 2 Again"}, {1, 1, 1, 2}},
        TurnCase{"TwoNextPlayer", 2, TurnRule::NextPlayer, "RWR", {"Player 2", "Player 1", "Player 2"}, {1, 2, 1}},
        TurnCase{"ThreeNextPlayer", 3, TurnRule::NextPlayer, "RRRR", {"Player 2", "Player 3", "Player 1", "Player 2"},
                 {1, 2, 3, 1}},
        TurnCase{"ThreeUntilWrong", 3, TurnRule::UntilWrong, "WRWW",
                 {"Player 2", "Player 2 Again", "Player 3", "Player 1"}, {1, 2, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScramblerGameTest, EachPlayerScoresInTheirOwnBox) {
  game.setPlayers(2);
  game.setTurnRule(TurnRule::NextPlayer);
  // Player 1 plays first and answers right at once: 5.
  startAnyWord();
  answerRight();  // player 1: 5
  startAnyWord();
  // Player 2 fails the first attempt, then answers right: 3.
  game.check();
  answerRight();  // player 2: 3
  EXPECT_EQ(game.score(1), 5);
  EXPECT_EQ(game.score(2), 3);
  EXPECT_EQ(view().scoreBoxes[0].scoreText, "5");
  EXPECT_EQ(view().scoreBoxes[1].scoreText, "3");
  // Accuracy is hidden and reads 0 with two players.
  EXPECT_FALSE(view().accuracyShown);
  EXPECT_EQ(view().accuracyPercent, 0) << "no accuracy with more than one player";
}

TEST_F(ScramblerGameTest, ChangingPlayersClearsScoresButChangingLevelDoesNot) {
  startAnyWord();
  answerRight();
  // Between words the level may change without touching scores, accuracy or the Next caption.
  game.setLevel(2);
  EXPECT_EQ(game.score(1), 5);
  EXPECT_EQ(view().accuracyPercent, 100);
  EXPECT_EQ(view().startCaption, "&Next");

  // A change of players clears scores and possible points and puts back the starting texts, the
  // Start caption and player 1's turn.
  game.setPlayers(3);
  EXPECT_EQ(game.score(1), 0);
  EXPECT_EQ(game.possiblePoints(), 0);
  EXPECT_EQ(view().accuracyPercent, 0);
  EXPECT_EQ(view().startCaption, "&Start");
  EXPECT_EQ(view().statusText, "Player 1 Starts");
  EXPECT_EQ(view().infoText, "");
  EXPECT_EQ(view().scrambledText, "Scrambled Word");
  EXPECT_EQ(view().firstText, "First Attempt");
  EXPECT_TRUE(view().turnRuleEnabled);
  std::vector<std::string> captions;
  for (const auto& box : view().scoreBoxes) {
    if (box.shown) captions.push_back(box.caption);
    EXPECT_FALSE(box.scoreShown);
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"Player 1", "Player 2", "Player 3"}));
  EXPECT_TRUE(view().scoreBoxes[0].active);
  EXPECT_FALSE(view().scoreBoxes[1].active);
  EXPECT_FALSE(view().scoreBoxes[2].active);

  // With one player there is no turn status and no turn rule to choose.
  game.setPlayers(1);
  EXPECT_EQ(view().statusText, "");
  EXPECT_FALSE(view().turnRuleEnabled);
}

TEST_F(ScramblerGameTest, OptionsAreRefusedWhileAWordIsInPlay) {
  startAnyWord();
  // Every option change and a second start while the word is in play are refused; possible points
  // staying at 5 show that no second word began.
  game.setPlayers(2);
  game.setLevel(3);
  game.setTimer(TimerOption::On);
  game.start();
  EXPECT_EQ(game.players(), 1);
  EXPECT_EQ(game.level(), 1);
  EXPECT_EQ(view().timer, TimerOption::Off);
  EXPECT_EQ(game.possiblePoints(), 5);
}

TEST_F(ScramblerGameTest, ExhaustedLevelMovesOnAndSixIsFollowedByOne) {
  std::vector<std::string> gauges;
  std::vector<std::string> words;
  // Three words use up level 1's cycle: the gauge reads 33, 67, 100.
  for (int i = 0; i < 3; ++i) {
    startAnyWord();
    gauges.push_back(view().gaugeText);
    words.push_back(game.word());
    answerRight();
  }
  EXPECT_EQ(gauges, (std::vector<std::string>{"33%", "67%", "100%"}));
  std::sort(words.begin(), words.end());
  EXPECT_EQ(words, (std::vector<std::string>{"CAT", "DOG", "EMU"})) << "no word twice in a cycle";

  startAnyWord();
  // The start after level 1 ran out moves on to level 2 by itself.
  EXPECT_EQ(game.level(), 2);
  EXPECT_EQ(view().level, 2);
  EXPECT_EQ(game.word(), "LION");
  // Moving on clears level 1's used flags.
  EXPECT_EQ(game.table(1).usedCount(), 0) << "the exhausted level starts a new cycle";
  EXPECT_EQ(view().gaugeLabel, "Level 2\rWords Used");
  // LION is level 2's only word, so one word used is 100%.
  EXPECT_EQ(view().gaugeText, "100%");
  // The new word is ready to type, not the idle texts of a level change.
  EXPECT_EQ(view().firstLook, BoxLook::Active);
  EXPECT_EQ(view().firstText, "");
  EXPECT_EQ(view().infoText, "Please Type First Attempt");
  EXPECT_TRUE(services.messages.empty()) << "no message when the level changes";
  answerRight();

  // Level 6 has two words; after both, the next start wraps to level 1, not to a level 7.
  game.setLevel(6);
  for (int i = 0; i < 2; ++i) {
    startAnyWord();
    answerRight();
  }
  // Level 1 has had no word since its flags were cleared, so one drawn word reads 33%.
  startAnyWord();
  EXPECT_EQ(game.level(), 1);
  EXPECT_EQ(game.table(6).usedCount(), 0);
  EXPECT_EQ(view().gaugeText, "33%");
}

TEST_F(ScramblerGameTest, LevelsKeepTheirOwnUsedFlags) {
  game.setLevel(6);
  // ZEBRA is entry 2 of 2; positions 5 to 1 reverse it.
  scriptWord(2, 2, {5, 4, 3, 2, 1});  // ZEBRA
  game.start();
  EXPECT_EQ(view().gaugeText, "50%");
  answerRight();

  // Changing level between words puts back the idle texts and shows that level's own gauge: none
  // of level 1's words used yet.
  game.setLevel(1);
  EXPECT_EQ(view().gaugeText, "0%");
  EXPECT_EQ(view().gaugeLabel, "Level 1\rWords Used");
  EXPECT_EQ(view().infoText, "Information Panel");
  EXPECT_EQ(view().firstLook, BoxLook::Plain);
  startAnyWord();
  answerRight();

  // Level 6 kept ZEBRA's flag while level 1 was played, so its only unused word, TIGER, comes
  // next.
  game.setLevel(6);
  EXPECT_EQ(view().gaugeText, "50%");
  EXPECT_TRUE(game.table(6).isUsed(2));
  startAnyWord();
  EXPECT_EQ(game.word(), "TIGER") << "level 6 resumes where it was";
  EXPECT_EQ(view().gaugeText, "100%");
}

TEST_F(ScramblerGameTest, CountdownReadsFiveToZeroThenJudgesAndRestarts) {
  // Switching the timer on shows the countdown at once; the seconds are asked at the next start.
  game.setTimer(TimerOption::On);
  EXPECT_TRUE(view().countdownShown);
  EXPECT_EQ(view().countdownText, "");
  services.inputAnswers = {std::string("5")};
  startAnyWord();
  ASSERT_EQ(services.inputPrompts.size(), 1u);
  EXPECT_EQ(services.inputPrompts[0], kSecondsPrompt);
  EXPECT_EQ(countEvents("input:Timer Option"), 1);
  // A beep confirms 5, a valid number of seconds.
  EXPECT_EQ(services.beeps, 1) << "a valid number of seconds is confirmed by a beep";
  EXPECT_TRUE(view().countdownRunning);
  EXPECT_EQ(view().countdownText, "");
  EXPECT_EQ(view().countdownBarPercent, 100);
  int restarts = view().countdownRestarts;

  // What each tick shows first (the sixth tick goes on to judge the attempt).
  std::vector<std::pair<std::string, int>> shown;
  bool capture = false;
  // Records the view at the first publish after each tick only, then stops capturing, since one
  // tick can publish more than once.
  game.subscribe([&](const ScramblerView&) {
    if (capture) shown.emplace_back(view().countdownText, view().countdownBarPercent);
    capture = false;
  });
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(game.attempt(), Attempt::First);
    capture = true;
    game.tick();
  }
  // The text counts 05 down to 00; the bar is the time left over the bar base of 5: 100, 80, 60,
  // 40, 20, 0.
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, int>>{
                       {"05", 100}, {"04", 80}, {"03", 60}, {"02", 40}, {"01", 20}, {"00", 0}}));
  // Expiry judged the (empty) first attempt; the second gets a fresh count.
  EXPECT_EQ(game.attempt(), Attempt::Second);
  // Expiry judged the empty first attempt and restarted the count for the second.
  EXPECT_TRUE(view().countdownRunning);
  EXPECT_EQ(view().countdownText, "");
  EXPECT_EQ(view().countdownBarPercent, 100);
  // remaining starts at the seconds plus one: the first tick shows 05 and the sixth shows 00 and
  // judges.
  EXPECT_EQ(game.remaining(), 6);
  EXPECT_GT(view().countdownRestarts, restarts) << "the window restarts its tick";

  // A fully typed right word is accepted at expiry, without Enter.
  type(game.word());
  // The word is fully typed, so expiry accepts it without Check.
  for (int i = 0; i < 6; ++i) game.tick();
  EXPECT_EQ(view().secondLook, BoxLook::Right);
  EXPECT_FALSE(view().countdownRunning);
  // A tick after the word is done leaves remaining at 0.
  game.tick();
  EXPECT_EQ(game.remaining(), 0);

  // The seconds are asked once per switching on.
  startAnyWord();
  // Still one prompt: the seconds answered earlier are kept while the timer stays on.
  EXPECT_EQ(services.inputPrompts.size(), 1u);
  EXPECT_EQ(game.remaining(), 6);
  answerRight();
  // Off then On forgets the seconds, so the next start asks again; 45 is cut to 30 with bar base
  // 10.
  game.setTimer(TimerOption::Off);
  game.setTimer(TimerOption::On);
  services.inputAnswers = {std::string("45")};
  startAnyWord();
  EXPECT_EQ(services.inputPrompts.size(), 2u);
  EXPECT_EQ(game.seconds(), 30);
  EXPECT_EQ(game.barBase(), 10);
}

TEST_F(ScramblerGameTest, CountdownAboveTenKeepsTheBarFullUntilNine) {
  game.setTimer(TimerOption::On);
  services.inputAnswers = {std::string("12")};
  startAnyWord();
  std::vector<std::pair<std::string, int>> shown;
  // With 12 seconds and bar base 10 the bar stays full while 10 or more remain and drops to 90% at
  // 9.
  for (int i = 0; i < 4; ++i) {
    game.tick();
    shown.emplace_back(view().countdownText, view().countdownBarPercent);
  }
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, int>>{{"12", 100}, {"11", 100}, {"10", 100}, {"09", 90}}));
}

TEST_F(ScramblerGameTest, TooFewSecondsSwitchTheTimerOffSilently) {
  game.setTimer(TimerOption::On);
  // 2 is below the least of 3: the timer goes off with no beep and no message, and ticks then
  // judge nothing.
  services.inputAnswers = {std::string("2")};
  startAnyWord();
  EXPECT_EQ(view().timer, TimerOption::Off);
  EXPECT_FALSE(view().countdownShown);
  EXPECT_FALSE(view().countdownRunning);
  EXPECT_EQ(services.beeps, 0);
  EXPECT_TRUE(services.messages.empty());
  // Options stay refused until the word is done, so the timer cannot be switched on again
  // mid-word.
  EXPECT_FALSE(view().optionsEnabled) << "the timer stays unavailable until the word is done";
  game.tick();
  EXPECT_EQ(game.attempt(), Attempt::First);
  answerRight();
  game.setTimer(TimerOption::On);
  // Cancel switches the timer off as well.
  services.inputAnswers = {std::nullopt};  // Cancel
  startAnyWord();
  EXPECT_EQ(view().timer, TimerOption::Off);
}

TEST_F(ScramblerGameTest, TicksAndKeysDuringThePointerSlideAreIgnored) {
  game.setTimer(TimerOption::On);
  services.inputAnswers = {std::string("5")};
  startAnyWord();
  game.tick();
  // onWait runs in each pause of the pointer's slide; every input given there must be ignored
  // while operationRunning is true.
  services.onWait = [this] {
    EXPECT_TRUE(game.operationRunning());
    game.tick();
    game.key('x');
    game.check();
    game.start();
  };
  game.check();
  services.onWait = nullptr;
  EXPECT_FALSE(game.operationRunning());
  // A fresh 6 shows that the tick during the slide counted nothing and the second attempt got a
  // new count.
  EXPECT_EQ(game.remaining(), 6);
  EXPECT_EQ(view().secondText, "");
  EXPECT_EQ(game.attempt(), Attempt::Second);
  EXPECT_EQ(game.possiblePoints(), 5);
}

TEST(ScramblerLoadFailureTest, MissingOrDamagedWordFileShowsTheLoadingErrorAndPlaysNothing) {
  // An empty content means no word file is written at all; the other content is a file open must
  // refuse.
  for (std::string content : {std::string(), std::string("\"CAT\",\"x\"\r\n\"END\",\"\"\r\n")}) {
    TempDataDir dir;
    if (!content.empty()) dir.writeBytes(kWordFileName, content);
    FakeServices services;
    core::ProgramState state;
    ScramblerGame game(services, state);
    EXPECT_FALSE(game.open());
    EXPECT_TRUE(game.view().loadFailed);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].title, "Loading Error");
    EXPECT_EQ(services.messages[0].icon, core::MessageIcon::Stop);
    EXPECT_FALSE(core::anyDataFileOpen());
    // After a failed load, start and level changes do nothing.
    game.start();
    game.setLevel(2);
    EXPECT_EQ(game.attempt(), Attempt::None);
    EXPECT_EQ(game.level(), 1);
    EXPECT_FALSE(game.view().startEnabled);
  }
}

}  // namespace

TEST(ScramblerPictureTest, OpeningDrawsOneOfTheTwoBackgroundPictures) {
  TempDataDir dir;
  dir.writeBytes(kWordFileName, wordFileText(kLevels));
  // 0.2 and 0.7 each choose one of the two pictures; the check below shows open draws exactly one
  // value for it.
  for (const auto& [random, picture] : {std::pair{0.2, "Ap1.bmp"}, std::pair{0.7, "hmm.bmp"}}) {
    FakeServices services;
    services.strict = true;
    services.randomValues = {random};
    core::ProgramState state;
    ScramblerGame game(services, state);
    ASSERT_TRUE(game.open());
    EXPECT_EQ(game.view().backgroundPicture, picture) << random;
    EXPECT_TRUE(services.randomValues.empty());
  }
}
