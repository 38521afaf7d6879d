#include "activities/birthyear/BirthyearGame.h"

#include <utility>

#include "activities/birthyear/BirthyearSettings.h"
#include "activities/birthyear/NoteText.h"
#include "activities/birthyear/YearNotesFile.h"
#include "core/SettingsStore.h"
#include "core/StandardMessages.h"

namespace birthyear {
namespace {

constexpr const char* kInputTitle = "Input/Edit Information";
constexpr const char* kYearBoxQuestionTitle = "Velmora";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<int> yearFromText(const std::string& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && isBlank(text[first])) ++first;
  while (last > first && isBlank(text[last - 1])) --last;
  if (last == first || last - first > 4) return std::nullopt;
  int year = 0;
  for (std::size_t i = first; i < last; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    year = year * 10 + (text[i] - '0');
  }
  if (!isNotesYear(year)) return std::nullopt;
  return year;
}

BirthyearGame::BirthyearGame(core::Services& services, CurrencyFormat currency, CellRoom room)
    : ActivityGame(services),
      currency_(std::move(currency)),
      room_(std::move(room)),
      colorPrompt_(services, kPanelColorVariant) {}

bool BirthyearGame::open() {
  view_.chart = buildCostChart(currency_, kCostFileName, room_);
  ++view_.chartRevision;
  const auto colors =
      core::readSettingTexts({kPanelColorSetting, kTextColorSetting});
  view_.panelColor = core::panelColorFromText(colors[0], core::kLightGrey, services_.buttonFaceColor());
  view_.textColor = core::parseColorNumber(colors[1]).value_or(core::kBlack);
  showCommands();
  publish();
  return true;
}

Commands commandsFor(Phase phase, bool chartShown, bool edited) {
  switch (phase) {
    case Phase::Browsing:
      return Commands{Command::Exit}.with(Command::InputEdit, !chartShown);
    case Phase::ChoosingSide:
      return Commands{Command::SeriousSide, Command::LighterSide}.with(Command::Save, edited);
    case Phase::EditingSerious:
      return Commands{Command::LighterSide}.with(Command::Save, edited);
    case Phase::EditingLighter:
      return Commands{Command::SeriousSide}.with(Command::Save, edited);
  }
  return {};
}

Phase BirthyearGame::phase() const {
  if (!view_.editing) return Phase::Browsing;
  switch (view_.editSide) {
    case EditSide::None: return Phase::ChoosingSide;
    case EditSide::Serious: return Phase::EditingSerious;
    case EditSide::Lighter: return Phase::EditingLighter;
  }
  return Phase::ChoosingSide;
}

namespace {

constexpr core::CommandFlag<Command, BirthyearView> kCommandFlags[] = {
    {Command::InputEdit, &BirthyearView::inputEditOffered},
    {Command::Exit, &BirthyearView::exitOffered},
    {Command::SeriousSide, &BirthyearView::seriousSideEnabled},
    {Command::LighterSide, &BirthyearView::lighterSideEnabled},
    {Command::Save, &BirthyearView::saveEnabled},
};

}  // namespace

bool BirthyearGame::offers(Command command) const {
  return commandsFor(phase(), view_.chartShown, edited_).offers(command);
}

void BirthyearGame::showCommands() {
  core::showCommands(view_, commandsFor(phase(), view_.chartShown, edited_), kCommandFlags);
}

void BirthyearGame::markEdited() {
  view_.unsavedEdits = true;
  edited_ = true;
  showCommands();
}

std::string BirthyearGame::saveQuestion() const {
  return "Save Input or Changes made to " + std::to_string(view_.loadedYear) + "?";
}

// ---- the year box ----

void BirthyearGame::editYearBox(const std::string& text) {
  operation([this, &text] { view_.yearBoxText = text; });
}

void BirthyearGame::yearBoxFocused() {
  operation([this] {
    if (view_.unsavedEdits) askToSaveBeforeLeaving();
  });
}

void BirthyearGame::chooseListedYear(int year) {
  if (!isNotesYear(year)) return;
  operation([this, year] {
    view_.yearBoxText = std::to_string(year);
    chooseYearNow();
  });
}

void BirthyearGame::enterInYearBox() {
  operation([this] {
    if (yearFromText(view_.yearBoxText)) chooseYearNow();
  });
}

bool BirthyearGame::askToSaveBeforeLeaving() {
  const core::Answer answer = ask(core::MessageIcon::Question, core::MessageButtons::YesNo,
                                  kYearBoxQuestionTitle, saveQuestion(), core::Answer::Yes);
  if (answer == core::Answer::Yes) return saveNow();
  view_.unsavedEdits = false;
  return true;
}

void BirthyearGame::chooseYearNow() {
  // Typed notes are never read over without the question; notes that could
  // not be saved stay on display.
  if (view_.unsavedEdits && !askToSaveBeforeLeaving()) return;
  endEditing();
  if (auto year = yearFromText(view_.yearBoxText)) readYear(*year);
}

void BirthyearGame::readYear(int year) {
  services_.setPointer(core::Pointer::Busy);
  view_.chartShown = false;
  showCommands();
  view_.loadedYear = year;
  view_.yearBoxText = std::to_string(year);
  const YearNotes notes = readYearNotes(year);
  view_.seriousTitle = std::string(kSeriousSideName) + " Of " + view_.yearBoxText;
  view_.lighterTitle = std::string(kLighterSideName) + " Of " + view_.yearBoxText;
  view_.seriousText = notes.serious;
  view_.lighterText = notes.lighter;
  publish();
  services_.setPointer(core::Pointer::Normal);
}

// ---- the input panel ----

void BirthyearGame::startEditing() {
  operation([this] {
    if (!offers(Command::InputEdit)) return;
    const auto year = yearFromText(view_.yearBoxText);
    if (!year) {
      say(core::MessageIcon::Information, kInputTitle, "First Select Year for Input or Editing!");
      requestFocus(view_.focus, FocusTarget::YearBox);
      return;
    }
    // The notes edited and saved are always the ones of the year shown.
    if (*year != view_.loadedYear) readYear(*year);
    view_.inputYear = std::to_string(view_.loadedYear);
    view_.inputSide.clear();
    view_.lengthText.clear();
    view_.lengthColor = kLengthBlue;
    view_.editorText.clear();
    view_.editorCursor = 0;
    view_.editSide = EditSide::None;
    view_.unsavedEdits = false;
    edited_ = false;
    view_.inputPanelTop = kInputPanelMiddleTop;
    view_.editing = true;
    showCommands();
    requestFocus(view_.focus, FocusTarget::CloseButton);
  });
}

std::string& BirthyearGame::sideText(EditSide side) {
  return side == EditSide::Lighter ? view_.lighterText : view_.seriousText;
}

void BirthyearGame::chooseSeriousSide() {
  operation([this] { chooseSide(EditSide::Serious); });
}

void BirthyearGame::chooseLighterSide() {
  operation([this] { chooseSide(EditSide::Lighter); });
}

void BirthyearGame::chooseSide(EditSide side) {
  const bool serious = side == EditSide::Serious;
  if (!offers(serious ? Command::SeriousSide : Command::LighterSide)) return;
  view_.inputPanelTop = serious ? kInputPanelOverLighterTop : kInputPanelOverSeriousTop;
  view_.editSide = side;
  showCommands();
  view_.editorText = withCrLfBreaks(sideText(side));
  view_.editorCursor = noteLength(view_.editorText);
  view_.inputSide = serious ? kSeriousSideName : kLighterSideName;
  showLength();
  requestFocus(view_.focus, FocusTarget::TextBox);
}

void BirthyearGame::showLength() {
  const int length = noteLength(view_.editorText);
  view_.lengthText = std::to_string(length);
  view_.lengthColor = length > kLengthWarning ? kLengthRed : kLengthBlue;
}

void BirthyearGame::refuseNoSide() {
  say(core::MessageIcon::Information, kInputTitle, "First select 'Side' to input or edit data!");
  view_.editorText.clear();
  view_.editorCursor = 0;
  requestFocus(view_.focus, FocusTarget::SeriousSideButton);
}

bool BirthyearGame::keyInTextBox(bool changesText) {
  bool goesOn = false;
  operation([this, changesText, &goesOn] {
    if (!view_.editing) return;
    if (view_.editSide == EditSide::None) {
      refuseNoSide();
      return;
    }
    if (changesText) markEdited();
    goesOn = true;
  });
  return goesOn;
}

void BirthyearGame::editText(const std::string& text) {
  operation([this, &text] {
    if (!view_.editing) return;
    if (view_.editSide == EditSide::None) {
      if (!text.empty()) refuseNoSide();
      return;
    }
    FittedEdit fitted = fitEdit(view_.editorText, withCrLfBreaks(text), kNoteLimit);
    if (fitted.refusedCharacters) beep();
    view_.editorText = std::move(fitted.text);
    view_.editorCursor = fitted.cursor;
    if (fitted.changed) {
      markEdited();
      sideText(view_.editSide) = view_.editorText;
    }
    showLength();
  });
}

bool BirthyearGame::saveNow() {
  services_.setPointer(core::Pointer::Busy);
  const bool stored = writeYearNotes(view_.loadedYear, {view_.seriousText, view_.lighterText});
  services_.setPointer(core::Pointer::Normal);
  if (!stored) {
    // The typed notes stay on display and count as unsaved.
    say(core::MessageIcon::Exclamation, kInputTitle,
        "The notes for " + std::to_string(view_.loadedYear) + " could not be saved.\r" + kNotesFileName +
            " cannot be written: it may be read-only, or the disk may be full.");
    return false;
  }
  view_.unsavedEdits = false;
  return true;
}

void BirthyearGame::save() {
  operation([this] {
    if (offers(Command::Save)) saveNow();
  });
}

bool BirthyearGame::closeEditingNow() {
  if (!view_.editing) return true;
  if (view_.unsavedEdits) {
    const core::Answer answer = ask(core::MessageIcon::Question, core::MessageButtons::YesNoCancel,
                                    kInputTitle, saveQuestion(), core::Answer::Yes);
    if (answer == core::Answer::Cancel) return false;
    if (answer == core::Answer::Yes) {
      if (!saveNow()) return false;
    } else {
      view_.unsavedEdits = false;
    }
  }
  // The edited notes stay on display, saved or not, until a year is read.
  endEditing();
  return true;
}

void BirthyearGame::endEditing() {
  view_.editing = false;
  view_.editSide = EditSide::None;
  view_.unsavedEdits = false;
  showCommands();
}

void BirthyearGame::closeEditing() {
  operation([this] { closeEditingNow(); });
}

// ---- the chart and Esc ----

void BirthyearGame::toggleChart() {
  operation([this] {
    // After a Cancel the chart opens over the still open input panel.
    if (!view_.chartShown && view_.editing) closeEditingNow();
    view_.chartShown = !view_.chartShown;
    showCommands();
  });
}

bool BirthyearGame::escape() {
  bool handled = false;
  operation([this, &handled] {
    if (view_.chartShown) {
      view_.chartShown = false;
      showCommands();
      handled = true;
    } else if (view_.editing) {
      closeEditingNow();
      handled = true;
    }
  });
  return handled;
}

// ---- colours ----

void BirthyearGame::choosePanelColor() {
  operation([this] {
    auto choice = core::askNewOrDefaultColor(services_, "Panel Color", view_.panelColor);
    if (!choice) return;
    const core::Color c = choice->color;
    if (c == kInputLabelColor || c == view_.textColor || c == kTitleColor) {
      core::showColorConflict(services_);
      return;
    }
    view_.panelColor = c;
    colorPrompt_.colorChanged = true;
    colorPrompt_.defaultColorChosen = choice->systemDefault;
  });
}

void BirthyearGame::chooseTextColor() {
  operation([this] {
    if (auto color = colorPrompt_.chooseTextColor(view_.textColor, view_.panelColor)) view_.textColor = *color;
  });
}

bool BirthyearGame::confirmCloseBox() {
  if (!view_.unsavedEdits) return true;
  bool leave = false;
  operation([this, &leave] { leave = closeEditingNow(); });
  return leave;
}

bool BirthyearGame::confirmExit() {
  if (colorPrompt_.askToSave()) {
    core::writeSettingTexts({{kPanelColorSetting, colorPrompt_.panelRecordText(view_.panelColor)},
                             {kTextColorSetting, std::to_string(view_.textColor)}});
  }
  return true;
}

}  // namespace birthyear
