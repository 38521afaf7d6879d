#pragma once
// The Hangman rules without a window: drawing a word, checking letters,
// counting misses (twice for the first misses of a long word), the win and
// hanging sequences, the two counters, the options and the panel colour.
// Every pause, sound, message and animation step goes through Services, and
// the window learns what to show from publish().
#include <array>
#include <string>

#include "activities/hangman/HangmanView.h"
#include "activities/hangman/HangmanWordTable.h"
#include "core/ActivityGame.h"
#include "core/PanelColorPrompt.h"
#include "core/PhaseCommands.h"
#include "core/ProgramState.h"
#include "core/Services.h"

namespace hangman {

// The animations: every step is published and shown for a moment, so the
// walk and the fall each last between one and two seconds.
inline constexpr int kWalkSteps = 70;
inline constexpr int kWalkStepTwips = 19;  // 70 x 19 = 1330 twips to the right
inline constexpr int kWalkStepMilliseconds = 20;
inline constexpr int kFallSteps = 100;
inline constexpr int kFallStepTwips = 80;
// The man drops out of sight behind the platform after 43 of the 100 steps;
// only the steps he can be seen in take time (43 x 28 ms, about 1.2 s).
inline constexpr int kFallStepMilliseconds = 28;
inline constexpr int kSplitLineFallStep = 20;
// Each state of a flicker (shown, hidden, shown) stays this long.
inline constexpr int kFlickerMilliseconds = 90;

// Ready: before the first word; Playing: a word is being guessed, its ending
// included; Ended: the word's game is over, the next one not started.
enum class Phase { Ready, Playing, Ended };

// What a phase can offer: the Start/Next button, its menu items (the Start
// and Next items are shown one at a time) and both option frames with their menus.
enum class Command { Start, StartItemShown, NextItemShown, NextItem, Options };
using Commands = core::CommandSet<Command>;

Commands commandsFor(Phase phase);
// "&Start" before the first word, "&Next" from then on.
const char* startCaptionFor(Phase phase);

class HangmanGame : public core::ActivityGame<HangmanView> {
 public:
  HangmanGame(core::Services& services, const core::ProgramState& state);

  // The window's load: builds the word table, reads the panel colour and
  // restores the normal pointer. The built-in table never fails.
  bool open() override;

  // Start or Next: draws a new word.
  void start();
  // A letter button (0 is A, 25 is Z).
  void guess(int letterIndex);
  // A typed character: "a" to "z" guess their letter; anything else, upper
  // case included, does nothing.
  void typeCharacter(int code);

  void setLevelChoice(LevelChoice choice);
  void setPartOrder(PartOrder order);
  void hideLevelPanel();

  // The "Panel Color" menu: the shared colour dialogue; black, the colour the
  // gallows are drawn in, is refused.
  void choosePanelColor();
  // Exit: asks whether to save a changed panel colour and writes it on Yes.
  bool confirmExit() override;

  const std::string& word() const { return word_; }
  int misses() const { return misses_; }
  int lettersFound() const { return lettersFound_; }
  const HangmanWordTable& wordTable() const { return table_; }

 private:
  void startNow();
  void guessNow(int letterIndex);
  // A word is drawn at the first start and stays until the next one.
  bool gameStarted() const { return !word_.empty(); }
  bool wordComplete() const { return gameStarted() && lettersFound_ >= static_cast<int>(word_.size()); }
  void checkLetter(char letter);
  void showOutcome();
  void showMiss();
  void revealPart();
  void winSequence();
  void hangingSequence();
  void endGame();

  void setMessage(const std::string& text, core::Color color);
  void flicker(bool& shown);
  // Enables the commands the phase offers.
  void showCommands();

  const core::ProgramState& state_;
  Phase phase_ = Phase::Ready;
  HangmanWordTable table_;
  core::PanelColorPrompt colorPrompt_;

  std::string word_;
  int lettersFound_ = 0;
  bool matched_ = false;
  int misses_ = 0;
  int doubleCounter_ = 0;
  std::array<bool, kPartCount> partShown_{};
  int lastRandomPart_ = 0;
  // Letters are ignored while set: while a letter is checked, and from the
  // end of a game until the next start.
  bool lettersLocked_ = false;
};

}  // namespace hangman
