// The Sound Information window's rules without the window: the three options
// of each cue, picking a file, the test buttons, the save question and what
// reaches the settings file, with the fake services and a temporary data
// directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "FakeServices.h"
#include "FileWritesFail.h"
#include "TempDataDir.h"
#include "core/AnswerSound.h"
#include "core/ProgramSettings.h"
#include "core/SoundSettingsEditor.h"

using core::Answer;
using core::SoundCue;
using core::SoundOption;
using core::SoundSettingsEditor;
using testing_support::FakeServices;

namespace {

// Four characters past the 18-character limit of canBeStored, so it can be picked and played but
// not saved.
constexpr const char* kLongName = "a-very-long-name-1.wav";  // 22 characters

// Each test gets its own temporary data directory and a fresh fake and state. The directory is
// removed when the fixture is destroyed.
class SoundSettingsEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The three files exist on disk in the data directory and are also marked playable in the
    // fake.
    for (const char* name : {"chime.wav", "buzzer.wav", kLongName}) dir.writeBytes(name, "x");
    services.playableFiles = {{"chime.wav", true}, {"buzzer.wav", true}, {kLongName, true}};
  }
  // Writes both records in one call and mirrors them into state. With both values empty, the
  // settings file gets no sound records, which is the never-saved case.
  void saveRecords(const std::string& correct, const std::string& incorrect) {
    if (correct.empty() && incorrect.empty()) return;  // never saved
    core::writeSettingTexts({{core::kCorrectSoundSetting, correct}, {core::kIncorrectSoundSetting, incorrect}});
    state.correctSound = correct;
    state.incorrectSound = incorrect;
  }
  // Reads the record back from the settings file rather than from state, so tests see what
  // actually reached the file.
  std::string record(core::SettingRecord role) { return core::readSettingText(role); }

  testing_support::TempDataDir dir;
  FakeServices services;
  core::ProgramState state;
};

struct OpeningCase {
  const char* name;
  std::string saved;
  SoundOption option;
  // Whether the file list of Select Sound is usable; only the SelectSound cases enable it.
  bool listEnabled;
  // The shown file name, or "None Selected" when no file is chosen.
  std::string label;
};

class SoundOpeningTest : public SoundSettingsEditorTest, public ::testing::WithParamInterface<OpeningCase> {};

// The constructor copies the saved value into the preview with the picked flag false, so the cues
// play as saved until the user acts.
TEST_P(SoundOpeningTest, ChoosesTheOptionOfTheSavedValue) {
  const auto& c = GetParam();
  state.correctSound = c.saved;
  state.incorrectSound = c.saved;
  SoundSettingsEditor editor(services, state);
  for (SoundCue cue : {SoundCue::Correct, SoundCue::Incorrect}) {
    EXPECT_EQ(editor.view(cue).option, c.option);
    EXPECT_EQ(editor.view(cue).listEnabled, c.listEnabled);
    EXPECT_EQ(editor.view(cue).label, c.label);
  }
  EXPECT_EQ(state.correctSoundPreview, c.saved);
  EXPECT_FALSE(state.correctPreviewPicked);
}

// "10" opens on Beep and "99" on None, both with the list disabled. A file name opens on Select
// Sound with that name as the label. An empty, never-saved value opens on Select Sound with no
// file.
INSTANTIATE_TEST_SUITE_P(Saved, SoundOpeningTest,
                         ::testing::Values(OpeningCase{"Beep", "10", SoundOption::Beep, false, "None Selected"},
                                           OpeningCase{"None", "99", SoundOption::None, false, "None Selected"},
                                           OpeningCase{"File", "chime.wav", SoundOption::SelectSound, true,
                                                       "chime.wav"},
                                           OpeningCase{"NeverSaved", "", SoundOption::SelectSound, true,
                                                       "None Selected"}),
                         [](const auto& info) { return info.param.name; });

