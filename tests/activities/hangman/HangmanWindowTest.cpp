// The Hangman window offscreen, through its real buttons, keys and menus,
// with fake services (instant pauses, scripted random values and answers)
// in a temporary data directory.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "ActivityWindowOpening.h"
#include "FakeServices.h"
#include "ModalWindow.h"
#include "TempDataDir.h"
#include "WidgetLookup.h"
#include "activities/hangman/HangmanInstructions.h"
#include "activities/hangman/HangmanPicture.h"
#include "activities/hangman/HangmanWindow.h"
#include "core/SettingsStore.h"
#include "activities/hangman/HangmanControlNames.h"
#include "activities/hangman/HangmanSettings.h"
#include "shell/QtBridge.h"
#include "shell/widgets/ControlName.h"
#include "shell/widgets/Panel3D.h"

using core::Answer;
using hangman::HangmanWindow;
using shell::Panel3D;
using testing_support::ActivityWindowOpening;
using testing_support::FakeServices;
using testing_support::TempDataDir;
using testing_support::clickControl;

namespace {

using testing_support::randomPicking;
namespace names = hangman::names;

class HangmanWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.correctSound = "10";
    state.incorrectSound = "10";
    services.setPointer(core::Pointer::Busy);  // as the main window does before opening
    dialogs.instructions = [this](shell::WindowContext& c, const content::InstructionPage& page) {
      instructionsOpened.push_back(&page);
      pointerAtInstructions = c.services.pointer();
    };
    dialogs.soundSettings = [this](shell::WindowContext& c) {
      pickedDuringSound = c.state.incorrectPreviewPicked;
      ++soundOpened;
    };
    context.dialogs = &dialogs;
    window = std::make_unique<HangmanWindow>(context);
    window->show();
    QApplication::processEvents();
  }

  template <typename T = QWidget>
  T* child(const QString& name) {
    return testing_support::findControl<T>(*window, name);
  }
  Panel3D* panel(const QString& name) { return child<Panel3D>(name); }
  QPushButton* letterButton(char letter) { return child<QPushButton>(shell::arrayName(names::kLetterButton, letter - 'A')); }
  QAction* menuItem(const QString& caption) {
    return testing_support::findMenuItem(*window, caption);
  }
  void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  void clickLetters(const std::string& letters) {
    for (char letter : letters) click(letterButton(letter));
  }
  // The letters shown in the visible letter boxes, '_' for an empty box.
  QString boxes() {
    QString text;
    for (int i = 0; i < hangman::kLetterBoxCount; ++i) {
      Panel3D* box = panel(shell::arrayName(names::kLetterBox, i));
      if (box->isVisible()) text += box->caption().isEmpty() ? QString("_") : box->caption();
    }
    return text;
  }
  void startLevel1Word(int index) {
    services.randomValues.push_back(randomPicking(index, 174));
    click(child<QPushButton>(names::kStartButton));
  }
  hangman::FigurePanel* figure() { return child<hangman::FigurePanel>(names::kFigurePanel); }
  int partsShown() {
    int n = 0;
    for (bool shown : figure()->parts()) n += shown;
    return n;
  }

  TempDataDir dir;
  FakeServices services;
  core::ProgramState state;
  shell::SharedDialogTable dialogs;
  shell::WindowContext context{services, state, nullptr};
  std::unique_ptr<HangmanWindow> window;
  std::vector<const content::InstructionPage*> instructionsOpened;
  core::Pointer pointerAtInstructions = core::Pointer::Normal;
  int soundOpened = 0;
  bool pickedDuringSound = true;
};

TEST_F(HangmanWindowTest, OpensReadyToStart) {
  EXPECT_EQ(window->windowTitle(), "Hangman Activity");
  EXPECT_EQ(services.currentPointer, core::Pointer::Normal);
  EXPECT_EQ(panel(names::kMessage)->caption(), "Welcome to Hangman Click Start to Begin");
  EXPECT_TRUE(panel(names::kLevelPanel)->isVisible());
  EXPECT_EQ(panel(names::kLevelPanel)->caption(), "Level 1 Word Level = 4 Letter Words");
  EXPECT_EQ(child<QPushButton>(names::kStartButton)->text(), "&Start");
  EXPECT_TRUE(child<QRadioButton>(shell::arrayName(names::kLevelOption, 0))->isChecked());
  EXPECT_TRUE(child<QRadioButton>(shell::arrayName(names::kDisplayOption, 0))->isChecked());
  EXPECT_TRUE(menuItem("&1")->isChecked());
  EXPECT_TRUE(menuItem("In &Order")->isChecked());
  EXPECT_TRUE(menuItem("&Start")->isVisible());
  EXPECT_FALSE(menuItem("&Next")->isVisible());
  EXPECT_EQ(boxes(), "");
  EXPECT_EQ(partsShown(), 0);
  EXPECT_EQ(panel(names::kMainPanel)->backColor(), core::kLightGrey);
}

