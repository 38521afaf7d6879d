// The display size: the menu that offers the sizes a screen can hold, saving
// and restarting, and what a start decides before Qt is up.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <filesystem>
#include <memory>

#include "FakeServices.h"
#include "FileWritesFail.h"
#include "TempDataDir.h"
#include "WidgetLookup.h"
#include "app/DisplaySizeStart.h"
#include "app/MainWindow.h"
#include "core/ProgramSettings.h"

using testing_support::FakeServices;
using testing_support::FileWritesFail;
using testing_support::TempDataDir;

namespace {

// Looks the item up by its exact caption, access letter included, among the shown items of the
// window's menu named "mnuDisplaySize"; the result of findControl is dereferenced, so that menu
// must exist.
QAction* sizeItem(app::MainWindow& w, const QString& caption) {
  return testing_support::findShownMenuItem(*testing_support::findControl<QMenu>(w, "mnuDisplaySize"), caption);
}

// The five sizes in menu order, 100 to 200 in steps of 25; the ampersand before the access letter
// is part of each caption, so lookups and comparisons must use the text exactly as written here.
const QStringList kCaptions = {"&100 %", "12&5 %", "1&50 %", "1&75 %", "&200 %"};

class DisplaySizeMenuTest : public ::testing::Test {
 protected:
  // `screen`: the available area in pixels as the running size measures it.
  std::unique_ptr<app::MainWindow> start(int runningPercent, QRect screen = QRect(0, 0, 2560, 1400)) {
    // The restart callback counts each request, records what the setting held at that moment, and
    // returns restartWorks, so a test can check the save came first or make the restart fail.
    app::DisplaySizeSession session{runningPercent, [this] {
                                      ++restarts;
                                      savedWhenRestarted = core::readSettingText(core::kDisplaySizeSetting);
                                      return restartWorks;
                                    }};
    // The window measures the given rectangle instead of a real screen, so each case decides which
    // sizes fit.
    auto window = std::make_unique<app::MainWindow>(context, [screen] { return screen; }, session);
    window->show();
    // Processing events lets the shown window finish its setup before a test reads the menus.
    QApplication::processEvents();
    return window;
  }

