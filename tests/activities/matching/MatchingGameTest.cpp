// The Matching Game played without a window: the prompts, sounds, pauses and
// pointer shapes of a match and of a no-match under each exchange mode, the
// accuracy arithmetic and the performance report, turns and winners for two
// to four players, the options and the panel colour.
#include <gtest/gtest.h>

#include "CommandSetPrinter.h"
#include "FakeServices.h"
#include "MatchingPlay.h"
#include "TempDataDir.h"
#include "activities/matching/FamilyNamesFile.h"
#include "activities/matching/MatchingGame.h"
#include "activities/matching/MatchingSettings.h"
#include "core/SettingsStore.h"

using matching::CardState;
using matching::ExchangeMode;
using matching::MatchingGame;
using matching::MatchingSource;
using matching::MatchingView;
using matching::PromptTone;
using matching_testing::findMiss;
using matching_testing::findPair;
using testing_support::FakeServices;
using testing_support::randomPicking;
using testing_support::TempDataDir;
using Lines = std::vector<std::string>;

namespace {

const char* toneName(PromptTone tone) {
  switch (tone) {
    case PromptTone::Blue: return "blue";
    case PromptTone::Magenta: return "magenta";
    case PromptTone::LightRed: return "light red";
    case PromptTone::Black: return "black";
    case PromptTone::LightBlue: return "light blue";
  }
  return "?";
}

class MatchingGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    services.strict = true;
    state.correctSound = "10";
    state.incorrectSound = "10";
  }

  MatchingGame& openGame(int level) {
    game = std::make_unique<MatchingGame>(services, state, level);
    game->open();
    return *game;
  }
  void startSeeded(unsigned seed = 5) {
    matching_testing::scriptSeed(services, seed, 400);
    game->start();
    services.randomValues.clear();
    services.events.clear();
    lines.clear();
  }
  // From now on every publish writes the service calls made since the last
  // one, then the prompt, status and smile when they changed.
  void record() {
    last = game->view();
    game->subscribe([this](const MatchingView& v) {
      for (; eventsSeen < services.events.size(); ++eventsSeen) lines.push_back(services.events[eventsSeen]);
      if (v.promptText != last.promptText || v.promptTone != last.promptTone)
        lines.push_back("prompt:" + v.promptText + " (" + toneName(v.promptTone) + ")");
      if (v.statusText != last.statusText) lines.push_back("status:" + v.statusText);
      if (v.smileShown != last.smileShown) lines.push_back(v.smileShown ? "smile:on" : "smile:off");
      last = v;
    });
    eventsSeen = services.events.size();
  }
  Lines flush() {
    for (; eventsSeen < services.events.size(); ++eventsSeen) lines.push_back(services.events[eventsSeen]);
    Lines out = lines;
    lines.clear();
    return out;
  }
  CardState stateOf(int card) const { return game->view().cards[card].state; }

  TempDataDir dir;
  FakeServices services;
  core::ProgramState state;
  std::unique_ptr<MatchingGame> game;
  MatchingView last;
  std::size_t eventsSeen = 0;
  Lines lines;
};

// ---- a turn ----

TEST_F(MatchingGameTest, AMatchStaysOpenCountsATryAndShowsTheSmile) {
  openGame(1);
  startSeeded();
  record();
  auto [a, b] = findPair(*game);
  game->choose(a);
  EXPECT_EQ(flush(), (Lines{"prompt:Again (magenta)"}));
  EXPECT_EQ(stateOf(a), CardState::FaceUp);
  EXPECT_EQ(game->view().accuracy, 0);
  const int focusBefore = game->view().focus.serial;
  game->choose(b);
  EXPECT_EQ(flush(), (Lines{"prompt:A Match (blue)", "smile:on", "beep"}));
  EXPECT_EQ(stateOf(a), CardState::Matched);
  EXPECT_EQ(stateOf(b), CardState::Matched);
  EXPECT_EQ(game->view().focus.serial, focusBefore + 1);
  EXPECT_EQ(game->view().focus.target, matching::FocusTarget::ExitButton);
  EXPECT_EQ(game->view().boxes[0].value, "1");
  EXPECT_EQ(game->view().accuracy, 10);  // 1 try of 10 pairs
  EXPECT_EQ(game->view().statusText, "");

  // The next card hides the smile; a matched card or the open one only beeps.
  auto [c, d] = findMiss(*game);
  game->choose(c);
  game->choose(a);
  game->choose(c);
  EXPECT_EQ(flush(), (Lines{"prompt:Again (magenta)", "smile:off", "beep", "prompt:Select (blue)", "beep"}));
  EXPECT_EQ(stateOf(c), CardState::FaceUp);
  EXPECT_EQ(game->count(1), 1);
  (void)d;
}