TEST_F(HangmanWindowTest, PlaysAWordToAWinThroughTheLetterButtons) {
  startLevel1Word(30);  // DATA
  EXPECT_EQ(boxes(), "____");
  EXPECT_FALSE(panel(names::kLevelPanel)->isVisible());
  EXPECT_FALSE(child<QPushButton>(names::kStartButton)->isEnabled());
  EXPECT_EQ(child<QPushButton>(names::kStartButton)->text(), "&Next");
  EXPECT_FALSE(child<QWidget>(names::kLevelFrame)->isEnabled());
  EXPECT_FALSE(menuItem("&Start")->isVisible());
  EXPECT_FALSE(menuItem("&Next")->isEnabled());

  services.randomValues = {randomPicking(1, 9), randomPicking(3, 5)};  // the miss's part, then thank-you text 3
  clickLetters("DE");
  EXPECT_EQ(boxes(), "D___");
  EXPECT_FALSE(letterButton('E')->isEnabled());
  EXPECT_EQ(partsShown(), 1);
  EXPECT_EQ(panel(names::kMessage)->caption(), "SORRY!!!\nNo Matching Letters\nWere Found!");
  EXPECT_EQ(panel(names::kMessage)->foreColor(), hangman::kRed);

  const QPoint home = figure()->pos();
  clickLetters("AT");
  EXPECT_EQ(boxes(), "DATA");
  EXPECT_EQ(panel(names::kMessage)->caption(), "Click Next To Continue");
  EXPECT_EQ(panel(names::kMessage)->foreColor(), hangman::kBlue);
  EXPECT_EQ(panel(names::kWordsCorrect)->caption(), "1");
  EXPECT_EQ(panel(names::kWordsWrong)->caption(), "0");
  EXPECT_EQ(partsShown(), 9);
  EXPECT_EQ(figure()->pos(), home + QPoint(shell::px(1330), 0));
  EXPECT_TRUE(child<QWidget>(names::kSpeechBubble)->isVisible());
  EXPECT_EQ(child<hangman::SpeechBubble>(names::kSpeechBubble)->text(), "Thanks To You!\nA Good Man\nGoes Free!");
  EXPECT_FALSE(child<QWidget>(names::kHeadstone)->isVisible());
  EXPECT_TRUE(child<QPushButton>(names::kStartButton)->isEnabled());
  EXPECT_TRUE(child<QPushButton>(names::kStartButton)->hasFocus());
  EXPECT_TRUE(menuItem("&Next")->isEnabled());
  EXPECT_TRUE(child<QWidget>(names::kLevelFrame)->isEnabled());
  // The game is over: more letters are ignored.
  click(letterButton('Z'));
  EXPECT_TRUE(letterButton('Z')->isEnabled());
}

