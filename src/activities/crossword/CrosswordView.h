#pragma once
// Everything the crossword window shows, as the game last published it. The
// window renders this whole struct after every publish and keeps no game
// state of its own.
#include <array>
#include <string>
#include <vector>

#include "activities/crossword/CrosswordPuzzle.h"
#include "core/ActivityGame.h"
#include "core/Color.h"

namespace crossword {

inline constexpr core::Color kWhite = core::kPalette[15];
inline constexpr core::Color kBlockGrey = core::rgb(0x40, 0x40, 0x40);
inline constexpr core::Color kHighlight = core::kPalette[11];  // light cyan
inline constexpr core::Color kBlankMark = core::kPalette[13];  // light magenta
inline constexpr core::Color kLetterBlue = core::kPalette[1];
inline constexpr core::Color kWrongRed = core::kPalette[12];   // light red
inline constexpr core::Color kBlankMagenta = core::kPalette[13];
inline constexpr core::Color kSolvedBlue = core::kPalette[9];  // 0xFF0000

inline constexpr const char* kInformationPanelText = "Information Panel";
inline constexpr const char* kCheckHeading = "Correct   Wrong   Blank";
inline constexpr const char* kStartCaption = "&Start";
inline constexpr const char* kNextCaption = "&Next";
inline constexpr const char* kWordHelpOptionCaption = "&Word Help Op";
inline constexpr const char* kWordHelpCaption = "&Word Help";
// The clue line is followed by this many blanks, which the window takes off
// again when it places the entry box behind the colon.
inline constexpr int kClueLineTrailingBlanks = 30;

// Where the game sends the keyboard focus.
enum class FocusTarget { StartButton, UsePuzzle, AcrossList, DownList, EntryBox, OptionOk, WordHelpButton };

// Which controls Tab visits.
enum class TabStops {
  Main,         // Start/Next, Exit, Check, Word Help
  Choice,       // the choice panel's four buttons
  OptionPanel,  // OK, Increase, Decrease
  Play,         // the two clue lists, Exit, Check
};

// The controls whose focus the game hears about.
enum class Control { LevelOption, SubjectOption, CheckButton, ExitButton, WordHelpButton, StartButton, AcrossList, DownList };

// Where the Word Help option panel was opened from.
enum class OptionPanelSource { WordHelpButton, ChoicePanel, Menu };

struct CellView {
  bool shown = true;  // cells beyond the level's grid are hidden and disabled
  int number = 0;     // 0: no number
  char32_t letter = 0;  // 0: empty
  core::Color background = kWhite;
  core::Color letterColor = kLetterBlue;
  bool operator==(const CellView&) const = default;
};

struct ResultLine {
  std::string text;
  core::Color color = kLetterBlue;
};

struct CrosswordView {
  Level level = Level::One;
  std::array<CellView, kMaxCells> cells{};

  // The clue lists and their selected entries (-1: none).
  std::vector<std::string> acrossList;
  std::vector<std::string> downList;
  int acrossSelected = -1;
  int downSelected = -1;

  // The clue line above the grid and the entry box behind it.
  bool clueLineVisible = false;
  std::string clueLine;
  bool entryVisible = false;
  std::string entryText;
  int entryWidthTwips = 700;

  // The information panel: its text, or the check heading with the gauges.
  std::string information = kInformationPanelText;
  bool checkHeadingShown = false;
  std::array<int, 3> gauges{};  // correct, wrong, blank (percent)
  bool resultsVisible = false;
  std::array<ResultLine, 3> results{};
  bool smileyVisible = false;

  // Two roles decide several captions and menu items at once: the first
  // Start of an opening turns Start into Next for good, and during play the
  // Word Help button and menu item give help instead of the option panel.
  bool startedOnce = false;
  bool wordHelpInPlay = false;
  std::string startCaption() const { return startedOnce ? kNextCaption : kStartCaption; }
  bool startItemVisible() const { return !startedOnce; }
  bool nextItemVisible() const { return startedOnce; }
  std::string wordHelpCaption() const { return wordHelpInPlay ? kWordHelpCaption : kWordHelpOptionCaption; }
  bool wordHelpOptionItemVisible() const { return !wordHelpInPlay; }
  bool wordHelpItemVisible() const { return wordHelpInPlay; }

  // Buttons.
  bool startEnabled = true;
  bool checkEnabled = false;  // button and menu item
  bool wordHelpButtonEnabled = true;
  bool choicePanelVisible = false;
  bool optionPanelVisible = false;
  int helpsSetting = 3;
  bool framesEnabled = true;  // subject and level frames

  // Menu items.
  bool levelMenuEnabled = true;
  bool startItemEnabled = true;
  bool nextItemEnabled = false;
  bool wordHelpOptionItemChecked = false;
  bool wordHelpItemEnabled = false;
  bool usePuzzleItemEnabled = false;
  bool nextPuzzleItemEnabled = false;
  bool viewWordsItemEnabled = false;

  TabStops tabStops = TabStops::Main;
  core::FocusRequest<FocusTarget> focus;
};

// The entry box's width for an answer: 190 twips a letter Across, 200 Down,
// and 700 when that comes to less than 600. Leading blanks do not count.
int entryBoxWidthTwips(const std::string& answer, Direction direction);

}  // namespace crossword
