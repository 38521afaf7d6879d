// Birthyear Information without a window: choosing years, editing and
// saving notes with every question and message, the cost chart over the
// notes, Esc, and the colours with their conflicts and save question.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FakeServices.h"
#include "TempDataDir.h"
#include "activities/birthyear/BirthyearGame.h"
#include "activities/birthyear/BirthyearSettings.h"
#include "activities/birthyear/YearNotesFile.h"
#include "core/SettingsStore.h"

using birthyear::BirthyearGame;
using birthyear::EditSide;
using birthyear::FocusTarget;
using birthyear::readYearNotes;
using birthyear::writeYearNotes;
using birthyear::YearNotes;
using core::Answer;
using core::MessageButtons;
using core::MessageIcon;
using testing_support::FakeServices;
using testing_support::TempDataDir;

namespace {

constexpr const char* kNoSideText = "First select 'Side' to input or edit data!";
constexpr const char* kNoYearText = "First Select Year for Input or Editing!";

class BirthyearGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    services.strict = true;
    writeYearNotes(1950, {"Serious 1950", "Lighter 1950"});
    writeYearNotes(1960, {"Serious 1960", "Lighter 1960"});
    game.open();
  }

  const birthyear::BirthyearView& view() const { return game.view(); }
  void enterYear(const std::string& text) {
    game.editYearBox(text);
    game.enterInYearBox();
  }
  // Year 1950 read, the input panel open on its serious side.
  void editSerious1950() {
    enterYear("1950");
    game.startEditing();
    game.chooseSeriousSide();
  }
  void type(const std::string& text) {
    if (game.keyInTextBox(true)) game.editText(text);
  }
  const testing_support::AskedMessage& lastMessage() const { return services.messages.back(); }

  TempDataDir dir;
  FakeServices services;
  BirthyearGame game{services};
};

// ---- choosing a year ----

