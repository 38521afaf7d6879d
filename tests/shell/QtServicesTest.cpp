// The real services' waiting: timers and painting go on, user input waits
// until the end, and a wait for a moment already past returns at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

#include "core/Pause.h"
#include "shell/QtServices.h"
#include "shell/SoundModule.h"

namespace {

TEST(QtServicesTest, InputDuringAPauseIsDeliveredAfterIt) {
  shell::QtServices services;
  QLineEdit edit;
  edit.show();
  edit.activateWindow();
  edit.setFocus();
  QApplication::processEvents();
  bool timerRan = false;
  QString textSeenByTimer = "unset";
  // A key arrives from the window system during the pause, the way a real
  // key press does...
  QTimer::singleShot(10, [&] {
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        edit.windowHandle(), QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  });
  // ...while timers (and painting) still run.
  QTimer::singleShot(80, [&] {
    timerRan = true;
    textSeenByTimer = edit.text();
  });
  shell::waitWithInputDeferred(150);
  EXPECT_TRUE(timerRan);
  EXPECT_EQ(textSeenByTimer, "");
  EXPECT_EQ(edit.text(), "");
  QApplication::processEvents();
  EXPECT_EQ(edit.text(), "a");
}

TEST(QtServicesTest, WaitForAPastMomentReturnsAtOnce) {
  shell::QtServices services;
  auto past = core::ClockTime::fromTotalMilliseconds(services.now().totalMilliseconds() - 5000);
  QElapsedTimer timer;
  timer.start();
  services.waitUntil(past);
  EXPECT_LT(timer.elapsed(), 1000);
}

TEST(QtServicesTest, OneSecondPauseEndsAtTheNextSecond) {
  shell::QtServices services;
  auto before = services.now();
  core::pauseOneSecond(services);
  auto after = services.now();
  EXPECT_GE(after.totalMilliseconds(), core::pauseEnd(before, 1).totalMilliseconds());
  EXPECT_LT(after.totalMilliseconds(), core::pauseEnd(before, 1).totalMilliseconds() + 1000);
}

TEST(QtServicesTest, UnplayableSoundsFailAtOnce) {
  shell::QtServices services;
  EXPECT_FALSE(services.playWavAndWait(""));
  EXPECT_FALSE(services.playWavAndWait("no-such-file.wav"));
  EXPECT_FALSE(services.playWavAndWait("../escape.wav"));
}

TEST(QtServicesTest, SoundModuleIsFoundBesideTheBuild) {
  // Loaded on the first sound rather than at start-up; it must be findable.
  EXPECT_TRUE(shell::soundModuleAvailable());
}

TEST(QtServicesTest, RandomNumbersStayInTheUnitInterval) {
  shell::QtServices services;
  for (int i = 0; i < 1000; ++i) {
    double r = services.random();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
  }
}

}  // namespace
