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
#include <filesystem>
#include <memory>

#include "ActivityWindowOpening.h"
#include "FakeServices.h"
#include "ModalWindow.h"
#include "ScramblerWordFiles.h"
#include "TempDataDir.h"
#include "WidgetLookup.h"
#include "activities/scrambler/AttemptBox.h"
#include "activities/scrambler/ScramblerControlNames.h"
#include "activities/scrambler/ScramblerInstructionsWindow.h"
#include "activities/scrambler/ScramblerSettings.h"
#include "activities/scrambler/ScramblerWindow.h"
#include "core/SettingsStore.h"
#include "shell/QtBridge.h"
#include "shell/widgets/ControlName.h"
#include "shell/widgets/Controls3D.h"
#include "shell/widgets/Panel3D.h"

using namespace scrambler;
using core::Answer;
using shell::Panel3D;
using testing_support::ActivityWindowFailedOpen;
using testing_support::ActivityWindowOpening;
using testing_support::FakeServices;
using testing_support::TempDataDir;
using testing_support::findMenuItem;
using shell::arrayName;
using testing_support::clickControl;

namespace {

const std::vector<scrambler_test::Level> kLevels = {
    {{"CAT", "Purrs"}, {"DOG", "Barks"}, {"EMU", "A big bird"}},
    {{"LION", "King of beasts"}}, {{"BEAR", "Likes honey"}}, {{"WOLF", "Howls"}}, {{"HORSE", "Neighs"}},
    {{"TIGER", "Striped"}}};

using testing_support::randomPicking;

class ScramblerWindowTest : public ::testing::Test {
 protected:
  ScramblerWindowTest() { dir.writeBytes(kWordFileName, scrambler_test::wordFileText(kLevels)); }

  std::unique_ptr<ScramblerWindow> open() {
    auto window = std::make_unique<ScramblerWindow>(context);
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return window;
  }

  // The picture draw, then CAT shown as ACT when the first word is started.
  void scriptCatAsAct() { services.randomValues = {0.0, randomPicking(1, 3), randomPicking(2, 3), randomPicking(1, 3), randomPicking(3, 3)}; }

