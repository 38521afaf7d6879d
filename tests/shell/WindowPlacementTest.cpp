// How windows place themselves over the main window: activity windows cover
// it, dialogs centre over it on any screen, and in the smaller display the
// main window follows the activity window.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include "FakeServices.h"
#include "shell/KeyboardFocusInView.h"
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

// A window framed more thinly than the main window under it grows by what
// the main window's frame shows; windows placed apart stay as they are.
struct CoveringCase {
  const char* name;
  QRect inner;
  QMargins frame;
  QRect mainOuter;
  QRect expected;
  int roundingSlack = 0;
};

class InnerCoveringTest : public ::testing::TestWithParam<CoveringCase> {};

TEST_P(InnerCoveringTest, GrowsByWhatTheMainWindowsFrameShows) {
  const CoveringCase& c = GetParam();
  EXPECT_EQ(shell::innerCovering(c.inner, c.frame, c.mainOuter, c.roundingSlack), c.expected);
}

// The main window: inside 100,100 600 x 400, borders of 1 pixel, a title bar
// of 20 and a resize handle of 5 at the bottom.
const QRect kMainOuter(99, 80, 602, 425);

INSTANTIATE_TEST_SUITE_P(
    Cases, InnerCoveringTest,
    ::testing::Values(
        CoveringCase{"SameInsideNoHandle", {100, 100, 600, 400}, {1, 20, 1, 1}, kMainOuter, {100, 100, 600, 404}},
        CoveringCase{"WiderWindowStillShowsTheHandle", {40, 100, 720, 400}, {1, 20, 1, 1}, kMainOuter,
                     {40, 100, 720, 404}},
        CoveringCase{"ThickerSideBorders", {100, 100, 600, 404}, {1, 20, 1, 1}, QRect(96, 80, 608, 425),
                     {97, 100, 606, 404}},
        // At a fractional display size each growing side takes one pixel more.
        CoveringCase{"FractionalSizeGrowsOneMore", {40, 100, 720, 400}, {1, 20, 1, 1}, kMainOuter,
                     {40, 100, 720, 405}, 1},
        CoveringCase{"FractionalSizeAlreadyCovered", {100, 100, 600, 405}, {1, 20, 1, 1}, kMainOuter,
                     {100, 100, 600, 405}, 1},
        CoveringCase{"AlreadyCovered", {100, 100, 600, 404}, {1, 20, 1, 1}, kMainOuter, {100, 100, 600, 404}},
        CoveringCase{"PlacedApart", {900, 100, 300, 200}, {1, 20, 1, 1}, kMainOuter, {900, 100, 300, 200}},
        CoveringCase{"MainReachesFarPast", {300, 200, 300, 200}, {1, 20, 1, 1}, kMainOuter, {300, 200, 300, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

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

// Content laid out by position in an area of 300 x 200 pixels, the window
// around it 20 pixels taller (a menu bar's room).
struct FitCase {
  const char* name;
  QRect content;
  QSize windowSize;      // expected
  QPoint contentAt;      // expected top left of the content
};

class FitAroundContentTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitAroundContentTest, GrowsTheWindowToItsContentCentresItAndFixesTheSize) {
  const FitCase& c = GetParam();
  testing_support::FakeServices services;
  core::ProgramState state;
  QWidget main;
  main.setGeometry(100, 80, 320, 220);
  shell::WindowContext context{services, state, &main};
  QWidget window;
  window.setGeometry(100, 80, 300, 220);
  QWidget area(&window);
  area.setGeometry(0, 20, 300, 200);
  QWidget panel(&area);
  panel.setGeometry(c.content.left(), c.content.top(), c.content.width() / 2, c.content.height());
  QWidget beside(&area);  // placed from the panel, as windows do
  beside.setGeometry(panel.geometry().right() + 1, c.content.top(), c.content.width() - panel.width(), 10);
  QWidget hidden(&area);
  hidden.setGeometry(-50, -50, 2000, 2000);
  hidden.hide();  // counts for nothing, but moves with the rest
  const QPoint hiddenFromPanel = hidden.pos() - panel.pos();

  shell::fitAroundContent(window, area, context);
  EXPECT_EQ(window.size(), c.windowSize);
  EXPECT_EQ(window.minimumSize(), c.windowSize);
  EXPECT_EQ(window.maximumSize(), c.windowSize);
  EXPECT_EQ(panel.pos(), c.contentAt);
  EXPECT_EQ(beside.pos(), QPoint(panel.geometry().right() + 1, panel.y()));
  EXPECT_EQ(hidden.pos() - panel.pos(), hiddenFromPanel);
  // Grown or not, the window keeps its middle.
  if (window.size() != QSize(300, 220)) {
    EXPECT_EQ(window.geometry().center(), QRect(100, 80, 300, 220).center());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitAroundContentTest,
    ::testing::Values(
        // Inside: nothing moves, the size is only fixed.
        FitCase{"Inside", QRect(40, 30, 200, 150), QSize(300, 220), QPoint(40, 30)},
        // Taller than the area: the window grows by what is missing plus the
        // margins; the content is centred from top to bottom only.
        FitCase{"TooTall", QRect(40, 10, 200, 290), QSize(300, 326), QPoint(40, 8)},
        FitCase{"TooWideAndTall", QRect(10, 10, 400, 290), QSize(416, 326), QPoint(8, 8)},
        // Fits but placed past the edge: moved back, centred along that axis.
        FitCase{"PastTheRightEdge", QRect(150, 30, 200, 100), QSize(300, 220), QPoint(50, 30)},
        FitCase{"AboveTheTop", QRect(40, -20, 200, 100), QSize(300, 220), QPoint(40, 50)}),
    [](const auto& info) { return std::string(info.param.name); });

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

// A window larger than the screen scrolls its content: Tab to a control out
// of view brings it into view; a click does not move the view, which would
// pull the pressed button away from the pointer.
TEST(KeyboardFocusInViewTest, TheKeyboardScrollsToTheFocusAndAClickDoesNot) {
  QWidget window;
  window.resize(200, 100);
  auto* scroll = new QScrollArea(&window);
  scroll->setGeometry(0, 0, 200, 100);
  auto* content = new QWidget;
  content->resize(180, 600);
  auto* top = new QPushButton(QStringLiteral("top"), content);
  top->setGeometry(0, 0, 100, 30);
  auto* bottom = new QPushButton(QStringLiteral("bottom"), content);
  bottom->setGeometry(0, 560, 100, 30);
  scroll->setWidget(content);
  shell::followKeyboardFocus(*scroll);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const auto inView = [&](QWidget* control) {
    return scroll->viewport()->rect().contains(QRect(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size()));
  };

  top->setFocus(Qt::MouseFocusReason);
  bottom->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(scroll->verticalScrollBar()->value(), 0) << "a click scrolled the view";

  top->setFocus(Qt::MouseFocusReason);
  bottom->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(inView(bottom));
  top->setFocus(Qt::BacktabFocusReason);
  EXPECT_TRUE(inView(top));
  bottom->setFocus(Qt::ShortcutFocusReason);
  EXPECT_TRUE(inView(bottom));
}

}  // namespace
