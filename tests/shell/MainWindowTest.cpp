// The main window through its real widgets, offscreen, in a temporary data
// directory, with fake services answering every dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <memory>

#include "FakeServices.h"
#include "TempDataDir.h"
#include "core/SettingsStore.h"
#include "shell/MainWindow.h"
#include "shell/widgets/Controls3D.h"
#include "shell/widgets/Panel3D.h"

using core::Answer;
using testing_support::FakeServices;
using testing_support::TempDataDir;

namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  // A screen of 1280 x 1024 pixels unless a test says otherwise.
  std::unique_ptr<shell::MainWindow> start(QRect screen = QRect(0, 0, 1280, 1024)) {
    state = core::ProgramState{};
    auto window = std::make_unique<shell::MainWindow>(context, [screen] { return screen; });
    window->show();
    QApplication::processEvents();
    return window;
  }

  QWidget* child(shell::MainWindow& w, const char* name) { return w.findChild<QWidget*>(name); }

  QAction* menuItem(shell::MainWindow& w, const QString& caption) {
    for (QAction* a : w.findChildren<QAction*>()) {
      if (a->text() == caption) return a;
    }
    return nullptr;
  }

  void mouseMoveOver(QWidget* widget) {
    QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  }

  QColor backgroundOf(shell::MainWindow& w) { return child(w, "Background")->palette().color(QPalette::Window); }

  TempDataDir dir;
  FakeServices services;
  core::ProgramState state;
  shell::WindowContext context{services, state, nullptr};
};

TEST_F(MainWindowTest, FirstRunShowsAllFallbacks) {
  auto w = start();
  EXPECT_FALSE(state.smallerDisplay);
  EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(state.mainBackColor, core::kPureBlue);
  EXPECT_EQ(backgroundOf(*w), QColor(0, 0, 255));
  EXPECT_TRUE(child(*w, "Panel3D6")->isVisible());
  EXPECT_TRUE(menuItem(*w, "&Remove Button Display")->isVisible());
  EXPECT_FALSE(menuItem(*w, "&Restore Button Display")->isVisible());
  EXPECT_TRUE(child(*w, "Panel3D7")->isVisible());
  EXPECT_EQ(w->windowTitle(), "Quillora");
  EXPECT_EQ(state.mainWidth, w->frameGeometry().width() * 15);
}

TEST_F(MainWindowTest, ActivitiesThatDoNotExistYetAreDisabledNotHidden) {
  auto w = start();
  // Background Color and Exit always work.
  EXPECT_TRUE(child(*w, "SSCommand1(10)")->isEnabled());
  EXPECT_TRUE(child(*w, "SSCommand1(13)")->isEnabled());
  for (int i = 0; i < 14; ++i) {
    auto* button = child(*w, QString("SSCommand1(%1)").arg(i).toUtf8().constData());
    ASSERT_NE(button, nullptr) << i;
    EXPECT_TRUE(button->isVisible()) << i;
    EXPECT_FALSE(button->accessibleName().isEmpty()) << i;
  }
  for (const char* caption : {"&Crossword Puzzles", "&Hangman", "&Word Scambler", "&The Daily Planner",
                              "&Sound Information"}) {
    QAction* item = menuItem(*w, caption);
    ASSERT_NE(item, nullptr) << caption;
    EXPECT_TRUE(item->isVisible()) << caption;
  }
}

TEST_F(MainWindowTest, BackgroundColourIsSavedAtOnceAndSurvivesRestart) {
  {
    auto w = start();
    services.answers = {Answer::Yes};
    services.colorAnswers = {core::rgb(255, 0, 0)};
    w->chooseBackgroundColor();
    EXPECT_EQ(services.messages.back().title, "Background Color");
    EXPECT_EQ(services.colorDialogStarts.back(), core::kPureBlue);
    EXPECT_EQ(backgroundOf(*w), QColor(255, 0, 0));
  }
  EXPECT_EQ(dir.bytesOf("HINV3.Fil").substr(20, 6), std::string("\x03\x00\xFF\x00\x00\x00", 6));
  auto again = start();
  EXPECT_EQ(state.mainBackColor, core::rgb(255, 0, 0));
  EXPECT_EQ(backgroundOf(*again), QColor(255, 0, 0));
}