  TempDataDir dir;
  FakeServices services;
  core::ProgramState state;
  // Built from services and state, which are declared above it; members are initialised in
  // declaration order, so moving this line above them would pass unconstructed objects.
  shell::WindowContext context{services, state, nullptr};
  int restarts = 0;
  // A test sets this to false before calling start() to make the restart report failure.
  bool restartWorks = true;
  std::string savedWhenRestarted;
};

TEST_F(DisplaySizeMenuTest, SitsUnderTheDisplayModesWithTheRunningSizeChecked) {
  auto w = start(150, QRect(0, 0, 1280, 800));
  auto* display = w->findChild<QMenu*>("mnuDisplaySize");
  ASSERT_NE(display, nullptr);
  // The size menu hangs in its parent menu after the two display modes and a separator, so that
  // parent holds exactly four actions.
  QList<QAction*> modes = display->parentWidget()->actions();
  ASSERT_EQ(modes.size(), 4);
  EXPECT_EQ(modes[0]->text(), "&Full Screen Display");
  EXPECT_EQ(modes[1]->text(), "&Smaller Screen Display");
  EXPECT_TRUE(modes[2]->isSeparator());
  EXPECT_EQ(modes[3]->text(), "Display &Size");
  QStringList captions;
  for (QAction* a : display->actions()) captions << a->text();
  EXPECT_EQ(captions, kCaptions);
  // Only the running size, 150 here, is checked, whatever the screen.
  for (const QString& caption : kCaptions) EXPECT_EQ(sizeItem(*w, caption)->isChecked(), caption == "1&50 %");
}

struct ScreenCase {
  const char* name;
  int runningPercent;
  QRect screen;  // as measured at the running size
  int largestOffered;
};

// Reuses start() from the menu fixture, with a ScreenCase as the parameter.
class DisplaySizeScreenTest : public DisplaySizeMenuTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(DisplaySizeScreenTest, DisablesWhatTheScreenCannotHoldAndSaysWhy) {
  const auto& c = GetParam();
  auto w = start(c.runningPercent, c.screen);
  // Emitting aboutToShow runs whatever the window connects to the menu's opening, which is when
  // the items are expected to be enabled or disabled.
  testing_support::findControl<QMenu>(*w, "mnuDisplaySize")->aboutToShow();
  const int sizes[] = {100, 125, 150, 175, 200};
  for (int i = 0; i < 5; ++i) {
    QAction* item = sizeItem(*w, kCaptions[i]);
    // For Wuxga, largestOffered is 175: 100 to 175 must be enabled without the tooltip, and 200
    // disabled with it.
    bool offered = sizes[i] <= c.largestOffered;
    EXPECT_EQ(item->isEnabled(), offered) << sizes[i];
    EXPECT_EQ(item->toolTip() == "The screen is too small for this size.", !offered) << sizes[i];
  }
}

// Screens are given as measured at the running size: FullHdAt150's 1280 x 700 times 1.5 is 1920 x
// 1050, so it must offer up to 150 like FullHdWithAPanel, and QhdAt200's 1280 x 700 times 2 is
// 2560 x 1400. TooSmallForAHundred shows that 100 stays offered even on a screen too small for it.
// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Screens, DisplaySizeScreenTest,
    ::testing::Values(ScreenCase{"FullHdWithAPanel", 100, QRect(0, 0, 1920, 1050), 150},
                      ScreenCase{"Wuxga", 100, QRect(0, 0, 1920, 1200), 175},
                      ScreenCase{"Qhd", 100, QRect(0, 0, 2560, 1400), 200},
                      ScreenCase{"Xga", 100, QRect(0, 0, 1024, 768), 100},
                      // 1920 x 1050 seen at 150 %: the same screen, the same sizes.
                      ScreenCase{"FullHdAt150", 150, QRect(0, 0, 1280, 700), 150},
                      // 2560 x 1400 seen at 200 %.
                      ScreenCase{"QhdAt200", 200, QRect(0, 0, 1280, 700), 200},
                      ScreenCase{"TooSmallForAHundred", 100, QRect(0, 0, 640, 480), 100}),
    [](const auto& info) { return std::string(info.param.name); });

// The callback read "175" from the setting when it ran, so the choice was written before the
// restart was asked for; the window then hides, and nothing is reported.
TEST_F(DisplaySizeMenuTest, ChoosingAnotherSizeSavesItThenRestartsAndCloses) {
  auto w = start(100);
  sizeItem(*w, "1&75 %")->trigger();
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(savedWhenRestarted, "175");  // saved before the new process reads it
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(services.messages.empty());
}

// An empty setting afterwards shows that choosing the running size writes nothing, and no restart
// is asked for.
TEST_F(DisplaySizeMenuTest, ChoosingTheRunningSizeDoesNothing) {
  auto w = start(125);
  sizeItem(*w, "12&5 %")->trigger();
  EXPECT_EQ(restarts, 0);
  EXPECT_EQ(core::readSettingText(core::kDisplaySizeSetting), "");
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(sizeItem(*w, "12&5 %")->isChecked());
}

TEST_F(DisplaySizeMenuTest, AFailedSaveIsReportedAndNothingRestarts) {
  auto w = start(100);
  {
    // File writes fail only inside this block, so the choice's save fails and later reads in the
    // test work again.
    FileWritesFail full;
    sizeItem(*w, "&200 %")->trigger();
  }
  EXPECT_EQ(restarts, 0);
  EXPECT_TRUE(w->isVisible());
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Display Size");
  // The running size stays checked.
  EXPECT_TRUE(sizeItem(*w, "&100 %")->isChecked());
  // The failed choice does not stay checked.
  EXPECT_FALSE(sizeItem(*w, "&200 %")->isChecked());
}

