#pragma once
// The cases every activity window shares, run over a table of openers: it
// opens modally through its launcher and returns once Exit is clicked, it
// leaves nothing behind however often it is opened and closed, and (for a
// window that needs a content file) a missing file gives one loading error
// and no window.
//
// Include this header in one test file per test binary, then instantiate
// the suites with that binary's rows:
//   INSTANTIATE_TEST_SUITE_P(Hangman, ActivityWindowOpening, ::testing::Values(row, ...),
//                            testing_support::openerName);
// and, for rows that can fail to open, the same with ActivityWindowFailedOpen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "FakeServices.h"
#include "ModalWindow.h"
#include "TempDataDir.h"
#include "WindowLifetime.h"
#include "core/ProgramState.h"
#include "shell/ActivityWindow.h"
#include "shell/WindowContext.h"

namespace testing_support {

// One way into an activity window.
struct WindowOpener {
  std::string name;                                                   // test name suffix, letters and digits: "Level2"
  std::function<void(TempDataDir&)> prepare;                          // content the window reads (may be empty)
  std::function<void(shell::WindowContext&)> open;                    // the launcher: returns once closed
  const char* windowName = nullptr;                                   // its objectName
  const char* exitButton = nullptr;                                   // the control that closes it
  std::string title;                                                  // its caption
  std::function<void(QWidget&, FakeServices&)> play;                  // what a round does before Exit (may be empty)
  std::function<void(const core::ProgramState&)> checkState;          // what opening leaves in the state (may be empty)
  std::function<void(TempDataDir&)> removeContent;                    // takes away what it needs to open (may be empty)
  std::function<std::unique_ptr<shell::ActivityWindow>(shell::WindowContext&)> make;  // builds it without showing it
};

inline void PrintTo(const WindowOpener& opener, std::ostream* out) { *out << opener.name; }

inline std::string openerName(const ::testing::TestParamInfo<WindowOpener>& info) { return info.param.name; }

class ActivityWindowOpening : public ::testing::TestWithParam<WindowOpener> {
 protected:
  void SetUp() override {
    if (GetParam().prepare) GetParam().prepare(dir);
  }

  // Opens the window through its launcher, lets `use` act on it, and
  // clicks Exit. Returns whether the window appeared and was modal.
  bool openUseAndExit(shell::WindowContext& context, const std::function<void(shell::ActivityWindow&)>& use) {
    const WindowOpener& opener = GetParam();
    return useModalWindow<shell::ActivityWindow>([&] { opener.open(context); }, [&](shell::ActivityWindow& window) {
      use(window);
      clickControl(window, opener.exitButton);
    });
  }

  TempDataDir dir;
  FakeServices services;
  core::ProgramState state;
};

TEST_P(ActivityWindowOpening, OpensModallyAndReturnsWhenExitIsClicked) {
  const WindowOpener& opener = GetParam();
  shell::WindowContext context{services, state, nullptr};
  QString name;
  QString title;
  const bool sawWindow = openUseAndExit(context, [&](shell::ActivityWindow& window) {
    name = window.objectName();
    title = window.windowTitle();
  });
  EXPECT_TRUE(sawWindow);
  EXPECT_EQ(name.toStdString(), opener.windowName);
  EXPECT_EQ(title.toStdString(), opener.title);
  if (opener.checkState) opener.checkState(state);
}

TEST_P(ActivityWindowOpening, OpeningAndClosingLeavesNothingBehind) {
  const WindowOpener& opener = GetParam();
  QWidget mainWindow;
  shell::WindowContext context{services, state, &mainWindow};
  int rounds = 0;
  int modalRounds = 0;
  QStringList titles;
  expectNothingLeftBehind(&mainWindow, [&] {
    ++rounds;
    const bool modal = openUseAndExit(context, [&](shell::ActivityWindow& window) {
      titles << window.windowTitle();
      if (opener.play) opener.play(window, services);
    });
    if (modal) ++modalRounds;
  });
  EXPECT_EQ(modalRounds, rounds) << "every round opens the window modally";
  ASSERT_FALSE(titles.isEmpty());
  EXPECT_EQ(titles.count(titles.front()), titles.size()) << "the same caption every time";
  EXPECT_EQ(titles.front().toStdString(), opener.title);
}

// Only windows that read a content file to open can fail to open.
class ActivityWindowFailedOpen : public ActivityWindowOpening {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ActivityWindowFailedOpen);

TEST_P(ActivityWindowFailedOpen, AMissingContentFileGivesOneLoadingErrorAndNoWindow) {
  const WindowOpener& opener = GetParam();
  ASSERT_TRUE(opener.removeContent && opener.make) << "a row that can fail to open says how";
  opener.removeContent(dir);
  shell::WindowContext context{services, state, nullptr};

  // Through the launcher: it returns at once, and no window ever shows.
  services.setPointer(core::Pointer::Busy);  // as the main window does before opening
  bool appeared = false;
  QTimer::singleShot(0, [&appeared] {
    if (QWidget* window = QApplication::activeModalWidget()) {
      appeared = true;
      window->close();
    }
  });
  opener.open(context);
  QApplication::processEvents();  // runs the check above if the launcher returned at once
  EXPECT_FALSE(appeared) << "a window that cannot open is never shown";
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Loading Error");
  EXPECT_EQ(services.currentPointer, core::Pointer::Normal);

  // Built directly: it says it did not open, with the same one message.
  services.messages.clear();
  services.setPointer(core::Pointer::Busy);
  std::unique_ptr<shell::ActivityWindow> window = opener.make(context);
  EXPECT_FALSE(window->opened());
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Loading Error");
  EXPECT_EQ(services.currentPointer, core::Pointer::Normal);
}

}  // namespace testing_support
