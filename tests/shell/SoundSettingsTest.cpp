// The Sound Information window: the three options of each cue, picking a
// file, the test buttons, the save question and what reaches the settings
// file, with the fake services and a temporary data directory.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QTest>
#include <filesystem>

#include "FakeServices.h"
#include "TempDataDir.h"
#include "core/AnswerSound.h"
#include "core/SettingsStore.h"
#include "shell/SoundSettingsDialog.h"
#include "shell/SoundSettingsEditor.h"

using core::Answer;
using core::SettingRole;
using shell::SoundCue;
using shell::SoundOption;
using testing_support::FakeServices;

namespace {

constexpr const char* kLongName = "a-very-long-name-1.wav";  // 22 characters

class SoundSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"chime.wav", "buzzer.wav", "BOING.WAV", kLongName, "notes.txt"}) dir.writeBytes(name, "x");
    std::filesystem::create_directory(dir.path() / "folder.wav");
    services.playableFiles = {{"chime.wav", true}, {"buzzer.wav", true}, {kLongName, true}};
  }
  void saveRecords(const std::string& correct, const std::string& incorrect) {
    core::writeSettingTexts({{SettingRole::CorrectSound, correct}, {SettingRole::IncorrectSound, incorrect}});
    state.correctSound = correct;
    state.incorrectSound = incorrect;
  }
  std::string record(SettingRole role) { return core::readSettingText(role); }

  testing_support::TempDataDir dir;
  FakeServices services;
  core::ProgramState state;
};

// ---- the rules ----

struct OpeningCase {
  const char* name;
  std::string saved;
  SoundOption option;
  bool listEnabled;
  std::string label;
};

class SoundOpeningTest : public SoundSettingsTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(SoundOpeningTest, ChoosesTheOptionOfTheSavedValue) {
  const auto& c = GetParam();
  state.correctSound = c.saved;
  state.incorrectSound = c.saved;
  shell::SoundSettingsEditor editor(services, state);
  for (SoundCue cue : {SoundCue::Correct, SoundCue::Incorrect}) {
    EXPECT_EQ(editor.view(cue).option, c.option);
    EXPECT_EQ(editor.view(cue).listEnabled, c.listEnabled);
    EXPECT_EQ(editor.view(cue).label, c.label);
  }
  EXPECT_EQ(state.correctSoundPreview, c.saved);
  EXPECT_FALSE(state.correctPreviewPicked);
}

INSTANTIATE_TEST_SUITE_P(Saved, SoundOpeningTest,
                         ::testing::Values(OpeningCase{"Beep", "10", SoundOption::Beep, false, "None Selected"},
                                           OpeningCase{"None", "99", SoundOption::None, false, "None Selected"},
                                           OpeningCase{"File", "chime.wav", SoundOption::SelectSound, true,
                                                       "chime.wav"},
                                           OpeningCase{"NeverSaved", "", SoundOption::SelectSound, true,
                                                       "None Selected"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SoundSettingsTest, PickedFileIsSavedAsItsBareNameAfterTheQuestion) {
  saveRecords("99", "10");
  shell::SoundSettingsEditor editor(services, state);
  editor.chooseOption(SoundCue::Correct, SoundOption::SelectSound);
  editor.pickFile(SoundCue::Correct, "chime.wav");
  EXPECT_EQ(editor.view(SoundCue::Correct).label, "chime.wav");
  ASSERT_TRUE(editor.save());
  // The picked file plays even though the saved value was "99"; then the beep.
  EXPECT_EQ(services.events, (std::vector<std::string>{"play:chime.wav", "beep", "ask:Sound Settings"}));
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].icon, core::MessageIcon::Question);
  EXPECT_EQ(services.messages[0].buttons, core::MessageButtons::YesNo);
  EXPECT_EQ(services.messages[0].text,
            "Sound Settings are:\rIf  Correct: chime.wav\rIf Incorrect: Beep\r\rSave Settings?");
  EXPECT_EQ(record(SettingRole::CorrectSound), "chime.wav");
  EXPECT_EQ(record(SettingRole::IncorrectSound), "10");
  EXPECT_EQ(state.correctSound, "chime.wav");
}