TEST_F(DisplaySizeMenuTest, ARestartThatCannotStartIsReportedAndTheProgramRunsOn) {
  restartWorks = false;
  auto w = start(100);
  sizeItem(*w, "1&50 %")->trigger();
  // The restart was attempted once, but because the callback returned false the window stays open
  // and one message explains it.
  EXPECT_EQ(restarts, 1);
  EXPECT_TRUE(w->isVisible());
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Display Size");
  EXPECT_NE(services.messages[0].text.find("could not start again"), std::string::npos);
  EXPECT_TRUE(sizeItem(*w, "&100 %")->isChecked());
}

// What a start decides from its command line and the saved setting.
struct ChoiceCase {
  const char* name;
  // The whole command line, the program name first.
  QStringList arguments;
  // The text read from the saved setting; empty means nothing was saved.
  std::string saved;
  int percent;
  // Whether the size came from the option rather than the saved setting; percent and this field
  // are only checked when error is false.
  bool fromCommandLine;
  bool error;
};

class DisplaySizeChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(DisplaySizeChoiceTest, Chooses) {
  const auto& c = GetParam();
  app::DisplaySizeChoice choice = app::chooseDisplaySize(c.arguments, c.saved);
  EXPECT_EQ(!choice.error.isEmpty(), c.error) << choice.error.toStdString();
  if (c.error) {
    // On error, the test checks only that the message names the option; percent and
    // fromCommandLine go unchecked.
    EXPECT_TRUE(choice.error.contains("--display-size")) << choice.error.toStdString();
    return;
  }
  EXPECT_EQ(choice.percent, c.percent);
  EXPECT_EQ(choice.fromCommandLine, c.fromCommandLine);
}

