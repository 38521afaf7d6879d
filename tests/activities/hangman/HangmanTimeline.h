#pragma once
// Turns what a HangmanGame publishes into readable lines, merged with the
// calls the fake services record (waits, sounds, messages), so a test can
// assert a whole game as one list. Only changes are written:
//   "msg:SORRY!!!|No Matching Letters|Were Found! (red)"   message text and colour, | for CR
//   "letter:E (black)" / "letter:hidden"                   the large letter panel
//   "disabled:E", "red:T", "buttons:all available"         letter buttons
//   "boxes:DA_A"                                           visible letter boxes, red letters in lower case
//   "part:3", "parts:none"                                 the man's parts
//   "gallows:off", "rope:on", "trapdoor:on", "split:on", "headstone:on", "bubble:<text>"
//   "walk" / "fall"                                        one animation step of the figure
//   "correct:1", "wrong:1", "start:&Next off", "options:on", "focus:start", "level:<text>"
// Runs of the same line are collapsed into "<line> xN", and the waits of the
// animation steps are left out (each step line stands for a step and its wait).
#include <string>
#include <vector>

#include "FakeServices.h"
#include "activities/hangman/HangmanGame.h"

namespace hangman_testing {

class HangmanTimeline {
 public:
  HangmanTimeline(hangman::HangmanGame& game, testing_support::FakeServices& services);

  // Forgets everything so far; the game's current view becomes the baseline.
  void reset();
  // The lines since the last reset.
  std::vector<std::string> lines() const;

 private:
  void record(const hangman::HangmanView& view);

  hangman::HangmanGame& game_;
  testing_support::FakeServices& services_;
  hangman::HangmanView last_;
};

std::string boxesText(const hangman::HangmanView& view);
std::string colorName(core::Color color);

}  // namespace hangman_testing
