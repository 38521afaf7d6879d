#include "activities/planner/PlannerGame.h"

#include <algorithm>

#include "activities/planner/PlannerSettings.h"
#include "activities/planner/PlannerTexts.h"
#include "core/CodePage1252.h"
#include "core/SettingsStore.h"

namespace planner {
namespace {

using core::Answer;
using core::MessageButtons;
using core::MessageIcon;

bool hasControlCharacter(const std::string& utf8) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x20 || byte == 0x7F) return true;
    // U+0080 to U+009F, the C1 controls, are 0xC2 0x80 to 0xC2 0x9F.
    if (byte == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) return true;
  }
  return false;
}

}  // namespace

PlannerGame::PlannerGame(core::Services& services, core::ProgramState& state, PlannerDesk& desk)
    : ActivityGame(services),
      state_(state),
      desk_(desk),
      colorPrompt_(services, kPanelColorVariant) {}

// ---- opening, the clock and the calendar ----

bool PlannerGame::open() {
  dirty_ = false;
  const core::Color face = services_.buttonFaceColor();
  view_.windowColor = state_.mainBackColor;
  view_.panelColor = core::readPanelColor(kPanelColorSetting, face);
  view_.textColor = core::readTextColor(kTextColorSetting).value_or(kDesignTextColor);
  const core::ClockTime now = services_.now();
  view_.clock = clockText(now);
  view_.calendar = {now.year, now.month, now.day};
  loadSelectedDay();
  dirty_ = false;
  view_.systemColor = face;
  colorPrompt_.colorChanged = false;
  colorPrompt_.defaultColorChosen = false;
  view_.highlighted.reset();
  view_.timeListRow = -1;
  publish();
  return true;
}

void PlannerGame::tickClock() {
  operation([this] { view_.clock = clockText(services_.now()); });
}

void PlannerGame::pickDate(const CalendarDate& date) {
  operation([&] {
    // Entries that could not be stored stay on the page, under their day.
    if (dirty_ && !askSaveBeforeNextAction()) return;
    view_.calendar = date;
    loadSelectedDay();
  });
}

void PlannerGame::showMonthPage(int year, int month, int selectedDay) {
  operation([&] {
    if (dirty_ && !askSaveBeforeNextAction()) return;
    emptyFields();
    phase_ = Phase::NoDay;
    view_.dateCaption.clear();
    view_.highlighted.reset();
    view_.calendar = {year, month, selectedDay};
    loadSelectedDay();
  });
}

// Loading the selected day onto the page.
void PlannerGame::loadSelectedDay() {
  view_.timeListRow = -1;
  const CalendarDate date = view_.calendar;
  if (date.day == 0) {
    emptyFields();
    phase_ = Phase::NoDay;
    showCommands();
    view_.dateCaption.clear();
    return;
  }
  const std::optional<PlannerDay> day = readDay(date);
  // The page belongs to this day from now on, read or not: what is typed
  // on it is never saved under another day.
  loadedDate_ = date;
  view_.dateCaption = dateCaption(date);
  if (!day) {
    emptyFields();
    phase_ = Phase::Unread;
    showCommands();
    return;
  }
  view_.times = day->times;
  view_.activities = day->activities;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    longestTimes_[slot] = std::max<std::size_t>(kTimeEntryLimit, characterCount(day->times[slot]));
    longestActivities_[slot] = std::max<std::size_t>(kActivityEntryLimit, characterCount(day->activities[slot]));
  }
  if (fieldsRefused_) {
    fieldsRefused_ = false;
    focusOn({FocusPlace::ExitButton, {}});
  }
  phase_ = day->written ? Phase::Written : Phase::Unwritten;
  showCommands();
}

// ---- the day page ----

void PlannerGame::editField(FieldRef field, const std::string& text) {
  operation([&] {
    if (!daySelected()) {
      disableFields();
      return;
    }
    if (fieldsRefused_ || fieldText(field) == text) return;
    if (!storable(field, text)) {
      // The field keeps its text: nothing is changed behind the user's back.
      beep();
      return;
    }
    fieldText(field) = text;
    markDirty();
  });
}

void PlannerGame::enterPressed(FieldRef field) {
  operation([&] {
    if (field.kind == FieldKind::Time) {
      focusOn({FocusPlace::Field, {FieldKind::Activity, field.index}});
    } else {
      focusOn({FocusPlace::Field, {FieldKind::Time, (field.index + 1) % kSlotCount}});
    }
  });
}

void PlannerGame::fieldFocused(FieldRef field) {
  operation([&] {
    view_.highlighted = field;
    view_.timeListRow = field.kind == FieldKind::Time ? field.index : -1;
  });
}

void PlannerGame::fieldLeft(FieldRef field) {
  operation([&] {
    if (view_.highlighted == field) view_.highlighted.reset();
  });
}

void PlannerGame::fieldClicked(FieldRef) {
  operation([this] {
    if (!daySelected()) disableFields();
  });
}

