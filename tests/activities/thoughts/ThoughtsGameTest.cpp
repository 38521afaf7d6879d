// The thoughts game without a window: the draw cycle and its message, the
// humorous reveal, search, copy, the display font and its fit check, the
// panel colours and their save, and printing, with fake services and a
// fake platform in a temporary data directory.
#include <gtest/gtest.h>

#include <memory>

#include "FakePrintFlow.h"
#include "FakeServices.h"
#include "FakeThoughtsPlatform.h"
#include "TempDataDir.h"
#include "activities/thoughts/ThoughtPrintout.h"
#include "activities/thoughts/ThoughtsGame.h"
#include "activities/thoughts/ThoughtsSettings.h"
#include "core/SettingsStore.h"

using core::Answer;
using testing_support::FakeClipboard;
using testing_support::FakePrintFlow;
using testing_support::FakeServices;
using testing_support::FakeThoughtsPlatform;
using testing_support::randomPicking;
using testing_support::TempDataDir;
using thoughts::FocusTarget;
using thoughts::ThoughtsGame;
using thoughts::ThoughtsKind;
using thoughts::ThoughtsView;

namespace {

constexpr const char* kGeneralFile =
    "\"Every day is a*fresh start.\"\r\n"
    "\"Kindness costs nothing.\"\r\n"
    "\"Plant a garden,*grow a smile.\"\r\n";
constexpr const char* kHumorousFile =
    "\"Why did the cookie*see the doctor?\",\"It felt crummy!\"\r\n"
    "\"What has hands*but cannot clap?\",\"A clock!\"\r\n";

class ThoughtsGameTest : public ::testing::Test {
 protected:
  void open(ThoughtsKind kind, const std::string& content) {
    dir.writeBytes(kind == ThoughtsKind::General ? "Thought1.Fil" : "Thought2.Fil", content);
    openWithoutFile(kind);
  }
  void openWithoutFile(ThoughtsKind kind) {
    services.strict = true;
    game = std::make_unique<ThoughtsGame>(services, state, platform, kind);
    game->subscribe([this](const ThoughtsView& v) { published.push_back(v); });
    opened = game->open();
  }
  const ThoughtsView& view() const { return game->view(); }
  // Scripts the next draw of a list of `count` entries to give entry `index`.
  void nextDraw(int index, int count) { services.randomValues.push_back(randomPicking(index, count)); }
  std::string lastMessage() const { return services.messages.empty() ? "" : services.messages.back().text; }

