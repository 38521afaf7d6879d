// Every window the main window opens, in both display modes and on a large
// and a small screen: no minimise or maximise button, a fixed size, every
// visible control inside the window or in a box that scrolls to it, every
// frame on a small screen, and in the full-screen display the activity
// windows cover the main window.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <filesystem>
#include <string>

#include "FakeServices.h"
#include "ModalWindow.h"
#include "TempDataDir.h"
#include "app/DataFolder.h"
#include "app/LaunchTable.h"
#include "app/MainWindow.h"
#include "core/ProgramSettings.h"
#include "shell/ActivityWindow.h"

namespace {

struct DisplayCase {
  const char* name;
  bool smaller;
  QRect screen;
};

class EveryWindowFitsTest : public ::testing::TestWithParam<DisplayCase> {
 protected:
  void SetUp() override {
    // A data folder as a user's: every shipped file.
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(app::shippedContentFolder().toStdString())) {
      if (entry.is_regular_file()) fs::copy_file(entry.path(), dir.path() / entry.path().filename());
    }
  }

  testing_support::TempDataDir dir;
  testing_support::FakeServices services;
  core::ProgramState state;
  shell::WindowContext context{services, state, nullptr};
};

// The area a control must lie in to be seen: the window, or, for a control
// in what a scroll area scrolls, that content (the area scrolls to it).
// Null inside any other scrolling box, such as a list's rows.
const QWidget* reachableArea(const QWidget* control, const QWidget* window) {
  for (const QWidget* w = control->parentWidget(); w != nullptr && w != window; w = w->parentWidget()) {
    if (const auto* scroll = qobject_cast<const QScrollArea*>(w)) {
      if (control == scroll->widget()) return nullptr;  // larger than its view: that is why it scrolls
      if (scroll->widget() != nullptr && scroll->widget()->isAncestorOf(control)) return scroll->widget();
      continue;  // the scroll area's own view and scroll bars
    }
    if (qobject_cast<const QAbstractScrollArea*>(w) != nullptr) return nullptr;
  }
  return window;
}

void expectFixedAndWhole(QDialog& window, const QWidget& main, bool smaller, const std::string& caption) {
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint) << caption;
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << caption;
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << caption;
  EXPECT_FALSE(window.windowState() & Qt::WindowMaximized) << caption;
  EXPECT_EQ(window.minimumSize(), window.size()) << caption;
  EXPECT_EQ(window.maximumSize(), window.size()) << caption;
  int checked = 0;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisible() || control->isWindow()) continue;
    const QWidget* area = reachableArea(control, &window);
    if (area == nullptr) continue;
    const QRect at(control->mapTo(area, QPoint(0, 0)), control->size());
    EXPECT_TRUE(area->rect().contains(at))
        << caption << ": " << control->metaObject()->className() << " \"" << control->objectName().toStdString()
        << "\" at " << at.x() << "," << at.y() << " " << at.width() << "x" << at.height() << " in an area of "
        << area->width() << "x" << area->height();
    ++checked;
  }
  EXPECT_GT(checked, 3) << caption;
  if (!smaller && qobject_cast<shell::ActivityWindow*>(&window) != nullptr && window.size() == main.size()) {
    EXPECT_EQ(window.geometry(), main.geometry()) << caption << " covers the main window";
  }
}

// On a screen as small as the test's own, the whole frame lies on the screen:
// what does not fit there scrolls inside the window.
void expectOnScreen(const QDialog& window, const QRect& screen, const std::string& caption) {
  const QRect available = window.screen()->availableGeometry();
  if (available.size() != screen.size()) return;
  EXPECT_TRUE(available.contains(window.frameGeometry()))
      << caption << ": frame at " << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
      << window.frameGeometry().width() << "x" << window.frameGeometry().height();
}

// Content that scrolls shows a scroll bar along each side where it is larger
// than its view, and only there: without one the rest could not be reached.
void expectScrollBarsWhereNeeded(const QDialog& window, const std::string& caption) {
  for (const QScrollArea* scroll : window.findChildren<QScrollArea*>()) {
    const QWidget* content = scroll->widget();
    if (content == nullptr || !scroll->isVisible()) continue;
    const QSize view = scroll->viewport()->size();
    EXPECT_EQ(scroll->verticalScrollBar()->isVisible(), content->height() > view.height()) << caption;
    EXPECT_EQ(scroll->horizontalScrollBar()->isVisible(), content->width() > view.width()) << caption;
  }
}

TEST_P(EveryWindowFitsTest, HasAFixedFrameAndShowsEveryControlWhole) {
  const DisplayCase& display = GetParam();
  core::writeSettingText(core::kDisplayModeSetting, display.smaller ? "Yes" : "No");
  const QRect screen = display.screen;
  app::MainWindow main(context, [screen] { return screen; });
  main.show();
  QApplication::processEvents();
  ASSERT_EQ(state.smallerDisplay, display.smaller);

  // Every row that opens a window, so a new activity's row is checked too.
  int windowRows = 0;
  int opened = 0;
  for (const app::LaunchRow& row : app::launchTable()) {
    if (row.action != app::LaunchAction::OpenWindow) continue;
    const std::string caption(row.caption);
    ++windowRows;
    ASSERT_TRUE(row.opener) << caption << " has no window";
    const bool appeared = testing_support::useModalWindow<QDialog>([&] { row.opener(context); }, [&](QDialog& window) {
      QApplication::processEvents();
      expectFixedAndWhole(window, main, display.smaller, caption);
      expectOnScreen(window, display.screen, caption);
      expectScrollBarsWhereNeeded(window, caption);
      window.close();
    });
    EXPECT_TRUE(appeared) << caption;
    opened += appeared ? 1 : 0;
  }
  EXPECT_GE(windowRows, 12);
  EXPECT_EQ(opened, windowRows);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, EveryWindowFitsTest,
    ::testing::Values(DisplayCase{"FullScreen1280x800", false, QRect(0, 0, 1280, 800)},
                      DisplayCase{"Smaller1280x800", true, QRect(0, 0, 1280, 800)},
                      DisplayCase{"FullScreen800x600", false, QRect(0, 0, 800, 600)},
                      DisplayCase{"Smaller800x600", true, QRect(0, 0, 800, 600)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
