// Menu bars keep the desktop's menu colours whatever colour their window is
// painted in: an activity window in the main background colour, a dialog in
// its own colour, a menu bar made before or after the window was painted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QVBoxLayout>

#include "FakeServices.h"
#include "TempDataDir.h"
#include "shell/SoundSettingsDialog.h"
#include "shell/WindowPlacement.h"
#include "shell/ShellControlNames.h"

namespace {

// What a menu bar is drawn with: its background and its text.
void expectSystemMenuColors(const QMenuBar& bar, const char* which) {
  const QPalette system = QApplication::palette(&bar);
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::WindowText, QPalette::ButtonText}) {
    EXPECT_EQ(bar.palette().color(role), system.color(role)) << which << " role " << role;
  }
}

TEST(SystemMenuColorsTest, ActivityWindowInTheMainBackgroundKeepsSystemMenuColors) {
  testing_support::FakeServices services;
  core::ProgramState state;
  state.mainBackColor = core::kPureBlue;
  shell::WindowContext context{services, state, nullptr};
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* before = new QMenuBar(&window);  // made before the window is painted
  layout->setMenuBar(before);
  auto* panel = new QWidget(&window);
  panel->resize(200, 100);
  shell::placeOverMain(window, *panel, context, 0, 0);
  auto* after = new QMenuBar(&window);  // and one made after
  window.show();
  QApplication::processEvents();
  ASSERT_EQ(window.palette().color(QPalette::Window), QColor(0, 0, 255));
  expectSystemMenuColors(*before, "made before");
  expectSystemMenuColors(*after, "made after");

  // Painted again in another colour (a new background chosen): still the same.
  QPalette green = window.palette();
  green.setColor(QPalette::Window, Qt::green);
  green.setColor(QPalette::Button, Qt::darkGreen);
  window.setPalette(green);
  QApplication::processEvents();
  expectSystemMenuColors(*before, "repainted");
}

TEST(SystemMenuColorsTest, DialogInItsOwnColorKeepsSystemMenuColors) {
  testing_support::TempDataDir dir;
  testing_support::FakeServices services;
  core::ProgramState state;
  shell::WindowContext context{services, state, nullptr};
  shell::SoundSettingsDialog dialog(context);  // pale yellow
  dialog.show();
  QApplication::processEvents();
  auto* bar = dialog.findChild<QMenuBar*>(shell::names::kMenuBar);
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(dialog.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
  expectSystemMenuColors(*bar, "Sound Information");
}

}  // namespace