TEST_F(SoundSettingsTest, AnsweringNoSavesNothingAndKeepsTheWindowOpen) {
  saveRecords("10", "10");
  services.answers = {Answer::No};
  shell::SoundSettingsEditor editor(services, state);
  editor.chooseOption(SoundCue::Correct, SoundOption::SelectSound);
  editor.pickFile(SoundCue::Correct, "buzzer.wav");
  editor.chooseOption(SoundCue::Incorrect, SoundOption::None);
  EXPECT_FALSE(editor.save());
  EXPECT_EQ(services.messages.back().text, "Sound Settings are:\rIf  Correct: buzzer.wav\rIf Incorrect: None\r\rSave Settings?");
  EXPECT_EQ(record(SettingRole::CorrectSound), "10");
  EXPECT_EQ(record(SettingRole::IncorrectSound), "10");
  EXPECT_EQ(state.correctSound, "10");
  // Still open: the user can change the choice and save again.
  editor.pickFile(SoundCue::Correct, "chime.wav");
  EXPECT_TRUE(editor.save());
  EXPECT_EQ(record(SettingRole::CorrectSound), "chime.wav");
  EXPECT_EQ(record(SettingRole::IncorrectSound), "99");
}

TEST_F(SoundSettingsTest, SelectSoundWithoutPickingKeepsTheSavedFile) {
  saveRecords("chime.wav", "buzzer.wav");
  shell::SoundSettingsEditor editor(services, state);
  // Away to Beep and back: the label, the test and the save all mean the saved file.
  editor.chooseOption(SoundCue::Correct, SoundOption::Beep);
  editor.chooseOption(SoundCue::Correct, SoundOption::SelectSound);
  EXPECT_EQ(editor.view(SoundCue::Correct).label, "chime.wav");
  editor.testSound(SoundCue::Correct);
  EXPECT_EQ(services.events.back(), "play:chime.wav");
  ASSERT_TRUE(editor.save());
  EXPECT_EQ(record(SettingRole::CorrectSound), "chime.wav");
  EXPECT_EQ(record(SettingRole::IncorrectSound), "buzzer.wav");
}

TEST_F(SoundSettingsTest, AbandonedPickNoLongerCountsAfterChoosingNone) {
  saveRecords("chime.wav", "99");
  shell::SoundSettingsEditor editor(services, state);
  editor.pickFile(SoundCue::Correct, "buzzer.wav");
  editor.chooseOption(SoundCue::Correct, SoundOption::None);
  editor.chooseOption(SoundCue::Correct, SoundOption::SelectSound);
  EXPECT_EQ(editor.view(SoundCue::Correct).label, "chime.wav");
  ASSERT_TRUE(editor.save());
  EXPECT_EQ(services.messages.back().text, "Sound Settings are:\rIf  Correct: chime.wav\rIf Incorrect: None\r\rSave Settings?");
  EXPECT_EQ(record(SettingRole::CorrectSound), "chime.wav");
}

TEST_F(SoundSettingsTest, FirstSaveStoresWhatWasChosen) {
  // Nothing saved yet: Beep is stored as Beep, and a cue left without any
  // choice ("Select Sound:" with no file) as no sound.
  shell::SoundSettingsEditor editor(services, state);
  editor.chooseOption(SoundCue::Correct, SoundOption::Beep);
  ASSERT_TRUE(editor.save());
  EXPECT_EQ(services.messages.back().text, "Sound Settings are:\rIf  Correct: Beep\rIf Incorrect: None\r\rSave Settings?");
  EXPECT_EQ(record(SettingRole::CorrectSound), "10");
  EXPECT_EQ(record(SettingRole::IncorrectSound), "99");
}