TEST_F(HangmanWindowTest, PlaysAWordToALossThroughTheLetterButtons) {
  startLevel1Word(1);  // ACID
  for (int part = 1; part <= 9; ++part) services.randomValues.push_back(randomPicking(part, 9));
  clickLetters("CBEFGHJKLMN");
  ASSERT_EQ(window->game().misses(), 10);
  EXPECT_EQ(boxes(), "ACID");
  // The letters the player missed are red, in their boxes and on their buttons.
  EXPECT_EQ(panel(shell::arrayName(names::kLetterBox, 0))->foreColor(), hangman::kRed);
  EXPECT_EQ(panel(shell::arrayName(names::kLetterBox, 1))->foreColor(), hangman::kBlue);
  EXPECT_EQ(letterButton('A')->palette().color(QPalette::ButtonText), QColor(128, 0, 0));
  EXPECT_EQ(letterButton('Z')->palette().color(QPalette::ButtonText), QColor(0, 0, 0));
  EXPECT_TRUE(child<QWidget>(names::kHeadstone)->isVisible());
  EXPECT_EQ(child<Panel3D>(names::kHeadstonePlate)->caption(), "R. I. P.");
  EXPECT_FALSE(child<QWidget>(names::kTrapDoor)->isVisible());
  EXPECT_EQ(panel(names::kWordsWrong)->caption(), "1");
  EXPECT_EQ(panel(names::kMessage)->caption(), "Click Next To Continue");

  // Next puts everything back for a new word.
  startLevel1Word(2);
  EXPECT_FALSE(child<QWidget>(names::kHeadstone)->isVisible());
  EXPECT_EQ(boxes(), "____");
  EXPECT_EQ(partsShown(), 0);
  EXPECT_EQ(letterButton('A')->palette().color(QPalette::ButtonText), QColor(0, 0, 0));
  EXPECT_TRUE(letterButton('B')->isEnabled());
}

TEST_F(HangmanWindowTest, TypedLowerCaseLettersGuessAndOtherKeysDoNot) {
  startLevel1Word(30);  // DATA
  QTest::keyClick(window.get(), 'A', Qt::ShiftModifier);
  QTest::keyClick(window.get(), Qt::Key_1);
  EXPECT_EQ(boxes(), "____");
  QTest::keyClick(window.get(), 'a');
  EXPECT_EQ(boxes(), "_A_A");
  EXPECT_FALSE(letterButton('A')->isEnabled());
  // Typed while another control has the focus, a letter still counts.
  child<QRadioButton>(shell::arrayName(names::kLevelOption, 2))->setFocus();
  QTest::keyClick(child<QWidget>(names::kExitButton), 'd');
  EXPECT_EQ(boxes(), "DA_A");
}

TEST_F(HangmanWindowTest, ALetterBeforeStartAsksToStart) {
  click(letterButton('Q'));
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Activity Start");
  EXPECT_EQ(services.messages[0].text, "Please click Start to begin activity.");
}

TEST_F(HangmanWindowTest, ClosingDuringAPauseWaitsForTheGuessToEnd) {
  startLevel1Word(30);
  bool closed = false;
  services.onWait = [&] {
    if (!closed) {
      closed = true;
      window->close();  // the title-bar close box, during the flicker of D
      EXPECT_TRUE(window->isVisible());
    }
  };
  click(letterButton('D'));
  services.onWait = nullptr;
  EXPECT_TRUE(closed);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->game().lettersFound(), 1);
  // The close box asks nothing.
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(HangmanWindowTest, EscDuringTheWinWalkAsksToSaveAfterTheWalk) {
  services.answers = {Answer::Yes};
  services.colorAnswers = {core::Color{255}};
  menuItem("Panel &Color")->trigger();
  EXPECT_EQ(panel(names::kMainPanel)->backColor(), 255u);
  // Every panel of the picture takes the colour, not only the main one.
  auto* drawing = child<hangman::DrawingPanel>(names::kDrawingPanel);
  EXPECT_EQ(drawing->backColor(), 255u);
  EXPECT_EQ(drawing->figure()->backColor(), 255u);
  EXPECT_EQ(drawing->headstone()->backColor(), 255u);
  EXPECT_EQ(panel(names::kTrapDoor)->backColor(), 255u);
  EXPECT_EQ(drawing->figure()->pos().x(), shell::px(hangman::kFigureHomeLeft));

  startLevel1Word(30);
  services.randomValues = {0.0};
  clickLetters("DA");
  int waits = 0;
  services.onWait = [&] {
    if (++waits == 10) QTest::keyClick(window.get(), Qt::Key_Escape);
  };
  services.answers = {Answer::Yes};
  click(letterButton('T'));
  services.onWait = nullptr;
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(panel(names::kWordsCorrect)->caption(), "1");  // the win ran to its end first
  ASSERT_FALSE(services.messages.empty());
  EXPECT_EQ(services.messages.back().text, "Save changes made to Panel Color?");
  EXPECT_EQ(core::readSettingText(hangman::kPanelColorSetting), "255");
}

