// The Daily Planner played without a window: loading and saving days, the
// save questions, refused typing, the month view, copying, getting printouts
// ready, colours and leaving.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>

#include "FakePrintFlow.h"
#include "FakeServices.h"
#include "TempDataDir.h"
#include "activities/planner/PlannerGame.h"
#include "activities/planner/PlannerSettings.h"
#include "activities/planner/PlannerTexts.h"
#include "core/SettingsStore.h"

using core::Answer;
using planner::CalendarDate;
using planner::FieldKind;
using planner::FieldRef;
using planner::FocusPlace;
using planner::PlannerGame;
using planner::SlotTexts;
using testing_support::FakeClipboard;
using testing_support::FakePrintFlow;
using testing_support::FakeServices;
using testing_support::TempDataDir;

namespace {

// Measures text for the game at 100 twips per byte, so "Vet" is 300; the month-copy test below
// lays out its expected text with the same measure.
class FakeDesk : public planner::PlannerDesk {
 public:
  // 100 twips a character.
  int textWidthTwips(const std::string& text) override { return static_cast<int>(text.size()) * 100; }
};

// Builds the reference to the time field of row i. Row 13 is the last row the Enter test reaches.
constexpr FieldRef time(int i) { return {FieldKind::Time, i}; }
constexpr FieldRef activity(int i) { return {FieldKind::Activity, i}; }

// Any slot not listed stays an empty string, so a test names only the rows it cares about.
SlotTexts texts(std::initializer_list<std::pair<int, std::string>> slots) {
  SlotTexts result{};
  for (const auto& [index, text] : slots) result[static_cast<std::size_t>(index)] = text;
  return result;
}

// Members are built in declaration order, so the temporary data folder exists and the state is
// built before the print flow and the game take references to them. A fresh fixture is made for
// each test, so nothing carries over between tests.
class PlannerGameTest : public ::testing::Test {
 protected:
  // Every question a test meets is scripted.
  void SetUp() override { services.strict = true; }

  // Today is 13 December 2026 (the fake clock), 12:00 PM.
  void open() {
    // The subscriber counts every published view, so the first test can check that opening
    // published at least once. A failed ASSERT_TRUE here ends only this helper, not the calling
    // test.
    game.subscribe([this](const planner::PlannerView&) { ++publishes; });
    ASSERT_TRUE(game.open());
  }
  const planner::PlannerView& view() { return game.view(); }
  std::vector<std::string> titles() {
    std::vector<std::string> t;
    for (const auto& m : services.messages) t.push_back(m.title);
    return t;
  }
  // Puts a folder where the year's file should be, so reading and writing that year's days both
  // fail. If no file exists yet, remove simply returns false.
  void makeYearUnwritable(int year) {
    std::filesystem::remove(dir.path() / planner::yearFileName(year));
    std::filesystem::create_directory(dir.path() / planner::yearFileName(year));
  }

