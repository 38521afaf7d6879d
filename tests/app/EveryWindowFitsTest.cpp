// Every window the main window opens, in both display modes and on a large
// and a small screen: no minimise or maximise button, a fixed size, every
// visible control inside the window, and in the full-screen display the
// activity windows cover the main window.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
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

// Inside a scrolling box a control may lie outside the window's view: the
// box scrolls to it. Everything else must be within the window.
bool insideScrollingBox(const QWidget* widget, const QWidget* window) {
  for (const QWidget* w = widget->parentWidget(); w != nullptr && w != window; w = w->parentWidget()) {
    if (qobject_cast<const QAbstractScrollArea*>(w) != nullptr) return true;
  }
  return false;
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
    if (!control->isVisible() || control->isWindow() || insideScrollingBox(control, &window)) continue;
    const QRect at(control->mapTo(&window, QPoint(0, 0)), control->size());
    EXPECT_TRUE(window.rect().contains(at))
        << caption << ": " << control->metaObject()->className() << " \"" << control->objectName().toStdString()
        << "\" at " << at.x() << "," << at.y() << " " << at.width() << "x" << at.height() << " in a window of "
        << window.width() << "x" << window.height();
    ++checked;
  }
  EXPECT_GT(checked, 3) << caption;
  if (!smaller && qobject_cast<shell::ActivityWindow*>(&window) != nullptr && window.size() == main.size()) {
    EXPECT_EQ(window.geometry(), main.geometry()) << caption << " covers the main window";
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
