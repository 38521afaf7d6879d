#pragma once
// Everything the Word Scrambler window shows, as the game decides it. The
// window renders the whole struct after every publish; it keeps no game
// state of its own.
#include <array>
#include <string>

#include "core/ActivityGame.h"
#include "core/Color.h"

namespace scrambler {

enum class AttemptRow { None, First, Second };
enum class BoxLook { Plain, Active, Right, Wrong };
enum class InfoTone { Normal, Right, Wrong };
enum class TurnRule { UntilWrong, NextPlayer };
enum class TimerOption { Off, On };
// Where the keyboard focus belongs after the last operation.
enum class FocusTarget { StartButton, FirstBox, SecondBox };

struct ScoreBoxView {
  std::string caption;
  bool shown = false;
  bool active = false;      // inactive boxes are drawn greyed
  bool scoreShown = false;  // from the player's first right answer on
  std::string scoreText;
  bool operator==(const ScoreBoxView&) const = default;
};

struct ScramblerView {
  bool loadFailed = false;  // the word file could not be used: the window closes
  core::Color panelColor = core::kLightGrey;  // the content panel behind the picture
  // The panel's background picture, one of two drawn at opening; a missing
  // or unreadable file leaves the panel's plain colour.
  std::string backgroundPicture;

  std::string scrambledText = "Scrambled Word";
  std::string firstText = "First Attempt";
  std::string secondText = "Second Attempt";
  BoxLook firstLook = BoxLook::Plain;
  BoxLook secondLook = BoxLook::Plain;
  AttemptRow activeRow = AttemptRow::None;

  std::string infoText;
  InfoTone infoTone = InfoTone::Normal;
  std::string helpText;

  // Players box: its caption, and boxes 1-4 (with one player: "Score" and "Accuracy").
  std::string statusText;
  std::array<ScoreBoxView, 4> scoreBoxes;
  bool accuracyShown = false;  // one player only: the bar in the second box
  int accuracyPercent = 0;

  // Words-used gauge of the current level.
  std::string gaugeLabel;  // "Level n" CR "Words Used"
  int gaugePercent = 0;
  std::string gaugeText = "0%";

  // Countdown display; the window runs its one-second tick while
  // countdownRunning and restarts it whenever countdownRestarts changes, so
  // every attempt gets whole seconds counted from when typing can begin.
  bool countdownShown = false;
  std::string countdownText;
  int countdownBarPercent = 0;
  bool countdownRunning = false;
  int countdownRestarts = 0;

  // The "Type=>" pointer: the row it stands at (None: hidden) and, while it
  // slides to the second row, how far below its home it is.
  AttemptRow pointerRow = AttemptRow::None;
  int pointerDropTwips = 0;
  bool smileShown = false;
  bool panelsOn = true;  // gauge box and answer guide box shown

  // Options and commands.
  int players = 1;
  int level = 1;
  TurnRule turnRule = TurnRule::UntilWrong;
  TimerOption timer = TimerOption::Off;
  bool helpOn = false;
  bool optionsEnabled = true;    // players, timer and level groups
  bool turnRuleEnabled = false;  // only with 2 or more players
  bool startEnabled = true;
  bool checkEnabled = false;
  bool wordInPlay = false;       // keys and checks accepted; tab order shrinks
  std::string startCaption = "&Start";
  bool nextMenuShown = false;  // the menu offers "&Next" instead of "&Start"
  core::FocusRequest<FocusTarget> focus;

  bool operator==(const ScramblerView&) const = default;
};

}  // namespace scrambler