  TempDataDir dir;
  FakeServices services;
  core::ProgramState state;
  FakeDesk desk;
  FakeClipboard clipboard;
  FakePrintFlow printing{state.print};
  PlannerGame game{services, state, desk};
  int publishes = 0;
};

// "Default" as the panel setting takes the system button face colour. The text setting "255" is
// read as a number.
TEST_F(PlannerGameTest, OpensOnTodayWithItsPageAndSettings) {
  ASSERT_TRUE(planner::writeDay({2026, 12, 13}, texts({{0, "8:00 AM"}}), texts({{0, "Bake"}, {13, "Wrap gifts"}})));
  core::writeSettingTexts({{planner::kPanelColorSetting, "Default"}, {planner::kTextColorSetting, "255"}});
  state.mainBackColor = core::kPalette[2];
  services.buttonFace = core::rgb(200, 200, 190);
  // With the clock at 9:05 the caption is "9:05 AM": twelve-hour time with no leading zero on the
  // hour.
  services.clock.hour = 9;
  services.clock.minute = 5;
  open();

  EXPECT_EQ(view().calendar, (CalendarDate{2026, 12, 13}));
  EXPECT_EQ(view().dateCaption, "December 13, 2026");
  EXPECT_EQ(view().clock, "9:05 AM");
  EXPECT_EQ(view().times[0], "8:00 AM");
  EXPECT_EQ(view().activities[13], "Wrap gifts");
  EXPECT_TRUE(view().clearButtonEnabled);  // a written day
  EXPECT_TRUE(view().saveButtonEnabled);
  EXPECT_FALSE(game.dirty());
  EXPECT_EQ(view().windowColor, core::kPalette[2]);
  EXPECT_EQ(view().panelColor, core::rgb(200, 200, 190));
  EXPECT_EQ(view().systemColor, core::rgb(200, 200, 190));
  EXPECT_EQ(view().textColor, 255u);
  EXPECT_GT(publishes, 0);

  // At 13:07 the shown clock becomes "1:07 PM" only after tickClock is called.
  services.clock.hour = 13;
  services.clock.minute = 7;
  game.tickClock();
  EXPECT_EQ(view().clock, "1:07 PM");
}

// Neither "teal" nor "x" can be read as a colour, so both settings fall back to their defaults
// instead of failing the open.
TEST_F(PlannerGameTest, UnreadableOrEmptySettingsGiveLightGreyAndTheDesignTextColour) {
  core::writeSettingTexts({{planner::kPanelColorSetting, "teal"}, {planner::kTextColorSetting, "x"}});
  open();
  EXPECT_EQ(view().panelColor, core::kLightGrey);
  EXPECT_EQ(view().textColor, planner::kDesignTextColor);
  EXPECT_FALSE(view().clearButtonEnabled);  // today was never written
  EXPECT_TRUE(view().saveButtonEnabled);
}

TEST_F(PlannerGameTest, PickingAnotherDaySavesTypedTextUnderTheDayThatWasShown) {
  open();
  game.editField(activity(2), "Choir practice");
  EXPECT_TRUE(game.dirty());
  // Yes saves the typing under the 13th, the day on the page, before the 20th is loaded. The 20th
  // stays unwritten.
  services.answers = {Answer::Yes};
  game.pickDate({2026, 12, 20});
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "The Daily Planner");
  EXPECT_EQ(services.messages[0].text, "Save changes/entries before next action?");
  EXPECT_EQ(services.messages[0].buttons, core::MessageButtons::YesNo);
  EXPECT_EQ(planner::readDay({2026, 12, 13})->activities[2], "Choir practice");
  EXPECT_FALSE(planner::readDay({2026, 12, 20})->written);
  EXPECT_EQ(view().calendar, (CalendarDate{2026, 12, 20}));
  EXPECT_EQ(view().dateCaption, "December 20, 2026");
  EXPECT_EQ(view().activities[2], "");
  EXPECT_FALSE(game.dirty());

  // No drops the typing.
  game.editField(activity(0), "Never kept");
  services.answers = {Answer::No};
  game.pickDate({2026, 12, 21});
  EXPECT_FALSE(planner::readDay({2026, 12, 20})->written);
  EXPECT_EQ(view().activities[0], "");
  EXPECT_EQ(game.loadedDate(), (CalendarDate{2026, 12, 21}));
}

// A page with every slot empty asks before saving. No leaves the day unwritten, and Yes writes a
// blank day that is still marked as written.
TEST_F(PlannerGameTest, SaveOfAnEmptyPageAsksFirstAndStoresABlankWrittenDay) {
  open();
  services.answers = {Answer::No};
  game.save();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "There are currently No Entries to Save!\rSave anyway?");
  EXPECT_EQ(services.messages[0].title, "Save");
  EXPECT_FALSE(planner::readDay({2026, 12, 13})->written);

  services.answers = {Answer::Yes};
  game.save();
  EXPECT_TRUE(planner::readDay({2026, 12, 13})->written);
  // The Clear button follows the day's written flag, which is read again only when the day is
  // loaded.
  game.pickDate({2026, 12, 14});
  EXPECT_FALSE(view().clearButtonEnabled);
  game.pickDate({2026, 12, 13});
  EXPECT_TRUE(view().clearButtonEnabled);  // loaded again: a written day
}