  TempDataDir dir;
  FakeServices services;
  core::ProgramState state;
  FakeThoughtsPlatform platform;
  FakePrintFlow printing{state.print};
  FakeClipboard clipboard;
  std::unique_ptr<ThoughtsGame> game;
  std::vector<ThoughtsView> published;
  bool opened = false;
};

// ---- opening ----

TEST_F(ThoughtsGameTest, GeneralOpensWithItsCommandsAndTheFallbackDisplay) {
  open(ThoughtsKind::General, kGeneralFile);
  ASSERT_TRUE(opened);
  EXPECT_EQ(game->list().count(), 3);
  EXPECT_EQ(view().windowCaption, "General Thoughts");
  EXPECT_EQ(view().startCaption, "&Start");
  EXPECT_EQ(view().command4Caption, "Se&arch");
  EXPECT_TRUE(view().command4Enabled);
  EXPECT_FALSE(view().printEnabled);
  EXPECT_FALSE(view().copyItemEnabled);
  EXPECT_FALSE(view().printItemEnabled);
  EXPECT_TRUE(view().searchItemVisible && view().displayFontItemVisible && view().panelColorItemVisible);
  EXPECT_FALSE(view().restItemVisible || view().upperLowerColorItemsVisible || view().lowerPanelVisible);
  // First run: every record empty, so every fallback.
  EXPECT_EQ(view().upperPanelColor, core::kWhite);
  EXPECT_EQ(view().thoughtColor, core::kBlack);
  EXPECT_EQ(view().thoughtFont, (thoughts::DisplayFont{"Test Sans", 14, true, false, false}));
  EXPECT_EQ(services.reseeds, 1);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(ThoughtsGameTest, HumorousOpensWithTheRestPanelAndWithoutTheGeneralCommands) {
  open(ThoughtsKind::Humorous, kHumorousFile);
  ASSERT_TRUE(opened);
  EXPECT_EQ(view().windowCaption, "Humorous Thoughts");
  EXPECT_EQ(view().command4Caption, "&The Rest of the Story");
  EXPECT_FALSE(view().command4Enabled);
  EXPECT_FALSE(view().printButtonVisible);
  EXPECT_FALSE(view().searchItemVisible || view().printItemVisible || view().displayFontItemVisible ||
               view().panelColorItemVisible);
  EXPECT_FALSE(view().editMenuEnabled);
  EXPECT_TRUE(view().restItemVisible && view().upperLowerColorItemsVisible && view().lowerPanelVisible);
  EXPECT_EQ(view().upperPanelColor, 0x80FFFFu);
  EXPECT_EQ(view().lowerPanelColor, 0x80FFFFu);
  EXPECT_EQ(view().restColor, core::kPalette[9]);
  EXPECT_EQ(view().thoughtFont, (thoughts::DisplayFont{"Test Sans", 13.5, true, false, false}));
}

TEST_F(ThoughtsGameTest, AMissingContentFileShowsTheLoadingErrorAndTheWindowDoesNotOpen) {
  openWithoutFile(ThoughtsKind::Humorous);
  EXPECT_FALSE(opened);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Loading Error");
  EXPECT_EQ(services.messages[0].icon, core::MessageIcon::Stop);
}

TEST_F(ThoughtsGameTest, AFileBeyondTheCapacityOpensWithAMessage) {
  std::string bytes;
  for (int i = 0; i <= thoughts::kMostThoughts; ++i) bytes += "x\r\n";
  open(ThoughtsKind::General, bytes);
  ASSERT_TRUE(opened);
  EXPECT_EQ(game->list().count(), thoughts::kMostThoughts);
  EXPECT_EQ(lastMessage(), "Thought1.Fil holds more than 32000 thoughts.\rOnly the first 32000 will be shown.");
}

TEST_F(ThoughtsGameTest, AnEmptyContentFileOpensAndStartSaysThereIsNothingToShow) {
  open(ThoughtsKind::General, "\r\n");
  ASSERT_TRUE(opened);
  game->startNext();
  game->startNext();
  ASSERT_EQ(services.messages.size(), 2u);
  EXPECT_EQ(services.messages[0].title, "Thoughts Function");
  EXPECT_EQ(services.messages[0].text, "There are no thoughts to show:\rThought1.Fil holds no entries.");
  EXPECT_EQ(view().startCaption, "&Start");
  EXPECT_FALSE(view().thoughtVisible);
  EXPECT_FALSE(view().printEnabled);
}

// ---- Start / Next ----

TEST_F(ThoughtsGameTest, StartShowsADrawnThoughtAndBecomesNext) {
  open(ThoughtsKind::General, kGeneralFile);
  nextDraw(3, 3);
  game->startNext();
  EXPECT_EQ(game->current(), 3);
  EXPECT_TRUE(view().thoughtVisible);
  EXPECT_EQ(view().thought, "Plant a garden,\rgrow a smile.");
  EXPECT_EQ(view().startCaption, "&Next");
  EXPECT_FALSE(view().startItemVisible);
  EXPECT_TRUE(view().nextItemVisible && view().nextItemEnabled);
  EXPECT_TRUE(view().printEnabled && view().printItemEnabled && view().copyItemEnabled);
  EXPECT_TRUE(view().popupCopyVisible());
}

TEST_F(ThoughtsGameTest, TheCycleMessageComesOnThePressAfterTheLastUnusedThought) {
  open(ThoughtsKind::General, kGeneralFile);
  for (int i : {2, 1, 3}) {
    nextDraw(i, 3);
    game->startNext();
    EXPECT_EQ(game->current(), i);
  }
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(services.reseeds, 1);

  nextDraw(3, 3);  // the thought just shown may come again in the new cycle
  game->startNext();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].icon, core::MessageIcon::Information);
  EXPECT_EQ(services.messages[0].title, "Thoughts Function");
  EXPECT_EQ(services.messages[0].text,
            "All Thoughts have been displayed!\rProgram will begin randomly selecting \rfrom all Thoughts again.");
  EXPECT_EQ(services.reseeds, 2);
  EXPECT_EQ(game->current(), 3);
  EXPECT_EQ(game->list().usedCount(), 1);
}

