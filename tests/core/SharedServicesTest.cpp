// The shared rules every window relies on: answer sounds, pauses, the three
// standard messages, the colour dialogue and window placement.
#include <gtest/gtest.h>

#include "FakeServices.h"
#include "core/AnswerSound.h"
#include "core/PanelColorPrompt.h"
#include "core/Pause.h"
#include "core/Placement.h"
#include "core/StandardMessages.h"

using core::Answer;
using testing_support::FakeServices;

namespace {

// ---- answer sounds ----

struct SoundCase {
  // Becomes the generated test's name through the suite's name generator, so it may hold only
  // letters, digits and underscores.
  const char* name;
  // The saved setting for the cue. The cases show "10" beeping, "99" playing nothing, a bare file
  // name playing that file and an empty value beeping.
  std::string saved;
  std::string preview;
  // Whether the preview came from picking a file. PickedPreviewBeatsSilentSetting and
  // UnpickedSilentSettingWins differ only in this flag, and only the picked one plays chime.wav
  // over a saved "99".
  bool picked;
  // Every call the code made on the fake, in order, written as strings such as "beep" or
  // "play:<name>".
  std::vector<std::string> events;
};

class AnswerSoundTest : public ::testing::TestWithParam<SoundCase> {};

// Only chime.wav is marked playable, so any other file name produces an "unplayable:<name>" event
// followed by the fallback beep.
TEST_P(AnswerSoundTest, PlaysTheRightCue) {
  const auto& c = GetParam();
  FakeServices services;
  services.playableFiles["chime.wav"] = true;
  core::ProgramState state;
  state.correctSound = c.saved;
  state.correctSoundPreview = c.preview;
  state.correctPreviewPicked = c.picked;
  core::playCorrectSound(services, state);
  EXPECT_EQ(services.events, c.events);
  // The incorrect cue follows the same rules with its own values.
  FakeServices other;
  other.playableFiles["chime.wav"] = true;
  core::ProgramState swapped;
  swapped.incorrectSound = c.saved;
  swapped.incorrectSoundPreview = c.preview;
  swapped.incorrectPreviewPicked = c.picked;
  core::playIncorrectSound(other, swapped);
  EXPECT_EQ(other.events, c.events);
}

// The last two cases show that a value with a path, relative or absolute, is not treated as a file
// at all. It beeps with no "unplayable" event, unlike gone.wav.
INSTANTIATE_TEST_SUITE_P(
    Rules, AnswerSoundTest,
    ::testing::Values(SoundCase{"SavedBeep", "10", "", false, {"beep"}},
                      SoundCase{"SavedSilent", "99", "", false, {}},
                      SoundCase{"SavedFile", "chime.wav", "", false, {"play:chime.wav"}},
                      SoundCase{"NeverSavedGivesAlert", "", "", false, {"beep"}},
                      SoundCase{"MissingFileGivesAlert", "gone.wav", "", false, {"unplayable:gone.wav", "beep"}},
                      SoundCase{"PickedPreviewBeatsSilentSetting", "99", "chime.wav", true, {"play:chime.wav"}},
                      SoundCase{"UnpickedSilentSettingWins", "99", "chime.wav", false, {}},
                      SoundCase{"PreviewBeep", "chime.wav", "10", false, {"beep"}},
                      SoundCase{"PathIsNoFile", "../chime.wav", "", false, {"beep"}},
                      SoundCase{"AbsolutePathIsNoFile", "/usr/share/x.wav", "", false, {"beep"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- pauses ----

struct PauseCase {
  int second;
  int millisecond;
  // 1 calls pauseOneSecond; any other value calls pauseTwoSeconds.
  int pauseSeconds;
  // Where the fake clock must stand when the pause returns; the expected millisecond is always 0.
  int endMinute;
  int endSecond;
};

class PauseTest : public ::testing::TestWithParam<PauseCase> {};

// A pause ends when the seconds field has moved on by the requested count, not after a fixed
// number of milliseconds. From 10.500, one second ends at 11.000 after 500 ms; from 59.999, two
// seconds end at minute 1, second 1.000 after 1001 ms. The end time is read back from the fake's
// clock after the call.
TEST_P(PauseTest, EndsWhenTheSecondsFieldMovesOn) {
  const auto& c = GetParam();
  FakeServices services;
  services.clock = {2026, 12, 13, 12, 0, c.second, c.millisecond};
  if (c.pauseSeconds == 1) {
    core::pauseOneSecond(services);
  } else {
    core::pauseTwoSeconds(services);
  }
  EXPECT_EQ(services.clock.minute, c.endMinute);
  EXPECT_EQ(services.clock.second, c.endSecond);
  EXPECT_EQ(services.clock.millisecond, 0);
}

INSTANTIATE_TEST_SUITE_P(Seconds, PauseTest,
                         ::testing::Values(PauseCase{59, 900, 1, 1, 0}, PauseCase{59, 0, 1, 1, 0},
                                           PauseCase{10, 500, 1, 0, 11}, PauseCase{58, 0, 2, 1, 0},
                                           PauseCase{59, 999, 2, 1, 1}, PauseCase{30, 1, 2, 0, 32}));

// pauseEnd only computes the end time from a given moment and a count of seconds. One second from
// the last second of a year, plus 400 ms, lands on midnight of the first day of the next year, so
// carries pass through every field.
TEST(PauseTest, EndOfDayAndYearRollOver) {
  auto end = core::pauseEnd({2026, 12, 31, 23, 59, 59, 400}, 1);
  EXPECT_EQ(end.year, 2027);
  EXPECT_EQ(end.month, 1);
  EXPECT_EQ(end.day, 1);
  EXPECT_EQ(end.hour, 0);
  EXPECT_EQ(end.second, 0);
}

// ---- messages ----

TEST(StandardMessagesTest, TextsTitlesAndIcons) {
  FakeServices services;
  // The pointer starts busy so that the first recorded event can show the loading error putting it
  // back to normal.
  services.currentPointer = core::Pointer::Busy;
  core::showLoadingError(services);
  core::showColorConflict(services);
  // The phrase passed in appears twice in the expected text, after "All" and after "from all",
  // with carriage returns as line breaks.
  core::showAllDisplayed(services, "Level 2 questions for this Topic");
  ASSERT_EQ(services.messages.size(), 3u);
  EXPECT_EQ(services.messages[0].title, "Loading Error");
  EXPECT_EQ(services.messages[0].icon, core::MessageIcon::Stop);
  EXPECT_EQ(services.events.front(), "pointer:normal");
  EXPECT_EQ(services.messages[1].title, "Color Conflict");
  EXPECT_EQ(services.messages[2].title, "Activity Information");
  EXPECT_EQ(services.messages[2].text,
            "All Level 2 questions for this Topic have been displayed!\rProgram will begin randomly selecting "
            "\rfrom all Level 2 questions for this Topic again.");
}

// ---- colour dialogue ----

// The two kinds of window: one refuses a colour equal to what it must differ
// from, the other takes any colour.
constexpr core::PanelColorVariant kAnyColour{false, false, "Save changes made to Panel Color?"};
// The two flags differ between the variants. The string is the question askToSave shows, as
// SaveQuestionOnlyAfterAChange checks.
constexpr core::PanelColorVariant kWithConflictTest{true, true, "Save changes made to Panel and or Text Color?"};

// A Cancel answer to the Yes/No/Cancel question returns no colour and leaves colorChanged false.
TEST(PanelColorPromptTest, AsksThreeWayQuestion) {
  FakeServices services;
  services.answers = {Answer::Cancel};
  core::PanelColorPrompt prompt(services, kAnyColour);
  EXPECT_FALSE(prompt.choosePanelColor(123));
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Panel Color");
  EXPECT_EQ(services.messages[0].text,
            "Select New Color or Use System Default Color?\r\rYes = Color Selection Panel will appear.\r"
            "No = Current System Default Color will be selected.");
  EXPECT_FALSE(prompt.colorChanged);
}

// Yes opens the colour dialogue at the current colour 123, which colorDialogStarts records. The
// fake dialogue's 255 becomes the result, sets colorChanged and is kept as its number text "255"
// rather than "Default".
TEST(PanelColorPromptTest, YesOpensDialogAtCurrentColour) {
  FakeServices services;
  services.answers = {Answer::Yes};
  services.colorAnswers = {255u};
  core::PanelColorPrompt prompt(services, kAnyColour);
  EXPECT_EQ(prompt.choosePanelColor(123), std::optional<core::Color>(255u));
  EXPECT_EQ(services.colorDialogStarts, std::vector<core::Color>{123u});
  EXPECT_TRUE(prompt.colorChanged);
  EXPECT_FALSE(prompt.defaultColorChosen);
  EXPECT_EQ(prompt.panelRecordText(255), "255");
}

TEST(PanelColorPromptTest, CancelledDialogChangesNothing) {
  FakeServices services;
  // colorAnswers stays empty, so the fake dialogue has no colour to give. The prompt then returns
  // nothing and marks no change.
  services.answers = {Answer::Yes};
  core::PanelColorPrompt prompt(services, kWithConflictTest);
  EXPECT_FALSE(prompt.choosePanelColor(123));
  EXPECT_FALSE(prompt.colorChanged);
}

// The second argument is the colour the panel must differ from. The first call answers Yes and
// takes 255 from the dialogue, which differs from 0xC0C0C0. The second answers No, asking for the
// default buttonFace, which equals that colour. It is refused with the conflict message, so
// defaultColorChosen keeps the first call's false.
TEST(PanelColorPromptTest, ConflictWithDefaultKeepsEarlierState) {
  FakeServices services;
  services.buttonFace = 0xC0C0C0;
  services.answers = {Answer::Yes, Answer::No};
  services.colorAnswers = {255u};
  core::PanelColorPrompt prompt(services, kWithConflictTest);
  ASSERT_TRUE(prompt.choosePanelColor(123, 0xC0C0C0u));
  // The gallows are drawn in the button-face colour: the default conflicts.
  EXPECT_FALSE(prompt.choosePanelColor(255, 0xC0C0C0u));
  EXPECT_EQ(services.messages.back().title, "Color Conflict");
  EXPECT_FALSE(prompt.defaultColorChosen);
}

// With the variant that takes any colour, No returns the default buttonFace even though it equals
// the second argument. defaultColorChosen then makes the record text "Default" instead of a
// number.
TEST(PanelColorPromptTest, WindowsWithoutConflictTestAcceptAnyColour) {
  FakeServices services;
  services.answers = {Answer::No};
  core::PanelColorPrompt prompt(services, kAnyColour);
  EXPECT_EQ(prompt.choosePanelColor(1, services.buttonFace), std::optional<core::Color>(services.buttonFace));
  EXPECT_TRUE(prompt.defaultColorChosen);
  EXPECT_EQ(prompt.panelRecordText(services.buttonFace), "Default");
}

// askToSave shows nothing and returns false until some colour has changed. After a change, a No
// answer also returns false. The dialogue gives 7, unlike background 8, so chooseTextColor
// succeeds and marks the change.
TEST(PanelColorPromptTest, SaveQuestionOnlyAfterAChange) {
  FakeServices services;
  core::PanelColorPrompt prompt(services, kWithConflictTest);
  EXPECT_FALSE(prompt.askToSave());
  EXPECT_TRUE(services.messages.empty());
  services.colorAnswers = {7u};
  ASSERT_TRUE(prompt.chooseTextColor(0, 8u));
  services.answers = {Answer::No};
  EXPECT_FALSE(prompt.askToSave());
  EXPECT_EQ(services.messages.back().title, "Color Changes");
  EXPECT_EQ(services.messages.back().text, "Save changes made to Panel and or Text Color?");
  EXPECT_EQ(services.messages.back().icon, core::MessageIcon::Question);
}

TEST(PanelColorPromptTest, TextColourConflictsWithItsBackground) {
  FakeServices services;
  // Dialogue answers are used in call order: 8 equals the background passed as the second argument
  // and is refused, then 9 is accepted. No Yes/No answer is queued, and the only message is the
  // conflict.
  services.colorAnswers = {8u, 9u};
  core::PanelColorPrompt prompt(services, kWithConflictTest);
  // The background's own colour: refused with the conflict message, nothing changes.
  EXPECT_FALSE(prompt.chooseTextColor(0, 8u));
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Color Conflict");
  EXPECT_EQ(services.messages[0].text, "Selected Color would cause a conflict with Text and Background Colors!");
  EXPECT_EQ(services.messages[0].icon, core::MessageIcon::Stop);
  EXPECT_FALSE(prompt.colorChanged);
  // Any other colour is taken without a message.
  EXPECT_EQ(prompt.chooseTextColor(0, 8u), std::optional<core::Color>(9u));
  EXPECT_EQ(services.messages.size(), 1u);
  EXPECT_TRUE(prompt.colorChanged);
}

// ---- placement ----

// Worked examples in twips: a 9945 x 7590 main window (the smaller display)
// and a full 1920 x 1080 screen (28800 x 16200).
TEST(PlacementTest, DialogCentresOverMainWindowSlightlyLower) {
  // The expected values match the centred position moved 100 twips down. Left is 1000 + (9945 -
  // 4000) / 2 = 3972, with the half dropped. Top is 500 + (7590 - 3000) / 2 + 100 = 2895. On the
  // full screen, top is (16200 - 4500) / 2 + 100 = 5950.
  auto small = core::centreOverMain({1000, 500, 9945, 7590}, 4000, 3000);
  EXPECT_EQ(small.left, 3972);
  EXPECT_EQ(small.top, 2895);
  auto full = core::centreOverMain({0, 0, 28800, 16200}, 6000, 4500);
  EXPECT_EQ(full.left, 11400);
  EXPECT_EQ(full.top, 5950);
}

TEST(PlacementTest, ActivityPanelShiftedUpAndLeftWithinItsWindow) {
  // The expected values match the panel centred in the window, then moved up by the fourth
  // argument and left by the fifth. Horizontally, (9945 - 9000) / 2 = 472, minus 45 gives 427.
  // Vertically, (7590 - 6000) / 2 = 795, minus 300 gives 495.
  auto p = core::mainPanelPosition({0, 0, 9945, 7590}, 9000, 6000, 300, 45);
  EXPECT_EQ(p.left, 427);
  EXPECT_EQ(p.top, 495);
  // Inside the window that covers the main window: where that lies on the
  // screen does not move the panel.
  auto moved = core::mainPanelPosition({2000, 1000, 9945, 7590}, 9000, 6000, 300, 45);
  EXPECT_EQ(moved.left, 427);
  EXPECT_EQ(moved.top, 495);
}

// ---- random ----

TEST(RandomTest, IntOfNTimesRPlusOne) {
  FakeServices services;
  // One value is used per call, in order.
  services.randomValues = {0.0, 0.999999, 0.5, 1.0};
  EXPECT_EQ(core::randomFrom1To(services, 5), 1);
  EXPECT_EQ(core::randomFrom1To(services, 5), 5);
  EXPECT_EQ(core::randomFrom1To(services, 4), 3);
  // Traced: int(5 × 0.0) + 1 = 1, int(5 × 0.999999) + 1 = 5 and int(4 × 0.5) + 1 = 3. 4 × 1.0 + 1
  // would give 5, but the result is held at n = 4.
  EXPECT_EQ(core::randomFrom1To(services, 4), 4);  // a faulty 1.0 never goes past n
}

}  // namespace
