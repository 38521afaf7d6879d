#pragma once
// Birthyear Information without a window: choosing a year and reading its
// two notes, editing either note in the input panel and saving both to the
// year's record, the cost chart shown over the notes, the panel and text
// colours, and the questions that keep typed notes from being lost.
#include <optional>
#include <string>

#include "activities/birthyear/BirthyearView.h"
#include "activities/birthyear/CostChart.h"
#include "core/ActivityGame.h"
#include "core/PanelColorPrompt.h"
#include "core/PhaseCommands.h"
#include "core/Services.h"

namespace birthyear {

// The year a year-box text stands for: digits only (blanks around them
// allowed), from 1900 to 2025.
std::optional<int> yearFromText(const std::string& text);

// Browsing: no input panel; ChoosingSide: the input panel is open and no
// side chosen yet; EditingSerious / EditingLighter: that side's note is in
// the text box.
enum class Phase { Browsing, ChoosingSide, EditingSerious, EditingLighter };

// What a phase can offer: Input/Edit and Exit beside the notes, the two
// side buttons and Save on the input panel (each with its menu item).
enum class Command { InputEdit, Exit, SeriousSide, LighterSide, Save };
using Commands = core::CommandSet<Command>;

// The cost chart over the notes keeps Input/Edit away; Save comes with the
// first change made since the input panel opened and stays.
Commands commandsFor(Phase phase, bool chartShown, bool edited);

class BirthyearGame : public core::ActivityGame<BirthyearView> {
 public:
  // `currency` formats the chart's prices the way the desktop writes money;
  // `room` says whether a price cell's text fits its column.
  BirthyearGame(core::Services& services, CurrencyFormat currency = usCurrency, CellRoom room = {});

  // The window's load: builds the cost chart from its file and reads the
  // panel and text colours. Never fails; no year is shown yet.
  bool open() override;

  // The year box: its text as the user edits it; the box taking the focus
  // (asks to save typed notes); a click on a list entry; Enter (chooses the
  // typed year when it lies from 1900 to 2025).
  void editYearBox(const std::string& text);
  void yearBoxFocused();
  void chooseListedYear(int year);
  void enterInYearBox();

  // "&Input/Edit Information": shows the input panel for the year in the
  // year box, reading that year first when it is not the one shown.
  void startEditing();
  void chooseSeriousSide();
  void chooseLighterSide();
  // A key pressed in the text box; `changesText` is false for keys that
  // only move the cursor. False when the key must not reach the box (no
  // side chosen yet).
  bool keyInTextBox(bool changesText);
  // The text box's whole new text after an edit (line breaks as CR LF or
  // LF). Characters the notes file cannot hold are refused with a beep, and
  // the text is kept within 500 characters.
  void editText(const std::string& text);
  void save();
  void closeEditing();

  void toggleChart();
  // Esc: closes the chart, else the input panel (as Close). False when
  // neither is shown: Esc then acts as Exit.
  bool escape();

  void choosePanelColor();
  void chooseTextColor();
  // Exit: asks whether to save changed colours and writes them on Yes.
  bool confirmExit() override;
  // The close box (or Alt+F4) asks nothing, except where typed notes would
  // be lost: then it asks Close's question. False when the user cancelled.
  bool confirmCloseBox();

 private:
  void chooseYearNow();
  void readYear(int year);
  bool askToSaveBeforeLeaving();
  bool saveNow();
  bool closeEditingNow();
  void endEditing();
  void chooseSide(EditSide side);
  void refuseNoSide();
  void showLength();
  std::string& sideText(EditSide side);
  std::string saveQuestion() const;
  Phase phase() const;
  bool offers(Command command) const;
  void showCommands();
  void markEdited();

  CurrencyFormat currency_;
  CellRoom room_;
  core::PanelColorPrompt colorPrompt_;
  // A change was made to the notes since the input panel opened.
  bool edited_ = false;
};

}  // namespace birthyear