void PlannerGame::chooseTime(const std::string& time) {
  operation([&] {
    const int row = view_.timeListRow;
    if (row < 0) return;
    if (!daySelected()) {
      disableFields();
      return;
    }
    view_.times[row] = time;
    view_.timeListRow = -1;
    focusOn({FocusPlace::Field, {FieldKind::Activity, row}});
    markDirty();
  });
}

// A field clicked or typed into while no day is selected.
void PlannerGame::disableFields() {
  say(MessageIcon::Information, "Data Entry", "Please select a Day before entering data!");
  fieldsRefused_ = true;
  showCommands();
  view_.highlighted.reset();
  view_.timeListRow = -1;
  focusOn({FocusPlace::ExitButton, {}});
}

// ---- commands ----

void PlannerGame::save() {
  operation([this] {
    view_.timeListRow = -1;
    if (!daySelected()) return;
    if (allFieldsEmpty() &&
        ask(MessageIcon::Information, MessageButtons::YesNo, "Save", "There are currently No Entries to Save!\rSave anyway?",
            Answer::No) != Answer::Yes) {
      return;
    }
    if (storePage(loadedDate_)) dirty_ = false;
  });
}

void PlannerGame::clearEntries() {
  operation([this] {
    view_.timeListRow = -1;
    if (allFieldsEmpty()) {
      say(MessageIcon::Information, "Clear Entries", "There are currently No Entries to Clear!");
      return;
    }
    const Answer answer = ask(MessageIcon::Question, MessageButtons::YesNoCancel, "Clear Entries",
                              "Clear all Entries for " + view_.dateCaption + "?", Answer::Yes);
    if (answer != Answer::Yes) return;
    // The stored day changes only when the page is saved.
    emptyFields();
    markDirty();
  });
}

void PlannerGame::toggleMonthView() {
  operation([this] {
    if (dirty_ && !askSaveBeforeNextAction()) return;
    view_.timeListRow = -1;
    if (view_.monthViewOpen) {
      closeMonthViewNow();
      return;
    }
    const int year = loadedDate_.year;
    const int month = view_.calendar.month;
    view_.monthRows = listMonth(year, month);
    view_.monthCaption = monthCaption(year, month);
    view_.monthViewOpen = true;
    showCommands();
    focusOn({FocusPlace::MonthGrid, {}});
  });
}

void PlannerGame::workOnYearFiles(const std::function<void()>& work) {
  operation([&] {
    if (dirty_ && !askSaveBeforeNextAction()) return;
    view_.timeListRow = -1;
    work();
    if (view_.monthViewOpen) view_.monthRows = listMonth(loadedDate_.year, view_.calendar.month);
    loadSelectedDay();
  });
}

void PlannerGame::closeMonthView() {
  operation([this] {
    if (view_.monthViewOpen) closeMonthViewNow();
  });
}

void PlannerGame::closeMonthViewNow() {
  view_.monthViewOpen = false;
  loadSelectedDay();
}

void PlannerGame::copy(core::Clipboard& clipboard) {
  operation([this, &clipboard] {
    // Also in the month view: the selected day decides whether there is
    // anything to copy.
    if (allFieldsEmpty()) {
      say(MessageIcon::Information, "Copy", "There are currently No Entries to Copy!");
      return;
    }
    const std::string text =
        view_.monthViewOpen
            ? monthText(view_.monthRows, [this](const std::string& line) { return desk_.textWidthTwips(line); })
            : dayText(view_.times, view_.activities);
    clipboard.putText(text);
    say(MessageIcon::Information, "Copy Option", "Data has been copied to the Windows Clipboard.");
  });
}

void PlannerGame::print(PrintoutKind kind, const std::string& fieldFontName, core::PrintFlow& printing) {
  operation([&] {
    if (kind == PrintoutKind::Day) {
      view_.timeListRow = -1;
      if (allFieldsEmpty()) {
        say(MessageIcon::Information, "Print", "There are currently No Entries to Print!");
        return;
      }
    }
    const std::string font =
        choosePrintFont(fieldFontName, [&printing](const std::string& wanted) { return printing.printerFontName(wanted); });
    preparePrintSettings(printing.settings(), kind, font, view_.textColor);
    // The page as it now is (the time list closed) stays on screen under the
    // print options window, which is modal: nothing changes the page before
    // the printout is laid out.
    publish();
    if (kind == PrintoutKind::Day) {
      printing.print(core::PrintCaller::PlannerDay, [this](core::PrintMetrics& metrics, const core::PrintSettings& print) {
        return layOutDayPrintout(metrics, print, loadedDate_, view_.times, view_.activities);
      });
      return;
    }
    printing.print(core::PrintCaller::PlannerMonth, [this](core::PrintMetrics& metrics, const core::PrintSettings& print) {
      return layOutMonthPrintout(metrics, print, loadedDate_.year, view_.calendar.month, view_.monthRows,
                                 services_.now());
    });
  });
}

void PlannerGame::choosePanelColor() {
  operation([this] {
    if (auto chosen = colorPrompt_.choosePanelColor(view_.panelColor, kPanelTextColor)) view_.panelColor = *chosen;
  });
}

