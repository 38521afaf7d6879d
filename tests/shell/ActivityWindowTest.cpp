// The activity window base: one operation at a time, input held by a pause
// (through the real event loop and the window system), closes held until an
// operation ends, the exit question, countdown timers held while the
// window's own dialogs are open, and a game that cannot open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <qpa/qwindowsysteminterface.h>

#include "FakeServices.h"
#include "ModalWindow.h"
#include "TempDataDir.h"
#include "content/HelpTexts.h"
#include "content/InstructionTexts.h"
#include "core/ActivityGame.h"
#include "shell/ActivityWindow.h"
#include "shell/QtServices.h"

namespace {

struct CounterView {
  int count = 0;
};

// A game whose operations pause through a hook, so a test can pause in the
// real event loop or in the fake clock.
class CounterGame : public core::ActivityGame<CounterView> {
 public:
  explicit CounterGame(core::Services& services) : ActivityGame(services) {}
  bool opens = true;
  bool leaves = true;
  int exitQuestions = 0;
  std::function<void()> pause = [] {};

  bool open() override { return opens; }
  bool confirmExit() override {
    ++exitQuestions;
    return leaves;
  }
  void count() {
    operation([this] { ++view_.count; });
  }
  // A pause, then a message box, in one operation.
  void pauseThenAsk() {
    operation([this] {
      pause();
      services_.ask(core::MessageIcon::Information, core::MessageButtons::Ok, "Title", "Text");
    });
  }
  void pauseOnly() {
    operation([this] { pause(); });
  }
};

class CounterWindow : public shell::ActivityWindow {
 public:
  CounterWindow(shell::WindowContext& context, CloseBox closeBox, bool opens = true)
      : ActivityWindow(context, closeBox), game(context.services) {
    game.opens = opens;
    resize(200, 100);
    countButton = new QPushButton("Count", this);
    countButton->setGeometry(10, 10, 80, 30);
    connect(countButton, &QPushButton::clicked, this, [this] { run([this] { game.count(); }); });
    game.subscribe([this](const CounterView&) { ++renders; });
    start(game);
  }
  using ActivityWindow::run;
  using ActivityWindow::runDialog;
  using ActivityWindow::holdDuringDialogs;
  using ActivityWindow::openHelpText;
  using ActivityWindow::openInstructions;
  using ActivityWindow::openSoundSettings;

  CounterGame game;
  QPushButton* countButton = nullptr;
  int renders = 0;

 protected:
  void renderView() override { ++renders; }
};

// A click on `button` as the window system delivers it: queued, not sent.
void clickThroughWindowSystem(QPushButton* button) {
  QWindow* window = button->window()->windowHandle();
  const QPointF local = button->mapTo(button->window(), button->rect().center());
  const QPointF global = button->mapToGlobal(button->rect().center());
  using Wsi = QWindowSystemInterface;
  Wsi::handleMouseEvent<Wsi::AsynchronousDelivery>(window, local, global, Qt::LeftButton, Qt::LeftButton,
                                                     QEvent::MouseButtonPress);
  Wsi::handleMouseEvent<Wsi::AsynchronousDelivery>(window, local, global, Qt::NoButton, Qt::LeftButton,
                                                     QEvent::MouseButtonRelease);
}

class RealLoopTest : public ::testing::Test {
 protected:
  RealLoopTest() {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The pause is the real one: the event loop runs, user input is held.
    window.game.pause = [this] {
      QTimer::singleShot(20, [this] { clickThroughWindowSystem(window.countButton); });
      shell::waitWithInputDeferred(150);
    };
  }
  shell::QtServices services;
  core::ProgramState state;
  shell::WindowContext context{services, state, nullptr};
  CounterWindow window{context, shell::ActivityWindow::CloseBox::Asks};
};

TEST_F(RealLoopTest, AClickHeldByAPauseAndDeliveredInsideTheSameOperationIsIgnored) {
  // The message box after the pause runs a loop that takes input: the held
  // click arrives there, while the operation is still running.
  bool boxSeen = false;
  std::function<void()> closeBox = [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxSeen = true;
      QTimer::singleShot(50, box, &QMessageBox::accept);
    } else {
      QTimer::singleShot(10, closeBox);
    }
  };
  QTimer::singleShot(0, closeBox);
  window.run([this] { window.game.pauseThenAsk(); });
  QTest::qWait(50);
  EXPECT_TRUE(boxSeen);
  EXPECT_EQ(window.game.view().count, 0) << "the click came while the operation still ran";
}

TEST_F(RealLoopTest, AClickHeldByTheLastPauseIsHandledOnceTheOperationEnds) {
  window.run([this] { window.game.pauseOnly(); });
  EXPECT_EQ(window.game.view().count, 0) << "nothing is handled during the pause";
  QTest::qWait(50);
  EXPECT_EQ(window.game.view().count, 1);
}

class ActivityWindowTest : public ::testing::Test {
 protected:
  testing_support::FakeServices services;
  core::ProgramState state;
  shell::WindowContext context{services, state, nullptr};
};