// The saved size is used only when the option is absent, and damaged saved text falls back to 100.
// The option wins over a saved size in both its spaced and its "=" form, even at 100. An unoffered
// size such as 130, a value that is not a number, and a missing value are all errors.
INSTANTIATE_TEST_SUITE_P(
    Starts, DisplaySizeChoiceTest,
    ::testing::Values(ChoiceCase{"NothingSaved", {"quillora"}, "", 100, false, false},
                      ChoiceCase{"Saved", {"quillora"}, "175", 175, false, false},
                      ChoiceCase{"SavedDamaged", {"quillora"}, "17\x01", 100, false, false},
                      ChoiceCase{"OptionBeatsSaved", {"quillora", "--display-size", "150"}, "200", 150, true, false},
                      ChoiceCase{"OptionWithEquals", {"quillora", "--display-size=125"}, "", 125, true, false},
                      ChoiceCase{"OptionAtHundred", {"quillora", "--display-size", "100"}, "200", 100, true, false},
                      ChoiceCase{"NotOffered", {"quillora", "--display-size", "130"}, "", 0, false, true},
                      ChoiceCase{"NotANumber", {"quillora", "--display-size=big"}, "", 0, false, true},
                      ChoiceCase{"NoValue", {"quillora", "--display-size"}, "", 0, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The factor is the percent as a fraction times the desktop's own factor given as text: 125 % of
// "2" is 2.5, and 200 % of "1.25" is 2.5. Empty, unparseable or negative desktop text counts as 1,
// so 175 % gives 1.75.
TEST(DisplaySizeStartTest, ScaleFactorMultipliesTheDesktopsOwn) {
  EXPECT_EQ(app::scaleFactorFor(150, ""), "1.5");
  EXPECT_EQ(app::scaleFactorFor(125, "2"), "2.5");
  EXPECT_EQ(app::scaleFactorFor(200, "1.25"), "2.5");
  EXPECT_EQ(app::scaleFactorFor(175, "nonsense"), "1.75");
  EXPECT_EQ(app::scaleFactorFor(150, "-1"), "1.5");
}

TEST(DisplaySizeStartTest, ARestartKeepsDataFolderAndArgumentsAndTheDesktopsScale) {
  QProcessEnvironment env;
  env.insert("QT_SCALE_FACTOR", "3");  // ours: the desktop's 2 times 150 %
  env.insert("QUILLORA_DATA_DIR", "elsewhere");
  env.insert(app::kDisplaySizeNoteVariable, "200");
  env.insert("HOME", "/home/someone");
  const QStringList started = {"quillora", "-style", "fusion", "--display-size", "150", "--display-size=125", "x"};

  // The desktop's own factor "2" is passed separately from the running QT_SCALE_FACTOR of 3, so
  // the new process gets the desktop's value back, not the program's. Both forms of --display-size
  // are dropped while every other argument keeps its place.
  app::ProcessLaunch launch = app::restartLaunch(started, QByteArray("2"), "/data/folder", env);
  EXPECT_EQ(launch.arguments, (QStringList{"-style", "fusion", "x"}));
  EXPECT_EQ(launch.workingDirectory, "/data/folder");
  EXPECT_EQ(launch.environment.value("QUILLORA_DATA_DIR"), "/data/folder");
  EXPECT_EQ(launch.environment.value("QT_SCALE_FACTOR"), "2");
  EXPECT_FALSE(launch.environment.contains(app::kDisplaySizeNoteVariable));
  EXPECT_EQ(launch.environment.value("HOME"), "/home/someone");
  // The new process is this same executable.
  EXPECT_EQ(launch.program, QCoreApplication::applicationFilePath());

  // Without a desktop factor of its own the new process gets none of ours.
  launch = app::restartLaunch(started, std::nullopt, "/data/folder", env, {"--display-size", "125"});
  // With no desktop factor, QT_SCALE_FACTOR is removed entirely, and the extra arguments given are
  // appended after the kept ones.
  EXPECT_FALSE(launch.environment.contains("QT_SCALE_FACTOR"));
  EXPECT_EQ(launch.arguments, (QStringList{"-style", "fusion", "x", "--display-size", "125"}));
}

TEST(DisplaySizeStartTest, TheSavedSizeIsReadWithoutCreatingAFile) {
  TempDataDir dir;
  // The previous value is saved so that the variable can be put back when the test ends.
  QByteArray previous = qgetenv("QUILLORA_DATA_DIR");
  bool hadPrevious = qEnvironmentVariableIsSet("QUILLORA_DATA_DIR");
  qputenv("QUILLORA_DATA_DIR", QByteArray::fromStdString(dir.path().string()));
  EXPECT_EQ(app::savedDisplaySizeText(), "");
  // Reading a size that was never saved must leave no file behind in the data folder.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "GColor3.Fil"));
  core::writeSettingText(core::kDisplaySizeSetting, "175");
  EXPECT_EQ(app::savedDisplaySizeText(), "175");
  // Restores the variable, or unsets it if it was absent, so later tests in the process see the
  // data folder they started with.
  if (hadPrevious) {
    qputenv("QUILLORA_DATA_DIR", previous);
  } else {
    qunsetenv("QUILLORA_DATA_DIR");
  }
}

// The area is scaled back by the running percent before the sizes are tried, and the third
// argument bounds the result. For example, 1280 x 700 at 150 % is 1920 x 1050, which holds 150;
// with a bound of 125 the result is 125. A 400 x 300 area at 200 % is 800 x 600, which holds
// nothing above 100, and 100 is still returned.
TEST(DisplaySizeStartTest, TheLargestSizeIsMeasuredAtTheRunningSize) {
  // 1920 x 1050 holds 150 %; at 150 % it measures 1280 x 700.
  EXPECT_EQ(app::largestDisplaySizeFor(QRect(0, 0, 1920, 1050), 100, 200), 150);
  EXPECT_EQ(app::largestDisplaySizeFor(QRect(0, 0, 1280, 700), 150, 200), 150);
  EXPECT_EQ(app::largestDisplaySizeFor(QRect(0, 0, 1280, 700), 150, 125), 125);
  EXPECT_EQ(app::largestDisplaySizeFor(QRect(0, 0, 400, 300), 200, 200), 100);
}

}  // namespace