TEST_F(ThoughtsGameTest, HumorousShowsTheOpeningThenTheRestOfTheStory) {
  open(ThoughtsKind::Humorous, kHumorousFile);
  nextDraw(2, 2);
  game->startNext();
  EXPECT_EQ(view().thought, "What has hands\rbut cannot clap?");
  EXPECT_EQ(view().rest, "");
  EXPECT_FALSE(view().startEnabled);
  EXPECT_FALSE(view().nextItemEnabled);
  EXPECT_TRUE(view().command4Enabled && view().restItemEnabled);
  EXPECT_EQ(view().focus.target, FocusTarget::RestButton);
  game->startNext();  // Next is not available until the rest was shown
  EXPECT_EQ(game->current(), 2);

  game->showRest();
  EXPECT_EQ(view().rest, "A clock!");
  EXPECT_TRUE(view().startEnabled && view().nextItemEnabled);
  EXPECT_FALSE(view().command4Enabled || view().restItemEnabled);
  EXPECT_EQ(view().startCaption, "&Next");
  EXPECT_EQ(view().focus.target, FocusTarget::StartButton);

  nextDraw(1, 2);
  game->startNext();
  EXPECT_EQ(view().rest, "");
  game->showRest();

  // The third press starts a new cycle: the opening goes before the message.
  published.clear();
  nextDraw(1, 2);
  game->startNext();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text,
            "All Humorous Thoughts have been displayed!\rProgram will begin randomly selecting \r"
            "from all Humorous Thoughts again.");
  ASSERT_GE(published.size(), 2u);
  EXPECT_FALSE(published[published.size() - 2].thoughtVisible);
  EXPECT_EQ(published[published.size() - 2].rest, "");
  EXPECT_EQ(view().thought, "Why did the cookie\rsee the doctor?");
}

// ---- search ----

class ThoughtsSearchTest : public ThoughtsGameTest {
 protected:
  void SetUp() override {
    open(ThoughtsKind::General, kGeneralFile);
    game->searchButton();
  }
  void search(const std::string& text) {
    game->editSearchBox(text);
    game->searchBoxEnter();
  }
};

TEST_F(ThoughtsSearchTest, TheSearchPanelLocksStartAndPrintingUntilItCloses) {
  EXPECT_TRUE(view().searchPanelVisible);
  EXPECT_TRUE(view().searchItemChecked);
  EXPECT_FALSE(view().command4TabStop);
  EXPECT_FALSE(view().startEnabled || view().startItemEnabled || view().nextItemEnabled);
  EXPECT_FALSE(view().printEnabled || view().copyItemEnabled);
  EXPECT_EQ(view().searchStepCaption, "&New");
  EXPECT_EQ(view().focus.target, FocusTarget::SearchStepButton);
  EXPECT_TRUE(view().escapeClosesSearch());

  game->searchButton();  // Search again closes it
  EXPECT_FALSE(view().searchPanelVisible || view().searchItemChecked || view().escapeClosesSearch());
  EXPECT_TRUE(view().startEnabled && view().startItemEnabled && view().command4TabStop);
}

TEST_F(ThoughtsSearchTest, NewEmptiesTheBoxAndAsksForAText) {
  game->editSearchBox("old text");
  game->searchStepButton();
  EXPECT_EQ(view().searchBoxText, "");
  EXPECT_EQ(view().searchStepCaption, "&Begin");
  EXPECT_EQ(view().message, "Please Enter Search Text!");
  EXPECT_EQ(view().messageColor, core::kPalette[12]);
  EXPECT_EQ(view().focus.target, FocusTarget::SearchBox);
  game->searchBoxEnter();  // Enter in an empty box does nothing
  EXPECT_EQ(view().message, "Please Enter Search Text!");

  game->editSearchBox("KINDNESS");
  game->searchStepButton();  // Begin
  EXPECT_EQ(game->current(), 2);
  EXPECT_EQ(view().message, "");
  EXPECT_EQ(view().thought, "Kindness costs nothing.");
  EXPECT_EQ(view().searchStepCaption, "&Next");
  EXPECT_TRUE(view().printEnabled && view().copyItemEnabled);
  EXPECT_FALSE(view().startEnabled);
}

TEST_F(ThoughtsSearchTest, AMatchOnlyInTheLastEntryThenReportsNoAdditionalMatchesAndStartsOver) {
  search("garden");
  EXPECT_EQ(game->current(), 3);
  EXPECT_EQ(game->nextIndex(), 4);
  search("garden");
  EXPECT_EQ(view().message, "No Additional Matches were Found!");
  EXPECT_EQ(view().messageColor, core::kPalette[12]);
  EXPECT_FALSE(view().thoughtVisible);
  EXPECT_FALSE(view().printEnabled || view().copyItemEnabled || view().printItemEnabled);
  EXPECT_EQ(view().searchStepCaption, "&New");
  EXPECT_EQ(view().focus.target, FocusTarget::SearchStepButton);
  EXPECT_EQ(game->nextIndex(), 1);
  search("garden");
  EXPECT_EQ(game->current(), 3);
  EXPECT_TRUE(view().thoughtVisible);
}