TEST_F(MatchingGameTest, AMatchWithASoundFileShowsTheTextCursorWhileItPlays) {
  state.correctSound = "chime.wav";
  services.playableFiles["chime.wav"] = true;
  openGame(1);
  startSeeded();
  record();
  matching_testing::matchOnePair(*game);
  EXPECT_EQ(flush(), (Lines{"prompt:Again (magenta)", "pointer:text", "prompt:A Match (blue)", "smile:on",
                            "play:chime.wav", "pointer:normal"}));
}

struct NoMatchCase {
  const char* name;
  ExchangeMode mode;
  std::vector<double> random;  // what the exchange decision draws
  std::string incorrectSound;
  bool exchanged;
  Lines expected;  // after "prompt:Again (magenta)" and the second card
};

class NoMatchTest : public MatchingGameTest, public ::testing::WithParamInterface<NoMatchCase> {};

TEST_P(NoMatchTest, BothCardsTurnBackAfterThePauseSwappedOrNot) {
  const NoMatchCase& c = GetParam();
  state.incorrectSound = c.incorrectSound;
  services.playableFiles["buzzer.wav"] = true;
  openGame(1);
  game->setExchange(c.mode);
  startSeeded();
  const int reseedsBefore = services.reseeds;
  record();
  auto [a, b] = findMiss(*game);
  const std::string textA = game->cardText(a);
  const std::string textB = game->cardText(b);
  services.randomValues.assign(c.random.begin(), c.random.end());
  game->choose(a);
  game->choose(b);

  Lines expected = {"prompt:Again (magenta)"};
  expected.insert(expected.end(), c.expected.begin(), c.expected.end());
  EXPECT_EQ(flush(), expected);
  EXPECT_EQ(stateOf(a), CardState::FaceDown);
  EXPECT_EQ(stateOf(b), CardState::FaceDown);
  EXPECT_EQ(game->cardText(a), c.exchanged ? textB : textA);
  EXPECT_EQ(game->cardText(b), c.exchanged ? textA : textB);
  EXPECT_EQ(services.reseeds - reseedsBefore, c.mode == ExchangeMode::Sometimes ? 1 : 0);
  EXPECT_TRUE(services.randomValues.empty());
  EXPECT_EQ(game->count(1), 1);
  EXPECT_EQ(game->view().boxes[0].value, "1");
  EXPECT_EQ(services.currentPointer, core::Pointer::Normal);
}

const Lines kMissBeep = {"pointer:nodrop", "prompt:No Match (light red)", "beep", "wait:2000", "pointer:normal"};