TEST_F(SoundSettingsTest, ClosingReturnsTheAnswerSoundsToTheSavedSettings) {
  saveRecords("10", "99");
  {
    shell::SoundSettingsEditor editor(services, state);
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

TEST_P(SoundNameStorableTest, OnlyWhatTheRecordKeepsCanBeSaved) {
  EXPECT_EQ(shell::SoundSettingsEditor::canBeStored(GetParam().value), GetParam().storable);
}

INSTANTIATE_TEST_SUITE_P(Names, SoundNameStorableTest,
                         ::testing::Values(StorableCase{"Beep", "10", true},
                                           StorableCase{"Eighteen", "eighteen-chars.wav", true},
                                           StorableCase{"Nineteen", "nineteen-chars.wav1", false},
                                           StorableCase{"CodePageLetters", "caf\xC3\xA9.wav", true},
                                           StorableCase{"OutsideCodePage", "\xD0\xB7\xD0\xB2.wav", false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SoundSettingsTest, NameTooLongForTheRecordIsRefusedBeforeTheQuestion) {
  saveRecords("chime.wav", "99");
  shell::SoundSettingsEditor editor(services, state);
  editor.pickFile(SoundCue::Correct, kLongName);
  editor.testSound(SoundCue::Correct);  // it can still be listened to
  EXPECT_EQ(services.events.back(), std::string("play:") + kLongName);
  services.events.clear();

  EXPECT_FALSE(editor.save());
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].icon, core::MessageIcon::Exclamation);
  EXPECT_NE(services.messages[0].text.find(kLongName), std::string::npos);
  EXPECT_NE(services.messages[0].text.find("at most 18"), std::string::npos);
  EXPECT_EQ(services.events, (std::vector<std::string>{"ask:Sound Settings"}));  // no sound, no question
  EXPECT_EQ(record(SettingRole::CorrectSound), "chime.wav");
  EXPECT_EQ(state.correctSound, "chime.wav");

  // Picking a shorter name then saves normally.
  editor.pickFile(SoundCue::Correct, "buzzer.wav");
  EXPECT_TRUE(editor.save());
  EXPECT_EQ(record(SettingRole::CorrectSound), "buzzer.wav");
}

TEST_F(SoundSettingsTest, FailedWriteIsReportedAndTheChoiceHoldsForTheSession) {
  saveRecords("10", "10");
  // A folder where the settings file should be: the write cannot happen.
  std::filesystem::remove(dir.path() / "SWR2.BMP");
  std::filesystem::create_directory(dir.path() / "SWR2.BMP");
  shell::SoundSettingsEditor editor(services, state);
  editor.chooseOption(SoundCue::Correct, SoundOption::None);
  EXPECT_TRUE(editor.save());
  ASSERT_EQ(services.messages.size(), 2u);
  EXPECT_EQ(services.messages[1].icon, core::MessageIcon::Exclamation);
  EXPECT_NE(services.messages[1].text.find("could not be written"), std::string::npos);
  EXPECT_EQ(state.correctSound, "99");
}

// ---- the window ----

template <typename T>
T* child(QWidget& window, const char* name) {
  T* found = window.findChild<T*>(name);
  EXPECT_NE(found, nullptr) << name;
  return found;
}

QStringList listed(QListWidget* list) {
  QStringList names;
  for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
  return names;
}

class SoundWindowTest : public SoundSettingsTest {
 protected:
  shell::WindowContext context{services, state, nullptr};
};

TEST_F(SoundWindowTest, OpensWithTheSavedChoicesAndTheDirectorysSoundFiles) {
  saveRecords("10", "buzzer.wav");
  shell::SoundSettingsDialog window(context);
  EXPECT_EQ(window.windowTitle(), "Sound Information");
  EXPECT_EQ(window.objectName(), "Form2");
  EXPECT_TRUE(child<QRadioButton>(window, "correctBeep")->isChecked());
  EXPECT_FALSE(child<QListWidget>(window, "correctFileList")->isEnabled());
  EXPECT_FALSE(child<QPushButton>(window, "correctTestButton")->isEnabled());
  EXPECT_EQ(child<QLabel>(window, "correctFileLabel")->text(), "None Selected");

  EXPECT_TRUE(child<QRadioButton>(window, "incorrectSelectSound")->isChecked());
  auto* list = child<QListWidget>(window, "incorrectFileList");
  EXPECT_TRUE(list->isEnabled());
  // Only *.wav files of the working directory, any case, no folders.
  EXPECT_EQ(listed(list), (QStringList{kLongName, "BOING.WAV", "buzzer.wav", "chime.wav"}));
  ASSERT_NE(list->currentItem(), nullptr);
  EXPECT_EQ(list->currentItem()->text(), "buzzer.wav");
  EXPECT_EQ(child<QLabel>(window, "incorrectFileLabel")->text(), "buzzer.wav");
  EXPECT_EQ(child<QPushButton>(window, "correctTestButton")->text(), "&Test Sound");
  EXPECT_EQ(child<QPushButton>(window, "incorrectTestButton")->text(), "Test &Sound");
}

TEST_F(SoundWindowTest, ClickingAFileAndSavingStoresIt) {
  saveRecords("99", "99");
  shell::SoundSettingsDialog window(context);
  window.show();
  QTest::mouseClick(child<QRadioButton>(window, "correctSelectSound"), Qt::LeftButton);
  auto* list = child<QListWidget>(window, "correctFileList");
  QListWidgetItem* chime = list->findItems("chime.wav", Qt::MatchExactly).front();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(chime).center());
  EXPECT_EQ(child<QLabel>(window, "correctFileLabel")->text(), "chime.wav");
  EXPECT_TRUE(state.correctPreviewPicked);

  QTest::mouseClick(child<QPushButton>(window, "correctTestButton"), Qt::LeftButton);
  EXPECT_EQ(services.events.back(), "play:chime.wav");

  QTest::mouseClick(child<QPushButton>(window, "saveButton"), Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_EQ(record(SettingRole::CorrectSound), "chime.wav");
  EXPECT_EQ(state.correctSoundPreview, "");
  EXPECT_FALSE(state.correctPreviewPicked);
}

TEST_F(SoundWindowTest, KeyboardSelectionPicksButTabbingIntoTheListDoesNot) {
  saveRecords("", "99");
  shell::SoundSettingsDialog window(context);
  window.show();
  QApplication::setActiveWindow(&window);
  auto* list = child<QListWidget>(window, "correctFileList");
  list->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(state.correctPreviewPicked);
  EXPECT_EQ(child<QLabel>(window, "correctFileLabel")->text(), "None Selected");
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_TRUE(state.correctPreviewPicked);
  EXPECT_EQ(child<QLabel>(window, "correctFileLabel")->text(), list->currentItem()->text());
  EXPECT_EQ(state.correctSoundPreview, list->currentItem()->text().toStdString());
}

TEST_F(SoundWindowTest, EscapeClosesWithoutSaving) {
  saveRecords("10", "10");
  shell::SoundSettingsDialog window(context);
  window.show();
  QTest::mouseClick(child<QRadioButton>(window, "correctNone"), Qt::LeftButton);
  EXPECT_EQ(state.correctSoundPreview, "99");
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(record(SettingRole::CorrectSound), "10");
  EXPECT_EQ(state.correctSound, "10");
  EXPECT_EQ(state.correctSoundPreview, "");
}

// Services whose sound playback lets a test act while the sound plays.
class PlayingServices : public FakeServices {
 public:
  std::function<void()> duringPlay;
  bool playWavAndWait(const std::string& fileName) override {
    if (duringPlay) duringPlay();
    return FakeServices::playWavAndWait(fileName);
  }
};

TEST_F(SoundWindowTest, ClosingWhileASoundPlaysWaitsForTheSoundToEnd) {
  PlayingServices playing;
  playing.playableFiles["chime.wav"] = true;
  shell::WindowContext ctx{playing, state, nullptr};
  saveRecords("chime.wav", "99");
  shell::SoundSettingsDialog window(ctx);
  window.show();
  bool openDuringSound = false;
  playing.duringPlay = [&] {
    window.reject();                // Esc
    window.close();                 // the close box
    openDuringSound = window.isVisible() && window.operationRunning();
  };
  QTest::mouseClick(child<QPushButton>(window, "correctTestButton"), Qt::LeftButton);
  EXPECT_TRUE(openDuringSound);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(state.correctSoundPreview, "");
  EXPECT_EQ(playing.events, (std::vector<std::string>{"pointer:normal", "play:chime.wav"}));
}

TEST_F(SoundWindowTest, HelpAndOptionsMenu) {
  shell::SoundSettingsDialog window(context);
  auto* bar = child<QMenuBar>(window, "menuBar");
  QStringList captions;
  for (QAction* a : bar->actions()) captions << a->text();
  EXPECT_EQ(captions, (QStringList{"&Options", "&Help"}));
  QStringList items;
  for (QAction* a : bar->actions().front()->menu()->actions()) items << a->text();
  EXPECT_EQ(items, (QStringList{"Save &New Settings && Exit", "E&xit Without Saving"}));

  bar->actions().back()->trigger();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Sound Instructions");
  EXPECT_EQ(services.messages[0].text,
            "Set up sounds used within the program, if you have an appropriate sound card.\r"
            "Note: If sounds will not play correctly, select None or Beep!");
}

}  // namespace