TEST_F(ActivityWindowTest, ACloseDuringAnOperationWaitsForItsEnd) {
  for (auto closeBox : {shell::ActivityWindow::CloseBox::Asks, shell::ActivityWindow::CloseBox::LeavesAtOnce}) {
    CounterWindow window(context, closeBox);
    window.show();
    window.game.pause = [&] {
      window.close();
      EXPECT_TRUE(window.isVisible()) << "never closed in the middle of a pause";
    };
    window.run([&] { window.game.pauseOnly(); });
    EXPECT_FALSE(window.isVisible());
    const int asked = closeBox == shell::ActivityWindow::CloseBox::Asks ? 1 : 0;
    EXPECT_EQ(window.game.exitQuestions, asked) << "the close box asks only where the activity says so";
  }
}

TEST_F(ActivityWindowTest, EscAsksTheExitQuestionAndACancelKeepsTheWindowOpen) {
  CounterWindow window(context, shell::ActivityWindow::CloseBox::LeavesAtOnce);
  window.show();
  window.game.leaves = false;
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_EQ(window.game.exitQuestions, 1);
  EXPECT_TRUE(window.isVisible());
  window.game.leaves = true;
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_EQ(window.game.exitQuestions, 2);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(ActivityWindowTest, ACommandDuringAnotherIsIgnored) {
  CounterWindow window(context, shell::ActivityWindow::CloseBox::Asks);
  window.game.pause = [&] { window.countButton->click(); };
  window.run([&] { window.game.pauseOnly(); });
  EXPECT_EQ(window.game.view().count, 0);
  window.countButton->click();
  EXPECT_EQ(window.game.view().count, 1);
}

TEST_F(ActivityWindowTest, CountdownTimersStopWhileTheWindowsOwnDialogIsOpen) {
  CounterWindow window(context, shell::ActivityWindow::CloseBox::Asks);
  QTimer countdown;
  countdown.start(1000);
  window.holdDuringDialogs(countdown);
  bool activeDuringDialog = true;
  window.runDialog([&] { activeDuringDialog = countdown.isActive(); });
  EXPECT_FALSE(activeDuringDialog);
  EXPECT_TRUE(countdown.isActive()) << "it goes on afterwards";
}

TEST_F(ActivityWindowTest, AGameThatCannotOpenIsNeverShownAndLeavesTheNormalPointer) {
  struct FailingWindow : CounterWindow {
    explicit FailingWindow(shell::WindowContext& c) : CounterWindow(c, CloseBox::Asks, false) {}
  };
  services.setPointer(core::Pointer::Busy);  // as the main window does before opening
  bool shown = false;
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      shown = true;
      modal->close();
    }
  });
  guard.start(50);
  shell::openActivityWindow<FailingWindow>(context);
  EXPECT_FALSE(shown);
  EXPECT_EQ(services.currentPointer, core::Pointer::Normal);
}

// The window manager offers no resizing, maximising or minimising: a
// minimised modal window would leave the main window refusing every click.
TEST_F(ActivityWindowTest, HasAFixedSizeAndNoMinimiseOrMaximiseButton) {
  CounterWindow window(context, shell::ActivityWindow::CloseBox::Asks);
  window.show();
  QApplication::processEvents();
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_EQ(window.minimumSize(), window.size());
  EXPECT_EQ(window.maximumSize(), window.size());
}

// A dialog opened from an activity belongs to the activity window, so the
// window manager keeps it over that window instead of raising the main
// window (its parent before) over the activity.
TEST_F(ActivityWindowTest, SharedDialogsAndMessagesBelongToTheActivityWindow) {
  testing_support::TempDataDir dir;
  QWidget main;
  context.mainWindow = &main;
  shell::QtServices realServices;
  CounterWindow window(context, shell::ActivityWindow::CloseBox::Asks);
  std::vector<std::pair<std::string, QWidget*>> owners;
  auto ownerOf = [&owners](const std::string& what, const std::function<void()>& open) {
    const bool appeared = testing_support::useModalWindow<QDialog>(open, [&](QDialog& dialog) {
      owners.emplace_back(what, dialog.parentWidget());
      EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << what;
      EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << what;
      dialog.reject();
    });
    EXPECT_TRUE(appeared) << what;
  };
  testing_support::useModalWindow<QDialog>([&] { window.exec(); }, [&](QDialog& modal) {
    ASSERT_EQ(&modal, &window);
    CounterWindow& w = window;
    ownerOf("sound", [&] { w.openSoundSettings(); });
    const content::InstructionPage page{"Counter", 5800, {" Count. "}, {" Click. "}, {}, {}, {}, {}};
    ownerOf("instructions", [&] { w.openInstructions(page); });
    ownerOf("help", [&] { w.openHelpText(content::kPlannerHelp); });
    ownerOf("message", [&] {
      realServices.ask(core::MessageIcon::Information, core::MessageButtons::Ok, "Title", "Text", core::Answer::Ok);
    });
    w.close();
  });
  ASSERT_EQ(owners.size(), 4u);
  for (const auto& [what, owner] : owners) EXPECT_EQ(owner, &window) << what;
}

}  // namespace
