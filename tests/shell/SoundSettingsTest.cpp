// The Sound Information window through its widgets: the saved choices and
// the folder's sound files it opens with, clicks and keys, closing, and its
// menus, with the fake services and a temporary data directory. Its rules
// are tested without the window in tests/core/SoundSettingsEditorTest.cpp.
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
#include "WidgetLookup.h"
#include "core/ProgramSettings.h"
#include "shell/SoundSettingsDialog.h"
#include "shell/ShellControlNames.h"

using core::Answer;
using testing_support::FakeServices;

namespace {

namespace names = shell::names;
QString correctCue(const char* control) { return names::cueControl(names::kCorrectCue, control); }
QString incorrectCue(const char* control) { return names::cueControl(names::kIncorrectCue, control); }

constexpr const char* kLongName = "a-very-long-name-1.wav";  // 22 characters

class SoundSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"chime.wav", "buzzer.wav", "BOING.WAV", kLongName, "notes.txt"}) dir.writeBytes(name, "x");
    std::filesystem::create_directory(dir.path() / "folder.wav");
    services.playableFiles = {{"chime.wav", true}, {"buzzer.wav", true}, {kLongName, true}};
  }
  void saveRecords(const std::string& correct, const std::string& incorrect) {
    core::writeSettingTexts({{core::kCorrectSoundSetting, correct}, {core::kIncorrectSoundSetting, incorrect}});
    state.correctSound = correct;
    state.incorrectSound = incorrect;
  }
  std::string record(core::SettingRecord role) { return core::readSettingText(role); }

  testing_support::TempDataDir dir;
  FakeServices services;
  core::ProgramState state;
};

template <typename T>
T* child(QWidget& window, const QString& name) {
  return testing_support::findControl<T>(window, name);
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
  EXPECT_EQ(window.objectName(), names::kSoundWindow);
  EXPECT_TRUE(child<QRadioButton>(window, correctCue(names::kCueBeep))->isChecked());
  EXPECT_FALSE(child<QListWidget>(window, correctCue(names::kCueFileList))->isEnabled());
  EXPECT_FALSE(child<QPushButton>(window, correctCue(names::kCueTestButton))->isEnabled());
  EXPECT_EQ(child<QLabel>(window, correctCue(names::kCueFileLabel))->text(), "None Selected");

  EXPECT_TRUE(child<QRadioButton>(window, incorrectCue(names::kCueSelectSound))->isChecked());
  auto* list = child<QListWidget>(window, incorrectCue(names::kCueFileList));
  EXPECT_TRUE(list->isEnabled());
  // Only *.wav files of the working directory, any case, no folders.
  EXPECT_EQ(listed(list), (QStringList{kLongName, "BOING.WAV", "buzzer.wav", "chime.wav"}));
  ASSERT_NE(list->currentItem(), nullptr);
  EXPECT_EQ(list->currentItem()->text(), "buzzer.wav");
  EXPECT_EQ(child<QLabel>(window, incorrectCue(names::kCueFileLabel))->text(), "buzzer.wav");
  EXPECT_EQ(child<QPushButton>(window, correctCue(names::kCueTestButton))->text(), "&Test Sound");
  EXPECT_EQ(child<QPushButton>(window, incorrectCue(names::kCueTestButton))->text(), "Test &Sound");
}

TEST_F(SoundWindowTest, ClickingAFileAndSavingStoresIt) {
  saveRecords("99", "99");
  shell::SoundSettingsDialog window(context);
  window.show();
  QTest::mouseClick(child<QRadioButton>(window, correctCue(names::kCueSelectSound)), Qt::LeftButton);
  auto* list = child<QListWidget>(window, correctCue(names::kCueFileList));
  QListWidgetItem* chime = list->findItems("chime.wav", Qt::MatchExactly).front();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(chime).center());
  EXPECT_EQ(child<QLabel>(window, correctCue(names::kCueFileLabel))->text(), "chime.wav");
  EXPECT_TRUE(state.correctPreviewPicked);

  QTest::mouseClick(child<QPushButton>(window, correctCue(names::kCueTestButton)), Qt::LeftButton);
  EXPECT_EQ(services.events.back(), "play:chime.wav");

  services.answers = {Answer::Yes};
  QTest::mouseClick(child<QPushButton>(window, names::kSoundSaveButton), Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_EQ(record(core::kCorrectSoundSetting), "chime.wav");
  EXPECT_EQ(state.correctSoundPreview, "");
  EXPECT_FALSE(state.correctPreviewPicked);
}

TEST_F(SoundWindowTest, KeyboardSelectionPicksButTabbingIntoTheListDoesNot) {
  saveRecords("", "99");
  shell::SoundSettingsDialog window(context);
  window.show();
  QApplication::setActiveWindow(&window);
  auto* list = child<QListWidget>(window, correctCue(names::kCueFileList));
  list->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(state.correctPreviewPicked);
  EXPECT_EQ(child<QLabel>(window, correctCue(names::kCueFileLabel))->text(), "None Selected");
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_TRUE(state.correctPreviewPicked);
  EXPECT_EQ(child<QLabel>(window, correctCue(names::kCueFileLabel))->text(), list->currentItem()->text());
  EXPECT_EQ(state.correctSoundPreview, list->currentItem()->text().toStdString());
}

TEST_F(SoundWindowTest, EscapeClosesWithoutSaving) {
  saveRecords("10", "10");
  shell::SoundSettingsDialog window(context);
  window.show();
  QTest::mouseClick(child<QRadioButton>(window, correctCue(names::kCueNone)), Qt::LeftButton);
  EXPECT_EQ(state.correctSoundPreview, "99");
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(record(core::kCorrectSoundSetting), "10");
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
  QTest::mouseClick(child<QPushButton>(window, correctCue(names::kCueTestButton)), Qt::LeftButton);
  EXPECT_TRUE(openDuringSound);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(state.correctSoundPreview, "");
  EXPECT_EQ(playing.events, (std::vector<std::string>{"pointer:normal", "play:chime.wav"}));
}

TEST_F(SoundWindowTest, HelpAndOptionsMenu) {
  shell::SoundSettingsDialog window(context);
  auto* bar = child<QMenuBar>(window, names::kMenuBar);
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