TEST_F(HangmanWindowTest, TheCloseBoxLeavesAChangedColourUnsavedWithoutAsking) {
  services.colorAnswers = {core::Color{255}};
  menuItem("Panel &Color")->trigger();
  services.messages.clear();
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(services.messages.empty());
  EXPECT_NE(core::readSettingText(hangman::kPanelColorSetting), "255");
}

TEST_F(HangmanWindowTest, TheNextMenuItemStartsTheNextWord) {
  startLevel1Word(30);  // DATA
  services.randomValues = {0.0};
  clickLetters("DAT");
  ASSERT_TRUE(menuItem("&Next")->isEnabled());
  services.randomValues = {randomPicking(1, window->game().wordTable().count(1))};
  menuItem("&Next")->trigger();
  EXPECT_EQ(window->game().word(), "ACID");
  EXPECT_EQ(boxes(), "____");
}

TEST_F(HangmanWindowTest, BlackPanelsAreRefusedAndExitAsksNothingThen) {
  services.answers = {Answer::Yes};
  services.colorAnswers = {core::kBlack};
  menuItem("Panel &Color")->trigger();
  EXPECT_EQ(services.messages.back().title, "Color Conflict");
  EXPECT_EQ(panel(names::kMainPanel)->backColor(), core::kLightGrey);
  services.messages.clear();
  click(child<QPushButton>(names::kExitButton));
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(HangmanWindowTest, OptionsFollowEachOtherAndLockDuringAGame) {
  click(child<QRadioButton>(shell::arrayName(names::kLevelOption, 5)));
  EXPECT_TRUE(menuItem("&Computer Selects")->isChecked());
  EXPECT_EQ(panel(names::kLevelPanel)->caption(), "Computer Randomly Selects from All Words");
  click(panel(names::kLevelPanel));
  EXPECT_FALSE(panel(names::kLevelPanel)->isVisible());
  menuItem("&4")->trigger();
  EXPECT_TRUE(child<QRadioButton>(shell::arrayName(names::kLevelOption, 3))->isChecked());
  EXPECT_TRUE(panel(names::kLevelPanel)->isVisible());
  menuItem("In &Random Order")->trigger();
  EXPECT_TRUE(child<QRadioButton>(shell::arrayName(names::kDisplayOption, 1))->isChecked());

  services.randomValues = {0.0};
  click(child<QPushButton>(names::kStartButton));
  EXPECT_EQ(window->game().word(), "ACOUSTIC");
  EXPECT_FALSE(menuItem("&Word Level")->isEnabled());
  EXPECT_FALSE(menuItem("&Hangman Display")->isEnabled());
  EXPECT_FALSE(child<QWidget>(names::kDisplayFrame)->isEnabled());
}

TEST_F(HangmanWindowTest, HelpOpensPage11WithTheBusyPointerAndSoundKeepsThePickedFlag) {
  state.incorrectPreviewPicked = true;
  menuItem("&Help")->trigger();
  EXPECT_EQ(instructionsOpened, std::vector<const content::InstructionPage*>{&hangman::instructionPage()});
  EXPECT_EQ(pointerAtInstructions, core::Pointer::Busy);
  menuItem("So&und")->trigger();
  EXPECT_EQ(soundOpened, 1);
  EXPECT_FALSE(pickedDuringSound);
  EXPECT_TRUE(state.incorrectPreviewPicked);
}

TEST_F(HangmanWindowTest, RightButtonReleaseOverALetterPopsUpTheOptionsMenu) {
  QTest::mouseRelease(letterButton('K'), Qt::RightButton);
  EXPECT_TRUE(window->optionsMenu()->isVisible());
  window->optionsMenu()->hide();
  QTest::mouseRelease(child<QWidget>(names::kDrawingPanel), Qt::RightButton);
  EXPECT_TRUE(window->optionsMenu()->isVisible());
  window->optionsMenu()->hide();
}

INSTANTIATE_TEST_SUITE_P(Hangman, ActivityWindowOpening,
                         ::testing::Values(testing_support::WindowOpener{
                             .name = "Hangman",
                             .open = hangman::openHangmanWindow,
                             .windowName = hangman::names::kWindow,
                             .exitButton = hangman::names::kExitButton,
                             .title = "Hangman Activity",
                             .play = [](QWidget& w, FakeServices&) { clickControl(w, hangman::names::kStartButton); }}),
                         testing_support::openerName);

}  // namespace