// One save: what was saved before, what the user does, the answer to the
// question; then what played before the question, what the question said
// and what the records hold.
struct SaveCase {
  const char* name;
  std::string savedCorrect;
  std::string savedIncorrect;
  // The user's actions before saving; a lambda may hold expectations of its own.
  std::function<void(SoundSettingsEditor&)> choose;
  Answer answer;
  // Events save produces before its question: the correct cue's sound, then the incorrect cue's,
  // with nothing for a cue set to None.
  std::vector<std::string> soundsBeforeQuestion;
  std::string described;  // "<correct>\rIf Incorrect: <incorrect>"
  // The expected record contents after save. They equal the earlier saved values whenever the
  // answer is not Yes.
  std::string recordCorrect;
  std::string recordIncorrect;
};

class SoundSaveTest : public SoundSettingsEditorTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SoundSaveTest, PlaysAsksAndStoresWhatWasChosen) {
  const auto& c = GetParam();
  // Records must exist before the editor is built, since its constructor reads the saved values
  // from state.
  saveRecords(c.savedCorrect, c.savedIncorrect);
  // The single queued answer is used by the save question.
  services.answers = {c.answer};
  SoundSettingsEditor editor(services, state);
  c.choose(editor);
  // Clearing drops any sound played while choosing, so only what save itself does is compared.
  services.events.clear();

  EXPECT_EQ(editor.save(), c.answer == Answer::Yes);
  std::vector<std::string> expected = c.soundsBeforeQuestion;
  expected.push_back("ask:Sound Settings");
  EXPECT_EQ(services.events, expected);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].icon, core::MessageIcon::Question);
  EXPECT_EQ(services.messages[0].buttons, core::MessageButtons::YesNo);
  // The text must match exactly, including the two blanks after "If" and carriage returns as line
  // breaks.
  EXPECT_EQ(services.messages[0].text, "Sound Settings are:\rIf  Correct: " + c.described + "\r\rSave Settings?");
  EXPECT_EQ(record(core::kCorrectSoundSetting), c.recordCorrect);
  EXPECT_EQ(record(core::kIncorrectSoundSetting), c.recordIncorrect);
  // The saved values in use are the records' from now on.
  EXPECT_EQ(state.correctSound, c.recordCorrect);
  EXPECT_EQ(state.incorrectSound, c.recordIncorrect);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, SoundSaveTest,
    ::testing::Values(
        // The picked file plays although the saved value was "99"; then the beep.
        SaveCase{"PickedFileIsSavedAsItsBareName", "99", "10",
                 [](SoundSettingsEditor& e) {
                   e.chooseOption(SoundCue::Correct, SoundOption::SelectSound);
                   // pickFile sets the preview and marks it picked, which is what lets chime.wav
                   // play and be saved over the earlier "99".
                   e.pickFile(SoundCue::Correct, "chime.wav");
                 },
                 Answer::Yes, {"play:chime.wav", "beep"}, "chime.wav\rIf Incorrect: Beep", "chime.wav", "10"},
        SaveCase{"AnsweringNoStoresNothing", "10", "10",
                 [](SoundSettingsEditor& e) {
                   e.chooseOption(SoundCue::Correct, SoundOption::SelectSound);
                   e.pickFile(SoundCue::Correct, "buzzer.wav");
                   // The incorrect cue set to None plays nothing before the question, and the No
                   // answer leaves both records at "10".
                   e.chooseOption(SoundCue::Incorrect, SoundOption::None);
                 },
                 Answer::No, {"play:buzzer.wav"}, "buzzer.wav\rIf Incorrect: None", "10", "10"},
        // Away to Beep and back: the label, the sound and the save mean the saved file.
        SaveCase{"SelectSoundWithoutPickingKeepsTheSavedFile", "chime.wav", "buzzer.wav",
                 [](SoundSettingsEditor& e) {
                   e.chooseOption(SoundCue::Correct, SoundOption::Beep);
                   e.chooseOption(SoundCue::Correct, SoundOption::SelectSound);
                   EXPECT_EQ(e.view(SoundCue::Correct).label, "chime.wav");
                 },
                 Answer::Yes, {"play:chime.wav", "play:buzzer.wav"}, "chime.wav\rIf Incorrect: buzzer.wav",
                 "chime.wav", "buzzer.wav"},
        SaveCase{"PickAbandonedByChoosingNoneNoLongerCounts", "chime.wav", "99",
                 [](SoundSettingsEditor& e) {
                   // No option change is needed first: the saved chime.wav already opened the cue
                   // on Select Sound.
                   e.pickFile(SoundCue::Correct, "buzzer.wav");
                   // Choosing None discards the pick. Going back to Select Sound shows, plays and
                   // saves the saved chime.wav, not buzzer.wav.
                   e.chooseOption(SoundCue::Correct, SoundOption::None);
                   e.chooseOption(SoundCue::Correct, SoundOption::SelectSound);
                   EXPECT_EQ(e.view(SoundCue::Correct).label, "chime.wav");
                 },
                 Answer::Yes, {"play:chime.wav"}, "chime.wav\rIf Incorrect: None", "chime.wav", "99"},
        // Nothing saved yet: Beep is stored as Beep, and a cue left without
        // any choice ("Select Sound:" with no file) as no sound.
        SaveCase{"FirstSaveStoresACueWithoutChoiceAsNoSound", "", "",
                 [](SoundSettingsEditor& e) { e.chooseOption(SoundCue::Correct, SoundOption::Beep); }, Answer::Yes,
                 {"beep"}, "Beep\rIf Incorrect: None", "10", "99"}),
    [](const auto& info) { return info.param.name; });

