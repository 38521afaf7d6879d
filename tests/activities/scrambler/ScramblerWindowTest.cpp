// The Word Scrambler window through its real widgets, offscreen, in a
// temporary data directory, with fake services answering every dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "FakeServices.h"
#include "ScramblerWordFiles.h"
#include "TempDataDir.h"
#include "activities/scrambler/AttemptBox.h"
#include "activities/scrambler/ScramblerInstructionsWindow.h"
#include "activities/scrambler/ScramblerWindow.h"
#include "core/SettingsStore.h"
#include "shell/QtBridge.h"
#include "shell/widgets/Controls3D.h"
#include "shell/widgets/Panel3D.h"

using namespace scrambler;
using core::Answer;
using shell::Panel3D;
using testing_support::FakeServices;
using testing_support::TempDataDir;

namespace {

const std::vector<scrambler_test::Level> kLevels = {
    {{"CAT", "Purrs"}, {"DOG", "Barks"}, {"EMU", "A big bird"}},
    {{"LION", "King of beasts"}}, {{"BEAR", "Likes honey"}}, {{"WOLF", "Howls"}}, {{"HORSE", "Neighs"}},
    {{"TIGER", "Striped"}}};

using testing_support::randomPicking;

class ScramblerWindowTest : public ::testing::Test {
 protected:
  ScramblerWindowTest() { dir.writeBytes(kWordFileName, scrambler_test::wordFileText(kLevels)); }

  std::unique_ptr<Form6> open() {
    auto window = std::make_unique<Form6>(context);
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return window;
  }

  // The picture draw, then CAT shown as ACT when the first word is started.
  void scriptCatAsAct() { services.randomValues = {0.0, randomPicking(1, 3), randomPicking(2, 3), randomPicking(1, 3), randomPicking(3, 3)}; }

  template <class T = QWidget>
  static T* child(QWidget& w, const char* name) {
    T* found = w.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  static Panel3D* panel(QWidget& w, const char* name) { return child<Panel3D>(w, name); }
  static AttemptBox* box(QWidget& w, const char* name) { return child<AttemptBox>(w, name); }
  static QAction* menuItem(QMenu& menu, const QString& caption) {
    for (QAction* a : menu.findChildren<QAction*>()) {
      if (a->text() == caption) return a;
    }
    for (QMenu* sub : menu.findChildren<QMenu*>()) {
      if (sub->title() == caption) return sub->menuAction();
    }
    return nullptr;
  }
  static QAction* subItem(QMenu& menu, const QString& title, const QString& caption) {
    for (QMenu* sub : menu.findChildren<QMenu*>()) {
      if (sub->title() != title) continue;
      for (QAction* a : sub->actions()) {
        if (a->text() == caption) return a;
      }
    }
    return nullptr;
  }
  static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); }

  TempDataDir dir;
  FakeServices services;
  core::ProgramState state;
  shell::WindowContext context{services, state, nullptr};
};

