#pragma once
// The Daily Planner without a window: the selected day's page, loading and
// saving it in the year files, the save questions, clearing, the month
// listing, the clipboard texts, getting printouts ready, and the panel and
// text colours. The window hands it calendar moves, typing, keys and
// commands, and renders what it publishes.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "activities/planner/PlannerFile.h"
#include "activities/planner/PlannerPrintout.h"
#include "activities/planner/PlannerView.h"
#include "core/ActivityGame.h"
#include "core/Clipboard.h"
#include "core/PanelColorPrompt.h"
#include "core/PhaseCommands.h"
#include "core/PrintFlow.h"
#include "core/ProgramState.h"
#include "core/Services.h"

namespace planner {

// NoDay: no day of the calendar is selected; Unread: a day is selected but
// its page could not be read; Unwritten: the page of a day never written is
// on display, unchanged; Written: the page holds stored entries, or was
// changed since it was read.
enum class Phase { NoDay, Unread, Unwritten, Written };

// What a phase can offer.
enum class Command {
  Fields,         // the day page's time and activity fields
  ViewMonth,      // the View Entire Month button and menu item
  SaveButton,
  ClearButton,
  Copy,           // the Copy menu items
  SaveItem,
  ClearItem,
};
using Commands = core::CommandSet<Command>;

// The month view keeps Save and Clear Entries off its menu while open. The
// fields stay refused after a click while no day was selected, until a day's
// page is read.
Commands commandsFor(Phase phase, bool monthViewOpen, bool fieldsRefused);

// What the planner needs from its window beyond core::Services: the width
// of a text in the window's font. The window lends the clipboard and the
// print flow to the commands that use them.
class PlannerDesk {
 public:
  virtual ~PlannerDesk() = default;
  // The width of `text` in twips, in the font of the day page.
  virtual int textWidthTwips(const std::string& text) = 0;
};

inline constexpr const char* kTitle = "The Daily Planner";

class PlannerGame : public core::ActivityGame<PlannerView> {
 public:
  PlannerGame(core::Services& services, core::ProgramState& state, PlannerDesk& desk);

  // Colours from the settings, the clock, the calendar on today and today's page.
  bool open() override;

  // The clock timer.
  void tickClock();

  // The user picked a date in the calendar (a click or a change of the
  // selection); the calendar then shows that date's month.
  void pickDate(const CalendarDate& date);
  // The calendar moved to another month or year; `selectedDay` is the
  // selected day if it lies in that month, else 0.
  void showMonthPage(int year, int month, int selectedDay);

  // The field's text as typed. A text the year file cannot store (characters
  // outside its code page, control characters, too long) is refused with a
  // beep and the field keeps its text.
  void editField(FieldRef field, const std::string& text);
  // Enter in a field: time -> activity of the same row -> next row's time.
  void enterPressed(FieldRef field);
  void fieldFocused(FieldRef field);
  void fieldLeft(FieldRef field);
  // A click in a field: refused while no day is selected.
  void fieldClicked(FieldRef field);
  // An entry of the time list was chosen.
  void chooseTime(const std::string& time);

  void save();
  void clearEntries();
  // "View Entire Month": opens the month view, or closes it when open.
  void toggleMonthView();
  void closeMonthView();
  void copy(core::Clipboard& clipboard);

  // A printout through the print options window, in the font of the day
  // page's fields (`fieldFontName`) where the printer has it. The day
  // printout needs entries (the user is told when there are none); the month
  // printout prints whatever is listed.
  void print(PrintoutKind kind, const std::string& fieldFontName, core::PrintFlow& printing);

  // Work on the year files beyond the page (a calendar file's export or
  // import): the save question for unsaved entries first (`work` is not run
  // when they could not be stored), then `work`, then the selected day and
  // an open month view are read again, so they show what `work` wrote.
  void workOnYearFiles(const std::function<void()>& work);

  void choosePanelColor();
  void chooseTextColor();

  // Leaving: the unsaved-entries question, then the colour question.
  bool confirmExit() override;

  bool dirty() const { return dirty_; }
  const CalendarDate& loadedDate() const { return loadedDate_; }

 private:
  void loadSelectedDay();
  void closeMonthViewNow();
  void emptyFields();
  bool daySelected() const { return phase_ != Phase::NoDay; }
  void showCommands();
  void disableFields();
  void markDirty();
  bool allFieldsEmpty() const;
  // The save question asked before the next action. False when the user's
  // entries could not be stored: the action must not go on.
  bool askSaveBeforeNextAction();
  // Writes the page to `date`; on failure tells the user, naming the day.
  bool storePage(const CalendarDate& date);
  bool storable(FieldRef field, const std::string& text) const;
  std::string& fieldText(FieldRef field);
  void focusOn(FocusTarget target);

  core::ProgramState& state_;
  PlannerDesk& desk_;
  core::PanelColorPrompt colorPrompt_;
  bool dirty_ = false;
  // Once a day of the calendar is selected and its page is loaded (or
  // empty), entries may be typed.
  Phase phase_ = Phase::NoDay;
  bool fieldsRefused_ = false;
  CalendarDate loadedDate_;
  // How long each field's text may be: the typing limit, or the length of a
  // longer text the day was read with.
  std::array<std::size_t, kSlotCount> longestTimes_ = filled(kTimeEntryLimit);
  std::array<std::size_t, kSlotCount> longestActivities_ = filled(kActivityEntryLimit);
  static std::array<std::size_t, kSlotCount> filled(std::size_t value) {
    std::array<std::size_t, kSlotCount> all{};
    all.fill(value);
    return all;
  }
};

}  // namespace planner