// No is used by the first save and Yes by the second. A refused save leaves the editor usable, and
// the second pick replaces the first.
TEST_F(SoundSettingsEditorTest, AfterAnsweringNoTheChoiceCanBeChangedAndSaved) {
  saveRecords("10", "10");
  services.answers = {Answer::No, Answer::Yes};
  SoundSettingsEditor editor(services, state);
  editor.chooseOption(SoundCue::Correct, SoundOption::SelectSound);
  editor.pickFile(SoundCue::Correct, "buzzer.wav");
  EXPECT_FALSE(editor.save());
  editor.pickFile(SoundCue::Correct, "chime.wav");
  EXPECT_TRUE(editor.save());
  EXPECT_EQ(record(core::kCorrectSoundSetting), "chime.wav");
}

// The inner block ends the editor's life. Leaving it clears both previews and the picked flag, so
// playCorrectSound falls back to the saved "10" and beeps instead of playing chime.wav.
TEST_F(SoundSettingsEditorTest, ClosingReturnsTheAnswerSoundsToTheSavedSettings) {
  saveRecords("10", "99");
  {
    SoundSettingsEditor editor(services, state);
    editor.chooseOption(SoundCue::Correct, SoundOption::SelectSound);
    editor.pickFile(SoundCue::Correct, "chime.wav");
    EXPECT_TRUE(state.correctPreviewPicked);
  }
  EXPECT_EQ(state.correctSoundPreview, "");
  EXPECT_EQ(state.incorrectSoundPreview, "");
  EXPECT_FALSE(state.correctPreviewPicked);
  core::playCorrectSound(services, state);
  EXPECT_EQ(services.events.back(), "beep");
}

struct StorableCase {
  const char* name;
  std::string value;
  bool storable;
};

class SoundNameStorableTest : public ::testing::TestWithParam<StorableCase> {};

// canBeStored is static and needs no editor. "eighteen-chars.wav" is exactly 18 characters and
// passes; the 19-character name fails.
TEST_P(SoundNameStorableTest, OnlyWhatTheRecordKeepsCanBeSaved) {
  EXPECT_EQ(SoundSettingsEditor::canBeStored(GetParam().value), GetParam().storable);
}