TEST_F(ScramblerWindowTest, PlaysAWordThroughTheAttemptBox) {
  scriptCatAsAct();
  auto w = open();
  EXPECT_EQ(w->windowTitle(), "Word Scrambler Activity");
  EXPECT_EQ(panel(*w, "Panel3D1")->caption(), "Scrambled Word");
  EXPECT_FALSE(child<QPushButton>(*w, "Command1")->isEnabled());
  EXPECT_TRUE(child<QPushButton>(*w, "Command2")->hasFocus());
  EXPECT_EQ(services.currentPointer, core::Pointer::Normal);

  QTest::keyClick(child(*w, "Command2"), Qt::Key_Return);
  EXPECT_EQ(panel(*w, "Panel3D1")->caption(), "ACT");
  EXPECT_EQ(panel(*w, "Panel3D3")->caption(), "Please Type First Attempt");
  EXPECT_EQ(child<QPushButton>(*w, "Command2")->text(), "&Next");
  EXPECT_FALSE(child(*w, "Frame3D1(2)")->isEnabled());
  AttemptBox* first = box(*w, "Command3D1");
  EXPECT_TRUE(first->hasFocus());
  EXPECT_EQ(first->look(), BoxLook::Active);

  QTest::keyClicks(first, "cat");
  EXPECT_EQ(first->text(), "CAT");
  QTest::keyClick(first, Qt::Key_Return);
  EXPECT_EQ(panel(*w, "Panel3D3")->caption(), "Very Good - That is CORRECT!");
  EXPECT_EQ(panel(*w, "Panel3D3")->foreColor(), core::kPalette[14]);
  EXPECT_EQ(first->look(), BoxLook::Right);
  EXPECT_TRUE(panel(*w, "Panel3D7")->isVisible()) << "the smiling face";
  EXPECT_FALSE(panel(*w, "Panel3D20")->isVisible());
  EXPECT_TRUE(panel(*w, "Panel3D8(0)")->isVisible());
  EXPECT_EQ(panel(*w, "Panel3D8(0)")->caption(), "5");
  EXPECT_EQ(panel(*w, "Panel3D18")->fillPercent(), 100);
  EXPECT_EQ(child<QProgressBar>(*w, "Gauge1")->value(), 33);
  EXPECT_EQ(panel(*w, "Panel3D21")->caption(), "33%");
  EXPECT_TRUE(child<QPushButton>(*w, "Command2")->hasFocus());
  EXPECT_TRUE(child(*w, "Frame3D1(2)")->isEnabled());
}

TEST_F(ScramblerWindowTest, WrongFirstAttemptSlidesThePointerDownStepByStep) {
  scriptCatAsAct();
  auto w = open();
  Panel3D* pointer = panel(*w, "Panel3D20");
  const int home = pointer->y();
  click(child(*w, "Command2"));
  std::vector<int> tops;
  services.onWait = [&] { tops.push_back(pointer->y()); };
  click(box(*w, "Command3D1"));  // an empty attempt is judged at once
  services.onWait = nullptr;

  ASSERT_EQ(tops.size(), 37u);
  EXPECT_TRUE(std::is_sorted(tops.begin(), tops.end()));
  EXPECT_LT(tops.front(), tops.back());
  EXPECT_EQ(pointer->y(), home + shell::px(703));
  EXPECT_TRUE(pointer->isVisible());
  EXPECT_EQ(box(*w, "Command3D1")->look(), BoxLook::Wrong);
  EXPECT_EQ(panel(*w, "Panel3D3")->caption(), "Incorrect - Please Type Second Attempt");
  EXPECT_EQ(panel(*w, "Panel3D16")->backColor(), 0xFFFFFFu);
  EXPECT_EQ(panel(*w, "Panel3D15")->backColor(), 0xC0C0C0u);
  EXPECT_TRUE(box(*w, "Command3D2")->hasFocus());
  QTest::keyClicks(box(*w, "Command3D2"), "cat");
  EXPECT_EQ(box(*w, "Command3D2")->text(), "CAT");
}

TEST_F(ScramblerWindowTest, ClosingDuringThePointerSlideWaitsForItsEnd) {
  scriptCatAsAct();
  auto w = open();
  click(child(*w, "Command2"));
  int waits = 0;
  bool visibleWhileSliding = true;
  services.onWait = [&] {
    if (waits++ == 0) {
      w->close();
      QTest::keyClick(w.get(), Qt::Key_Escape);
    }
    visibleWhileSliding = visibleWhileSliding && w->isVisible();
  };
  click(box(*w, "Command3D1"));
  services.onWait = nullptr;
  EXPECT_EQ(waits, 37) << "the slide ran to its end";
  EXPECT_TRUE(visibleWhileSliding);
  EXPECT_FALSE(w->isVisible()) << "then the close request was carried out";
  EXPECT_FALSE(w->countdownTimer().isActive());
}

TEST_F(ScramblerWindowTest, MissingWordFileShowsTheLoadingErrorAndNeverOpens) {
  std::filesystem::remove(dir.path() / kWordFileName);
  openWordScrambler(context);  // returns at once: nothing to play
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Loading Error");

  Form6 w(context);
  EXPECT_TRUE(w.loadFailed());
  w.show();
  QTest::qWait(0);
  QApplication::processEvents();
  EXPECT_FALSE(w.isVisible()) << "a window that cannot play closes when it is shown";
}

