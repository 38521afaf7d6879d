#pragma once
// Everything the Birthyear Information window shows, as the game last
// published it. The window renders this whole struct after every publish;
// it keeps no state of its own.
#include <string>

#include "activities/birthyear/CostChart.h"
#include "core/ActivityGame.h"
#include "core/Color.h"

namespace birthyear {

enum class EditSide { None, Serious, Lighter };
// The controls the game sends the keyboard focus to.
enum class FocusTarget { YearBox, CloseButton, TextBox, SeriousSideButton };

// Where the input panel stands in the display area (twips from its top): in
// the middle until a side is chosen, then over the side not being edited.
inline constexpr int kInputPanelMiddleTop = 1290;
inline constexpr int kInputPanelOverLighterTop = 2675;
inline constexpr int kInputPanelOverSeriousTop = 145;

inline constexpr int kNoteLimit = 500;
// The length turns red above this many characters.
inline constexpr int kLengthWarning = 480;
inline constexpr core::Color kLengthBlue = core::kPalette[1];
inline constexpr core::Color kLengthRed = core::kPalette[4];
// Colours designed into the window that a panel colour must not take.
inline constexpr core::Color kTitleColor = core::kPalette[1];  // the note panels' titles
inline constexpr core::Color kInputLabelColor = core::kBlack;  // the input panel's labels

inline constexpr const char* kWindowTitleText = "What was Happening the Year You Where Born?";
inline constexpr const char* kSeriousSideName = "On The More Serious Side";
inline constexpr const char* kLighterSideName = "On The Lighter Side";

struct BirthyearView {
  // The year box's text, and the year whose notes were read last (0: none
  // yet). Save writes to loadedYear.
  std::string yearBoxText;
  int loadedYear = 0;

  // The two note panels.
  std::string seriousTitle = kSeriousSideName;
  std::string lighterTitle = kLighterSideName;
  std::string seriousText;  // line breaks as CR LF or CR
  std::string lighterText;
  core::Color panelColor = core::kLightGrey;  // main, note, chart and input panels
  core::Color textColor = core::kBlack;       // the two notes

  // The input panel.
  bool editing = false;
  int inputPanelTop = kInputPanelMiddleTop;  // twips
  std::string inputYear;
  std::string inputSide;
  std::string lengthText;
  core::Color lengthColor = kLengthBlue;
  EditSide editSide = EditSide::None;
  std::string editorText;  // the text box, line breaks as CR LF
  int editorCursor = 0;    // characters before the insertion point
  bool seriousSideEnabled = true;
  bool lighterSideEnabled = true;
  bool saveEnabled = false;
  bool unsavedEdits = false;

  // The cost chart, filled once when the window opens.
  bool chartShown = false;
  CostChart chart = CostChart::empty();
  int chartRevision = 0;  // grows when the chart's cells change

  core::FocusRequest<FocusTarget> focus;

  // Input/Edit (button and menu item) and Exit (button and menu item), as
  // the game offers them.
  bool inputEditOffered = true;
  bool exitOffered = true;

  // What follows from the above.
  bool inputEditEnabled() const { return inputEditOffered; }
  bool exitEnabled() const { return exitOffered; }
  // The year box and the chart button leave the tab order while editing.
  bool inTabOrder() const { return !editing; }
  const char* chartCaption() const { return chartShown ? "&Close Cost Chart" : "&Five Year Cost Chart"; }
};

}  // namespace birthyear