TEST_F(BirthyearGameTest, OpensWithNoYearShownAndTheChartBuilt) {
  EXPECT_EQ(view().loadedYear, 0);
  EXPECT_EQ(view().seriousTitle, "On The More Serious Side");
  EXPECT_EQ(view().seriousText, "");
  EXPECT_FALSE(view().editing);
  EXPECT_FALSE(view().chartShown);
  EXPECT_EQ(view().chart.cell(0, 1), "Gallon of Gas");
  EXPECT_EQ(view().chart.cell(1, 1), "");  // no cost file here
  EXPECT_TRUE(view().inputEditEnabled());
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(BirthyearGameTest, ChoosingAYearReadsItsRecordUnderTheBusyPointer) {
  services.events.clear();
  game.chooseListedYear(1950);
  EXPECT_EQ(view().loadedYear, 1950);
  EXPECT_EQ(view().yearBoxText, "1950");
  EXPECT_EQ(view().seriousTitle, "On The More Serious Side Of 1950");
  EXPECT_EQ(view().lighterTitle, "On The Lighter Side Of 1950");
  EXPECT_EQ(view().seriousText, "Serious 1950");
  EXPECT_EQ(view().lighterText, "Lighter 1950");
  EXPECT_EQ(services.events, (std::vector<std::string>{"pointer:busy", "pointer:normal"}));

  enterYear("2025");  // never saved
  EXPECT_EQ(view().loadedYear, 2025);
  EXPECT_EQ(view().seriousText, "");
  EXPECT_EQ(view().lighterText, "");
}

TEST_F(BirthyearGameTest, EnterChoosesOnlyAYearFrom1900To2025) {
  for (const char* text : {"", "1899", "2026", "abc", "19 50", "1950x", "01950"}) {
    enterYear(text);
    EXPECT_EQ(view().loadedYear, 0) << text;
  }
  enterYear(" 1900 ");
  EXPECT_EQ(view().loadedYear, 1900);
  EXPECT_EQ(view().yearBoxText, "1900");
}

TEST_F(BirthyearGameTest, ChoosingAYearHidesTheChart) {
  game.toggleChart();
  ASSERT_TRUE(view().chartShown);
  EXPECT_FALSE(view().inputEditEnabled());
  game.chooseListedYear(1960);
  EXPECT_FALSE(view().chartShown);
  EXPECT_TRUE(view().inputEditEnabled());
  EXPECT_EQ(view().seriousText, "Serious 1960");
}

// ---- Input/Edit ----

TEST_F(BirthyearGameTest, InputEditNeedsAYearFrom1900To2025InTheYearBox) {
  for (const char* text : {"", "1899", "2026", "year"}) {
    game.editYearBox(text);
    const int focusBefore = view().focus.serial;
    game.startEditing();
    EXPECT_FALSE(view().editing) << text;
    EXPECT_EQ(lastMessage().text, kNoYearText);
    EXPECT_EQ(lastMessage().title, "Input/Edit Information");
    EXPECT_EQ(lastMessage().icon, MessageIcon::Information);
    EXPECT_EQ(view().focus.serial, focusBefore + 1);
    EXPECT_EQ(view().focus.target, FocusTarget::YearBox);
  }
  EXPECT_EQ(services.messages.size(), 4u);
}

TEST_F(BirthyearGameTest, InputEditOpensThePanelInTheMiddle) {
  enterYear("1950");
  game.startEditing();
  EXPECT_TRUE(view().editing);
  EXPECT_EQ(view().inputPanelTop, 1290);
  EXPECT_EQ(view().inputYear, "1950");
  EXPECT_EQ(view().inputSide, "");
  EXPECT_EQ(view().lengthText, "");
  EXPECT_EQ(view().editSide, EditSide::None);
  EXPECT_TRUE(view().seriousSideEnabled);
  EXPECT_TRUE(view().lighterSideEnabled);
  EXPECT_FALSE(view().saveEnabled);
  EXPECT_FALSE(view().inputEditEnabled());
  EXPECT_FALSE(view().exitEnabled());
  EXPECT_FALSE(view().inTabOrder());
  EXPECT_EQ(view().focus.target, FocusTarget::CloseButton);
}

TEST_F(BirthyearGameTest, InputEditOnATypedYearNeverChosenReadsThatYearFirst) {
  // No year read yet: editing must not aim at a record before the file's start.
  game.editYearBox("1960");
  game.startEditing();
  EXPECT_EQ(view().loadedYear, 1960);
  EXPECT_EQ(view().inputYear, "1960");
  EXPECT_EQ(view().seriousText, "Serious 1960");
  game.closeEditing();

  // 1950 shown, 1970 typed without Enter: the notes edited are 1970's.
  enterYear("1950");
  game.editYearBox("1970");
  game.startEditing();
  EXPECT_EQ(view().seriousTitle, "On The More Serious Side Of 1970");
  game.chooseSeriousSide();
  type("Notes of 1970");
  game.save();
  EXPECT_EQ(readYearNotes(1970), (YearNotes{"Notes of 1970", ""}));
  EXPECT_EQ(readYearNotes(1950), (YearNotes{"Serious 1950", "Lighter 1950"}));
}

TEST_F(BirthyearGameTest, TypingBeforeChoosingASideIsRefused) {
  enterYear("1950");
  game.startEditing();
  EXPECT_FALSE(game.keyInTextBox(true));
  EXPECT_EQ(lastMessage().text, kNoSideText);
  EXPECT_EQ(lastMessage().title, "Input/Edit Information");
  EXPECT_EQ(lastMessage().icon, MessageIcon::Information);
  EXPECT_EQ(view().editorText, "");
  EXPECT_EQ(view().focus.target, FocusTarget::SeriousSideButton);
  EXPECT_FALSE(view().unsavedEdits);
  EXPECT_FALSE(view().saveEnabled);

  game.editText("pasted");  // text that arrives without a key
  EXPECT_EQ(services.messages.size(), 2u);
  EXPECT_EQ(view().editorText, "");
  EXPECT_EQ(view().seriousText, "Serious 1950");
}

TEST_F(BirthyearGameTest, EachSideMovesThePanelOverTheOtherAndLoadsItsText) {
  enterYear("1950");
  game.startEditing();
  game.chooseSeriousSide();
  EXPECT_EQ(view().inputPanelTop, 2675);
  EXPECT_FALSE(view().seriousSideEnabled);
  EXPECT_TRUE(view().lighterSideEnabled);
  EXPECT_EQ(view().inputSide, "On The More Serious Side");
  EXPECT_EQ(view().editorText, "Serious 1950");
  EXPECT_EQ(view().lengthText, "12");
  EXPECT_EQ(view().focus.target, FocusTarget::TextBox);

  game.chooseLighterSide();
  EXPECT_EQ(view().inputPanelTop, 145);
  EXPECT_TRUE(view().seriousSideEnabled);
  EXPECT_FALSE(view().lighterSideEnabled);
  EXPECT_EQ(view().inputSide, "On The Lighter Side");
  EXPECT_EQ(view().editSide, EditSide::Lighter);
  EXPECT_EQ(view().editorText, "Lighter 1950");

  enterYear("2000");  // empty notes
  game.startEditing();
  game.chooseLighterSide();
  EXPECT_EQ(view().editorText, "");
  EXPECT_EQ(view().lengthText, "0");
  EXPECT_EQ(view().lengthColor, birthyear::kLengthBlue);
}

TEST_F(BirthyearGameTest, TypingUpdatesTheNoteOnDisplayAndItsLength) {
  editSerious1950();
  EXPECT_FALSE(view().saveEnabled);
  type("Serious 1950, edited\r\n");
  EXPECT_EQ(view().seriousText, "Serious 1950, edited\r\n");
  EXPECT_EQ(view().lighterText, "Lighter 1950");
  EXPECT_EQ(view().lengthText, "22");
  EXPECT_TRUE(view().unsavedEdits);
  EXPECT_TRUE(view().saveEnabled);
  // A line break typed in the box (LF) is kept as CR LF.
  type("One\nTwo");
  EXPECT_EQ(view().seriousText, "One\r\nTwo");
}

TEST_F(BirthyearGameTest, TheLengthTurnsRedAbove480AndA501stCharacterIsRefused) {
  editSerious1950();
  for (auto [length, color] : {std::pair{480, birthyear::kLengthBlue}, std::pair{481, birthyear::kLengthRed},
                               std::pair{500, birthyear::kLengthRed}}) {
    type(std::string(static_cast<std::size_t>(length), 'x'));
    EXPECT_EQ(view().lengthText, std::to_string(length));
    EXPECT_EQ(view().lengthColor, color) << length;
  }
  type(std::string(500, 'x') + "y");
  EXPECT_EQ(view().editorText, std::string(500, 'x'));
  EXPECT_EQ(view().seriousText, std::string(500, 'x'));
  EXPECT_EQ(view().lengthText, "500");
  EXPECT_EQ(view().editorCursor, 500);
  EXPECT_EQ(services.beeps, 0);
}

TEST_F(BirthyearGameTest, CharactersTheFileCannotHoldAreRefusedWithABeep) {
  editSerious1950();
  type("Serious 1950 \xE2\x82\xAC \xE4\xB8\xAD");  // "... € 中": the euro sign fits, the Han character does not
  EXPECT_EQ(services.beeps, 1);
  EXPECT_EQ(view().seriousText, "Serious 1950 \xE2\x82\xAC ");
  game.save();
  EXPECT_EQ(readYearNotes(1950).serious, "Serious 1950 \xE2\x82\xAC");
}

// ---- saving ----

TEST_F(BirthyearGameTest, SaveWritesBothNotesToTheYearLastReadEvenWhenTheYearBoxChanged) {
  editSerious1950();
  type("New serious note");
  game.chooseLighterSide();
  type("New lighter note");
  game.editYearBox("1960");  // typed, no Enter
  services.events.clear();
  game.save();
  EXPECT_EQ(services.events, (std::vector<std::string>{"pointer:busy", "pointer:normal"}));
  EXPECT_EQ(readYearNotes(1950), (YearNotes{"New serious note", "New lighter note"}));
  EXPECT_EQ(readYearNotes(1960), (YearNotes{"Serious 1960", "Lighter 1960"}));
  EXPECT_FALSE(view().unsavedEdits);
  EXPECT_TRUE(view().saveEnabled);  // Save stays enabled
  game.closeEditing();
  EXPECT_TRUE(services.messages.empty());  // nothing left to ask about
}

TEST_F(BirthyearGameTest, ASaveThatFailsIsReportedAndTheNotesStayUnsaved) {
  editSerious1950();
  type("Typed and not stored");
  std::filesystem::remove(dir.path() / "Bhday1.FIL");
  std::filesystem::create_directory(dir.path() / "Bhday1.FIL");
  game.save();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(lastMessage().icon, MessageIcon::Exclamation);
  EXPECT_EQ(lastMessage().text,
            "The notes for 1950 could not be saved.\rBhday1.FIL cannot be written: it may be read-only, or the "
            "disk may be full.");
  EXPECT_TRUE(view().unsavedEdits);

  // Close asks again; Yes fails again, so the panel stays open with the text.
  services.answers = {Answer::Yes};
  game.closeEditing();
  EXPECT_EQ(services.messages.size(), 3u);
  EXPECT_TRUE(view().editing);
  EXPECT_EQ(view().seriousText, "Typed and not stored");

  // Choosing another year does not read over it either.
  services.answers = {Answer::Yes};
  game.chooseListedYear(1960);
  EXPECT_EQ(view().loadedYear, 1950);
  EXPECT_EQ(view().seriousText, "Typed and not stored");
}

// ---- closing the input panel ----

TEST_F(BirthyearGameTest, CloseAsksAboutUnsavedNotesWithYesNoAndCancel) {
  editSerious1950();
  type("Changed");
  services.answers = {Answer::Cancel};
  game.closeEditing();
  EXPECT_EQ(lastMessage().icon, MessageIcon::Question);
  EXPECT_EQ(lastMessage().buttons, MessageButtons::YesNoCancel);
  EXPECT_EQ(lastMessage().title, "Input/Edit Information");
  EXPECT_EQ(lastMessage().text, "Save Input or Changes made to 1950?");
  EXPECT_TRUE(view().editing);
  EXPECT_TRUE(view().unsavedEdits);

  // No: the panel closes, the unsaved note stays on display until a year is read.
  services.answers = {Answer::No};
  game.closeEditing();
  EXPECT_FALSE(view().editing);
  EXPECT_TRUE(view().exitEnabled());
  EXPECT_TRUE(view().inputEditEnabled());
  EXPECT_EQ(view().seriousText, "Changed");
  EXPECT_EQ(readYearNotes(1950).serious, "Serious 1950");
  game.chooseListedYear(1950);
  EXPECT_EQ(view().seriousText, "Serious 1950");
  EXPECT_EQ(services.messages.size(), 2u);

  editSerious1950();
  type("Saved on close");
  services.answers = {Answer::Yes};
  game.closeEditing();
  EXPECT_FALSE(view().editing);
  EXPECT_EQ(readYearNotes(1950).serious, "Saved on close");
}

TEST_F(BirthyearGameTest, ChoosingAYearOrEnteringTheYearBoxAsksToSaveTypedNotes) {
  editSerious1950();
  type("Typed");
  services.answers = {Answer::No};
  game.yearBoxFocused();
  EXPECT_EQ(lastMessage().title, "Velmora");
  EXPECT_EQ(lastMessage().buttons, MessageButtons::YesNo);
  EXPECT_EQ(lastMessage().icon, MessageIcon::Question);
  EXPECT_EQ(lastMessage().text, "Save Input or Changes made to 1950?");
  EXPECT_FALSE(view().unsavedEdits);
  EXPECT_TRUE(view().editing);  // the focus question alone closes nothing
  game.yearBoxFocused();        // nothing left to ask
  EXPECT_EQ(services.messages.size(), 1u);

  type("Typed again");
  services.answers = {Answer::Yes};
  game.chooseListedYear(1960);
  EXPECT_EQ(services.messages.size(), 2u);
  EXPECT_EQ(readYearNotes(1950).serious, "Typed again");
  EXPECT_FALSE(view().editing);
  EXPECT_EQ(view().loadedYear, 1960);
}

// ---- the chart and Esc ----

TEST_F(BirthyearGameTest, OpeningTheChartWhileEditingClosesThePanelFirst) {
  editSerious1950();
  type("Typed");
  services.answers = {Answer::No};
  game.toggleChart();
  EXPECT_EQ(lastMessage().title, "Input/Edit Information");
  EXPECT_FALSE(view().editing);
  EXPECT_TRUE(view().chartShown);
  EXPECT_STREQ(view().chartCaption(), "&Close Cost Chart");
  EXPECT_FALSE(view().inputEditEnabled());
  game.toggleChart();
  EXPECT_FALSE(view().chartShown);
  EXPECT_STREQ(view().chartCaption(), "&Five Year Cost Chart");
  EXPECT_TRUE(view().inputEditEnabled());
}

TEST_F(BirthyearGameTest, AfterACancelTheChartOpensOverTheStillOpenPanel) {
  editSerious1950();
  type("Typed");
  services.answers = {Answer::Cancel};
  game.toggleChart();
  EXPECT_TRUE(view().chartShown);
  EXPECT_TRUE(view().editing);
  EXPECT_TRUE(view().unsavedEdits);
  game.toggleChart();
  EXPECT_TRUE(view().editing);
  EXPECT_FALSE(view().inputEditEnabled());  // still editing
}

TEST_F(BirthyearGameTest, EscClosesTheChartThenThePanelAndOnlyThenExits) {
  editSerious1950();
  type("Typed");
  services.answers = {Answer::Cancel};
  game.toggleChart();
  ASSERT_TRUE(view().chartShown && view().editing);

  EXPECT_TRUE(game.escape());
  EXPECT_FALSE(view().chartShown);
  EXPECT_TRUE(view().editing);

  // Esc while editing acts as Close, with its question: never as Exit.
  services.answers = {Answer::Cancel};
  EXPECT_TRUE(game.escape());
  EXPECT_EQ(lastMessage().text, "Save Input or Changes made to 1950?");
  EXPECT_TRUE(view().editing);
  services.answers = {Answer::No};
  EXPECT_TRUE(game.escape());
  EXPECT_FALSE(view().editing);

  EXPECT_FALSE(game.escape());
}

// ---- colours ----

TEST_F(BirthyearGameTest, ColoursAreReadFromTheirRecordsWithTheirFallbacks) {
  struct Case {
    std::string panel, text;
    core::Color panelColor, textColor;
  };
  for (const Case& c : {Case{"", "", core::kLightGrey, core::kBlack},
                        Case{"Default   ", "255", services.buttonFace, 255},
                        Case{"abc", "xyz", core::kLightGrey, core::kBlack},
                        Case{"65280", "16777216", 65280, core::kBlack}}) {
    core::writeSettingTexts({{birthyear::kPanelColorSetting, c.panel},
                             {birthyear::kTextColorSetting, c.text}});
    BirthyearGame fresh{services};
    fresh.open();
    EXPECT_EQ(fresh.view().panelColor, c.panelColor) << c.panel;
    EXPECT_EQ(fresh.view().textColor, c.textColor) << c.text;
  }
}

TEST_F(BirthyearGameTest, APanelColourMayNotMatchAnyTextOnIt) {
  const core::Color green = core::kPalette[2];
  services.answers = {Answer::Yes, Answer::Ok, Answer::Yes, Answer::Ok, Answer::Yes};
  services.colorAnswers = {core::kBlack, birthyear::kTitleColor, green};
  game.choosePanelColor();  // black: the input panel's labels (and the notes)
  game.choosePanelColor();  // the titles' colour
  EXPECT_EQ(services.messageTexts()[1], "Selected Color would cause a conflict with Text and Background Colors!");
  EXPECT_EQ(services.messageTexts()[3], "Selected Color would cause a conflict with Text and Background Colors!");
  EXPECT_EQ(view().panelColor, core::kLightGrey);
  game.choosePanelColor();
  EXPECT_EQ(view().panelColor, green);
  EXPECT_EQ(services.colorDialogStarts, (std::vector<core::Color>{core::kLightGrey, core::kLightGrey, core::kLightGrey}));

  // The text colour may not match the panel.
  services.colorAnswers = {green};
  game.chooseTextColor();
  EXPECT_EQ(services.messages.back().title, "Color Conflict");
  EXPECT_EQ(view().textColor, core::kBlack);
  services.colorAnswers = {core::kWhite};
  game.chooseTextColor();
  EXPECT_EQ(view().textColor, core::kWhite);
  EXPECT_EQ(services.colorDialogStarts.back(), core::kBlack);
}

TEST_F(BirthyearGameTest, ExitSavesChangedColoursByteForByte) {
  services.answers = {Answer::Yes};
  services.colorAnswers = {core::rgb(0, 128, 0), 255};
  game.choosePanelColor();
  game.chooseTextColor();
  services.answers = {Answer::Yes};
  EXPECT_TRUE(game.confirmExit());
  EXPECT_EQ(lastMessage().title, "Color Changes");
  EXPECT_EQ(lastMessage().text, "Save changes made to Panel and or Text Color?");
  const std::string file = dir.bytesOf("GColor2.Fil");
  ASSERT_EQ(file.size(), 120u);
  EXPECT_EQ(file.substr(80, 20), std::string("\x05\x00" "32768", 7) + std::string(13, '\0'));
  EXPECT_EQ(file.substr(100, 20), std::string("\x03\x00" "255", 5) + std::string(15, '\0'));

  // The system default is stored as "Default"; No saves nothing.
  BirthyearGame again{services};
  again.open();
  services.answers = {Answer::No, Answer::Yes};
  again.choosePanelColor();
  EXPECT_EQ(again.view().panelColor, services.buttonFace);
  EXPECT_TRUE(again.confirmExit());
  EXPECT_EQ(dir.bytesOf("GColor2.Fil").substr(80, 9), std::string("\x07\x00" "Default", 9));
  EXPECT_EQ(again.view().textColor, 255u);

  BirthyearGame unchanged{services};
  unchanged.open();
  const std::size_t asked = services.messages.size();
  EXPECT_TRUE(unchanged.confirmExit());
  EXPECT_EQ(services.messages.size(), asked);
}

}  // namespace