TEST_F(ScramblerWindowTest, PanelColorIsReadChangedAndSavedOnClose) {
  core::writeSettingText(core::SettingRole::ScramblerPanelColor, "Default   ");
  {
    auto w = open();
    EXPECT_EQ(panel(*w, "Panel3D4")->backColor(), services.buttonFace);
  }
  core::writeSettingText(core::SettingRole::ScramblerPanelColor, "");
  auto w = open();
  EXPECT_EQ(panel(*w, "Panel3D4")->backColor(), core::kPalette[3]);

  services.answers = {Answer::Yes};
  services.colorAnswers = {core::rgb(0, 255, 0)};
  menuItem(w->optionsMenu(), "Panel C&olor")->trigger();
  EXPECT_EQ(panel(*w, "Panel3D4")->backColor(), core::rgb(0, 255, 0));
  services.answers = {Answer::Yes};
  click(child(*w, "Command3"));
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(services.messages.back().title, "Color Changes");
  EXPECT_EQ(services.messages.back().text, "Save changes made to Panel Color?");
  EXPECT_EQ(core::readSettingText(core::SettingRole::ScramblerPanelColor), "65280");
}

TEST_F(ScramblerWindowTest, OptionButtonsAndMenuItemsMakeTheSameChoice) {
  auto w = open();
  click(child(*w, "Option3D1(2)"));
  EXPECT_TRUE(subItem(w->optionsMenu(), "&Players", "&3")->isChecked());
  EXPECT_EQ(panel(*w, "Panel3D6(4)")->caption(), "Player 1 Starts");
  for (int i = 0; i < 4; ++i) {
    Panel3D* scoreBox = panel(*w, QString("Panel3D10(%1)").arg(i).toUtf8().constData());
    EXPECT_EQ(scoreBox->isVisible(), i < 3) << i;
    EXPECT_EQ(scoreBox->isEnabled(), i == 0) << i;
  }
  EXPECT_EQ(panel(*w, "Panel3D10(1)")->caption(), "Player 2");
  EXPECT_TRUE(child(*w, "Frame1")->isEnabled());
  EXPECT_TRUE(menuItem(w->optionsMenu(), "P&layer Option")->isEnabled());
  EXPECT_EQ(child(*w, "Option3D1(2)")->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_EQ(child(*w, "Option3D1(0)")->palette().color(QPalette::WindowText), QColor(Qt::white));

  subItem(w->optionsMenu(), "&Difficulty Level", "&4")->trigger();
  EXPECT_TRUE(child<QRadioButton>(*w, "Option3D3(3)")->isChecked());
  EXPECT_FALSE(child<QRadioButton>(*w, "Option3D3(0)")->isChecked());
  EXPECT_EQ(panel(*w, "Panel3D17")->caption(), "Level 4\nWords Used");

  subItem(w->optionsMenu(), "P&layer Option", "&Next Player")->trigger();
  EXPECT_TRUE(child<QRadioButton>(*w, "Option3D4(1)")->isChecked());
  click(child(*w, "Option3D1(0)"));
  EXPECT_FALSE(child(*w, "Frame1")->isEnabled());
  EXPECT_EQ(panel(*w, "Panel3D10(0)")->caption(), "Score");
  EXPECT_EQ(panel(*w, "Panel3D10(1)")->caption(), "Accuracy");
  EXPECT_EQ(panel(*w, "Panel3D10(1)")->pos(), QPoint(shell::px(575), shell::px(875)));
}

TEST_F(ScramblerWindowTest, CountdownTicksOnTimer1) {
  scriptCatAsAct();
  auto w = open();
  click(child(*w, "Option3D2(1)"));
  EXPECT_TRUE(panel(*w, "Panel3D13")->isVisible());
  EXPECT_TRUE(menuItem(w->optionsMenu(), "&Timer")->isChecked());
  services.inputAnswers = {std::string("5")};
  click(child(*w, "Command2"));
  QTimer& timer1 = w->countdownTimer();
  EXPECT_TRUE(timer1.isActive());
  EXPECT_EQ(timer1.interval(), 1000);
  for (int i = 0; i < 4; ++i) QMetaObject::invokeMethod(&timer1, "timeout");
  EXPECT_EQ(child<QLabel>(*w, "Label3")->text(), "02");
  EXPECT_EQ(panel(*w, "Panel3D13")->fillPercent(), 40);
  QTest::keyClicks(box(*w, "Command3D1"), "cat");
  for (int i = 0; i < 2; ++i) QMetaObject::invokeMethod(&timer1, "timeout");
  EXPECT_EQ(box(*w, "Command3D1")->look(), BoxLook::Right) << "a fully typed word is taken when time runs out";
  EXPECT_FALSE(timer1.isActive());
}

TEST_F(ScramblerWindowTest, UncheckingViewPanelsDuringAnAttemptKeepsTheTyping) {
  scriptCatAsAct();
  auto w = open();
  click(child(*w, "Command2"));
  QTest::keyClicks(box(*w, "Command3D1"), "c");
  click(child(*w, "Check3D2"));
  EXPECT_FALSE(panel(*w, "Panel3D17")->isVisible());
  EXPECT_FALSE(panel(*w, "Panel3D19")->isVisible());
  EXPECT_FALSE(menuItem(w->optionsMenu(), "&View Panels")->isChecked());
  EXPECT_TRUE(box(*w, "Command3D1")->hasFocus());
  QTest::keyClicks(box(*w, "Command3D1"), "at");
  EXPECT_EQ(box(*w, "Command3D1")->text(), "CAT");
}

TEST_F(ScramblerWindowTest, PanelPictureIsLoadedWhenPresentAndSkippedWhenMissing) {
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::yellow);
  ASSERT_TRUE(picture.save(QString::fromStdString((dir.path() / "Ap1.bmp").string()), "BMP"));
  services.randomValues = {0.2};  // Ap1.bmp
  {
    auto w = open();
    EXPECT_FALSE(child<QLabel>(*w, "Image2")->pixmap().isNull());
  }
  services.randomValues = {0.7};  // hmm.bmp, not there
  auto w = open();
  EXPECT_TRUE(child<QLabel>(*w, "Image2")->pixmap().isNull());
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(ScramblerWindowTest, HelpMenuOpensTheInstructionsAndFocusReturnsToStart) {
  auto w = open();
  QString seen;
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    seen = modal ? modal->objectName() : QString();
    if (modal) QTest::mouseClick(modal->findChild<QPushButton*>("Command1"), Qt::LeftButton);
  });
  w->showInstructions();
  EXPECT_EQ(seen, "Form18");
  EXPECT_EQ(services.currentPointer, core::Pointer::Normal);
  EXPECT_EQ(w->focusWidget(), child<QPushButton>(*w, "Command2"));
}

TEST_F(ScramblerWindowTest, InstructionsDemonstrationFollowsItsOptions) {
  Form18 f(context, nullptr);
  f.show();
  EXPECT_EQ(f.windowTitle(), "Word Scrambler Instructions");
  Panel3D* gaugeBox = panel(f, "Panel3D17");
  EXPECT_EQ(gaugeBox->caption(), "Level 1\nWords Used");
  EXPECT_EQ(child<QProgressBar>(f, "Gauge1")->value(), 20);
  EXPECT_EQ(panel(f, "Panel3D21")->caption(), "20%");
  click(child(f, "Option3D1(4)"));
  EXPECT_EQ(gaugeBox->caption(), "Level 5\nWords Used");
  EXPECT_EQ(child<QProgressBar>(f, "Gauge1")->value(), 0);
  EXPECT_EQ(panel(f, "Panel3D21")->caption(), "0%");
  click(child(f, "Check3D2"));
  EXPECT_FALSE(gaugeBox->isVisible());
  QTest::keyClick(&f, Qt::Key_Escape);
  EXPECT_FALSE(f.isVisible());
}

}  // namespace