// The two non-ASCII names are 9 and 8 bytes, both under the limit. Their opposite results
// therefore come from which characters they hold, not from length.
INSTANTIATE_TEST_SUITE_P(Names, SoundNameStorableTest,
                         ::testing::Values(StorableCase{"Beep", "10", true},
                                           StorableCase{"Eighteen", "eighteen-chars.wav", true},
                                           StorableCase{"Nineteen", "nineteen-chars.wav1", false},
                                           StorableCase{"CodePageLetters", "caf\xC3\xA9.wav", true},
                                           StorableCase{"OutsideCodePage", "\xD0\xB7\xD0\xB2.wav", false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SoundSettingsEditorTest, NameTooLongForTheRecordIsRefusedBeforeTheQuestion) {
  saveRecords("chime.wav", "99");
  // Ok is used by the refusal message; Yes stays queued for the later successful save.
  services.answers = {Answer::Ok, Answer::Yes};
  SoundSettingsEditor editor(services, state);
  editor.pickFile(SoundCue::Correct, kLongName);
  // testSound plays the cue's current choice on demand, whether or not it can be stored.
  editor.testSound(SoundCue::Correct);  // it can still be listened to
  EXPECT_EQ(services.events.back(), std::string("play:") + kLongName);
  services.events.clear();

  // The check runs before any cue plays or the question appears. The only message is the refusal,
  // naming the file and the limit, so the one recorded event comes from it. Record and state keep
  // chime.wav.
  EXPECT_FALSE(editor.save());
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].icon, core::MessageIcon::Exclamation);
  EXPECT_NE(services.messages[0].text.find(kLongName), std::string::npos);
  EXPECT_NE(services.messages[0].text.find("at most 18"), std::string::npos);
  EXPECT_EQ(services.events, (std::vector<std::string>{"ask:Sound Settings"}));  // no sound, no question
  EXPECT_EQ(record(core::kCorrectSoundSetting), "chime.wav");
  EXPECT_EQ(state.correctSound, "chime.wav");

  // Picking a shorter name then saves normally.
  editor.pickFile(SoundCue::Correct, "buzzer.wav");
  // The still-queued Yes now answers the real question.
  EXPECT_TRUE(editor.save());
  EXPECT_EQ(record(core::kCorrectSoundSetting), "buzzer.wav");
}

TEST_F(SoundSettingsEditorTest, FailedWriteIsReportedAndTheChoiceHoldsForTheSession) {
  saveRecords("10", "10");
  // A folder where the settings file should be: the write cannot happen.
  std::filesystem::remove(dir.path() / "SWR2.BMP");
  std::filesystem::create_directory(dir.path() / "SWR2.BMP");
  // Yes answers the save question; Ok answers the error message that follows.
  services.answers = {Answer::Yes, Answer::Ok};
  SoundSettingsEditor editor(services, state);
  editor.chooseOption(SoundCue::Correct, SoundOption::None);
  // save still returns true because the user said Yes. The failure is reported as a second
  // message, and state takes "99" for None so the choice applies for the rest of the run.
  EXPECT_TRUE(editor.save());
  ASSERT_EQ(services.messages.size(), 2u);
  EXPECT_EQ(services.messages[1].icon, core::MessageIcon::Exclamation);
  EXPECT_EQ(services.messages[1].title, "Sound Settings");
  // rfind with position 0 returning 0 checks only that the text starts with this sentence; more
  // text may follow.
  EXPECT_EQ(services.messages[1].text.rfind("The sound settings could not be written to the settings file.", 0), 0u);
  EXPECT_EQ(state.correctSound, "99");
}

// SWR2.BMP holds records 3 and 4 at bytes 40-79. A disk that fills up at
// byte 70 would let a record-by-record save store the new correct cue and
// keep the old incorrect one; both cues change together or not at all.
TEST_F(SoundSettingsEditorTest, ASaveCutShortKeepsBothCuesAsTheyWere) {
  // Two different files, so a save that stored one cue and not the other would show in the
  // records.
  saveRecords("chime.wav", "buzzer.wav");
  // The whole file's bytes are kept, so any partial change anywhere is caught, not only in the two
  // records.
  const std::string before = dir.bytesOf("SWR2.BMP");
  services.answers = {Answer::Yes, Answer::Ok};
  SoundSettingsEditor editor(services, state);
  editor.chooseOption(SoundCue::Correct, SoundOption::Beep);
  editor.chooseOption(SoundCue::Incorrect, SoundOption::None);
  {
    // The guard lives only in this block, so the record reads below work on the file normally.
    testing_support::FileWritesFail diskFullAfter(70);
    EXPECT_TRUE(editor.save());
  }
  ASSERT_EQ(services.messages.size(), 2u);
  EXPECT_EQ(services.messages[1].text.rfind("The sound settings could not be written to the settings file.", 0), 0u);
  EXPECT_EQ(dir.bytesOf("SWR2.BMP"), before);
  EXPECT_EQ(record(core::kCorrectSoundSetting), "chime.wav");
  EXPECT_EQ(record(core::kIncorrectSoundSetting), "buzzer.wav");
}

}  // namespace
