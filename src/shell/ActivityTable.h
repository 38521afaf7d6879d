#pragma once
// Which window each bar button and menu item opens. An entry without an
// opener is shown disabled, so nothing pretends to work before it exists.
#include <array>
#include <functional>

#include "shell/WindowContext.h"

namespace shell {

enum class Launch {
  Crossword,
  Hangman,
  TicTacToe,
  MatchingLevel1,
  MatchingLevel2,
  WordScrambler,
  Birthyear,
  GeneralThoughts,
  HumorousThoughts,
  Planner,
  FamilyNames,
  SoundInformation,
};
inline constexpr int kLaunchCount = 12;

// Opens the window modally and returns when it has closed.
using WindowOpener = std::function<void(WindowContext&)>;

// Empty for activities that do not exist yet.
WindowOpener openerFor(Launch launch);

}  // namespace shell