  template <class T = QWidget>
  static T* child(QWidget& w, const QString& name) {
    return testing_support::findControl<T>(w, name);
  }
  static Panel3D* panel(QWidget& w, const QString& name) { return child<Panel3D>(w, name); }
  static AttemptBox* box(QWidget& w, const QString& name) { return child<AttemptBox>(w, name); }
  static QAction* menuItem(QMenu& menu, const QString& caption) { return findMenuItem(menu, caption); }
  static QAction* subItem(QMenu& menu, const QString& title, const QString& caption) {
    return testing_support::findSubmenuItem(menu, title, caption);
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
  EXPECT_EQ(panel(*w, names::kScrambledWord)->caption(), "Scrambled Word");
  EXPECT_FALSE(child<QPushButton>(*w, names::kCheckButton)->isEnabled());
  EXPECT_TRUE(child<QPushButton>(*w, names::kStartButton)->hasFocus());
  EXPECT_EQ(services.currentPointer, core::Pointer::Normal);

  QTest::keyClick(child(*w, names::kStartButton), Qt::Key_Return);
  EXPECT_EQ(panel(*w, names::kScrambledWord)->caption(), "ACT");
  EXPECT_EQ(panel(*w, names::kInfoLine)->caption(), "Please Type First Attempt");
  EXPECT_EQ(child<QPushButton>(*w, names::kStartButton)->text(), "&Next");
  EXPECT_FALSE(child(*w, arrayName(names::kFrame, 2))->isEnabled());
  AttemptBox* first = box(*w, names::kFirstAttempt);
  EXPECT_TRUE(first->hasFocus());
  EXPECT_EQ(first->look(), BoxLook::Active);

  QTest::keyClicks(first, "cat");
  EXPECT_EQ(first->text(), "CAT");
  QTest::keyClick(first, Qt::Key_Return);
  EXPECT_EQ(panel(*w, names::kInfoLine)->caption(), "Very Good - That is CORRECT!");
  EXPECT_EQ(panel(*w, names::kInfoLine)->foreColor(), core::kPalette[14]);
  EXPECT_EQ(first->look(), BoxLook::Right);
  EXPECT_TRUE(panel(*w, names::kSmileFrame)->isVisible()) << "the smiling face";
  EXPECT_FALSE(panel(*w, names::kTypePointer)->isVisible());
  EXPECT_TRUE(panel(*w, arrayName(names::kScoreText, 0))->isVisible());
  EXPECT_EQ(panel(*w, arrayName(names::kScoreText, 0))->caption(), "5");
  EXPECT_EQ(panel(*w, names::kAccuracyBar)->fillPercent(), 100);
  EXPECT_EQ(child<QProgressBar>(*w, names::kGauge)->value(), 33);
  EXPECT_EQ(panel(*w, names::kGaugeText)->caption(), "33%");
  EXPECT_TRUE(child<QPushButton>(*w, names::kStartButton)->hasFocus());
  EXPECT_TRUE(child(*w, arrayName(names::kFrame, 2))->isEnabled());
}

TEST_F(ScramblerWindowTest, WrongFirstAttemptSlidesThePointerDownStepByStep) {
  scriptCatAsAct();
  auto w = open();
  Panel3D* pointer = panel(*w, names::kTypePointer);
  const int home = pointer->y();
  click(child(*w, names::kStartButton));
  std::vector<int> tops;
  services.onWait = [&] { tops.push_back(pointer->y()); };
  click(box(*w, names::kFirstAttempt));  // an empty attempt is judged at once
  services.onWait = nullptr;

  ASSERT_EQ(tops.size(), 37u);
  EXPECT_TRUE(std::is_sorted(tops.begin(), tops.end()));
  EXPECT_LT(tops.front(), tops.back());
  EXPECT_EQ(pointer->y(), home + shell::px(703));
  EXPECT_TRUE(pointer->isVisible());
  EXPECT_EQ(box(*w, names::kFirstAttempt)->look(), BoxLook::Wrong);
  EXPECT_EQ(panel(*w, names::kInfoLine)->caption(), "Incorrect - Please Type Second Attempt");
  EXPECT_EQ(panel(*w, names::kSecondRow)->backColor(), 0xFFFFFFu);
  EXPECT_EQ(panel(*w, names::kFirstRow)->backColor(), 0xC0C0C0u);
  EXPECT_TRUE(box(*w, names::kSecondAttempt)->hasFocus());
  QTest::keyClicks(box(*w, names::kSecondAttempt), "cat");
  EXPECT_EQ(box(*w, names::kSecondAttempt)->text(), "CAT");
}

TEST_F(ScramblerWindowTest, ClosingDuringThePointerSlideWaitsForItsEnd) {
  scriptCatAsAct();
  auto w = open();
  click(child(*w, names::kStartButton));
  int waits = 0;
  bool visibleWhileSliding = true;
  services.onWait = [&] {
    if (waits++ == 0) {
      w->close();
      QTest::keyClick(w.get(), Qt::Key_Escape);
    }
    visibleWhileSliding = visibleWhileSliding && w->isVisible();
  };
  click(box(*w, names::kFirstAttempt));
  services.onWait = nullptr;
  EXPECT_EQ(waits, 37) << "the slide ran to its end";
  EXPECT_TRUE(visibleWhileSliding);
  EXPECT_FALSE(w->isVisible()) << "then the close request was carried out";
  EXPECT_FALSE(w->countdownTimer().isActive());
}

TEST_F(ScramblerWindowTest, PanelColorIsReadChangedAndSavedOnClose) {
  core::writeSettingText(scrambler::kPanelColorSetting, "Default   ");
  {
    auto w = open();
    EXPECT_EQ(panel(*w, names::kContentPanel)->backColor(), services.buttonFace);
  }
  core::writeSettingText(scrambler::kPanelColorSetting, "");
  auto w = open();
  EXPECT_EQ(panel(*w, names::kContentPanel)->backColor(), core::kPalette[3]);

  services.answers = {Answer::Yes};
  services.colorAnswers = {core::rgb(0, 255, 0)};
  menuItem(w->optionsMenu(), "Panel C&olor")->trigger();
  EXPECT_EQ(panel(*w, names::kContentPanel)->backColor(), core::rgb(0, 255, 0));
  services.answers = {Answer::Yes};
  click(child(*w, names::kExitButton));
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(services.messages.back().title, "Color Changes");
  EXPECT_EQ(services.messages.back().text, "Save changes made to Panel Color?");
  EXPECT_EQ(core::readSettingText(scrambler::kPanelColorSetting), "65280");
}

TEST_F(ScramblerWindowTest, OptionButtonsAndMenuItemsMakeTheSameChoice) {
  auto w = open();
  click(child(*w, arrayName(names::kPlayerOption, 2)));
  EXPECT_TRUE(subItem(w->optionsMenu(), "&Players", "&3")->isChecked());
  EXPECT_EQ(panel(*w, arrayName(names::kButtonBox, 4))->caption(), "Player 1 Starts");
  for (int i = 0; i < 4; ++i) {
    Panel3D* scoreBox = panel(*w, arrayName(names::kScoreBox, i));
    EXPECT_EQ(scoreBox->isVisible(), i < 3) << i;
    EXPECT_EQ(scoreBox->isEnabled(), i == 0) << i;
  }
  EXPECT_EQ(panel(*w, arrayName(names::kScoreBox, 1))->caption(), "Player 2");
  EXPECT_TRUE(child(*w, names::kTurnRuleFrame)->isEnabled());
  EXPECT_TRUE(menuItem(w->optionsMenu(), "P&layer Option")->isEnabled());
  EXPECT_EQ(child(*w, arrayName(names::kPlayerOption, 2))->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_EQ(child(*w, arrayName(names::kPlayerOption, 0))->palette().color(QPalette::WindowText), QColor(Qt::white));

  subItem(w->optionsMenu(), "&Difficulty Level", "&4")->trigger();
  EXPECT_TRUE(child<QRadioButton>(*w, arrayName(names::kLevelOption, 3))->isChecked());
  EXPECT_FALSE(child<QRadioButton>(*w, arrayName(names::kLevelOption, 0))->isChecked());
  EXPECT_EQ(panel(*w, names::kGaugeBox)->caption(), "Level 4\nWords Used");

  subItem(w->optionsMenu(), "P&layer Option", "&Next Player")->trigger();
  EXPECT_TRUE(child<QRadioButton>(*w, arrayName(names::kTurnRuleOption, 1))->isChecked());
  click(child(*w, arrayName(names::kPlayerOption, 0)));
  EXPECT_FALSE(child(*w, names::kTurnRuleFrame)->isEnabled());
  EXPECT_EQ(panel(*w, arrayName(names::kScoreBox, 0))->caption(), "Score");
  EXPECT_EQ(panel(*w, arrayName(names::kScoreBox, 1))->caption(), "Accuracy");
  EXPECT_EQ(panel(*w, arrayName(names::kScoreBox, 1))->pos(), QPoint(shell::px(575), shell::px(875)));
}

TEST_F(ScramblerWindowTest, TheTypePointerStandsLevelWithTheRowItPointsAt) {
  scriptCatAsAct();
  auto w = open();
  auto centreY = [&](QWidget* widget) { return widget->mapTo(w.get(), widget->rect().center()).y(); };
  click(child(*w, names::kStartButton));
  EXPECT_NEAR(centreY(panel(*w, names::kTypePointer)), centreY(panel(*w, names::kFirstRow)), 2);
  click(child(*w, names::kCheckButton));  // wrong: the pointer slides to the second row
  EXPECT_NEAR(centreY(panel(*w, names::kTypePointer)), centreY(panel(*w, names::kSecondRow)), 2);
}

TEST_F(ScramblerWindowTest, CountdownTicksOnTimer1) {
  scriptCatAsAct();
  auto w = open();
  click(child(*w, arrayName(names::kTimerOption, 1)));
  EXPECT_TRUE(panel(*w, names::kCountdownBar)->isVisible());
  EXPECT_TRUE(menuItem(w->optionsMenu(), "&Timer")->isChecked());
  services.inputAnswers = {std::string("5")};
  click(child(*w, names::kStartButton));
  QTimer& timer1 = w->countdownTimer();
  EXPECT_TRUE(timer1.isActive());
  EXPECT_EQ(timer1.interval(), 1000);
  for (int i = 0; i < 4; ++i) QMetaObject::invokeMethod(&timer1, "timeout");
  auto* digits = child<QLabel>(*w, names::kCountdownDigits);
  EXPECT_EQ(digits->text(), "02");
  EXPECT_EQ(panel(*w, names::kCountdownBar)->fillPercent(), 40);
  // Over the grey, unfilled part of the bar the digits are drawn dark.
  const QImage shown = digits->grab().toImage();
  int darkPixels = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = shown.width() * 45 / 100; x < shown.width(); ++x) {
      const QColor c = shown.pixelColor(x, y);
      if (c.red() < 80 && c.green() < 80 && c.blue() < 80) ++darkPixels;
    }
  }
  EXPECT_GT(darkPixels, 10);
  QTest::keyClicks(box(*w, names::kFirstAttempt), "cat");
  for (int i = 0; i < 2; ++i) QMetaObject::invokeMethod(&timer1, "timeout");
  EXPECT_EQ(box(*w, names::kFirstAttempt)->look(), BoxLook::Right) << "a fully typed word is taken when time runs out";
  EXPECT_FALSE(timer1.isActive());
}

TEST_F(ScramblerWindowTest, UncheckingViewPanelsDuringAnAttemptKeepsTheTyping) {
  scriptCatAsAct();
  auto w = open();
  click(child(*w, names::kStartButton));
  QTest::keyClicks(box(*w, names::kFirstAttempt), "c");
  click(child(*w, names::kViewPanelsBox));
  EXPECT_FALSE(panel(*w, names::kGaugeBox)->isVisible());
  EXPECT_FALSE(panel(*w, names::kGuideBox)->isVisible());
  EXPECT_FALSE(menuItem(w->optionsMenu(), "&View Panels")->isChecked());
  EXPECT_TRUE(box(*w, names::kFirstAttempt)->hasFocus());
  QTest::keyClicks(box(*w, names::kFirstAttempt), "at");
  EXPECT_EQ(box(*w, names::kFirstAttempt)->text(), "CAT");
}

TEST_F(ScramblerWindowTest, PanelPictureIsLoadedWhenPresentAndSkippedWhenMissing) {
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::yellow);
  ASSERT_TRUE(picture.save(QString::fromStdString((dir.path() / "Ap1.bmp").string()), "BMP"));
  services.randomValues = {0.2};  // Ap1.bmp
  {
    auto w = open();
    EXPECT_FALSE(child<QLabel>(*w, names::kBackgroundPicture)->pixmap().isNull());
  }
  // A new picture of the same size and time is shown as it is now: no copy
  // of the last one is kept (and held in memory) once its window has closed.
  const std::filesystem::path file = dir.path() / "Ap1.bmp";
  const auto written = std::filesystem::last_write_time(file);
  picture.fill(Qt::blue);
  ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "BMP"));
  std::filesystem::last_write_time(file, written);
  services.randomValues = {0.2};
  {
    auto w = open();
    EXPECT_EQ(child<QLabel>(*w, names::kBackgroundPicture)->pixmap().toImage().pixelColor(0, 0), QColor(Qt::blue));
  }
  services.randomValues = {0.7};  // hmm.bmp, not there
  auto w = open();
  EXPECT_TRUE(child<QLabel>(*w, names::kBackgroundPicture)->pixmap().isNull());
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(ScramblerWindowTest, HelpMenuOpensTheInstructionsAndFocusReturnsToStart) {
  auto w = open();
  QString seen;
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    seen = modal ? modal->objectName() : QString();
    if (modal) testing_support::clickControl(*modal, names::kInstructionsOk);
  });
  findMenuItem(*w, "&Help")->trigger();
  EXPECT_EQ(seen, names::kInstructionsWindow);
  EXPECT_EQ(services.currentPointer, core::Pointer::Normal);
  EXPECT_EQ(w->focusWidget(), child<QPushButton>(*w, names::kStartButton));
}