TEST_F(PlannerGameTest, AFailedSaveSaysSoNamesTheDayAndKeepsTheEntries) {
  open();
  game.editField(time(0), "9:00 AM");
  game.editField(activity(0), "Haircut");
  // Makes the year unwritable after the page has loaded, so only the save fails.
  makeYearUnwritable(2026);

  game.save();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].icon, core::MessageIcon::Exclamation);
  EXPECT_NE(services.messages[0].text.find("December 13, 2026 could not be saved"), std::string::npos);
  EXPECT_TRUE(game.dirty());
  EXPECT_EQ(view().activities[0], "Haircut");

  // Moving on to another day: the question, the same message, and the page
  // stays where it was.
  services.answers = {Answer::Yes};
  // Three messages in all: the first failure, then the save question and the failure again.
  // Because saving failed, the page does not move to the 24th and keeps its entries.
  game.pickDate({2026, 12, 24});
  EXPECT_EQ(services.messages.size(), 3u);
  EXPECT_EQ(view().calendar, (CalendarDate{2026, 12, 13}));
  EXPECT_EQ(view().activities[0], "Haircut");
  EXPECT_TRUE(game.dirty());

  services.answers = {Answer::Yes};
  // Yes to the save question fails in the same way, so the month view stays closed.
  game.toggleMonthView();
  EXPECT_FALSE(view().monthViewOpen);

  // Leaving: the window stays open with the entries.
  services.answers = {Answer::Yes};
  EXPECT_FALSE(game.confirmExit());
  EXPECT_EQ(view().activities[0], "Haircut");

  // Once the folder is mended, Save works.
  std::filesystem::remove(dir.path() / " 2026.Cal");
  services.messages.clear();
  game.save();
  EXPECT_TRUE(services.messages.empty());
  EXPECT_FALSE(game.dirty());
  EXPECT_EQ(planner::readDay({2026, 12, 13})->activities[0], "Haircut");
}

