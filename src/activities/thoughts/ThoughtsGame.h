#pragma once
// General and Humorous Thoughts without a window: the thoughts drawn at
// random without repetition, the humorous two-step reveal, the search of
// the general thoughts, copying, the display font with its fit check, the
// panel colours and their save, and printing. Message boxes, the colour
// dialog, the pointer and the random source go through core::Services; the
// font dialog and measuring through ThoughtsPlatform; the clipboard and the
// printer are lent by the window for the command that uses them.
#include <string>

#include "activities/thoughts/ThoughtList.h"
#include "activities/thoughts/ThoughtsPlatform.h"
#include "activities/thoughts/ThoughtsSettings.h"
#include "activities/thoughts/ThoughtsView.h"
#include "core/ActivityGame.h"
#include "core/Clipboard.h"
#include "core/PanelColorPrompt.h"
#include "core/PhaseCommands.h"
#include "core/PrintFlow.h"
#include "core/ProgramState.h"
#include "core/Services.h"

namespace thoughts {

// The display panels (twips): the outer panel, and the display panel inside
// it that holds the thought. The humorous upper panel is the smaller one;
// its lower panel has the same size.
struct PanelSize {
  int width;
  int height;
};
inline constexpr PanelSize kGeneralOuterPanel{7260, 3675};
inline constexpr PanelSize kGeneralDisplayPanel{6960, 3375};
inline constexpr PanelSize kHumorousOuterPanel{7260, 2675};
inline constexpr PanelSize kHumorousDisplayPanel{6960, 2375};
inline PanelSize displayPanel(ThoughtsKind kind) {
  return kind == ThoughtsKind::General ? kGeneralDisplayPanel : kHumorousDisplayPanel;
}

// The fit check's sample: the widest line a thought is allowed.
inline constexpr int kFitSampleLetters = 27;
inline constexpr double kFitStep = 0.5;
inline constexpr int kFitWidthMargin = 100;  // twips

inline constexpr const char* kEmptyListTitle = "Thoughts Function";

// Ready: Start offered (before the first thought, between general thoughts,
// and once a humorous story is told to its end); Telling: a humorous
// thought's opening is shown and its rest awaited; Searching: the general
// thoughts' search panel is open.
enum class Phase { Ready, Telling, Searching };

// What a phase can offer.
enum class Command {
  Start,               // the Start/Next button
  StartItem,
  NextItem,
  SearchOrRestButton,  // Search (general) or The Rest of the Story (humorous)
  RestItem,
  Print,               // the Print button and menu item
  Copy,
  EditMenu,
};
using Commands = core::CommandSet<Command>;

// Print and Copy need a thought on display.
Commands commandsFor(ThoughtsKind kind, Phase phase, bool thoughtOnDisplay);

class ThoughtsGame : public core::ActivityGame<ThoughtsView> {
 public:
  // The window opens as one kind, general or humorous, for its whole life.
  ThoughtsGame(core::Services& services, core::ProgramState& state, ThoughtsPlatform& platform, ThoughtsKind kind);

  // The window's load: reads the display settings and the content file. A
  // missing content file shows the loading error and gives false.
  bool open() override;

  // Start / Next: a thought drawn at random without repetition.
  void startNext();
  // Humorous: the rest of the story.
  void showRest();

  // Search (general): the button opens the search panel, or closes it when
  // open; the menu item first empties the search box.
  void searchButton();
  void searchMenu();
  // The search panel's New / Begin / Next button.
  void searchStepButton();
  void editSearchBox(const std::string& text);
  void searchBoxFocused();
  // Enter in the search box: a search step when it holds a text.
  void searchBoxEnter();
  void closeSearch();

  // Copy (general): the thought on display to the clipboard.
  void copy(core::Clipboard& clipboard);
  // Display Font (general): the font dialog, the colour test and the fit check.
  void chooseDisplayFont();
  // "Panel Color" (general) / "Upper Panel Color" (humorous), and "Lower Panel Color".
  void chooseUpperPanelColor();
  void chooseLowerPanelColor();
  // Print (general): the print options window, then one job per copy.
  void print(core::PrintFlow& printing);

  // Exit: asks whether to save changed colours or font, and saves on Yes.
  bool confirmExit() override;

  ThoughtsKind kind() const { return kind_; }
  const ThoughtList& list() const { return list_; }
  int current() const { return current_; }
  int nextIndex() const { return nextIndex_; }
  const std::string& searchText() const { return searchText_; }
  bool colorChanged() const { return colorPrompt_.colorChanged; }
  bool defaultColorChosen() const { return colorPrompt_.defaultColorChosen; }

 private:
  bool general() const { return kind_ == ThoughtsKind::General; }
  void startNextNow();
  void showRestNow();
  void openSearchPanel();
  void searchStep();
  void searchFailed(const std::string& failure);
  // What the search's step button does next: a new search, begin it, or
  // find the next match.
  enum class SearchStep { New, Begin, Next };
  void setSearchStep(SearchStep step);
  void closeSearchNow();
  void chooseDisplayFontNow();
  void fitFont(DisplayFont& font);
  void printNow(core::PrintFlow& printing);
  void display(int index);
  bool offers(Command command) const { return commandsFor(kind_, phase_, thoughtOnDisplay_).offers(command); }
  bool searching() const { return phase_ == Phase::Searching; }
  void showCommands();
  void saveDisplaySettings();
  void applyKindLayout();

  core::ProgramState& state_;
  ThoughtsPlatform& platform_;
  const ThoughtsKind kind_;
  ThoughtList list_;
  core::PanelColorPrompt colorPrompt_;
  std::string windowFontName_;

  Phase phase_ = Phase::Ready;
  // A thought stands on display, so it can be printed and copied.
  bool thoughtOnDisplay_ = false;
  int current_ = 0;
  bool started_ = false;  // the first thought was shown: Start reads Next
  SearchStep searchStep_ = SearchStep::New;
  std::string searchText_;
  int nextIndex_ = 1;
};

}  // namespace thoughts
