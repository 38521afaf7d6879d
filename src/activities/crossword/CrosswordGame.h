#pragma once
// The crossword rules without a window: starting a game on a puzzle of the
// level's cycle, taking it or drawing another, selecting clues from the lists
// or the grid, typing and writing words, checking the grid word by word,
// Word Helps with their per-puzzle limit, and giving up to view all words.
// Every message, sound, pause and pointer change goes through Services; the
// window learns what to show from publish() and reports the user's clicks,
// keys and focus moves.
#include <string>
#include <vector>

#include "activities/crossword/CrosswordPuzzle.h"
#include "activities/crossword/CrosswordView.h"
#include "activities/crossword/FamilyPicker.h"
#include "activities/crossword/PuzzlePicker.h"
#include "core/ActivityGame.h"
#include "core/PhaseCommands.h"
#include "core/PrintFlow.h"
#include "core/ProgramState.h"
#include "core/Services.h"

namespace crossword {

enum class Phase { Idle, Choosing, Playing };

struct Selection {
  Direction direction = Direction::None;
  int position = -1;  // 0-based, in that direction's list
  bool operator==(const Selection&) const = default;
};

// What a phase can offer: the buttons, menu items and frames that are enabled.
enum class Command {
  Start,           // the Start/Next button
  StartItem,       // the Start menu item
  NextItem,        // the Next menu item
  Check,           // the Check button and menu item
  Frames,          // the subject and level frames
  LevelMenu,
  NextPuzzle,
  UsePuzzle,
  ViewWords,
  WordHelpInPlay,  // Word Help rather than the Word Help option
  WordHelpButton,
  WordHelpItem,
};
using Commands = core::CommandSet<Command>;

Commands commandsFor(Phase phase, bool optionPanelOpen, bool panelFromWordHelpButton, bool startedOnce, bool helpsLeft);

inline constexpr int kMaxHelpsSetting = 6;
inline constexpr int kDefaultHelpsSetting = 3;

class CrosswordGame : public core::ActivityGame<CrosswordView> {
 public:
  CrosswordGame(core::Services& services, const core::ProgramState& state);

  // The window's load: everything reset, three Word Helps, Level 1 laid out.
  bool open() override;
  // Closing asks nothing; the whole game, puzzle cycles included, is reset.
  bool confirmExit() override;
  // Exit Activity: the whole game reset before the window closes.
  void resetGame();

  // Commands.
  void startGame();
  void nextPuzzle();
  void usePuzzle();
  void setLevel(Level level);
  // The subject of the next Start: the family's own puzzles, or any subject.
  void setFamilySubject(bool family) { family_ = family; }
  bool familySubject() const { return family_; }
  void check();
  void wordHelp();
  void viewPuzzleWords();
  // The Word Help button: Word Help during play, else the option panel.
  void pressWordHelpButton();
  // Opens the Word Help option panel, or closes it when it is open.
  void openOptionPanel(OptionPanelSource source);
  void closeOptionPanel();
  void setHelps(bool up);
  // Print Puzzle: the puzzle in use, with the letters entered so far, under
  // its level and number or the family's name for it.
  void printPuzzle(core::PrintFlow& printing);

  // Clue selection and typing.
  void selectClue(Direction direction, int position);
  void clickCell(int cell);
  // A character typed in the entry box (a Unicode code point): letters are
  // written upper case, BackSpace (8) takes the last one back; codes 14 to
  // 64 (digits, blanks, punctuation), other control codes and characters the
  // puzzles' code page (Windows-1252) cannot hold are ignored.
  void typeKey(int code);
  // A key typed in a clue list: the focus moves to the entry box, and
  // anything but Enter (13) is typed there.
  void listKey(int code);
  void listTab();                               // Tab in the Across list
  void listArrow(Direction list, bool down);    // Up / Down in a list
  void entryShiftArrow(bool down);              // Shift+Up / Shift+Down in the entry box
  void enterWord();

  // Focus moves the user made (not those the game asked for).
  void focusEntered(Control control);
  void startLostFocus();

  Phase phase() const { return phase_; }
  bool gameOpen() const { return phase_ != Phase::Idle; }
  const CrosswordPuzzle& puzzle() const { return puzzle_; }
  int puzzleNumber() const { return puzzleNumber_; }
  const PuzzlePicker& picker() const { return picker_; }
  Selection selected() const { return selected_; }
  std::string entry() const;  // UTF-8
  int helpsLeft() const { return helpsLeft_; }
  int correctCount() const { return correct_; }
  int wrongCount() const { return wrong_; }
  int blankCount() const { return blank_; }
  bool resultsShown() const { return resultsShown_; }
  bool viewingWords() const { return viewingWords_; }

 private:
  void resetAll();
  void layoutLevel(Level level);
  void clearCells();
  bool loadPuzzle();
  void startNow();
  void selectNow(Direction direction, int position);
  void typeNow(int code);
  bool checkNow();
  void wordHelpNow();
  void closeOptionPanelNow();
  void endGame();
  void notStartedPrompt();
  void dropSelection();
  void removeResults();
  void setHighlight(Selection word);
  void writeWord(Direction direction, int position, const std::u32string& letters);
  void focusList(Direction direction);
  void setWordHelpEnabled(bool enabled);
  // Enables the commands the phase offers.
  Commands offered() const;
  bool offers(Command command) const { return offered().offers(command); }
  void showCommands();

  const ClueEntry* clueAt(Selection selection) const;
  std::vector<int> cellsOf(Selection selection) const;
  bool isBlock(int cell) const;
  int cellCount() const { return gridOf(view_.level).cells(); }
  int percentOf(int count) const;

  const core::ProgramState& state_;
  PuzzlePicker picker_;
  FamilyPicker familyPicker_;
  bool family_ = false;
  CrosswordPuzzle puzzle_;
  int puzzleNumber_ = 0;

  Phase phase_ = Phase::Idle;
  bool panelFromWordHelpButton_ = false;
  Selection selected_;
  Selection highlight_;
  std::u32string entry_;  // one character a cell
  int helpsLeft_ = 0;
  bool wordHelpOffered_ = false;  // in play: Word Help may be asked for now
  int correct_ = 0;
  int wrong_ = 0;
  int blank_ = 0;
  std::vector<bool> acrossBlank_;
  std::vector<bool> downBlank_;
  bool resultsShown_ = false;
  bool viewingWords_ = false;
  int lastClickedCell_ = -1;
  bool lastClickPickedAcross_ = false;
  bool selectFirstAcrossOnFocus_ = false;
};

}  // namespace crossword