// A year that cannot be read shows no message. It only turns off Save, View Month and Copy.
TEST_F(PlannerGameTest, UnreadableYearFileGivesAnEmptyPageWithoutDayCommands) {
  makeYearUnwritable(2026);
  open();
  EXPECT_EQ(view().dateCaption, "December 13, 2026");
  EXPECT_EQ(view().activities[0], "");
  EXPECT_FALSE(view().saveButtonEnabled);
  EXPECT_FALSE(view().viewMonthButtonEnabled);
  EXPECT_FALSE(view().copyItemsEnabled);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(PlannerGameTest, TextsTheYearFileCannotStoreAreRefusedWithABeep) {
  open();
  // The literal is split before "5" because a hex escape would otherwise take the following digit
  // as well.
  game.editField(activity(0), "Caf\xC3\xA9 \xE2\x82\xAC" "5");  // é and the euro sign are in the code page
  EXPECT_EQ(view().activities[0], "Caf\xC3\xA9 \xE2\x82\xAC" "5");
  EXPECT_EQ(services.beeps, 0);

  // Each entry must give exactly one beep, and none may change a field. The 46-character activity
  // is one longer than the 45 accepted below, and "10:30 AMX" is one character longer than the
  // accepted "10:30 AM".
  const std::vector<std::pair<FieldRef, std::string>> refused = {
      {activity(1), "Tea \xE2\x98\x95"},          // a cup of tea: not in the code page
      {activity(1), "\xE5\xAF\xBF\xE5\x8F\xB8"},  // CJK
      {activity(1), "Tab\there"},
      {activity(1), "C1 \xC2\x85"},
      {activity(1), std::string(46, 'x')},
      {time(1), "10:30 AMX"},
  };
  for (const auto& [field, text] : refused) game.editField(field, text);
  EXPECT_EQ(services.beeps, static_cast<int>(refused.size()));
  EXPECT_EQ(view().activities[1], "");
  EXPECT_EQ(view().times[1], "");
  game.editField(activity(1), std::string(45, 'x'));
  game.editField(time(1), "10:30 AM");
  EXPECT_EQ(view().activities[1], std::string(45, 'x'));
  EXPECT_EQ(services.beeps, static_cast<int>(refused.size()));
}

// After the last activity (row 13), Enter wraps round to the first time (row 0).
TEST_F(PlannerGameTest, EnterMovesTimeToActivityToTheNextTime) {
  open();
  const std::vector<std::pair<FieldRef, FieldRef>> moves = {
      {time(0), activity(0)}, {activity(0), time(1)}, {activity(6), time(7)}, {time(13), activity(13)},
      {activity(13), time(0)}};
  for (const auto& [from, to] : moves) {
    // The serial must go up on each press, so the view can tell a new focus request from an old
    // one even when the target repeats.
    const int serial = view().focus.serial;
    game.enterPressed(from);
    EXPECT_EQ(view().focus.serial, serial + 1);
    EXPECT_EQ(view().focus.target.place, FocusPlace::Field);
    EXPECT_EQ(view().focus.target.field, to);
  }
  EXPECT_FALSE(game.dirty());
}

// Choosing a time fills the field the list was last opened by and moves focus to that row's
// activity. Only focusing a non-time field closes the list, which sets timeListRow to -1.
TEST_F(PlannerGameTest, TimeListFollowsTheFocusedTimeFieldAndFillsIt) {
  open();
  game.fieldFocused(time(3));
  EXPECT_EQ(view().timeListRow, 3);
  EXPECT_EQ(view().highlighted, time(3));
  game.fieldLeft(time(3));
  EXPECT_FALSE(view().highlighted.has_value());
  EXPECT_EQ(view().timeListRow, 3);  // the list stays by its field
  game.chooseTime("2:30 PM");
  EXPECT_EQ(view().times[3], "2:30 PM");
  EXPECT_EQ(view().focus.target.field, activity(3));
  EXPECT_TRUE(game.dirty());
  game.fieldFocused(activity(3));
  EXPECT_EQ(view().timeListRow, -1);
  game.chooseTime("3:00 PM");  // no list open: nothing happens
  EXPECT_EQ(view().times[3], "2:30 PM");
}

// Day 0 shows the month with no day selected: the caption is empty and the day commands are off,
// but the fields look enabled until one is clicked.
TEST_F(PlannerGameTest, WithNoDaySelectedTheFieldsRefuseEntry) {
  open();
  game.showMonthPage(2027, 1, 0);
  EXPECT_EQ(view().dateCaption, "");
  EXPECT_FALSE(view().saveButtonEnabled);
  EXPECT_FALSE(view().viewMonthButtonEnabled);
  EXPECT_FALSE(view().copyItemsEnabled);
  EXPECT_TRUE(view().fieldsEnabled);

  game.fieldClicked(activity(0));
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "Please select a Day before entering data!");
  EXPECT_EQ(services.messages[0].title, "Data Entry");
  EXPECT_FALSE(view().fieldsEnabled);
  EXPECT_EQ(view().focus.target.place, FocusPlace::ExitButton);

  // Typing without a click (a Tab into a field) is stopped the same way.
  game.editField(activity(0), "x");
  EXPECT_EQ(view().activities[0], "");
  EXPECT_FALSE(game.dirty());

  // Picking a day enables the fields again and sends one new focus request, to the Exit button.
  const int serial = view().focus.serial;
  game.pickDate({2027, 1, 8});
  EXPECT_TRUE(view().fieldsEnabled);
  EXPECT_EQ(view().focus.serial, serial + 1);
  EXPECT_EQ(view().focus.target.place, FocusPlace::ExitButton);
  EXPECT_TRUE(view().saveButtonEnabled);
}