Lines with(Lines first, const Lines& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

INSTANTIATE_TEST_SUITE_P(
    Exchange, NoMatchTest,
    ::testing::Values(
        NoMatchCase{"None", ExchangeMode::None, {}, "10", false, with(kMissBeep, {"prompt:Select (blue)"})},
        NoMatchCase{"Always", ExchangeMode::Always, {}, "10", true,
                    with(kMissBeep, {"pointer:busy", "prompt:Exchanging (black)", "wait:1000", "pointer:normal",
                                     "prompt:Select (blue)"})},
        NoMatchCase{"SometimesDrawsTwo", ExchangeMode::Sometimes, {randomPicking(2, 4)}, "10", true,
                    with(kMissBeep, {"beep", "pointer:busy", "prompt:Exchanging (black)", "wait:1000",
                                     "pointer:normal", "prompt:Select (blue)"})},
        NoMatchCase{"SometimesDrawsThree", ExchangeMode::Sometimes, {randomPicking(3, 4)}, "10", false,
                    with(kMissBeep, {"prompt:Select (blue)"})},
        // Silence pauses two seconds as a beep does; a sound file only one.
        NoMatchCase{"Silent", ExchangeMode::None, {}, "99", false,
                    {"pointer:nodrop", "prompt:No Match (light red)", "wait:2000", "pointer:normal",
                     "prompt:Select (blue)"}},
        NoMatchCase{"SoundFile", ExchangeMode::None, {}, "buzzer.wav", false,
                    {"pointer:nodrop", "prompt:No Match (light red)", "play:buzzer.wav", "wait:1000",
                     "pointer:normal", "prompt:Select (blue)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The second card is drawn 50 ms before the clock's second turns: the
// one-second pause after a sound file then lasts 50 ms, and a sound that
// fails at once or is short adds nothing. Both cards must still be seen
// for a whole second.
TEST_F(MatchingGameTest, BothCardsOfANoMatchStayFaceUpAWholeSecondWhateverTheSoundDoes) {
  struct Case {
    const char* name;
    const char* incorrectSound;
  };
  services.playableFiles["short.wav"] = true;  // plays, and the fake's clock does not move
  for (const Case& c : {Case{"fails at once", "gone.wav"}, Case{"never chosen", ""}, Case{"short", "short.wav"}}) {
    SCOPED_TRACE(c.name);
    state.incorrectSound = c.incorrectSound;
    openGame(1);
    startSeeded();
    auto [a, b] = findMiss(*game);
    long long shownAt = -1;
    long long hiddenAt = -1;
    game->subscribe([&, a = a, b = b](const MatchingView& v) {
      const bool bothUp = v.cards[a].state == CardState::FaceUp && v.cards[b].state == CardState::FaceUp;
      if (bothUp && shownAt < 0) shownAt = services.clock.totalMilliseconds();
      if (!bothUp && shownAt >= 0 && hiddenAt < 0) hiddenAt = services.clock.totalMilliseconds();
    });
    game->choose(a);
    services.clock.millisecond = 950;
    game->choose(b);
    ASSERT_GE(shownAt, 0);
    ASSERT_GE(hiddenAt, 0);
    EXPECT_GE(hiddenAt - shownAt, 1000);
    EXPECT_LT(hiddenAt - shownAt, 2000);
  }
}

TEST_F(MatchingGameTest, CardsChosenDuringThePauseAreIgnored) {
  openGame(1);
  startSeeded();
  auto [a, b] = findMiss(*game);
  auto [c, d] = findPair(*game);
  services.onWait = [&, c = c, d = d] {
    game->choose(c);
    game->choose(d);
  };
  game->choose(a);
  game->choose(b);
  services.onWait = nullptr;
  EXPECT_EQ(stateOf(c), CardState::FaceDown);
  EXPECT_EQ(stateOf(d), CardState::FaceDown);
  EXPECT_EQ(game->matchesFound(), 0);
}

TEST_F(MatchingGameTest, NothingHappensToCardsBeforeTheFirstStart) {
  openGame(2);
  game->choose(0);
  EXPECT_EQ(stateOf(0), CardState::FaceDown);
  EXPECT_FALSE(game->view().cardsEnabled);
  EXPECT_EQ(services.beeps, 0);
}

// ---- one player: tries, accuracy and the report ----

struct AccuracyCase {
  int pairs;
  int tries;
  int percent;
};

TEST(MatchingAccuracyTest, PairsShareOfTriesOrTriesShareOfPairsWhileFewer) {
  for (const AccuracyCase& c : {AccuracyCase{10, 0, 0}, {10, 1, 10}, {10, 4, 40}, {10, 10, 100}, {10, 12, 83},
                                {10, 16, 63}, {10, 25, 40}, {18, 18, 100}, {18, 17, 94}, {18, 27, 67}, {18, 36, 50},
                                {10, 2000, 1}, {10, 2001, 0}}) {
    EXPECT_EQ(matching::accuracyPercent(c.pairs, c.tries), c.percent) << c.pairs << " pairs, " << c.tries << " tries";
  }
}

TEST_F(MatchingGameTest, APerfectGameIsTenTriesAndOneHundredPercent) {
  openGame(1);
  startSeeded();
  EXPECT_EQ(game->gameNumber(), 1);
  matching_testing::playOnePlayerGame(*game, 0);
  EXPECT_FALSE(game->inGame());
  EXPECT_EQ(game->count(1), 10);
  EXPECT_EQ(game->view().accuracy, 100);
  EXPECT_EQ(game->view().reportRows, (Lines{"1\t10\t 100%"}));
}

TEST_F(MatchingGameTest, TwentyFiveTriesGiveFortyPercentAndTheBarFollowsEveryTry) {
  openGame(1);
  startSeeded();
  std::vector<int> bar;
  for (int i = 0; i < 15; ++i) {
    matching_testing::missOnce(*game);
    bar.push_back(game->view().accuracy);
  }
  EXPECT_EQ(bar[3], 40);   // 4 tries of 10 pairs
  EXPECT_EQ(bar[11], 83);  // 10 pairs in 12 tries
  matching_testing::playOnePlayerGame(*game, 0);
  EXPECT_EQ(game->count(1), 25);
  EXPECT_EQ(game->view().accuracy, 40);
  EXPECT_EQ(game->view().reportRows, (Lines{"1\t25\t 40  %"}));
}

TEST_F(MatchingGameTest, TheReportKeepsFortyNineGamesAndSurvivesAChangeOfPlayers) {
  openGame(1);
  for (int n = 1; n <= 50; ++n) {
    startSeeded(n);
    matching_testing::playOnePlayerGame(*game, n % 3);
    if (n == 2) {
      game->setPlayers(2);
      game->setPlayers(1);
    }
  }
  EXPECT_EQ(game->gameNumber(), 50);
  const auto& rows = game->view().reportRows;
  ASSERT_EQ(rows.size(), 49u);
  EXPECT_EQ(rows[0], "1\t11\t 91  %");
  EXPECT_EQ(rows[2], "3\t10\t 100%");
  EXPECT_EQ(rows[48], "49\t11\t 91  %");
}

TEST_F(MatchingGameTest, TheReportIsOfferedToOnePlayerBetweenGames) {
  openGame(1);
  game->toggleReport();
  EXPECT_TRUE(game->view().reportShown);
  startSeeded();
  EXPECT_FALSE(game->view().reportShown);  // start closes it
  EXPECT_FALSE(game->view().reportOffered);
  game->toggleReport();
  EXPECT_FALSE(game->view().reportShown);
  matching_testing::playOnePlayerGame(*game, 0);
  EXPECT_TRUE(game->view().reportOffered);
  game->toggleReport();
  EXPECT_TRUE(game->view().reportShown);
  game->hideReport();
  EXPECT_FALSE(game->view().reportShown);
  game->toggleReport();
  game->setPlayers(3);
  EXPECT_FALSE(game->view().reportShown);
  EXPECT_FALSE(game->view().reportOffered);
  game->toggleReport();
  EXPECT_FALSE(game->view().reportShown);
}

// ---- start and the end of a game ----

TEST_F(MatchingGameTest, StartLocksTheOptionsAndTheEndOffersThemAgain) {
  openGame(1);
  EXPECT_TRUE(game->view().exitHasAccessKey);
  startSeeded();
  const MatchingView& v = game->view();
  EXPECT_FALSE(v.optionsEnabled);
  EXPECT_FALSE(v.startEnabled);
  EXPECT_FALSE(v.exitHasAccessKey);
  EXPECT_TRUE(v.cardsEnabled);
  EXPECT_EQ(v.promptText, "Start");
  EXPECT_EQ(services.currentPointer, core::Pointer::Normal);

  game->setPlayers(3);
  game->setExchange(ExchangeMode::Always);
  game->setSource(MatchingSource::Computer);
  game->start();
  EXPECT_EQ(v.players, 1);
  EXPECT_EQ(v.exchange, ExchangeMode::None);
  EXPECT_EQ(v.source, MatchingSource::Pictures);
  EXPECT_EQ(game->gameNumber(), 1);

  const int focusBefore = v.focus.serial;
  matching_testing::playOnePlayerGame(*game, 0);
  EXPECT_EQ(v.promptText, "GAME");
  EXPECT_EQ(v.promptTone, PromptTone::LightBlue);
  EXPECT_TRUE(v.promptEmphasised);
  EXPECT_EQ(v.statusColor, core::kPalette[9]);
  EXPECT_TRUE(v.exitHasAccessKey);
  EXPECT_TRUE(v.optionsEnabled);
  EXPECT_TRUE(v.startEnabled);
  EXPECT_FALSE(v.smileShown);
  EXPECT_GT(v.focus.serial, focusBefore);
  EXPECT_EQ(v.focus.target, matching::FocusTarget::StartButton);
  for (int card = 0; card < 20; ++card) EXPECT_EQ(v.cards[card].state, CardState::Matched);

  startSeeded(6);
  EXPECT_FALSE(v.promptEmphasised);
  EXPECT_EQ(v.statusColor, core::kBlack);
  EXPECT_EQ(v.boxes[0].value, "");
  EXPECT_EQ(v.accuracy, 0);
  EXPECT_EQ(game->gameNumber(), 2);
  for (int card = 0; card < 20; ++card) EXPECT_EQ(v.cards[card].state, CardState::FaceDown);
}

// ---- two to four players ----

TEST_F(MatchingGameTest, PlayerBoxesFollowTheNumberOfPlayers) {
  openGame(1);
  const MatchingView& v = game->view();
  EXPECT_EQ(v.boxes[0].caption, "No. of Tries");
  EXPECT_TRUE(v.accuracyVisible);
  game->setPlayers(3);
  EXPECT_EQ(v.statusText, "Player 1 Starts");
  EXPECT_FALSE(v.accuracyVisible);
  EXPECT_FALSE(v.reportOffered);
  for (int box = 0; box < 4; ++box) {
    EXPECT_EQ(v.boxes[box].caption, "Player " + std::to_string(box + 1));
    EXPECT_EQ(v.boxes[box].visible, box < 3);
    EXPECT_EQ(v.boxes[box].active, box == 0);
  }
  game->setPlayers(1);
  EXPECT_EQ(v.statusText, "");
  EXPECT_EQ(v.boxes[0].caption, "No. of Tries");
  EXPECT_FALSE(v.boxes[1].visible);
}

TEST_F(MatchingGameTest, AMatchKeepsTheTurnAndANoMatchPassesIt) {
  openGame(1);
  game->setPlayers(3);
  startSeeded();
  EXPECT_EQ(game->view().statusText, "Player 1 Starts");
  matching_testing::matchOnePair(*game);
  EXPECT_EQ(game->view().statusText, "Player 1 Select Again");
  EXPECT_EQ(game->view().boxes[0].value, "1");
  EXPECT_EQ(game->view().accuracy, 0);  // no accuracy bar with several players
  matching_testing::missOnce(*game);
  EXPECT_EQ(game->view().statusText, "Player 2 Select");
  EXPECT_EQ(game->view().boxes[0].value, "1");  // a miss counts nothing
  EXPECT_FALSE(game->view().boxes[0].active);
  EXPECT_TRUE(game->view().boxes[1].active);
  matching_testing::missOnce(*game);
  matching_testing::missOnce(*game);
  EXPECT_EQ(game->view().statusText, "Player 1 Select");
  EXPECT_EQ(game->currentPlayer(), 1);
}

struct WinnerCase {
  int level;
  std::vector<int> matches;
  const char* status;
};

class WinnerTest : public MatchingGameTest, public ::testing::WithParamInterface<WinnerCase> {};

TEST_P(WinnerTest, TheOnlyBestCountWinsElseItIsATie) {
  const WinnerCase& c = GetParam();
  openGame(c.level);
  game->setPlayers(static_cast<int>(c.matches.size()));
  startSeeded();
  matching_testing::playMatches(*game, c.matches);
  ASSERT_FALSE(game->inGame());
  for (std::size_t p = 0; p < c.matches.size(); ++p) EXPECT_EQ(game->count(static_cast<int>(p) + 1), c.matches[p]);
  EXPECT_EQ(game->view().statusText, c.status);
  for (const auto& box : game->view().boxes) EXPECT_TRUE(box.active);
  EXPECT_FALSE(game->view().reportOffered);
  EXPECT_TRUE(game->view().reportRows.empty());
  EXPECT_EQ(game->gameNumber(), 0);
}

INSTANTIATE_TEST_SUITE_P(Players, WinnerTest,
                         ::testing::Values(WinnerCase{1, {5, 5}, "It's a Tie"}, WinnerCase{1, {6, 4}, "Player 1 Wins"},
                                           WinnerCase{1, {3, 7}, "Player 2 Wins"},
                                           WinnerCase{2, {6, 6, 6}, "There's a Tie"},
                                           WinnerCase{2, {7, 6, 5}, "Player 1 Wins"},
                                           WinnerCase{1, {3, 3, 2, 2}, "There's a Tie"},
                                           WinnerCase{1, {1, 2, 4, 3}, "Player 3 Wins"},
                                           WinnerCase{2, {5, 5, 2, 6}, "Player 4 Wins"}));

// ---- sources and colour ----

TEST_F(MatchingGameTest, FamilyNamesAreOfferedOnceRecordOneHoldsAName) {
  openGame(1);
  EXPECT_FALSE(game->view().familyOffered);
  game->setSource(MatchingSource::Family);
  EXPECT_EQ(game->view().source, MatchingSource::Pictures);

  matching::FamilyNames names{};
  names.fill("X");
  ASSERT_TRUE(matching::writeFamilyNames(names));
  game->activate();
  EXPECT_TRUE(game->view().familyOffered);
  game->setSource(MatchingSource::Family);
  EXPECT_EQ(game->view().source, MatchingSource::Family);

  // Never withdrawn again while the window is open.
  names.fill("");
  ASSERT_TRUE(matching::writeFamilyNames(names));
  game->activate();
  EXPECT_TRUE(game->view().familyOffered);
}

TEST_F(MatchingGameTest, PanelColourComesFromItsRecordWithDarkCyanAsFallback) {
  struct Case {
    const char* record;
    core::Color color;
  };
  for (const Case& c : {Case{"", core::kDarkCyan}, Case{"abc", core::kDarkCyan}, Case{"255", 255},
                        Case{"Default  ", services.buttonFace}}) {
    ASSERT_TRUE(core::writeSettingText(matching::kPanelColorSetting, c.record));
    openGame(2);
    EXPECT_EQ(game->view().boardColor, c.color) << c.record;
    EXPECT_EQ(game->view().controlPanelColor, c.color) << c.record;
  }
}

TEST_F(MatchingGameTest, ANewPanelColourRecoloursTheControlPanelOnlyOnLevelOneAndIsSavedOnYes) {
  for (int level : {1, 2}) {
    services.messages.clear();
    openGame(level);
    services.answers = {core::Answer::Yes};  // choose a colour
    services.colorAnswers = {core::rgb(1, 2, 3)};
    game->choosePanelColor();
    EXPECT_EQ(game->view().boardColor, core::rgb(1, 2, 3));
    EXPECT_EQ(game->view().controlPanelColor, level == 1 ? core::rgb(1, 2, 3) : core::kDarkCyan) << level;
    services.answers = {core::Answer::Yes};
    EXPECT_TRUE(game->confirmExit());
    EXPECT_EQ(services.messages.back().text, "Save changes made to Panel Color?");
    EXPECT_EQ(services.messages.back().title, "Color Changes");
    EXPECT_EQ(core::readSettingText(matching::kPanelColorSetting), std::to_string(core::rgb(1, 2, 3)));
    ASSERT_TRUE(core::writeSettingText(matching::kPanelColorSetting, ""));
  }
  openGame(1);
  services.answers = {core::Answer::No};  // the system default
  game->choosePanelColor();
  services.answers = {core::Answer::Yes};
  game->confirmExit();
  EXPECT_EQ(core::readSettingText(matching::kPanelColorSetting), "Default");
}

}  // namespace

namespace {

TEST(MatchingCommandsTest, EachPhaseOffersItsCommands) {
  using matching::Command;
  using matching::Phase;
  struct Case {
    Phase phase;
    matching::Commands expected;
  };
  const Case cases[] = {
      {Phase::Ready, {Command::Options, Command::Start, Command::ExitAccessKey}},
      {Phase::Playing, {Command::Cards}},
      {Phase::Over, {Command::Options, Command::Start, Command::ExitAccessKey, Command::Cards}},
  };
  for (const Case& c : cases) EXPECT_EQ(matching::commandsFor(c.phase), c.expected) << static_cast<int>(c.phase);
}

}  // namespace
