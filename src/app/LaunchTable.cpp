#include "app/LaunchTable.h"

// The one place that includes activity windows.
#include "activities/birthyear/BirthyearWindow.h"
#include "activities/crossword/CrosswordWindow.h"
#include "activities/hangman/HangmanWindow.h"
#include "activities/matching/FamilyNamesWindow.h"
#include "activities/matching/MatchingWindow.h"
#include "activities/planner/PlannerWindow.h"
#include "activities/scrambler/ScramblerWindow.h"
#include "activities/thoughts/ThoughtsWindow.h"
#include "activities/tictactoe/TicTacToeWindow.h"
#include "shell/SharedDialogs.h"

namespace app {
namespace {

// The Thoughts window and the Matching Game each open in two ways; the row
// sets which before opening. An opener that does not exist yet stays empty.
WindowOpener asThoughts(core::ThoughtsKind kind, WindowOpener open) {
  if (!open) return {};
  return [kind, open](shell::WindowContext& context) {
    context.state.thoughtsKind = kind;
    open(context);
  };
}

WindowOpener atMatchingLevel(int level, WindowOpener open) {
  if (!open) return {};
  return [level, open](shell::WindowContext& context) {
    context.state.matchingLevel = level;
    open(context);
  };
}

}  // namespace

const std::vector<LaunchRow>& launchTable() {
  using enum LaunchMenu;
  static const std::vector<LaunchRow> rows = {
      {"Crossword Puzzles", ":/pictures/btn00_crossword.bmp", Activities, "&Crossword Puzzles", crossword::openCrosswordWindow},
      {"Hangman", ":/pictures/btn01_hangman.bmp", Activities, "&Hangman", hangman::openHangmanWindow},
      {"Knowledge Tic-Tac-Toe", ":/pictures/btn02_tictactoe.bmp", Activities, "&Knowledge Tic-Tac-Toe", tictactoe::openTicTacToeWindow},
      {"Matching Game Level 1", ":/pictures/btn03_matching1.bmp", Activities, "Matching Game Level &1",
       atMatchingLevel(1, matching::openMatchingLevel1)},
      {"Matching Game Level 2", ":/pictures/btn04_matching2.bmp", Activities, "Matching Game Level &2",
       atMatchingLevel(2, matching::openMatchingLevel2)},
      {"Word Scrambler", ":/pictures/btn05_scrambler.bmp", Activities, "&Word Scambler", scrambler::openWordScrambler},
      {"Birthyear Information", ":/pictures/btn06_birthyear.bmp", Plus, "&Birthyear Information", birthyear::openBirthyearWindow},
      {"General Thoughts", ":/pictures/btn07_general_thoughts.bmp", Plus, "&General Thoughts",
       asThoughts(core::ThoughtsKind::General, thoughts::openThoughtsWindow)},
      {"Humorous Thoughts", ":/pictures/btn08_humorous_thoughts.bmp", Plus, "&Humorous Thoughts",
       asThoughts(core::ThoughtsKind::Humorous, thoughts::openThoughtsWindow)},
      {"Daily Planner", ":/pictures/btn09_planner.bmp", Plus, "&The Daily Planner", planner::openPlannerWindow},
      {"Background Color", ":/pictures/btn10_background_color.bmp", Utilities, "&Background Color", {},
       LaunchAction::ChooseBackgroundColor},
      {"Family Names Entry", ":/pictures/btn11_family_names.bmp", Utilities, "&Family Names Entry", [](shell::WindowContext& context) { matching::openFamilyNamesWindow(context); }},
      {"Sound Information", ":/pictures/btn12_sound.bmp", Utilities, "&Sound Information", shell::openSoundSettings},
      {"Exit", ":/pictures/btn13_exit.bmp", Options, "E&xit", {}, LaunchAction::Exit},
  };
  return rows;
}

}  // namespace app