TEST_F(ThoughtsSearchTest, ChangingTheTextRestartsAndItsFirstFailureIsNoMatches) {
  search("s");  // entries 1 and 2 both hold an "s"
  search("s");
  EXPECT_EQ(game->current(), 2);
  search("costs");  // a new text starts from the first entry again
  EXPECT_EQ(game->current(), 2);
  search("costs");
  EXPECT_EQ(view().message, "No Additional Matches were Found!");
  search("no such words");
  EXPECT_EQ(view().message, "No Matches were Found!");
  EXPECT_EQ(game->searchText(), "no such words");
}

TEST_F(ThoughtsSearchTest, AFoundThoughtCountsAsUsedOnce) {
  search("kindness");
  game->searchStepButton();  // Next: no further match
  search("kindness");
  EXPECT_EQ(game->current(), 2);
  EXPECT_EQ(game->list().usedCount(), 1);
  EXPECT_TRUE(game->list().isUsed(2));

  game->closeSearch();
  EXPECT_EQ(view().message, "");
  EXPECT_EQ(view().searchBoxText, "");
  EXPECT_TRUE(view().thoughtVisible);  // the found thought stays
  // The draw skips it: entry 1, then 2 (used) is drawn again and gives 3.
  nextDraw(1, 3);
  game->startNext();
  nextDraw(2, 3);
  nextDraw(3, 3);
  game->startNext();
  EXPECT_EQ(game->current(), 3);
  EXPECT_TRUE(game->list().allUsed());
}

TEST_F(ThoughtsSearchTest, TheMenuItemEmptiesTheBoxAndClosesAnOpenPanel) {
  game->editSearchBox("smile");
  game->searchMenu();
  EXPECT_FALSE(view().searchPanelVisible);
  EXPECT_EQ(view().searchBoxText, "");
  game->searchMenu();
  EXPECT_TRUE(view().searchPanelVisible);
  game->searchBoxFocused();
  EXPECT_EQ(view().searchStepCaption, "&Begin");
}

// ---- copy ----

TEST_F(ThoughtsGameTest, CopyPutsTheThoughtWithItsLineBreaksOnTheClipboard) {
  open(ThoughtsKind::General, kGeneralFile);
  game->copy(clipboard);  // nothing shown yet: nothing to copy
  EXPECT_TRUE(clipboard.texts.empty());
  nextDraw(1, 3);
  game->startNext();
  game->copy(clipboard);
  EXPECT_EQ(clipboard.texts, std::vector<std::string>{"Every day is a\nfresh start."});
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Copy Option");
  EXPECT_EQ(services.messages[0].text, "Thought has been copied to the Windows Clipboard.");
}

// ---- display font ----

class ThoughtsFontTest : public ThoughtsGameTest {
 protected:
  void SetUp() override {
    open(ThoughtsKind::General, kGeneralFile);
    nextDraw(2, 3);
    game->startNext();
  }
  void chooseFont(double size, core::Color color = core::kPalette[1]) {
    platform.fontAnswers.push_back(thoughts::FontChoice{{"Test Serif", size, false, true, true}, color});
    game->chooseDisplayFont();
  }
};

TEST_F(ThoughtsFontTest, TheDialogStartsFromTheShownFontAndAFittingChoiceNeedsNoMessage) {
  // 27 letters x 20 twips x 12 points = 6480 twips, within the 6960-twip panel.
  chooseFont(12);
  ASSERT_EQ(platform.fontDialogStarts.size(), 1u);
  EXPECT_EQ(platform.fontDialogStarts[0].font, (thoughts::DisplayFont{"Test Sans", 14, true, false, false}));
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(view().thoughtFont, (thoughts::DisplayFont{"Test Serif", 12, false, true, true}));
  EXPECT_EQ(view().thoughtColor, core::kPalette[1]);
  EXPECT_EQ(view().thought, "Kindness costs nothing.");
  EXPECT_TRUE(game->colorChanged());
  EXPECT_EQ(platform.measuredSizes, std::vector<double>{12});
}

TEST_F(ThoughtsFontTest, ATooLargeFontShrinksInHalfPointsUntilItFitsWithItsMargin) {
  // 12.9 points is 6966 twips wide: too wide. Fitting needs at most 6860
  // twips, 12.7 points: 12.4 after the half-point steps.
  chooseFont(12.9);
  EXPECT_EQ(platform.measuredSizes, (std::vector<double>{12.9, 12.4}));
  EXPECT_DOUBLE_EQ(view().thoughtFont.pointSize, 12.4);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Font Size Reduction Routine");
  EXPECT_EQ(services.messages[0].text,
            "Selected font size is too large for thoughts to display properly.\rFont size will be reduced.");

  services.messages.clear();
  chooseFont(40);  // 40 -> 12.5 in 55 steps of half a point
  EXPECT_DOUBLE_EQ(view().thoughtFont.pointSize, 12.5);
  EXPECT_EQ(services.messages.size(), 1u);
  // Lines count too: a line is 24 twips high per point, the panel 3375 high.
  platform.twipsPerLetterPoint = 1;
  chooseFont(150);
  EXPECT_DOUBLE_EQ(view().thoughtFont.pointSize, 140.5);
}

