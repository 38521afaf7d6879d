// The real services' waiting: timers and painting go on, user input waits
// until the end, and a wait for a moment already past returns at once. Their
// message boxes and long-text window fit the screen whatever the text.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <qpa/qwindowsysteminterface.h>
#include <vector>

#include "core/Pause.h"
#include "shell/LongText.h"
#include "shell/QtBridge.h"
#include "shell/QtServices.h"
#include "shell/SoundModule.h"
#include "shell/ShellControlNames.h"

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

TEST(QtServicesTest, RandomDrawsCoverTheUnitIntervalAndReseedingFromTheClockChangesThem) {
  shell::QtServices services;
  std::array<int, 10> tenths{};
  std::vector<double> first;
  for (int i = 0; i < 1000; ++i) {
    double r = services.random();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    ++tenths[static_cast<std::size_t>(r * 10)];
    if (i < 5) first.push_back(r);
  }
  // 100 expected in each tenth; a skewed or stuck source misses this by far.
  for (int count : tenths) EXPECT_GT(count, 50);
  QThread::msleep(5);
  services.reseedRandomFromClock();
  std::vector<double> again;
  for (int i = 0; i < 5; ++i) again.push_back(services.random());
  EXPECT_NE(again, first) << "a later seed from the clock starts another sequence";
}

// Runs `check` on the modal window that the code after this call opens, then
// closes that window (also when `check` fails). Watches for as long as the
// returned timer lives.
std::unique_ptr<QTimer> whenModalOpens(std::function<void(QWidget*)> check) {
  auto timer = std::make_unique<QTimer>();
  timer->setInterval(10);
  QObject::connect(timer.get(), &QTimer::timeout, [watch = timer.get(), check, tries = 0]() mutable {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
      if (++tries == 200) {
        watch->stop();
        ADD_FAILURE() << "no modal window opened";
      }
      return;
    }
    watch->stop();
    check(modal);
    modal->close();
  });
  timer->start();
  return timer;
}

// A help text of `bytes` characters: words and line breaks (CR, as the files
// keep them).
std::string helpTextOf(std::size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += "Choose a game from the Activities menu and press Start.\r";
  return text;
}

QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

TEST(QtServicesTest, MessageBoxCutsATextTooLongForTheScreen) {
  shell::QtServices services;
  const std::string text = helpTextOf(1 << 20);
  QString shown;
  int boxHeight = 0;
  QRect okButton;
  auto watch = whenModalOpens([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    shown = box->text();
    boxHeight = box->frameGeometry().height();
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    ASSERT_NE(ok, nullptr);
    okButton = QRect(ok->mapTo(box, QPoint(0, 0)), ok->size());
  });
  EXPECT_EQ(services.ask(core::MessageIcon::Information, core::MessageButtons::Ok, "Menu Screen Instructions", text,
                         core::Answer::Ok),
            core::Answer::Ok);
  ASSERT_FALSE(shown.isEmpty());
  EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << "the cut is visible";
  EXPECT_LT(shown.size(), 20000);
  EXPECT_TRUE(shell::displayText(text).startsWith(shown.chopped(1))) << "the beginning is shown as it is";
  EXPECT_LE(boxHeight, screenArea().height()) << "the box, OK button included, fits the screen";
  EXPECT_LE(okButton.bottom(), boxHeight);
}

TEST(QtServicesTest, MessageBoxShowsATextThatFitsWhole) {
  shell::QtServices services;
  const std::string text = "Save changes made to Panel Color?\r\rYes keeps them.";
  QString shown;
  auto watch = whenModalOpens([&](QWidget* modal) { shown = qobject_cast<QMessageBox*>(modal)->text(); });
  services.ask(core::MessageIcon::Question, core::MessageButtons::YesNo, "Panel Color", text, core::Answer::Yes);
  EXPECT_EQ(shown, "Save changes made to Panel Color?\n\nYes keeps them.");
}

TEST(QtServicesTest, LongTextIsShownWholeInAScrollableWindowThatFitsTheScreen) {
  shell::QtServices services;
  const std::string text = helpTextOf(200 * 1024);
  QString shown;
  QRect frame;
  int scrollRange = 0;
  bool noted = true;
  auto watch = whenModalOpens([&](QWidget* modal) {
    EXPECT_EQ(qobject_cast<QMessageBox*>(modal), nullptr);
    auto* view = modal->findChild<QPlainTextEdit*>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isReadOnly());
    shown = view->toPlainText();
    frame = modal->frameGeometry();
    scrollRange = view->verticalScrollBar()->maximum();
    noted = modal->findChild<QWidget*>(shell::names::kShortenedNote) != nullptr;
  });
  services.showLongText("Menu Screen Instructions", text, false);
  EXPECT_EQ(shown, shell::displayText(text));
  EXPECT_FALSE(noted) << "nothing was cut";
  EXPECT_TRUE(screenArea().contains(frame)) << "placed on the screen, OK button included";
  EXPECT_GT(scrollRange, 0);
}

// One paragraph of megabytes takes seconds to lay out with word wrapping:
// its beginning is shown, under a note that says it was cut.
TEST(QtServicesTest, AHugeParagraphIsShownCutUnderANote) {
  shell::QtServices services;
  std::string text;
  while (text.size() < (4u << 20)) text += "Every word of this paragraph runs on and on without a break. ";
  QString shown;
  bool noteShown = false;
  auto watch = whenModalOpens([&](QWidget* modal) {
    auto* view = modal->findChild<QPlainTextEdit*>();
    ASSERT_NE(view, nullptr);
    shown = view->toPlainText();
    auto* note = modal->findChild<QWidget*>(shell::names::kShortenedNote);
    noteShown = note != nullptr && note->isVisible();
  });
  services.showLongText("Menu Screen Instructions", text, false);
  EXPECT_TRUE(noteShown);
  EXPECT_LE(shown.size(), shell::kLongestScrollingParagraph + 1);
  EXPECT_GT(shown.size(), shell::kLongestScrollingParagraph - 100);
  EXPECT_TRUE(shown.startsWith("Every word of this paragraph"));
  EXPECT_TRUE(shown.endsWith(QString::fromUtf8("\u2026")));
  EXPECT_FALSE(shown.endsWith(QString::fromUtf8(" \u2026")));
}

// A text that is only the beginning of a longer one goes to the scrolling
// window under the note, however little of it there is.
TEST(QtServicesTest, ACutTextIsShownUnderTheNoteEvenWhenItWouldFitAMessageBox) {
  shell::QtServices services;
  QString shown;
  bool noteShown = false;
  auto watch = whenModalOpens([&](QWidget* modal) {
    EXPECT_EQ(qobject_cast<QMessageBox*>(modal), nullptr);
    auto* view = modal->findChild<QPlainTextEdit*>();
    ASSERT_NE(view, nullptr);
    shown = view->toPlainText();
    auto* note = modal->findChild<QWidget*>(shell::names::kShortenedNote);
    noteShown = note != nullptr && note->isVisible();
  });
  services.showLongText("Menu Screen Instructions", "Welcome!\rChoose a game.", true);
  EXPECT_TRUE(noteShown);
  EXPECT_EQ(shown, "Welcome!\nChoose a game.");
}

TEST(QtServicesTest, ShortLongTextIsShownInAMessageBox) {
  shell::QtServices services;
  QString shown;
  auto watch = whenModalOpens([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    shown = box->text();
  });
  services.showLongText("Menu Screen Instructions", "Welcome!\rChoose a game.", false);
  EXPECT_EQ(shown, "Welcome!\nChoose a game.");
}

}  // namespace
