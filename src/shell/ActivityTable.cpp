/*
 * Maps each Launch value to the opener of its window. Three values return a function, and every
 * other enumerator returns an empty one.
 */
#include "shell/ActivityTable.h"

// One include and one line per window that exists.
#include "activities/hangman/HangmanWindow.h"
#include "activities/scrambler/ScramblerWindow.h"
#include "shell/SharedDialogs.h"

namespace shell {

WindowOpener openerFor(Launch launch) {
  switch (launch) {
    case Launch::Hangman: return hangman::openHangmanWindow;
    case Launch::WordScrambler: return scrambler::openWordScrambler;
    case Launch::SoundInformation: return openSoundSettings;
    case Launch::Crossword:
    case Launch::TicTacToe:
    case Launch::MatchingLevel1:
    case Launch::MatchingLevel2:
    case Launch::Birthyear:
    case Launch::GeneralThoughts:
    case Launch::HumorousThoughts:
    case Launch::Planner:
    case Launch::FamilyNames:
      return {};
  }
  // Reached only for a value outside the enumerators, and it also yields an empty opener.
  return {};
}

}  // namespace shell