TEST_F(ThoughtsFontTest, AFontWithoutSmallerSizesFallsBackTo14WithABeep) {
  platform.fixedSizes = {20};
  chooseFont(20);
  EXPECT_EQ(services.beeps, 1);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Font Display");
  EXPECT_EQ(services.messages[0].text,
            "Too large a font size selected for a non-scalable font.\rProgram will reduce font size.");
  EXPECT_EQ(view().thoughtFont.pointSize, 14);
}

TEST_F(ThoughtsFontTest, AColourLikeThePanelIsRefusedAndACancelChangesNothing) {
  chooseFont(12, core::kWhite);
  EXPECT_EQ(services.beeps, 1);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].icon, core::MessageIcon::Stop);
  EXPECT_EQ(services.messages[0].title, "Color Conflict");
  EXPECT_EQ(services.messages[0].text,
            "This would make the words disappear.\rColor selected will cause both the\r"
            "Panel and Font color to be the same.");
  game->chooseDisplayFont();  // cancelled
  EXPECT_EQ(view().thoughtFont.name, "Test Sans");
  EXPECT_EQ(view().thoughtColor, core::kBlack);
  EXPECT_FALSE(game->colorChanged());
  EXPECT_TRUE(platform.measuredSizes.empty());
}

// ---- panel colours and saving ----

TEST_F(ThoughtsGameTest, GeneralPanelColourIsRefusedWhenItEqualsTheTextColour) {
  open(ThoughtsKind::General, kGeneralFile);
  services.buttonFace = core::kBlack;
  services.answers = {Answer::No};
  game->chooseUpperPanelColor();
  EXPECT_EQ(lastMessage(), "Selected Color would cause a conflict with Text and Background Colors!");
  services.answers = {Answer::Yes};
  services.colorAnswers = {core::kBlack};
  game->chooseUpperPanelColor();
  EXPECT_EQ(services.messages.size(), 4u);  // each time the question, then the conflict
  EXPECT_EQ(view().upperPanelColor, core::kWhite);
  EXPECT_FALSE(game->colorChanged());
  EXPECT_EQ(services.colorDialogStarts, std::vector<core::Color>{core::kWhite});
}

struct HumorousColourCase {
  const char* name;
  std::vector<Answer> upper;  // answers to the upper panel's question (none: not asked)
  std::vector<Answer> lower;
  const char* record7;
  const char* record8;
};

class HumorousColourSaveTest : public ThoughtsGameTest, public ::testing::WithParamInterface<HumorousColourCase> {};