// The page already has typing, so the question comes before the move. The 13th of the new month is
// loaded from its file, and the highlight is cleared.
TEST_F(PlannerGameTest, MovingTheCalendarAsksFirstAndEmptiesThePage) {
  ASSERT_TRUE(planner::writeDay({2027, 1, 13}, {}, texts({{0, "Skating"}})));
  open();
  game.editField(activity(0), "Bake");
  game.fieldFocused(activity(0));
  services.answers = {Answer::Yes};
  game.showMonthPage(2027, 1, 13);
  EXPECT_EQ(services.messageTexts(), std::vector<std::string>{"Save changes/entries before next action?"});
  EXPECT_EQ(planner::readDay({2026, 12, 13})->activities[0], "Bake");
  EXPECT_EQ(view().activities[0], "Skating");
  EXPECT_EQ(view().dateCaption, "January 13, 2027");
  EXPECT_FALSE(view().highlighted.has_value());
}

// With nothing on the page, Clear only shows a message and asks nothing.
TEST_F(PlannerGameTest, ClearingAsksForTheDayAndChangesTheFileOnlyOnSave) {
  open();
  game.clearEntries();
  EXPECT_EQ(services.messageTexts(), std::vector<std::string>{"There are currently No Entries to Clear!"});

  ASSERT_TRUE(planner::writeDay({1999, 3, 5}, {}, texts({{0, "Dentist"}})));
  game.pickDate({1999, 3, 5});
  services.messages.clear();
  // No to the Yes/No/Cancel question leaves the page as it was.
  services.answers = {Answer::No};
  game.clearEntries();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "Clear all Entries for March 5, 1999?");
  EXPECT_EQ(services.messages[0].buttons, core::MessageButtons::YesNoCancel);
  EXPECT_EQ(view().activities[0], "Dentist");

  // Yes empties only the page. The file keeps "Dentist" until Save.
  services.answers = {Answer::Yes};
  game.clearEntries();
  EXPECT_EQ(view().activities[0], "");
  EXPECT_TRUE(game.dirty());
  EXPECT_EQ(planner::readDay({1999, 3, 5})->activities[0], "Dentist");
  // The cleared page is all empty, so Save asks its "save anyway" question first.
  services.answers = {Answer::Yes};  // save anyway
  game.save();
  EXPECT_TRUE(planner::readDay({1999, 3, 5})->allTextsEmpty());
}

// Only days with entries are listed, each under an ordinal label such as " 1st" or " 22nd". The
// empty 13th does not appear.
TEST_F(PlannerGameTest, MonthViewListsTheMonthAndCopiesItsText) {
  ASSERT_TRUE(planner::writeDay({2026, 12, 1}, texts({{0, "9:00 AM"}}), texts({{0, "Vet"}})));
  ASSERT_TRUE(planner::writeDay({2026, 12, 22}, {}, texts({{3, "Carols"}})));
  open();  // the 13th is empty

  game.toggleMonthView();
  EXPECT_TRUE(view().monthViewOpen);
  EXPECT_EQ(view().monthCaption, "December, 2026");
  EXPECT_EQ(view().monthRows, (std::vector<planner::MonthRow>{{" 1st", "9:00 AM", "Vet"}, {" 22nd", "", "Carols"}}));
  // While the month view is open, the Save and Clear menu items are off, but the Save button stays
  // on.
  EXPECT_FALSE(view().saveItemEnabled);
  EXPECT_FALSE(view().clearItemEnabled);
  EXPECT_TRUE(view().saveButtonEnabled);
  EXPECT_EQ(view().focus.target.place, FocusPlace::MonthGrid);

  // The selected day is empty: nothing to copy, even with a full month.
  game.copy(clipboard);
  EXPECT_EQ(services.messageTexts(), std::vector<std::string>{"There are currently No Entries to Copy!"});
  EXPECT_TRUE(clipboard.texts.empty());

  game.toggleMonthView();  // the command toggles
  EXPECT_FALSE(view().monthViewOpen);
  EXPECT_TRUE(view().saveItemEnabled);
  game.pickDate({2026, 12, 22});
  game.toggleMonthView();
  services.messages.clear();
  game.copy(clipboard);
  ASSERT_EQ(clipboard.texts.size(), 1u);
  // Lines break with LF on the clipboard, wherever the text has CR LF or CR.
  std::string expected = planner::monthText(view().monthRows, [](const std::string& t) {
    return static_cast<int>(t.size()) * 100;
  });
  expected.replace(expected.find("\r\n"), 2, "\n");
  std::replace(expected.begin(), expected.end(), '\r', '\n');
  EXPECT_EQ(clipboard.texts[0], expected);
  EXPECT_EQ(services.messages.back().text, "Data has been copied to the Windows Clipboard.");
  EXPECT_EQ(services.messages.back().title, "Copy Option");

  // Closing the month view shows the selected day's page again.
  game.closeMonthView();
  EXPECT_FALSE(view().monthViewOpen);
  EXPECT_EQ(view().activities[3], "Carols");
}