void PlannerGame::chooseTextColor() {
  operation([this] {
    if (auto chosen = colorPrompt_.chooseTextColor(view_.textColor, kEntryBackground)) view_.textColor = *chosen;
  });
}

bool PlannerGame::confirmExit() {
  bool leave = true;
  operation([&] {
    view_.timeListRow = -1;
    if (dirty_) {
      const Answer answer = ask(MessageIcon::Question, MessageButtons::YesNoCancel, kTitle,
                                "Save changes/entries before exiting?", Answer::Yes);
      if (answer == Answer::Cancel || (answer == Answer::Yes && !storePage(loadedDate_))) {
        leave = false;
        return;
      }
      dirty_ = false;
    }
    if (colorPrompt_.askToSave()) {
      // Errors are ignored, as for every settings record.
      core::writeSettingTexts({{kPanelColorSetting, colorPrompt_.panelRecordText(view_.panelColor)},
                               {kTextColorSetting, std::to_string(view_.textColor)}});
    }
  });
  return leave;
}

// ---- helpers ----

bool PlannerGame::askSaveBeforeNextAction() {
  const Answer answer =
      ask(MessageIcon::Question, MessageButtons::YesNo, kTitle, "Save changes/entries before next action?", Answer::Yes);
  if (answer == Answer::Yes && !storePage(loadedDate_)) return false;
  dirty_ = false;
  emptyFields();
  return true;
}

bool PlannerGame::storePage(const CalendarDate& date) {
  if (writeDay(date, view_.times, view_.activities)) return true;
  services_.setPointer(core::Pointer::Normal);
  say(MessageIcon::Exclamation, "Save",
      "The entries for " + dateCaption(date) + " could not be saved: the planner file for " + std::to_string(date.year) +
          " cannot be written.\r"
          "They are still on the page. Make sure the data folder can be written to, then save again.");
  return false;
}

bool PlannerGame::storable(FieldRef field, const std::string& text) const {
  // A longer text read from a hand-made record may be edited within its length.
  const auto index = static_cast<std::size_t>(std::clamp(field.index, 0, kSlotCount - 1));
  const std::size_t limit = field.kind == FieldKind::Time ? longestTimes_[index] : longestActivities_[index];
  if (characterCount(text) > limit || hasControlCharacter(text)) return false;
  // Every character must survive the year file's one-byte code page.
  return core::fromCodePage1252(core::toCodePage1252(text)) == text;
}

std::string& PlannerGame::fieldText(FieldRef field) {
  const auto index = static_cast<std::size_t>(std::clamp(field.index, 0, kSlotCount - 1));
  return field.kind == FieldKind::Time ? view_.times[index] : view_.activities[index];
}

bool PlannerGame::allFieldsEmpty() const {
  auto empty = [](const std::string& text) { return text.empty(); };
  return std::all_of(view_.times.begin(), view_.times.end(), empty) &&
         std::all_of(view_.activities.begin(), view_.activities.end(), empty);
}

void PlannerGame::emptyFields() {
  view_.times.fill({});
  view_.activities.fill({});
}

Commands commandsFor(Phase phase, bool monthViewOpen, bool fieldsRefused) {
  Commands offered;
  switch (phase) {
    case Phase::NoDay:
    case Phase::Unread:
      break;
    case Phase::Unwritten:
      // Nothing stored to clear: the Clear Entries button waits for a change.
      offered = {Command::ViewMonth, Command::SaveButton, Command::Copy, Command::SaveItem, Command::ClearItem};
      break;
    case Phase::Written:
      offered = {Command::ViewMonth, Command::SaveButton, Command::ClearButton, Command::Copy, Command::SaveItem,
                 Command::ClearItem};
      break;
  }
  if (monthViewOpen) offered = offered.without(Command::SaveItem).without(Command::ClearItem);
  return offered.with(Command::Fields, !fieldsRefused);
}

namespace {

constexpr core::CommandFlag<Command, PlannerView> kCommandFlags[] = {
    {Command::Fields, &PlannerView::fieldsEnabled},
    {Command::ViewMonth, &PlannerView::viewMonthButtonEnabled},
    {Command::ViewMonth, &PlannerView::viewMonthItemEnabled},
    {Command::SaveButton, &PlannerView::saveButtonEnabled},
    {Command::ClearButton, &PlannerView::clearButtonEnabled},
    {Command::Copy, &PlannerView::copyItemsEnabled},
    {Command::SaveItem, &PlannerView::saveItemEnabled},
    {Command::ClearItem, &PlannerView::clearItemEnabled},
};

}  // namespace

void PlannerGame::showCommands() {
  core::showCommands(view_, commandsFor(phase_, view_.monthViewOpen, fieldsRefused_), kCommandFlags);
}

void PlannerGame::markDirty() {
  dirty_ = true;
  phase_ = Phase::Written;
  showCommands();
}

void PlannerGame::focusOn(FocusTarget target) { requestFocus(view_.focus, target); }

}  // namespace planner