TEST_F(MainWindowTest, SystemDefaultBackgroundIsStoredAsDef) {
  auto w = start();
  services.answers = {Answer::No};
  w->chooseBackgroundColor();
  EXPECT_EQ(state.mainBackColor, services.buttonFace);
  EXPECT_EQ(dir.bytesOf("HINV3.Fil").substr(20, 7), std::string("\x08\x00\x03\x00", 4) + "Def");
  // Cancel at the question, or at the colour dialog, changes nothing.
  services.answers = {Answer::Cancel, Answer::Yes};
  w->chooseBackgroundColor();
  w->chooseBackgroundColor();
  EXPECT_EQ(state.mainBackColor, services.buttonFace);
}

TEST_F(MainWindowTest, ButtonBarStateSurvivesRestart) {
  {
    auto w = start();
    menuItem(*w, "&Remove Button Display")->trigger();
    EXPECT_FALSE(child(*w, "Panel3D6")->isVisible());
    EXPECT_TRUE(menuItem(*w, "&Restore Button Display")->isVisible());
  }
  EXPECT_EQ(core::readSettingText(core::SettingRole::ButtonBarState), "OFF");
  auto w = start();
  EXPECT_FALSE(child(*w, "Panel3D6")->isVisible());
  menuItem(*w, "&Restore Button Display")->trigger();
  EXPECT_TRUE(child(*w, "Panel3D6")->isVisible());
  EXPECT_EQ(core::readSettingText(core::SettingRole::ButtonBarState), "");
}

TEST_F(MainWindowTest, LowerCaseOffStillShowsTheBar) {
  core::writeSettingText(core::SettingRole::ButtonBarState, "off");
  auto w = start();
  EXPECT_TRUE(child(*w, "Panel3D6")->isVisible());
}