// No drops the typing, and the month view still opens. The month has no written day, so no rows
// are listed, and the page is no longer dirty.
TEST_F(PlannerGameTest, MonthViewAsksToSaveFirstAndEmptyMonthListsNothing) {
  open();
  game.editField(activity(0), "Gym");
  services.answers = {Answer::No};
  game.toggleMonthView();
  EXPECT_EQ(services.messageTexts(), std::vector<std::string>{"Save changes/entries before next action?"});
  EXPECT_TRUE(view().monthViewOpen);
  EXPECT_TRUE(view().monthRows.empty());
  EXPECT_FALSE(game.dirty());
}

TEST_F(PlannerGameTest, CopyPutsTheDayTextOnTheClipboard) {
  open();
  game.copy(clipboard);
  EXPECT_EQ(services.messages.back().text, "There are currently No Entries to Copy!");
  EXPECT_EQ(services.messages.back().title, "Copy");
  game.editField(time(7), "10:30 AM");
  game.editField(activity(7), "Lunch");
  game.copy(clipboard);
  ASSERT_EQ(clipboard.texts.size(), 1u);
  // The clipboard holds the day text with each CR turned into LF.
  std::string expected = planner::dayText(view().times, view().activities);
  std::replace(expected.begin(), expected.end(), '\r', '\n');
  EXPECT_EQ(clipboard.texts[0], expected);
  // Checks the line count of the day text with one filled row.
  EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), 7);
}

// A day printout with an empty page stops at a message and never opens the print options.
TEST_F(PlannerGameTest, PrintoutsAreMadeReadyOnlyWithSomethingToPrint) {
  open();
  game.print(planner::PrintoutKind::Day, "DejaVu Sans", printing);
  EXPECT_EQ(services.messages.back().text, "There are currently No Entries to Print!");
  EXPECT_EQ(services.messages.back().title, "Print");
  EXPECT_EQ(printing.printOptionsOpened(), 0);

  // The month printout has no such test.
  game.print(planner::PrintoutKind::Month, "DejaVu Sans", printing);
  EXPECT_EQ(printing.callers, std::vector<core::PrintCaller>{core::PrintCaller::PlannerMonth});
  EXPECT_EQ(printing.printAtOpening.fontSize, "14");
  EXPECT_TRUE(printing.printedPages.empty());  // cancelled

  game.editField(activity(0), "Party");
  // Queues a cancelled colour dialog. The text colour stays kDesignTextColor, so the printout must
  // use that colour.
  services.colorAnswers = {std::nullopt};
  game.chooseTextColor();  // cancelled: the built-in text colour stays
  // Confirming with two copies makes the flow lay out and print the page twice.
  printing.onPrintOptions = [](core::PrintSettings& print) {
    print.confirmed = true;
    print.copies = 2;
  };
  game.print(planner::PrintoutKind::Day, "MS Sans Serif", printing);
  EXPECT_EQ(printing.callers.back(), core::PrintCaller::PlannerDay);
  // The requested "MS Sans Serif" is not kept: the printer font becomes "Times New Roman", and the
  // day size is "12".
  EXPECT_EQ(state.print.fontName, "Times New Roman");
  EXPECT_EQ(state.print.fontSize, "12");
  EXPECT_EQ(state.print.color, planner::kDesignTextColor);
  // Each copy is the day page, laid out with the printer's measures.
  ASSERT_EQ(printing.printedPages.size(), 2u);
  const std::vector<core::PrintText>& texts = printing.printedPages[1].texts;
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front().text, "Appointments/Activities For December 13, 2026");
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const core::PrintText& t) { return t.text == "Party"; }));
}