TEST_P(HumorousColourSaveTest, SavesBothPanelRecords) {
  const auto& c = GetParam();
  open(ThoughtsKind::Humorous, kHumorousFile);
  services.buttonFace = 0xC0C0C0;
  services.colorAnswers = {core::Color{255}, core::Color{65280}};
  for (Answer a : c.upper) {
    services.answers = {a};
    game->chooseUpperPanelColor();
  }
  for (Answer a : c.lower) {
    services.answers = {a};
    game->chooseLowerPanelColor();
  }
  services.answers = {Answer::Yes};
  EXPECT_TRUE(game->confirmExit());
  EXPECT_EQ(services.messages.back().text, "Save changes made to Panel Colors?");
  EXPECT_EQ(core::readSettingText(thoughts::kHumorousUpperPanelColorSetting), c.record7);
  EXPECT_EQ(core::readSettingText(thoughts::kHumorousLowerPanelColorSetting), c.record8);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HumorousColourSaveTest,
    ::testing::Values(
        // The upper panel last took a chosen colour: "No" for the lower one still saves numbers.
        HumorousColourCase{"LowerDefaultAfterUpperChosen", {Answer::Yes}, {Answer::No}, "255", "12632256"},
        // "No" for the upper panel makes both records "Default".
        HumorousColourCase{"UpperDefault", {Answer::No}, {Answer::Yes}, "Default", "Default"},
        HumorousColourCase{"UpperDefaultThenChosen", {Answer::No, Answer::Yes}, {}, "255", "8454143"},
        HumorousColourCase{"OnlyLowerChosen", {}, {Answer::Yes}, "8454143", "255"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThoughtsGameTest, HumorousLowerPanelTestsAChosenColourAgainstItsOwnTextAndTheDefaultAgainstTheThought) {
  open(ThoughtsKind::Humorous, kHumorousFile);
  services.answers = {Answer::Yes};
  services.colorAnswers = {core::kPalette[9]};  // the rest's light blue
  game->chooseLowerPanelColor();
  EXPECT_EQ(lastMessage(), "Selected Color would cause a conflict with Text and Background Colors!");
  services.answers = {Answer::Yes};
  services.colorAnswers = {core::kBlack};  // the opening's colour is fine on the lower panel
  game->chooseLowerPanelColor();
  EXPECT_EQ(view().lowerPanelColor, core::kBlack);
  services.buttonFace = core::kBlack;
  services.answers = {Answer::No};  // the default is tested against the thought's black
  game->chooseLowerPanelColor();
  EXPECT_EQ(lastMessage(), "Selected Color would cause a conflict with Text and Background Colors!");
  services.answers = {Answer::Cancel};
  game->chooseLowerPanelColor();
  EXPECT_EQ(services.colorDialogStarts, (std::vector<core::Color>{0x80FFFF, 0x80FFFF}));
}

TEST_F(ThoughtsGameTest, GeneralSettingsAreWrittenByteForByteInTheirRecords) {
  open(ThoughtsKind::General, kGeneralFile);
  services.answers = {Answer::No};  // panel: the system default
  game->chooseUpperPanelColor();
  platform.fontAnswers.push_back(thoughts::FontChoice{{"Test Script", 11.5, false, true, false}, 255});
  game->chooseDisplayFont();
  services.answers = {Answer::Yes};
  EXPECT_TRUE(game->confirmExit());
  EXPECT_EQ(services.messages.back().title, "Color Changes");
  EXPECT_EQ(services.messages.back().text, "Save changes made to Panel and or Display Font or Color?");

  auto record = [](const std::string& text) {
    std::string bytes(20, '\0');
    bytes[0] = static_cast<char>(text.size());
    bytes.replace(2, text.size(), text);
    return bytes;
  };
  const std::string file = dir.bytesOf("GColor2.Fil");
  ASSERT_EQ(file.size(), 32u * 20);
  EXPECT_EQ(file.substr(0, 20), record("Default"));
  EXPECT_EQ(file.substr(20, 20), record("255"));
  EXPECT_EQ(file.substr(40, 20), record("Test Script"));
  EXPECT_EQ(file.substr(60, 20), record("11.5"));
  EXPECT_EQ(file.substr(80, 20), std::string(20, '\0'));  // records 5 to 30 are not touched
  EXPECT_EQ(file.substr(600, 20), record("False"));
  EXPECT_EQ(file.substr(620, 20), record("True"));

  // The next opening shows what was saved.
  services.buttonFace = 0xABCDEF;
  open(ThoughtsKind::General, kGeneralFile);
  EXPECT_EQ(view().upperPanelColor, 0xABCDEFu);
  EXPECT_EQ(view().thoughtColor, 255u);
  EXPECT_EQ(view().thoughtFont, (thoughts::DisplayFont{"Test Script", 11.5, false, true, false}));
}

TEST_F(ThoughtsGameTest, ExitAsksNothingWithoutChangesAndNoSavesNothing) {
  open(ThoughtsKind::General, kGeneralFile);
  EXPECT_TRUE(game->confirmExit());
  EXPECT_TRUE(services.messages.empty());
  services.answers = {Answer::Yes};
  services.colorAnswers = {core::Color{128}};
  game->chooseUpperPanelColor();
  services.answers = {Answer::No};
  EXPECT_TRUE(game->confirmExit());
  EXPECT_EQ(core::readSettingText(thoughts::kGeneralPanelColorSetting), "");
}

struct JunkCase {
  const char* name;
  core::SettingRecord role;
  const char* text;
};

class ThoughtsJunkSettingTest : public ThoughtsGameTest, public ::testing::WithParamInterface<JunkCase> {};

TEST_P(ThoughtsJunkSettingTest, FallsBackOnItsOwnWhileTheOthersApply) {
  // Every record holds a good value but the one under test.
  std::vector<std::pair<core::SettingRecord, std::string>> good = {
      {thoughts::kGeneralPanelColorSetting, "65535"}, {thoughts::kGeneralTextColorSetting, "128"},
      {thoughts::kGeneralFontNameSetting, "Test Serif"}, {thoughts::kGeneralFontSizeSetting, "10.5"},
      {thoughts::kGeneralFontBoldSetting, "False"},      {thoughts::kGeneralFontItalicSetting, "True"}};
  for (auto& [role, text] : good)
    if (role == GetParam().role) text = GetParam().text;
  ASSERT_TRUE(core::writeSettingTexts(good));
  open(ThoughtsKind::General, kGeneralFile);

  const auto& v = view();
  const core::SettingRecord junk = GetParam().role;
  EXPECT_EQ(v.upperPanelColor, junk == thoughts::kGeneralPanelColorSetting ? core::kWhite : 65535u);
  EXPECT_EQ(v.thoughtColor, junk == thoughts::kGeneralTextColorSetting ? core::kBlack : 128u);
  EXPECT_EQ(v.thoughtFont.name, junk == thoughts::kGeneralFontNameSetting ? "Test Sans" : "Test Serif");
  EXPECT_EQ(v.thoughtFont.pointSize, junk == thoughts::kGeneralFontSizeSetting ? 14 : 10.5);
  EXPECT_EQ(v.thoughtFont.bold, junk == thoughts::kGeneralFontBoldSetting);
  EXPECT_EQ(v.thoughtFont.italic, junk != thoughts::kGeneralFontItalicSetting);
  EXPECT_TRUE(services.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Records, ThoughtsJunkSettingTest,
    ::testing::Values(JunkCase{"PanelColorWord", thoughts::kGeneralPanelColorSetting, "abc"},
                      JunkCase{"PanelColorTooLarge", thoughts::kGeneralPanelColorSetting, "16777216"},
                      JunkCase{"TextColorDefault", thoughts::kGeneralTextColorSetting, "Default"},
                      JunkCase{"FontNameUnknown", thoughts::kGeneralFontNameSetting, "No Such Font"},
                      JunkCase{"FontNameEmpty", thoughts::kGeneralFontNameSetting, ""},
                      JunkCase{"FontSizeWord", thoughts::kGeneralFontSizeSetting, "big"},
                      JunkCase{"FontSizeZero", thoughts::kGeneralFontSizeSetting, "0"},
                      JunkCase{"FontSizeHuge", thoughts::kGeneralFontSizeSetting, "5000"},
                      JunkCase{"FontSizeNegative", thoughts::kGeneralFontSizeSetting, "-12"},
                      JunkCase{"BoldLowerCase", thoughts::kGeneralFontBoldSetting, "false"},
                      JunkCase{"ItalicNumber", thoughts::kGeneralFontItalicSetting, "1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThoughtsGameTest, HumorousPanelRecordsFallBackOneByOne) {
  ASSERT_TRUE(core::writeSettingTexts(
      {{thoughts::kHumorousUpperPanelColorSetting, "Default   "}, {thoughts::kHumorousLowerPanelColorSetting, "x1"}}));
  services.buttonFace = 0x123456;
  open(ThoughtsKind::Humorous, kHumorousFile);
  EXPECT_EQ(view().upperPanelColor, 0x123456u);
  EXPECT_EQ(view().lowerPanelColor, 0x80FFFFu);
}

TEST_F(ThoughtsGameTest, ASettingThatCouldNotBeSavedIsReported) {
  platform.fonts.insert("Test Sans Extra Condensed");  // 25 characters: longer than a record holds
  open(ThoughtsKind::General, kGeneralFile);
  platform.fontAnswers.push_back(thoughts::FontChoice{{"Test Sans Extra Condensed", 10, true, false, false}, 0});
  game->chooseDisplayFont();
  services.answers = {Answer::Yes};
  game->confirmExit();
  ASSERT_EQ(services.messages.size(), 2u);
  EXPECT_EQ(services.messages[1].icon, core::MessageIcon::Exclamation);
  EXPECT_EQ(services.messages[1].text,
            "The font name could not be saved.\rA font name is saved only up to 18 characters long; "
            "\"Test Sans Extra Condensed\" has 25.\rThe next time this window opens, it shows what was saved "
            "before.");
  EXPECT_EQ(core::readSettingText(thoughts::kGeneralFontSizeSetting), "10");

  // A settings file that cannot be written at all.
  services.messages.clear();
  std::filesystem::remove(dir.path() / "GColor2.Fil");
  std::filesystem::create_directory(dir.path() / "GColor2.Fil");
  services.answers = {Answer::Yes};
  game->confirmExit();
  ASSERT_EQ(services.messages.size(), 2u);
  EXPECT_EQ(services.messages[1].text,
            "The panel color, the text color, the font name, the font size, bold and italic could not be saved.\r"
            "A font name is saved only up to 18 characters long; \"Test Sans Extra Condensed\" has 25.\r"
            "The settings file GColor2.Fil may be read-only, or the disk full.\r"
            "The next time this window opens, it shows what was saved before.");
}

// ---- printing ----

class ThoughtsPrintTest : public ThoughtsGameTest {
 protected:
  void SetUp() override {
    open(ThoughtsKind::General, kGeneralFile);
    nextDraw(3, 3);
    game->startNext();
  }
  void confirmWith(int copies) {
    printing.onPrintOptions = [copies](core::PrintSettings& print) {
      print.confirmed = true;
      print.copies = copies;
      if (print.fontSize.empty()) print.fontSize = "12";
    };
  }
};

TEST_F(ThoughtsPrintTest, AThoughtInTheWindowFontPrintsInASerifAt24) {
  printing.printerFonts["Times New Roman"] = "Test Serif";
  game->print(printing);
  ASSERT_EQ(printing.printOptionsOpened(), 1);
  const core::PrintSettings& p = printing.printAtOpening;
  EXPECT_EQ(printing.callers, std::vector<core::PrintCaller>{core::PrintCaller::Thoughts});
  EXPECT_EQ(p.fitText, "Plant a garden,\rgrow a smile.");
  EXPECT_EQ(p.fontName, "Test Serif");
  EXPECT_EQ(p.fontSize, "24");
  EXPECT_TRUE(p.fontBold);
  EXPECT_FALSE(p.fontItalic);
  EXPECT_EQ(p.color, core::kBlack);
  EXPECT_EQ(services.events.front(), "pointer:busy");
  // Cancelled: nothing printed.
  EXPECT_TRUE(printing.printedPages.empty());
}

TEST_F(ThoughtsPrintTest, AnotherFontKeepsTheLastSizeAndARefusedNameFallsBack) {
  state.print.fontSize = "17";
  platform.fontAnswers.push_back(thoughts::FontChoice{{"Test Script", 12, false, true, true}, core::kWhite - 1});
  game->chooseDisplayFont();
  printing.printerFonts = {{"Test Script", ""}, {"Times New Roman", ""}, {"Courier", "Test Mono"}};
  game->print(printing);
  EXPECT_EQ(printing.printerFontRequests, (std::vector<std::string>{"Test Script", "Times New Roman", "Courier"}));
  EXPECT_EQ(printing.printAtOpening.fontName, "Test Mono");
  EXPECT_EQ(printing.printAtOpening.fontSize, "17");
  EXPECT_TRUE(printing.printAtOpening.fontItalic && printing.printAtOpening.fontUnderline);
}

TEST_F(ThoughtsPrintTest, EachCopyIsAPageWithTheLinesCentred) {
  confirmWith(2);
  state.print.fontSize = "10";
  printing.printerFonts["Times New Roman"] = "Test Serif";
  game->print(printing);
  ASSERT_EQ(printing.printedPages.size(), 2u);
  const auto& texts = printing.printedPages[0].texts;
  ASSERT_EQ(texts.size(), 2u);
  // 24 points: a letter is 24 wide, a line 36 high; the page 1000 by 1400.
  EXPECT_EQ(texts[0].text, "Plant a garden,");
  EXPECT_DOUBLE_EQ(texts[0].x, 500 - 15 * 24 / 2.0);
  EXPECT_DOUBLE_EQ(texts[0].y, 700 - 36);
  EXPECT_EQ(texts[1].text, "grow a smile.");
  EXPECT_DOUBLE_EQ(texts[1].x, 500 - 13 * 24 / 2.0);
  EXPECT_DOUBLE_EQ(texts[1].y, 700);
  EXPECT_EQ(texts[0].font.name, "Test Serif");
  EXPECT_EQ(texts[0].font.pointSize, 24);
  EXPECT_TRUE(texts[0].font.bold);
}

TEST(ThoughtPrintoutTest, ALastLineBreakEndsTheTextAndWhitePrintsBlack) {
  testing_support::FakePrintMetrics metrics;
  core::PrintSettings print;
  print.fontSize = "10";
  print.color = core::kWhite;
  EXPECT_EQ(thoughts::printedLines("one\rtwo\r"), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(thoughts::printedLines("one\r\rthree"), (std::vector<std::string>{"one", "", "three"}));
  EXPECT_TRUE(thoughts::printedLines("").empty());
  auto page = thoughts::thoughtPage(metrics, "one\rtwo\r", print);
  ASSERT_EQ(page.texts.size(), 2u);
  EXPECT_DOUBLE_EQ(page.texts[0].y, 700 - 15);  // two lines of 15 centred on 700
  EXPECT_EQ(page.texts[1].color, core::kBlack);
  EXPECT_TRUE(thoughts::thoughtPage(metrics, "", print).texts.empty());
}

}  // namespace
