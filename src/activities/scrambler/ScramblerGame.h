#pragma once
// The Word Scrambler without its window: the word tables, drawing and
// scrambling, two attempts per word, scores for one to four players, the
// turn rules, the optional countdown and help line. The window forwards the
// user's commands here and renders view() whenever the game publishes.
#include <array>
#include <string>

#include "activities/scrambler/ScramblerView.h"
#include "activities/scrambler/ScramblerWordFile.h"
#include "activities/scrambler/ScramblerWordTable.h"
#include "core/ActivityGame.h"
#include "core/PanelColorPrompt.h"
#include "core/PhaseCommands.h"
#include "core/ProgramState.h"
#include "core/Services.h"

namespace scrambler {

enum class Attempt { None, First, Second, Done };

// Unloaded: the word file could not be used; Idle: no word in play (before
// the first one too); Playing: a word is in play, from its drawing to its
// last check.
enum class Phase { Unloaded, Idle, Playing };

// What a phase can offer: the players, timer and level groups, the turn
// rule, Start/Next and Check.
enum class Command { Options, TurnRule, Start, Check };
using Commands = core::CommandSet<Command>;

// The turn rule comes with the other options, and only with two or more players.
Commands commandsFor(Phase phase, int players);

inline constexpr int kMaxPlayers = 4;
inline constexpr int kFirstAttemptPoints = 5;
inline constexpr int kSecondAttemptPoints = 3;
// The pointer slides from the first row to the second in 37 steps, step k
// lowering it by k twips (703 twips in all).
inline constexpr int kPointerSlideSteps = 37;
inline constexpr int kPointerSlideTwips = kPointerSlideSteps * (kPointerSlideSteps + 1) / 2;
// Each step stays on screen this long, so the slide takes about 1.5 seconds.
inline constexpr int kPointerStepMilliseconds = 40;

inline constexpr const char* kSecondsPrompt =
    "Timer will count down to Zero(0) and then check your Word, please enter number of Seconds "
    "(Between 3 and 30).";
inline constexpr const char* kSecondsTitle = "Timer Option";

class ScramblerGame : public core::ActivityGame<ScramblerView> {
 public:
  ScramblerGame(core::Services& services, const core::ProgramState& state, std::string wordFileName = kWordFileName);

  // Start values and default options, the panel colour, then the word file.
  // False (after the loading-error message) when the file is missing or
  // cannot be played.
  bool open() override;
  // Exit and the close box: asks whether to save a changed panel colour.
  bool confirmExit() override;

  // Options: players, turn rule, level and timer only while no word is in
  // play (the turn rule only with two or more players); help and View
  // Panels at any time.
  void setPlayers(int players);
  void setTurnRule(TurnRule rule);
  void setLevel(int level);
  void setTimer(TimerOption option);
  void setHelp(bool on);
  void setPanels(bool on);

  void start();            // Start / Next
  void key(char32_t code); // a typed character; 8 is Backspace
  void check();            // Check, Enter, or a click on an attempt box
  void tick();             // once a second while the countdown runs
  void choosePanelColor(); // the shared colour dialogue

  // The state behind the view, for tests and the window's bookkeeping.
  int level() const { return level_; }
  int players() const { return players_; }
  int currentPlayer() const { return currentPlayer_; }
  int score(int player) const { return scores_.at(player - 1); }
  int possiblePoints() const { return possiblePoints_; }
  Attempt attempt() const { return attempt_; }
  bool secondsPending() const { return secondsPending_; }
  int seconds() const { return seconds_; }
  int barBase() const { return barBase_; }
  int remaining() const { return remaining_; }
  std::string word() const;
  std::string typed() const;
  const ScramblerWordTable& table(int level) const { return tables_.at(level - 1); }

 private:
  void applyPlayers(int players);
  void applyLevel(int level);
  void applyTimer(TimerOption option);
  void showIdleBoxes();
  void prepareBoxesForWord();
  void refreshGauge();
  void refreshAccuracy();
  void showTypedAttempt();
  void askForSeconds();
  void restartCountdown();
  void stopCountdown();
  void endWord();
  void passTurn();
  void slidePointerDown();
  void rightAnswer();
  void wrongFirstAttempt();
  void wrongSecondAttempt();
  void startNow();
  void keyNow(char32_t code);
  void checkNow();
  FocusTarget attemptFocus() const;
  bool optionsOffered() const;
  bool loaded() const { return phase_ != Phase::Unloaded; }
  bool inPlay() const { return phase_ == Phase::Playing; }
  void showCommands();

  const core::ProgramState& state_;
  std::string wordFileName_;
  core::PanelColorPrompt colorPrompt_;
  std::array<ScramblerWordTable, kLevelCount> tables_;
  Phase phase_ = Phase::Unloaded;

  int level_ = 1;
  int players_ = 1;
  TurnRule turnRule_ = TurnRule::UntilWrong;
  int currentPlayer_ = 1;
  std::array<int, kMaxPlayers> scores_{};
  int possiblePoints_ = 0;
  TimerOption timerOption_ = TimerOption::Off;
  bool secondsPending_ = false;
  int seconds_ = 0;
  int barBase_ = 0;
  int remaining_ = 0;
  bool helpOn_ = false;
  bool panelsOn_ = true;
  std::u32string word_;
  std::string help_;
  std::u32string typed_;
  Attempt attempt_ = Attempt::None;
};

}  // namespace scrambler