TEST_F(PlannerGameTest, ColoursRefuseAConflictAndAreSavedOnLeaving) {
  open();
  // The panel colour may not be the panel's black text colour.
  services.answers = {Answer::Yes};
  services.colorAnswers = {core::kBlack};
  game.choosePanelColor();
  EXPECT_EQ(services.messages.back().title, "Color Conflict");
  EXPECT_EQ(view().panelColor, core::kLightGrey);

  services.answers = {Answer::Yes};
  services.colorAnswers = {core::kPalette[3]};
  game.choosePanelColor();
  EXPECT_EQ(view().panelColor, core::kPalette[3]);

  // The text colour may not be the fields' white background.
  services.colorAnswers = {core::kWhite};
  game.chooseTextColor();
  EXPECT_EQ(view().textColor, planner::kDesignTextColor);
  services.colorAnswers = {core::kPalette[1]};
  game.chooseTextColor();
  EXPECT_EQ(view().textColor, core::kPalette[1]);
  // The dialog opened at the current text colour, which is still the design colour after the
  // refusal of white.
  EXPECT_EQ(services.colorDialogStarts.back(), planner::kDesignTextColor);

  services.messages.clear();
  // With no unsaved entries, leaving asks only about the colours. Yes writes each colour as its
  // decimal number.
  services.answers = {Answer::Yes};
  EXPECT_TRUE(game.confirmExit());
  EXPECT_EQ(services.messageTexts(), std::vector<std::string>{"Save changes made to Panel and or Text Color?"});
  EXPECT_EQ(core::readSettingText(planner::kPanelColorSetting), std::to_string(core::kPalette[3]));
  EXPECT_EQ(core::readSettingText(planner::kTextColorSetting), std::to_string(core::kPalette[1]));
}

TEST_F(PlannerGameTest, SystemDefaultPanelColourIsSavedAsDefault) {
  open();
  // No to the first question takes the system button face instead of opening the dialog. Yes then
  // saves the colours on leaving.
  services.answers = {Answer::No, Answer::Yes};  // the system default, then save it
  game.choosePanelColor();
  EXPECT_EQ(view().panelColor, services.buttonFace);
  EXPECT_TRUE(game.confirmExit());
  // The system default is stored as the word "Default", not as a number, and the unchanged text
  // colour is written as "0".
  EXPECT_EQ(core::readSettingText(planner::kPanelColorSetting), "Default");
  EXPECT_EQ(core::readSettingText(planner::kTextColorSetting), "0");
}

TEST_F(PlannerGameTest, LeavingWithUnsavedEntriesAsks) {
  open();
  game.editField(activity(4), "Piano lesson");
  // Cancel keeps the window open and writes nothing.
  services.answers = {Answer::Cancel};
  EXPECT_FALSE(game.confirmExit());
  EXPECT_EQ(services.messages.back().text, "Save changes/entries before exiting?");
  EXPECT_EQ(services.messages.back().buttons, core::MessageButtons::YesNoCancel);
  EXPECT_FALSE(planner::readDay({2026, 12, 13})->written);

  // No lets the window close without writing the day.
  services.answers = {Answer::No};
  EXPECT_TRUE(game.confirmExit());
  EXPECT_FALSE(planner::readDay({2026, 12, 13})->written);

  game.editField(activity(5), "Tea");
  // Yes writes the whole page, the earlier "Piano lesson" included. The count of three shows that
  // each of the three exits asked only the entries question.
  services.answers = {Answer::Yes};
  EXPECT_TRUE(game.confirmExit());
  EXPECT_EQ(planner::readDay({2026, 12, 13})->activities[4], "Piano lesson");
  EXPECT_EQ(services.messages.size(), 3u);  // no colour question: nothing changed
}

}  // namespace
