#pragma once
// Everything the thoughts window shows, as the game last published it: the
// display panels and the thought, the buttons, the menu items and the
// search panel. The window renders this whole struct and keeps no state of
// its own.
#include <string>

#include "activities/thoughts/ThoughtsSettings.h"
#include "core/ActivityGame.h"
#include "core/Color.h"
#include "core/ProgramState.h"

namespace thoughts {

// The controls the game sends the keyboard focus to.
enum class FocusTarget { StartButton, RestButton, SearchStepButton, SearchBox };

inline constexpr core::Color kMessageColor = core::kPalette[12];  // light red
inline constexpr core::Color kRestTextColor = core::kPalette[9];  // light blue
inline constexpr core::Color kHumorousFramePanelColor = core::kPalette[13];  // light magenta

inline constexpr const char* kStartCaption = "&Start";
inline constexpr const char* kNextCaption = "&Next";
inline constexpr const char* kSearchCaption = "S&earch";
// The button takes Alt+A: Alt+E opens the Edit menu.
inline constexpr const char* kSearchButtonCaption = "Se&arch";
inline constexpr const char* kRestCaption = "&The Rest of the Story";
inline constexpr const char* kNewCaption = "&New";
inline constexpr const char* kBeginCaption = "&Begin";

struct ThoughtsView {
  ThoughtsKind kind = ThoughtsKind::General;
  std::string windowCaption = "General Thoughts";

  // The upper display panel: its own message text, and the thought.
  core::Color upperPanelColor = core::kWhite;
  std::string message;
  core::Color messageColor = kMessageColor;
  bool thoughtVisible = false;
  std::string thought;
  DisplayFont thoughtFont;
  core::Color thoughtColor = core::kBlack;

  // The lower ("rest") panel, humorous only.
  bool lowerPanelVisible = false;
  core::Color lowerPanelColor = kHumorousPanelColor;
  std::string rest;
  core::Color restColor = kRestTextColor;

  // Buttons.
  std::string startCaption = kStartCaption;
  bool startEnabled = true;
  std::string command4Caption = kSearchButtonCaption;  // Search, or The Rest of the Story
  bool command4Enabled = true;
  bool command4TabStop = true;
  bool printButtonVisible = true;
  bool printEnabled = false;

  // The Options and Edit menus.
  bool startItemVisible = true;
  bool startItemEnabled = true;
  bool nextItemVisible = false;
  bool nextItemEnabled = true;
  bool searchItemVisible = true;
  bool searchItemChecked = false;
  bool restItemVisible = false;
  bool restItemEnabled = false;
  bool printItemVisible = true;
  bool printItemEnabled = false;
  bool displayFontItemVisible = true;
  bool panelColorItemVisible = true;        // general: "Panel C&olor"
  bool upperLowerColorItemsVisible = false;  // humorous: "&Upper ..." and "&Lower Panel Color"
  bool editMenuEnabled = true;
  bool copyItemEnabled = false;

  // The search panel (general only).
  bool searchPanelVisible = false;
  std::string searchBoxText;
  std::string searchStepCaption = kNewCaption;

  core::FocusRequest<FocusTarget> focus;

  // The pop-up menu's Copy item: general kind, while Copy is available.
  bool popupCopyVisible() const { return kind == ThoughtsKind::General && copyItemEnabled; }
  // Esc closes the search panel while it is open, else leaves the window.
  bool escapeClosesSearch() const { return searchPanelVisible; }
};

}  // namespace thoughts