TEST_F(ScramblerWindowTest, InstructionsDemonstrationFollowsItsOptions) {
  ScramblerInstructionsWindow f(context, nullptr);
  f.show();
  EXPECT_EQ(f.windowTitle(), "Word Scrambler Instructions");
  Panel3D* gaugeBox = panel(f, names::kDemoGaugeBox);
  EXPECT_EQ(gaugeBox->caption(), "Level 1\nWords Used");
  EXPECT_EQ(child<QProgressBar>(f, names::kDemoGauge)->value(), 20);
  EXPECT_EQ(panel(f, names::kDemoGaugeText)->caption(), "20%");
  click(child(f, arrayName(names::kDemoLevelOption, 4)));
  EXPECT_EQ(gaugeBox->caption(), "Level 5\nWords Used");
  EXPECT_EQ(child<QProgressBar>(f, names::kDemoGauge)->value(), 0);
  EXPECT_EQ(panel(f, names::kDemoGaugeText)->caption(), "0%");
  click(child(f, names::kDemoViewPanels));
  EXPECT_FALSE(gaugeBox->isVisible());
  QTest::keyClick(&f, Qt::Key_Escape);
  EXPECT_FALSE(f.isVisible());
}

const testing_support::WindowOpener kScrambler{
    .name = "Scrambler",
    .prepare = [](TempDataDir& dir) { dir.writeBytes(kWordFileName, scrambler_test::wordFileText(kLevels)); },
    .open = openWordScrambler,
    .windowName = names::kWindow,
    .exitButton = names::kExitButton,
    .title = "Word Scrambler Activity",
    .play = [](QWidget& w, FakeServices&) { clickControl(w, names::kStartButton); },
    .removeContent = [](TempDataDir& dir) { std::filesystem::remove(dir.path() / kWordFileName); },
    .make = [](shell::WindowContext& context) -> std::unique_ptr<shell::ActivityWindow> {
      return std::make_unique<ScramblerWindow>(context);
    }};
INSTANTIATE_TEST_SUITE_P(Scrambler, ActivityWindowOpening, ::testing::Values(kScrambler), testing_support::openerName);
INSTANTIATE_TEST_SUITE_P(Scrambler, ActivityWindowFailedOpen, ::testing::Values(kScrambler), testing_support::openerName);

}  // namespace