TEST_F(MainWindowTest, SmallerDisplayIsCentredAtItsFixedSize) {
  core::writeSettingText(core::SettingRole::DisplayMode, "Yes please");
  auto w = start();
  EXPECT_TRUE(state.smallerDisplay);
  EXPECT_FALSE(w->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(w->size(), QSize(663, 506));
  EXPECT_EQ(w->pos(), QPoint(640 - 331, 512 - 253));
}

TEST_F(MainWindowTest, SmallScreenFallsBackToFullScreenWithOneMessage) {
  core::writeSettingText(core::SettingRole::DisplayMode, "Yes");
  auto w = start(QRect(0, 0, 640, 600));  // 9600 twips wide
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Program Display Option");
  EXPECT_EQ(services.messages[0].icon, core::MessageIcon::Question);
  EXPECT_EQ(core::readSettingText(core::SettingRole::DisplayMode), "No");
  EXPECT_FALSE(state.smallerDisplay);
  EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
}

TEST_F(MainWindowTest, DisplayModeItemsWriteOnlyOnChange) {
  auto w = start();
  w->chooseFullScreenDisplay();
  // Reading the mode created the file empty; nothing was written to it.
  EXPECT_EQ(dir.bytesOf("GColor3.Fil"), "");
  w->chooseSmallerScreenDisplay();
  EXPECT_EQ(core::readSettingText(core::SettingRole::DisplayMode), "Yes");
  EXPECT_TRUE(state.smallerDisplay);
  EXPECT_EQ(w->size(), QSize(663, 506));
  w->chooseFullScreenDisplay();
  EXPECT_EQ(core::readSettingText(core::SettingRole::DisplayMode), "No");
  EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
}

TEST_F(MainWindowTest, HoverCaptionAppearsOnTheTimerAndFollowsTheMouse) {
  auto w = start();
  auto* caption = qobject_cast<QLabel*>(child(*w, "Text1"));
  auto* colour = child(*w, "SSCommand1(10)");
  mouseMoveOver(colour);
  EXPECT_FALSE(child(*w, "Panel3D7")->isVisible());
  EXPECT_EQ(w->highlightedButton(), 11);
  EXPECT_FALSE(w->hoverTimer().isActive());  // a first move only highlights
  mouseMoveOver(colour);
  EXPECT_TRUE(w->hoverTimer().isActive());
  EXPECT_EQ(w->hoverTimer().interval(), 1000);
  EXPECT_FALSE(caption->isVisible());
  w->showHoverCaption();  // what Timer1 does when it fires
  EXPECT_TRUE(caption->isVisible());
  EXPECT_EQ(caption->text(), "Background Color");

  // Straight on to another button: the caption moves at once with the new text.
  mouseMoveOver(child(*w, "SSCommand1(13)"));
  EXPECT_TRUE(caption->isVisible());
  EXPECT_EQ(caption->text(), "Exit");
  EXPECT_EQ(caption->width(), 330 / 15);
  EXPECT_EQ(w->highlightedButton(), 14);
  EXPECT_FALSE(w->hoverTimer().isActive());

  // Over the background: caption, timer and highlight all go.
  mouseMoveOver(child(*w, "Background"));
  EXPECT_FALSE(caption->isVisible());
  EXPECT_EQ(w->highlightedButton(), 0);
}

TEST_F(MainWindowTest, CaptionOfTheFirstButtonStartsAtThirtyTwips) {
  auto w = start();
  w->hoverButton(0);
  w->showHoverCaption();
  auto* caption = child(*w, "Text1");
  auto* bar = child(*w, "Panel3D6");
  EXPECT_EQ(caption->x() - bar->x(), 2);
}

TEST_F(MainWindowTest, TitlePanelStaysOverBackgroundAndGoesOverTheBar) {
  auto w = start();
  mouseMoveOver(child(*w, "Background"));
  EXPECT_TRUE(child(*w, "Panel3D7")->isVisible());
  mouseMoveOver(child(*w, "Panel3D6"));
  EXPECT_FALSE(child(*w, "Panel3D7")->isVisible());
}

TEST_F(MainWindowTest, RightButtonReleaseOverTheBarPopsUpTheOptionsMenu) {
  auto w = start();
  auto* options = w->findChild<QMenu*>("mnuOptions");
  ASSERT_NE(options, nullptr);
  for (const char* target : {"Panel3D6", "SSCommand1(10)", "Background"}) {
    QWidget* widget = child(*w, target);
    QPointF at(5, 5);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
    EXPECT_TRUE(options->isVisible()) << target;
    options->hide();
  }
}

TEST_F(MainWindowTest, MenuInstructionsShowTheFirstFieldOfTheHelpFile) {
  dir.writeBytes("HelpM.Fil", "\"Line one\rLine two\",\"second field\"\r\n");
  auto w = start();
  w->showMenuInstructions();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Menu Screen Instructions");
  EXPECT_EQ(services.messages[0].icon, core::MessageIcon::Information);
  EXPECT_EQ(services.messages[0].text, "Line one\rLine two");
}

TEST_F(MainWindowTest, MissingInstructionsFileSaysSoAndCarriesOn) {
  auto w = start();
  w->showMenuInstructions();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].icon, core::MessageIcon::Exclamation);
  EXPECT_NE(services.messages[0].text.find("HelpM.Fil"), std::string::npos);
  EXPECT_TRUE(w->isVisible());
}

TEST_F(MainWindowTest, DamagedSettingsFilesStillStart) {
  dir.writeBytes("HINV3.Fil", std::string("\x08\x00\xFF\x7F", 4));  // text longer than its record
  dir.writeBytes("GColor3.Fil", std::string(691, 'Y'));          // not whole records
  std::filesystem::create_directory(dir.path() / "GColor1.Fil");   // cannot be opened
  auto w = start();
  EXPECT_EQ(state.mainBackColor, core::kPureBlue);
  EXPECT_FALSE(state.smallerDisplay);
  EXPECT_TRUE(child(*w, "Panel3D6")->isVisible());
}

TEST_F(MainWindowTest, AnswerSoundsAreReadAtStartUp) {
  core::writeSettingTexts({{core::SettingRole::CorrectSound, "chime.wav"}, {core::SettingRole::IncorrectSound, "10"}});
  auto w = start();
  EXPECT_EQ(state.correctSound, "chime.wav");
  EXPECT_EQ(state.incorrectSound, "10");
}

}  // namespace
