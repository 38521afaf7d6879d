/*
 * Holds the single launch table that the main window's bar and menus are built from, as a
 * function-local static vector created on first call and shared by every caller. Each row gives a
 * caption, a resource picture, a menu, a menu item, an opener, the activity's settings records and
 * an optional instruction page. Rows that act in the main window itself, Background Color and
 * Exit, have an empty opener and a non-default LaunchAction. Activities that take a parameter are
 * bound into WindowOpener lambdas by the helpers, and the planner row adds a start-up notice built
 * by plannerReminder.
 */
#include "app/LaunchTable.h"

// The one place that includes activity windows and their settings records.
#include "activities/birthyear/BirthyearSettings.h"
#include "activities/birthyear/BirthyearWindow.h"
#include "activities/crossword/CrosswordInstructions.h"
#include "activities/crossword/CrosswordWindow.h"
#include "activities/hangman/HangmanInstructions.h"
#include "activities/hangman/HangmanSettings.h"
#include "activities/hangman/HangmanWindow.h"
#include "activities/matching/FamilyNamesWindow.h"
#include "activities/matching/MatchingInstructions.h"
#include "activities/matching/MatchingSettings.h"
#include "activities/matching/MatchingWindow.h"
#include "activities/planner/PlannerSettings.h"
#include "activities/planner/PlannerWindow.h"
#include "activities/planner/ReminderPanel.h"
#include "activities/scrambler/ScramblerSettings.h"
#include "activities/scrambler/ScramblerWindow.h"
#include "activities/thoughts/ThoughtsSettings.h"
#include "activities/thoughts/ThoughtsWindow.h"
#include "activities/tictactoe/TicTacToeInstructions.h"
#include "activities/tictactoe/TicTacToeSettings.h"
#include "activities/tictactoe/TicTacToeWindow.h"
#include "shell/SharedDialogs.h"

namespace app {
namespace {

// The Thoughts window and the Matching Game each open in two ways; the row
// passes which.
WindowOpener thoughtsOf(thoughts::ThoughtsKind kind) {
  // The kind is copied into the lambda, so each row's opener carries its own kind.
  return [kind](shell::WindowContext& context) { thoughts::openThoughtsWindow(context, kind); };
}

WindowOpener matchingAtLevel(int level) {
  // The level is copied in as well: the two Matching Game rows differ only in this number and
  // their captions.
  return [level](shell::WindowContext& context) { matching::openMatchingWindow(context, level); };
}

// On a day whose planner page holds an appointment, a reminder with a button
// that opens the planner.
std::function<void()> plannerReminder(shell::Panel3D& panel, shell::WindowContext& context,
                                      std::function<void()> open) {
  // The reminder is created inside `panel`, which owns it, and it is given the row's open function
  // for its button.
  auto* reminder = new planner::ReminderPanel(panel, context.services, std::move(open));  // owned by the panel
  // The returned check holds a raw pointer, so it may only run while the panel exists.
  return [reminder] { reminder->runCheck(); };
}

}  // namespace

const std::vector<LaunchRow>& launchTable() {
  using enum LaunchMenu;
  // Rows are in bar order. Each one's menu item keeps its own access key; a {} settings list means
  // the row declares no records, and the rows of one activity may repeat the same records.
  // Background Color and Exit have no opener but count as available because of their action. Word
  // Scrambler, Birthyear Information, both Thoughts rows, the planner and the utility rows give no
  // instruction page.
  static const std::vector<LaunchRow> rows = {
      {"Crossword Puzzles", ":/pictures/btn00_crossword.bmp", Activities, "&Crossword Puzzles", crossword::openCrosswordWindow, {},
       &crossword::instructionPage()},
      {"Hangman", ":/pictures/btn01_hangman.bmp", Activities, "&Hangman", hangman::openHangmanWindow,
       hangman::kSettingRecords, &hangman::instructionPage()},
      {"Knowledge Tic-Tac-Toe", ":/pictures/btn02_tictactoe.bmp", Activities, "&Knowledge Tic-Tac-Toe", tictactoe::openTicTacToeWindow,
       tictactoe::kSettingRecords, &tictactoe::instructionPage()},
      {"Matching Game Level 1", ":/pictures/btn03_matching1.bmp", Activities, "Matching Game Level &1",
       matchingAtLevel(1), matching::kSettingRecords, &matching::instructionPage()},
      {"Matching Game Level 2", ":/pictures/btn04_matching2.bmp", Activities, "Matching Game Level &2",
       matchingAtLevel(2), matching::kSettingRecords, &matching::instructionPage()},
      {"Word Scrambler", ":/pictures/btn05_scrambler.bmp", Activities, "&Word Scambler", scrambler::openWordScrambler,
       scrambler::kSettingRecords},
      {"Birthyear Information", ":/pictures/btn06_birthyear.bmp", Plus, "&Birthyear Information", birthyear::openBirthyearWindow,
       birthyear::kSettingRecords},
      {"General Thoughts", ":/pictures/btn07_general_thoughts.bmp", Plus, "&General Thoughts",
       thoughtsOf(thoughts::ThoughtsKind::General), thoughts::kSettingRecords},
      {"Humorous Thoughts", ":/pictures/btn08_humorous_thoughts.bmp", Plus, "&Humorous Thoughts",
       thoughtsOf(thoughts::ThoughtsKind::Humorous), thoughts::kSettingRecords},
      {"Daily Planner", ":/pictures/btn09_planner.bmp", Plus, "&The Daily Planner", planner::openPlannerWindow,
       planner::kSettingRecords, nullptr, LaunchAction::OpenWindow, plannerReminder},
      {"Background Color", ":/pictures/btn10_background_color.bmp", Utilities, "&Background Color", {}, {},
       nullptr, LaunchAction::ChooseBackgroundColor},
      {"Family Names Entry", ":/pictures/btn11_family_names.bmp", Utilities, "&Family Names Entry", [](shell::WindowContext& context) { matching::openFamilyNamesWindow(context); }, {}},
      {"Sound Information", ":/pictures/btn12_sound.bmp", Utilities, "&Sound Information", shell::openSoundSettings, {}},
      {"Exit", ":/pictures/btn13_exit.bmp", Options, "E&xit", {}, {}, nullptr, LaunchAction::Exit},
  };
  // Every call returns the same vector, so callers may keep references to its rows.
  return rows;
}

}  // namespace app
