// How windows place themselves over the main window: activity windows cover
// it, dialogs centre over it on any screen, and in the smaller display the
// main window follows the activity window.
#include <gtest/gtest.h>

#include <QDialog>
#include <QWidget>

#include "FakeServices.h"
#include "shell/WindowContext.h"
#include "shell/WindowPlacement.h"

namespace {

TEST(WindowPlacementTest, ActivityWindowCoversMainAndCentresItsPanel) {
  testing_support::FakeServices services;
  core::ProgramState state;
  QWidget main;
  main.setGeometry(100, 80, 663, 506);
  shell::WindowContext context{services, state, &main};
  state.mainWidth = 663 * 15;
  state.mainHeight = 506 * 15;
  state.mainBackColor = core::rgb(10, 20, 30);
  QWidget window;
  QWidget panel(&window);
  panel.resize(400, 300);
  shell::placeOverMain(window, panel, context, 300, 45);
  EXPECT_EQ(window.geometry(), main.geometry());
  EXPECT_EQ(panel.pos(), QPoint((4972 - 3000 - 45) / 15, (3795 - 2250 - 300) / 15));
  EXPECT_EQ(window.palette().color(QPalette::Window), QColor(10, 20, 30));
}

TEST(WindowPlacementTest, SmallerDisplayMainWindowFollowsTheActivity) {
  testing_support::FakeServices services;
  core::ProgramState state;
  QWidget main;
  main.setGeometry(100, 80, 663, 506);
  shell::WindowContext context{services, state, &main};
  QWidget activity;
  activity.move(300, 200);
  state.smallerDisplay = false;
  shell::followActivityWindow(activity, context);
  EXPECT_EQ(main.pos(), QPoint(100, 80));
  state.smallerDisplay = true;
  shell::followActivityWindow(activity, context);
  EXPECT_EQ(main.pos(), QPoint(300, 200));
}

class WideScreenTest : public ::testing::TestWithParam<int> {};

TEST_P(WideScreenTest, DialogsCentreOverAMainWindowOfAnyWidth) {
  const int width = GetParam();
  testing_support::FakeServices services;
  core::ProgramState state;
  QWidget main;
  main.setGeometry(0, 0, width, 1000);
  shell::WindowContext context{services, state, &main};
  shell::recordMainFrame(main, context);
  EXPECT_EQ(state.mainWidth, main.frameGeometry().width() * 15);
  QDialog dialog;
  dialog.resize(400, 300);
  shell::centreOverMain(dialog, context);
  EXPECT_NEAR(dialog.x() + dialog.width() / 2, main.frameGeometry().center().x(), 1);
}

INSTANTIATE_TEST_SUITE_P(Widths, WideScreenTest, ::testing::Values(1024, 2184, 2560, 3840, 7680));

}  // namespace
