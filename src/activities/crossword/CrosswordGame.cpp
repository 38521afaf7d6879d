/*
 * Runs one crossword game and keeps the CrosswordView the window reads. The game moves through
 * three phases: Idle, then Choosing (a puzzle is loaded and offered), then Playing (clues are
 * selected, typed and checked), then back to Idle through endGame. Public entry points wrap their
 * work in operation(); the *Now helpers do the work, so one step can call another directly. Typed
 * letters build up in entry_ until enterWord writes them into the grid. checkNow colours the cells
 * and counts correct, wrong and blank words. After phase_, the option panel or wordHelpOffered_
 * change, showCommands() is called to recompute the enabled commands from commandsFor.
 */
#include "activities/crossword/CrosswordGame.h"


#include "activities/crossword/CrosswordPrinting.h"
#include "activities/crossword/FamilyPuzzleStore.h"
#include "activities/crossword/PuzzleFileWriter.h"
#include "core/AnswerSound.h"
#include "core/Pause.h"
#include "core/CodePage1252.h"
#include "core/StandardMessages.h"
#include "core/Utf8.h"

namespace crossword {
namespace {

// The message texts break their lines with "\r".
constexpr const char* kNotStartedTitle = "Cross Word Activity";
constexpr const char* kNotStartedText = "Please click appropriate\rButton to begin the Activity.";
constexpr const char* kWordHelpTitle = "Word Help";
constexpr const char* kNoHelpsLeftText = "Sorry!  All of your Word Helps\rhave been used for this puzzle!";
constexpr const char* kViewWordsTitle = "View Puzzle Words";
constexpr const char* kViewWordsText = "Are you giving up and\rdo you really want to see\rall of the puzzle words?";

// These are the ASCII codes of Backspace and Enter, compared against the key codes typeNow
// receives.
constexpr int kBackSpace = 8;
constexpr int kEnter = 13;

// The capital of a letter of the file's code page (Windows-1252): a-z, the
// accented small letters, and the four small letters whose capitals lie
// outside Latin-1 (ÿ, š, œ, ž).
char32_t upperCase(char32_t c) {
  // Small letters a-z and 0xE0-0xFE each sit 0x20 above their capital, for example é 0xE9 becomes
  // É 0xC9. 0xF7 (÷) is excluded because it has no case.
  if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
  switch (c) {
    // Code points above Latin-1 are mapped one by one, for example š U+0161 becomes Š U+0160.
    // Every other character comes back unchanged.
    case 0xFF: return 0x178;
    case 0x161: return 0x160;
    case 0x153: return 0x152;
    case 0x17E: return 0x17D;
    default: return c;
  }
}

// Takes the text by value and upper-cases the copy, so the caller's string is left as it was.
std::u32string upperCase(std::u32string text) {
  for (char32_t& c : text) c = upperCase(c);
  return text;
}

// Whether a typed character can stand in a cell: a printable character of
// the code page the puzzles are written in.
bool fitsCodePage(char32_t c) {
  // Control characters (C0, DEL and the C1 range) are refused at once. Any other character is
  // converted to UTF-8 and then to the code page. A result of "?" counts as a character the code
  // page cannot hold.
  if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;
  return core::toCodePage1252(core::toUtf8(std::u32string(1, c))) != "?";
}

// A text that is empty or only blanks gives an empty string.
std::string withoutLeadingBlanks(const std::string& text) {
  std::size_t i = text.find_first_not_of(' ');
  return i == std::string::npos ? std::string() : text.substr(i);
}

// The clue of a list entry: what follows its first "-" and the blank behind it.
std::string clueTextOf(const std::string& listText) {
  // Example: "12 - Big cat" becomes "Big cat". A text without a dash is returned whole.
  std::size_t dash = listText.find('-');
  if (dash == std::string::npos) return listText;
  std::size_t from = dash + 1;
  if (from < listText.size() && listText[from] == ' ') ++from;
  return listText.substr(from);
}

// The suffix is appended to the clue number shown in the information panel.
const char* directionSuffix(Direction direction) { return direction == Direction::Down ? " - Down" : " - Across"; }

}  // namespace

// The width is the answer's code-point count (leading blanks ignored) times 200 for Down or 190
// for Across. Any width under 600 becomes 700. Example: 3 letters Across gives 570, so the box is
// 700 wide; 4 letters Down gives 800.
int entryBoxWidthTwips(const std::string& answer, Direction direction) {
  const int length = static_cast<int>(core::toCodePoints(withoutLeadingBlanks(answer)).size());
  const int width = length * (direction == Direction::Down ? 200 : 190);
  return width < 600 ? 700 : width;
}

// state_ is passed to play() for the answer sounds.
CrosswordGame::CrosswordGame(core::Services& services, const core::ProgramState& state)
    : ActivityGame(services), state_(state) {}

// ---- opening, resetting, levels ----

bool CrosswordGame::open() {
  // open() resets without going through operation() and then publishes once, so the window starts
  // from the fresh view.
  resetAll();
  publish();
  return true;
}

bool CrosswordGame::confirmExit() {
  // Leaving is always allowed; the game is reset first.
  resetGame();
  return true;
}

void CrosswordGame::resetGame() {
  // resetAll is also called directly from open(); here it runs inside operation().
  operation([this] { resetAll(); });
}

void CrosswordGame::resetAll() {
  picker_.reset();
  familyPicker_.reset();
  puzzle_ = CrosswordPuzzle{};
  puzzleNumber_ = 0;
  phase_ = Phase::Idle;
  panelFromWordHelpButton_ = false;
  selected_ = highlight_ = Selection{};
  entry_.clear();
  helpsLeft_ = 0;
  wordHelpOffered_ = false;
  correct_ = wrong_ = blank_ = 0;
  acrossBlank_.clear();
  downBlank_.clear();
  resultsShown_ = viewingWords_ = selectFirstAcrossOnFocus_ = false;
  lastClickedCell_ = -1;
  lastClickPickedAcross_ = false;

  const core::FocusRequest<FocusTarget> focus = view_.focus;
  view_ = CrosswordView{};
  view_.focus = focus;  // the window counts focus requests across the reset
  view_.helpsSetting = kDefaultHelpsSetting;
  // showCommands() runs after phase_ and the flags are back to Idle values, so the enabled
  // commands match the reset state. Level One is laid out last.
  showCommands();
  layoutLevel(Level::One);
}

void CrosswordGame::layoutLevel(Level level) {
  // The level is stored in both the view and the puzzle, so an empty puzzle still reports the
  // chosen level.
  services_.setPointer(core::Pointer::Busy);
  view_.level = level;
  puzzle_.level = level;
  view_.acrossList.clear();
  view_.downList.clear();
  view_.acrossSelected = view_.downSelected = -1;
  selected_ = highlight_ = Selection{};
  clearCells();
  services_.setPointer(core::Pointer::Normal);
}

void CrosswordGame::clearCells() {
  const int cells = cellCount();
  // Every one of the kMaxCells slots is reset. Only the first cellCount() slots are shown, so a
  // smaller grid leaves no stale cells visible.
  for (int i = 0; i < kMaxCells; ++i) {
    view_.cells[static_cast<std::size_t>(i)] = CellView{};
    view_.cells[static_cast<std::size_t>(i)].shown = i < cells;
  }
}

void CrosswordGame::setLevel(Level level) {
  operation([this, level] {
    // The level can only change while idle; the puzzle and its number are dropped with the old
    // grid.
    if (phase_ != Phase::Idle) return;
    puzzle_ = CrosswordPuzzle{};
    puzzleNumber_ = 0;
    layoutLevel(level);
    view_.clueLineVisible = view_.entryVisible = false;
  });
}

// ---- starting a game ----

void CrosswordGame::startGame() {
  operation([this] {
    // Start is only offered in Idle with the option panel closed (see commandsFor), so this guard
    // covers both cases.
    if (!offers(Command::Start)) return;
    startNow();
  });
}

void CrosswordGame::startNow() {
  // The phase becomes Choosing before loading. If loading fails, endGame() takes it back to Idle.
  phase_ = Phase::Choosing;
  selected_ = highlight_ = Selection{};
  entry_.clear();
  resultsShown_ = viewingWords_ = selectFirstAcrossOnFocus_ = false;
  lastClickedCell_ = -1;

  view_.startedOnce = true;
  showCommands();
  view_.clueLineVisible = view_.entryVisible = false;
  view_.entryText.clear();
  view_.information = kInformationPanelText;
  view_.resultsVisible = false;
  view_.smileyVisible = false;

  if (!loadPuzzle()) {
    endGame();
    return;
  }
  view_.choicePanelVisible = true;
  view_.tabStops = TabStops::Choice;
  requestFocus(view_.focus, FocusTarget::UsePuzzle);
  services_.setPointer(core::Pointer::Normal);
}

bool CrosswordGame::loadPuzzle() {
  // The lists, numbers and grid are emptied and published before the picker loads, so an old
  // puzzle never stays on screen during a failed load.
  view_.acrossList.clear();
  view_.downList.clear();
  view_.acrossSelected = view_.downSelected = -1;
  puzzle_ = CrosswordPuzzle{};
  puzzle_.level = view_.level;
  puzzleNumber_ = 0;
  clearCells();
  publish();

  // family_ chooses between the family puzzle picker and the regular one; both take the current
  // level.
  std::optional<PuzzlePicker::Loaded> loaded =
      family_ ? familyPicker_.load(view_.level, services_) : picker_.load(view_.level, services_);
  if (!loaded) {
    if (family_) {
      // A missing family puzzle gets an information message. A regular puzzle that fails to load
      // gets the standard loading error over the emptied grid.
      services_.setPointer(core::Pointer::Normal);
      say(core::MessageIcon::Information, "Our Family's Puzzles", kNoFamilyPuzzleText);
    } else {
      publish();  // the loading error is shown over the emptied grid
      core::showLoadingError(services_);
    }
    return false;
  }
  puzzle_ = std::move(loaded->puzzle);
  puzzleNumber_ = loaded->number;
  for (const ClueEntry& entry : puzzle_.across) view_.acrossList.push_back(entry.listText());
  for (const ClueEntry& entry : puzzle_.down) view_.downList.push_back(entry.listText());

  // Cells whose pattern is '1' are numbered in grid order and blocks ('*') are greyed. Example: a
  // pattern starting "1*1" numbers cell 0 as 1 and cell 2 as 2, and greys cell 1.
  int counter = 0;
  for (int i = 0; i < cellCount(); ++i) {
    CellView& cell = view_.cells[static_cast<std::size_t>(i)];
    const char c = puzzle_.patternAt(i);
    if (c == '1') {
      cell.number = ++counter;
    } else if (c == '*') {
      cell.background = kBlockGrey;
    }
  }
  return true;
}

void CrosswordGame::nextPuzzle() {
  operation([this] {
    // Ignored outside Choosing or while the option panel is open. Also used after a failed load,
    // which ends the game.
    if (phase_ != Phase::Choosing || view_.optionPanelVisible) return;
    if (!loadPuzzle()) {
      endGame();
      return;
    }
    services_.setPointer(core::Pointer::Normal);
  });
}

void CrosswordGame::usePuzzle() {
  operation([this] {
    if (phase_ != Phase::Choosing || view_.optionPanelVisible) return;
    // Each played puzzle starts with the full helps setting. Word Help is offered only if that
    // setting is above zero.
    helpsLeft_ = view_.helpsSetting;
    wordHelpOffered_ = helpsLeft_ > 0;
    phase_ = Phase::Playing;
    showCommands();
    view_.choicePanelVisible = false;
    view_.information = "Start";
    view_.clueLineVisible = true;
    view_.tabStops = TabStops::Play;
    // The first Across clue, or the first Down clue of a puzzle without Across clues.
    const Direction first = puzzle_.across.empty() ? Direction::Down : Direction::Across;
    // Position 0 of the chosen list. If the puzzle has no Down clues either, selectNow finds no
    // clue and clears the selection.
    selectNow(first, 0);
    focusList(first);
  });
}

// ---- the end of a game ----

void CrosswordGame::endGame() {
  // Returns to Idle and focuses Start. The cells keep their letters and colours, so a solved or
  // revealed grid stays visible.
  phase_ = Phase::Idle;
  showCommands();
  view_.choicePanelVisible = false;
  view_.tabStops = TabStops::Main;
  // The letters stay in the grid; nothing is selected any more.
  selected_ = highlight_ = Selection{};
  view_.acrossSelected = view_.downSelected = -1;
  view_.clueLineVisible = view_.entryVisible = false;
  view_.clueLine.clear();
  entry_.clear();
  view_.entryText.clear();
  resultsShown_ = false;
  requestFocus(view_.focus, FocusTarget::StartButton);
}

// ---- the Word Help option panel ----

void CrosswordGame::openOptionPanel(OptionPanelSource source) {
  operation([this, source] {
    // A second request closes the panel. The panel cannot be opened during play.
    if (view_.optionPanelVisible) {
      closeOptionPanelNow();
      return;
    }
    if (phase_ == Phase::Playing) return;
    view_.optionPanelVisible = true;
    // This flag tells commandsFor whether the Level menu stays enabled while the panel is open.
    panelFromWordHelpButton_ = source == OptionPanelSource::WordHelpButton;
    view_.wordHelpOptionItemChecked = true;
    showCommands();
    view_.tabStops = TabStops::OptionPanel;
    requestFocus(view_.focus, FocusTarget::OptionOk);
  });
}

void CrosswordGame::closeOptionPanel() {
  operation([this] { closeOptionPanelNow(); });
}

void CrosswordGame::closeOptionPanelNow() {
  // Does nothing when the panel is already closed. Focus goes back to Use Puzzle while choosing,
  // otherwise to the Word Help button.
  if (!view_.optionPanelVisible) return;
  view_.wordHelpOptionItemChecked = false;
  view_.optionPanelVisible = false;
  showCommands();
  if (phase_ == Phase::Choosing) {
    view_.tabStops = TabStops::Choice;
    requestFocus(view_.focus, FocusTarget::UsePuzzle);
  } else {
    view_.tabStops = TabStops::Main;
    requestFocus(view_.focus, FocusTarget::WordHelpButton);
  }
}

void CrosswordGame::setHelps(bool up) {
  operation([this, up] {
    // The setting wraps around: one above kMaxHelpsSetting gives 0, and one below 0 gives
    // kMaxHelpsSetting. helpsLeft_ follows the setting.
    int value = view_.helpsSetting + (up ? 1 : -1);
    if (value > kMaxHelpsSetting) value = 0;
    if (value < 0) value = kMaxHelpsSetting;
    view_.helpsSetting = value;
    helpsLeft_ = value;
  });
}

void CrosswordGame::pressWordHelpButton() {
  // These checks run outside operation(). During play, WordHelpInPlay is offered and the button
  // gives a help; otherwise it toggles the option panel.
  if (!offers(Command::WordHelpButton)) return;
  if (offers(Command::WordHelpInPlay)) {
    operation([this] { wordHelpNow(); });
  } else {
    openOptionPanel(OptionPanelSource::WordHelpButton);
  }
}

// ---- selecting clues ----

void CrosswordGame::selectClue(Direction direction, int position) {
  operation([this, direction, position] {
    if (phase_ != Phase::Playing) return;
    selectNow(direction, position);
  });
}

void CrosswordGame::selectNow(Direction direction, int position) {
  // Any new selection hides the check results, clears the other list's selection and the typed
  // entry, and ends the view-words background reset.
  if (resultsShown_) removeResults();
  if (direction == Direction::Across) {
    view_.downSelected = -1;
  } else {
    view_.acrossSelected = -1;
  }
  entry_.clear();
  view_.entryText.clear();
  viewingWords_ = false;

  const Selection wanted{direction, position};
  const ClueEntry* entry = clueAt(wanted);
  // A position outside the list, or an entry whose number is not positive, counts as no clue.
  if (entry == nullptr || entry->numberValue() <= 0) {
    // Not a clue: nothing is selected; the clue line and the information
    // panel are cleared.
    setHighlight(Selection{});
    selected_ = Selection{};
    view_.clueLine.clear();
    view_.information.clear();
    view_.entryVisible = false;
    return;
  }
  selected_ = wanted;
  selectFirstAcrossOnFocus_ = false;
  (direction == Direction::Across ? view_.acrossSelected : view_.downSelected) = position;
  setHighlight(wanted);

  const std::string listText = entry->listText();
  // Example: list text "12 - Big cat" selected Down gives the clue line " Big cat:" followed by
  // kClueLineTrailingBlanks blanks, and the information "12 - Down".
  view_.clueLine = " " + clueTextOf(listText) + ":" + std::string(kClueLineTrailingBlanks, ' ');
  view_.clueLineVisible = true;
  view_.entryVisible = true;
  view_.entryWidthTwips = entryBoxWidthTwips(entry->answer, direction);
  view_.information = withoutLeadingBlanks(listText).substr(0, 2) + directionSuffix(direction);
}

void CrosswordGame::setHighlight(Selection word) {
  // The old word is whitened before the new one is highlighted, so a cell shared by both words
  // ends up highlighted.
  for (int cell : cellsOf(highlight_)) view_.cells[static_cast<std::size_t>(cell)].background = kWhite;
  for (int cell : cellsOf(word)) view_.cells[static_cast<std::size_t>(cell)].background = kHighlight;
  highlight_ = word;
}

void CrosswordGame::clickCell(int cell) {
  operation([this, cell] {
    if (phase_ != Phase::Playing) {
      notStartedPrompt();
      return;
    }
    // Cells outside the grid and cells without a number do nothing.
    if (cell < 0 || cell >= cellCount()) return;
    const int number = view_.cells[static_cast<std::size_t>(cell)].number;
    if (number < 1) return;
    auto find = [number](const std::vector<ClueEntry>& clues) {
      for (std::size_t k = 0; k < clues.size(); ++k)
        if (clues[k].numberValue() == number) return static_cast<int>(k);
      return -1;
    };
    const int across = find(puzzle_.across);
    const int down = find(puzzle_.down);
    if (across < 0 && down < 0) return;
    // Across is preferred. When both words start at the cell, clicking the same cell again after
    // Across picks Down, and a third click picks Across again.
    Direction picked = across >= 0 ? Direction::Across : Direction::Down;
    if (across >= 0 && down >= 0 && cell == lastClickedCell_ && lastClickPickedAcross_) picked = Direction::Down;
    lastClickedCell_ = cell;
    lastClickPickedAcross_ = picked == Direction::Across;
    selectNow(picked, picked == Direction::Across ? across : down);
    focusList(picked);
  });
}

void CrosswordGame::listArrow(Direction list, bool down) {
  operation([this, list, down] {
    if (phase_ != Phase::Playing) return;
    const int current = list == Direction::Across ? view_.acrossSelected : view_.downSelected;
    const int count = static_cast<int>(puzzle_.clues(list).size());
    // With nothing selected, the first entry is taken. Moves past either end of the list are
    // ignored.
    int next = current < 0 ? 0 : current + (down ? 1 : -1);
    if (next < 0 || next >= count || next == current) return;
    selectNow(list, next);
  });
}

void CrosswordGame::listTab() {
  operation([this] {
    if (phase_ != Phase::Playing) return;
    view_.tabStops = TabStops::Play;
    // Tab from a list always moves to the first Down clue.
    selectNow(Direction::Down, 0);
    focusList(Direction::Down);
  });
}

void CrosswordGame::entryShiftArrow(bool down) {
  operation([this, down] {
    // Shift+arrow in the entry box steps through the list of the selected word and stops at its
    // ends.
    if (phase_ != Phase::Playing || selected_.direction == Direction::None) return;
    const Direction list = selected_.direction;
    const int next = selected_.position + (down ? 1 : -1);
    if (next < 0 || next >= static_cast<int>(puzzle_.clues(list).size())) return;
    selectNow(list, next);
    focusList(list);
  });
}

// ---- typing and writing ----

std::string CrosswordGame::entry() const { return core::toUtf8(entry_); }

void CrosswordGame::listKey(int code) {
  operation([this, code] {
    // A key pressed in a list moves focus to the entry box and is typed there, except Enter.
    if (phase_ != Phase::Playing || clueAt(selected_) == nullptr) return;
    requestFocus(view_.focus, FocusTarget::EntryBox);
    if (code != kEnter) typeNow(code);
  });
}

void CrosswordGame::typeKey(int code) {
  operation([this, code] { typeNow(code); });
}

void CrosswordGame::typeNow(int code) {
  const ClueEntry* entry = clueAt(selected_);
  if (phase_ != Phase::Playing || entry == nullptr) return;
  // Codes 14-64 (space, digits, most punctuation) are refused. Below 14 only Backspace and Enter
  // pass; codes above 64 must fit the code page.
  if (code >= 14 && code <= 64) return;
  if (code < 14 ? code != kBackSpace && code != kEnter : !fitsCodePage(static_cast<char32_t>(code))) return;
  if (resultsShown_) removeResults();
  if (code == kBackSpace) {
    if (!entry_.empty()) entry_.pop_back();
  } else if (code == kEnter) {
    requestFocus(view_.focus, FocusTarget::EntryBox);
  } else if (entry_.size() < entry->letters().size()) {
    entry_ += upperCase(static_cast<char32_t>(code));
  } else {
    beep();
  }
  view_.entryText = core::toUtf8(entry_);
}

void CrosswordGame::enterWord() {
  operation([this] {
    if (phase_ != Phase::Playing || clueAt(selected_) == nullptr) return;
    // An empty entry leaves the cells unchanged; focus still returns to the list.
    if (!entry_.empty()) {
      writeWord(selected_.direction, selected_.position, entry_);
      entry_.clear();
      view_.entryText.clear();
    }
    focusList(selected_.direction);
  });
}

void CrosswordGame::writeWord(Direction direction, int position, const std::u32string& letters) {
  const std::vector<int> cells = cellsOf({direction, position});
  for (std::size_t k = 0; k < cells.size(); ++k) {
    CellView& cell = view_.cells[static_cast<std::size_t>(cells[k])];
    // Cells beyond the typed letters are emptied. Example: "CA" written into a 3-cell word clears
    // the third cell.
    cell.letter = k < letters.size() ? letters[k] : 0;
    cell.letterColor = kLetterBlue;
    // After View Puzzle Words starts, written cells also get a white background.
    if (viewingWords_) cell.background = kWhite;
  }
}

// ---- checking ----

void CrosswordGame::check() {
  operation([this] {
    if (!offers(Command::Check)) return;
    checkNow();
  });
}

bool CrosswordGame::checkNow() {
  // Two passes: any word with an empty cell counts as blank, and only words with every cell filled
  // are then compared with their answer.
  services_.setPointer(core::Pointer::Busy);
  removeResults();
  view_.checkHeadingShown = true;
  view_.information = kCheckHeading;
  view_.gauges = {0, 0, 0};

  for (int i = 0; i < cellCount(); ++i) {
    CellView& cell = view_.cells[static_cast<std::size_t>(i)];
    if (!isBlock(i)) cell.background = kWhite;
    // Backgrounds and letter colours are reset first, which also undoes the highlight; highlight_
    // is cleared to match.
    if (cell.letter != 0) cell.letterColor = kLetterBlue;
  }
  highlight_ = Selection{};
  acrossBlank_.assign(puzzle_.across.size(), false);
  downBlank_.assign(puzzle_.down.size(), false);
  correct_ = wrong_ = blank_ = 0;

  const Direction order[2] = {Direction::Across, Direction::Down};
  auto blankFlags = [this](Direction direction) -> std::vector<bool>& {
    return direction == Direction::Across ? acrossBlank_ : downBlank_;
  };
  for (Direction direction : order) {
    const int count = static_cast<int>(puzzle_.clues(direction).size());
    for (int k = 0; k < count; ++k) {
      const std::vector<int> cells = cellsOf({direction, k});
      bool hasEmpty = false;
      // A cell shared by an Across and a Down word can make both words blank.
      for (int cell : cells) hasEmpty = hasEmpty || view_.cells[static_cast<std::size_t>(cell)].letter == 0;
      if (!hasEmpty) continue;
      ++blank_;
      blankFlags(direction)[static_cast<std::size_t>(k)] = true;
      for (int cell : cells) {
        CellView& c = view_.cells[static_cast<std::size_t>(cell)];
        if (c.letter == 0) c.background = kBlankMark;
      }
      for (int cell : cells) {
        CellView& c = view_.cells[static_cast<std::size_t>(cell)];
        if (c.letter != 0) c.letterColor = kBlankMagenta;
      }
    }
  }
  view_.gauges[2] = percentOf(blank_);

  for (Direction direction : order) {
    const std::vector<ClueEntry>& clues = puzzle_.clues(direction);
    for (int k = 0; k < static_cast<int>(clues.size()); ++k) {
      if (blankFlags(direction)[static_cast<std::size_t>(k)]) continue;
      const std::vector<int> cells = cellsOf({direction, k});
      std::u32string letters;
      for (int cell : cells) letters += view_.cells[static_cast<std::size_t>(cell)].letter;
      if (letters == clues[static_cast<std::size_t>(k)].letters()) {
        ++correct_;
        for (int cell : cells) {
          CellView& c = view_.cells[static_cast<std::size_t>(cell)];
          // Red from an earlier wrong word is kept, so a cell shared with a wrong Across word
          // stays red even when its Down word is right.
          if (c.letterColor != kWrongRed) c.letterColor = kLetterBlue;
        }
        view_.gauges[0] = percentOf(correct_);
      } else {
        ++wrong_;
        for (int cell : cells) view_.cells[static_cast<std::size_t>(cell)].letterColor = kWrongRed;
        view_.gauges[1] = percentOf(wrong_);
      }
    }
  }
  // The pause is 2 when anything is wrong or blank, and 1 otherwise.
  if (wrong_ > 0) play(core::AnswerCue::Incorrect, state_);
  pause(wrong_ > 0 || blank_ > 0 ? 2 : 1);
  view_.checkHeadingShown = false;
  view_.information.clear();
  view_.results[0] = {"Correct = " + std::to_string(correct_), kLetterBlue};

  if (wrong_ > 0 || blank_ > 0) {
    view_.results[1] = {"Wrong = " + std::to_string(wrong_), kWrongRed};
    view_.results[2] = {"Blank = " + std::to_string(blank_), kBlankMagenta};
    view_.resultsVisible = true;
    services_.setPointer(core::Pointer::Normal);
    resultsShown_ = true;
    entry_.clear();
    view_.entryText.clear();
    // The check whitened the grid, so the selected word is highlighted again and its list entry
    // re-selected. The result is false: not solved.
    if (clueAt(selected_) != nullptr) {
      setHighlight(selected_);
      (selected_.direction == Direction::Across ? view_.acrossSelected : view_.downSelected) = selected_.position;
      focusList(selected_.direction);
    }
    return false;
  }

  // Solved: the game ends at once, then the smiley shows during the pause.
  view_.results[1] = {"Puzzle Is Correct", kSolvedBlue};
  view_.results[2] = {"Very Well Done", kSolvedBlue};
  view_.resultsVisible = true;
  endGame();
  view_.smileyVisible = true;
  play(core::AnswerCue::Correct, state_);
  pause(2);
  view_.smileyVisible = false;
  services_.setPointer(core::Pointer::Normal);
  return true;
}

int CrosswordGame::percentOf(int count) const {
  // A puzzle with no words gives 0 rather than dividing by zero.
  const int words = puzzle_.wordCount();
  if (words <= 0) return 0;
  // The integer part of (count / words + 0.005) x 100, without rounding errors.
  return (200 * count + words) / (2 * words);
}

void CrosswordGame::removeResults() {
  resultsShown_ = false;
  view_.resultsVisible = false;
}

// ---- Word Help and View Puzzle Words ----

void CrosswordGame::wordHelp() {
  operation([this] {
    if (!offers(Command::WordHelpItem)) return;
    wordHelpNow();
  });
}

void CrosswordGame::wordHelpNow() {
  const ClueEntry* entry = clueAt(selected_);
  if (phase_ != Phase::Playing || entry == nullptr) return;
  const Direction list = selected_.direction;
  // With no helps left, a stop message appears and Word Help is disabled.
  if (helpsLeft_ <= 0) {
    say(core::MessageIcon::Stop, kWordHelpTitle, kNoHelpsLeftText);
    focusList(list);
    setWordHelpEnabled(false);
    return;
  }
  const std::string text = "Are you sure you really\rwant to see this word?\rYou have " + std::to_string(helpsLeft_) +
                           (helpsLeft_ == 1 ? " Help left!" : " Helps left!");
  // No is the default answer. A Yes spends one help and writes the upper-cased answer into the
  // word's cells.
  if (ask(core::MessageIcon::Stop, core::MessageButtons::YesNo, kWordHelpTitle, text, core::Answer::No) !=
      core::Answer::Yes) {
    focusList(list);
    return;
  }
  --helpsLeft_;
  writeWord(list, selected_.position, upperCase(entry->letters()));
  entry_.clear();
  view_.entryText.clear();
  focusList(list);
}

void CrosswordGame::viewPuzzleWords() {
  operation([this] {
    if (!offers(Command::ViewWords)) return;
    // Checks first. A solved puzzle has already ended the game. viewingWords_ is set so writeWord
    // whitens the cells it fills.
    const bool solved = checkNow();
    viewingWords_ = true;
    if (solved) return;
    play(core::AnswerCue::Incorrect, state_);
    if (ask(core::MessageIcon::Stop, core::MessageButtons::YesNo, kViewWordsTitle, kViewWordsText,
            core::Answer::No) != core::Answer::Yes) {
      return;
    }
    services_.setPointer(core::Pointer::Busy);
    for (Direction direction : {Direction::Across, Direction::Down}) {
      const std::vector<ClueEntry>& clues = puzzle_.clues(direction);
      for (int k = 0; k < static_cast<int>(clues.size()); ++k) {
        writeWord(direction, k, upperCase(clues[static_cast<std::size_t>(k)].letters()));
      }
    }
    endGame();
    services_.setPointer(core::Pointer::Normal);
  });
}

// ---- focus ----

void CrosswordGame::focusEntered(Control control) {
  operation([this, control] {
    switch (control) {
      case Control::LevelOption: view_.information = "Puzzle Level"; break;
      case Control::SubjectOption: view_.information = "Puzzle Subjects"; break;
      case Control::CheckButton: view_.information = "Check Button"; break;
      case Control::ExitButton:
        view_.information = "Exit Button";
        // In play, moving focus to Exit with a Down word selected drops the selection.
        if (phase_ == Phase::Playing && selected_.direction == Direction::Down) dropSelection();
        break;
      case Control::WordHelpButton:
        view_.information = phase_ == Phase::Playing ? "Word Help" : "Word Help Option";
        break;
      case Control::StartButton:
        view_.information = view_.startedOnce ? "Next Puzzle Button" : kInformationPanelText;
        break;
      case Control::AcrossList:
      case Control::DownList:
        if (phase_ != Phase::Playing) {
          notStartedPrompt();
          break;
        }
        if (helpsLeft_ > 0) setWordHelpEnabled(true);
        // Set by dropSelection: re-entering the Across list then selects its first clue.
        if (control == Control::AcrossList && selectFirstAcrossOnFocus_) selectNow(Direction::Across, 0);
        break;
    }
  });
}

void CrosswordGame::startLostFocus() {
  operation([this] {
    // Outside play, the results are hidden when the Start button loses focus.
    if (phase_ != Phase::Playing) view_.resultsVisible = false;
  });
}

void CrosswordGame::dropSelection() {
  view_.acrossSelected = view_.downSelected = -1;
  setHighlight(Selection{});
  selected_ = Selection{};
  entry_.clear();
  view_.entryText.clear();
  view_.entryVisible = false;
  view_.clueLine.clear();
  setWordHelpEnabled(false);
  // Word Help is disabled while nothing is selected. The next focus on the Across list restores a
  // selection.
  selectFirstAcrossOnFocus_ = true;
}

void CrosswordGame::notStartedPrompt() {
  beep();
  say(core::MessageIcon::Exclamation, kNotStartedTitle, kNotStartedText);
  // Focus goes to the first of: the option panel's OK, Use Puzzle while choosing, or Start if it
  // is offered.
  if (view_.optionPanelVisible) {
    requestFocus(view_.focus, FocusTarget::OptionOk);
  } else if (phase_ == Phase::Choosing) {
    view_.acrossSelected = view_.downSelected = -1;
    requestFocus(view_.focus, FocusTarget::UsePuzzle);
  } else if (offers(Command::Start)) {
    requestFocus(view_.focus, FocusTarget::StartButton);
  }
}

void CrosswordGame::focusList(Direction direction) {
  requestFocus(view_.focus, direction == Direction::Down ? FocusTarget::DownList : FocusTarget::AcrossList);
  // Entering a list re-enables Word Help only while helps remain.
  if (helpsLeft_ > 0) setWordHelpEnabled(true);
}

void CrosswordGame::setWordHelpEnabled(bool enabled) {
  wordHelpOffered_ = enabled;
  showCommands();
}

namespace {

// Each command is paired with the view flag that shows whether it is enabled; core::showCommands
// fills the flags from the offered set.
constexpr core::CommandFlag<Command, CrosswordView> kCommandFlags[] = {
    {Command::Start, &CrosswordView::startEnabled},
    {Command::StartItem, &CrosswordView::startItemEnabled},
    {Command::NextItem, &CrosswordView::nextItemEnabled},
    {Command::Check, &CrosswordView::checkEnabled},
    {Command::Frames, &CrosswordView::framesEnabled},
    {Command::LevelMenu, &CrosswordView::levelMenuEnabled},
    {Command::NextPuzzle, &CrosswordView::nextPuzzleItemEnabled},
    {Command::UsePuzzle, &CrosswordView::usePuzzleItemEnabled},
    {Command::ViewWords, &CrosswordView::viewWordsItemEnabled},
    {Command::WordHelpInPlay, &CrosswordView::wordHelpInPlay},
    {Command::WordHelpButton, &CrosswordView::wordHelpButtonEnabled},
    {Command::WordHelpItem, &CrosswordView::wordHelpItemEnabled},
};

}  // namespace

Commands CrosswordGame::offered() const {
  // The offered commands depend only on these five values, so commandsFor can be called without a
  // game.
  return commandsFor(phase_, view_.optionPanelVisible, panelFromWordHelpButton_, view_.startedOnce, wordHelpOffered_);
}

void CrosswordGame::showCommands() { core::showCommands(view_, offered(), kCommandFlags); }

Commands commandsFor(Phase phase, bool optionPanelOpen, bool panelFromWordHelpButton, bool startedOnce,
                     bool wordHelpOffered) {
  switch (phase) {
    case Phase::Idle:
      // No game starts behind the option panel; opened by the Word Help
      // button it leaves the Level menu as it was. The button itself opens
      // and closes the panel.
      if (optionPanelOpen) return Commands{Command::WordHelpButton}.with(Command::LevelMenu, panelFromWordHelpButton);
      return Commands{Command::Start, Command::StartItem, Command::Frames, Command::LevelMenu, Command::WordHelpButton}
          .with(Command::NextItem, startedOnce);
    case Phase::Choosing:
      // Nothing is offered while choosing with the option panel open.
      if (optionPanelOpen) return {};
      return {Command::NextPuzzle, Command::UsePuzzle};
    case Phase::Playing:
      // During play, the Word Help button and menu item follow wordHelpOffered_.
      return Commands{Command::Check, Command::ViewWords, Command::WordHelpInPlay}
          .with(Command::WordHelpButton, wordHelpOffered)
          .with(Command::WordHelpItem, wordHelpOffered);
  }
  return {};
}

// ---- printing ----

void CrosswordGame::printPuzzle(core::PrintFlow& printing) {
  operation([this, &printing] {
    std::vector<char> entered;
    // Every cell slot, shown or not, gives one entered letter, in grid order.
    for (const CellView& cell : view_.cells) entered.push_back(cell.letter);
    const std::string level = view_.level == Level::One ? "1" : "2";
    std::string title = "Crossword Puzzle - Level " + level + ", Puzzle " + std::to_string(puzzleNumber_);
    if (family_) {
      // A family puzzle prints under the name read from its file; an empty name falls back to a
      // general title.
      const std::string name = readPuzzleName(familyPuzzleFileName(view_.level, puzzleNumber_));
      title = name.empty() ? "Our Family's Puzzle - Level " + level : name;
    }
    printCrosswordPuzzle(printing, puzzle_, title, entered);
  });
}

// ---- the puzzle's words ----

const ClueEntry* CrosswordGame::clueAt(Selection selection) const {
  // Gives nullptr for no direction or a position outside its list. The pointer points into puzzle_
  // and is only valid until puzzle_ changes.
  if (selection.direction == Direction::None) return nullptr;
  const std::vector<ClueEntry>& clues = puzzle_.clues(selection.direction);
  if (selection.position < 0 || selection.position >= static_cast<int>(clues.size())) return nullptr;
  return &clues[static_cast<std::size_t>(selection.position)];
}

std::vector<int> CrosswordGame::cellsOf(Selection selection) const {
  const ClueEntry* entry = clueAt(selection);
  // No clue gives no cells, so setHighlight(Selection{}) only whitens the old word.
  if (entry == nullptr) return {};
  return puzzle_.cellsOf(selection.direction, *entry);
}

bool CrosswordGame::isBlock(int cell) const { return puzzle_.patternAt(cell) == '*'; }

}  // namespace crossword
