// A window manager may minimise a modal window that has no minimise button,
// or make it full screen; the activity windows and the shared dialogs come
// straight back, or the main window would refuse every click with nothing on
// screen to restore.
#include <gtest/gtest.h>

#include <QTest>

#include "FakeServices.h"
#include "core/ActivityGame.h"
#include "shell/ActivityWindow.h"
#include "shell/SharedDialog.h"

namespace {

struct NoView {};

class IdleGame : public core::ActivityGame<NoView> {
 public:
  explicit IdleGame(core::Services& services) : ActivityGame(services) {}
  bool open() override { return true; }
  bool confirmExit() override { return true; }
};

class IdleWindow : public shell::ActivityWindow {
 public:
  explicit IdleWindow(shell::WindowContext& context) : ActivityWindow(context, CloseBox::Asks), game_(context.services) {
    resize(200, 100);
    start(game_);
  }

 protected:
  void renderView() override {}

 private:
  IdleGame game_;
};

class PlainDialog : public shell::SharedDialog {
 public:
  explicit PlainDialog(shell::WindowContext& context)
      : SharedDialog(context, nullptr, "frmPlain", core::kWhite) {
    resize(200, 100);
  }
};

class StaysRestoredTest : public ::testing::Test {
 protected:
  // Shows the window, puts it in `state` (minimised unless told) as the
  // window manager would, and tells whether it is back in its normal state
  // once the event loop has turned.
  static bool comesBack(QWidget& window, Qt::WindowState state = Qt::WindowMinimized) {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.setWindowState(window.windowState() | state);
    EXPECT_TRUE(window.windowState() & state) << "the change itself went through";
    QTest::qWait(20);
    return window.windowState() == Qt::WindowNoState && window.isVisible();
  }

  testing_support::FakeServices services;
  core::ProgramState state;
  shell::WindowContext context{services, state, nullptr};
};

TEST_F(StaysRestoredTest, AMinimisedActivityWindowComesStraightBack) {
  IdleWindow window(context);
  EXPECT_TRUE(comesBack(window));
  EXPECT_TRUE(comesBack(window)) << "every time, not only the first";
}

TEST_F(StaysRestoredTest, AFullScreenOrMaximisedWindowReturnsToItsFixedSize) {
  for (Qt::WindowState state : {Qt::WindowFullScreen, Qt::WindowMaximized}) {
    IdleWindow window(context);
    EXPECT_TRUE(comesBack(window, state)) << state;
    PlainDialog dialog(context);
    EXPECT_TRUE(comesBack(dialog, state)) << state;
  }
}

TEST_F(StaysRestoredTest, AMinimisedSharedDialogComesStraightBack) {
  PlainDialog dialog(context);
  EXPECT_TRUE(comesBack(dialog));
}

}  // namespace
