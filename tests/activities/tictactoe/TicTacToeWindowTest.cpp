// The Knowledge Tic-Tac-Toe window offscreen, through its real panels,
// buttons, keys and menus, with fake services (instant pauses, scripted
// random values and answers) in a temporary data directory.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "ActivityWindowOpening.h"
#include "FakeServices.h"
#include "ModalWindow.h"
#include "QuestionFiles.h"
#include "TempDataDir.h"
#include "WidgetLookup.h"
#include "activities/tictactoe/TicTacToeInstructions.h"
#include "activities/tictactoe/TicTacToeControlNames.h"
#include "activities/tictactoe/TicTacToeSettings.h"
#include "activities/tictactoe/TicTacToeWindow.h"
#include "core/SettingsStore.h"
#include "shell/QtBridge.h"
#include "shell/widgets/ControlName.h"
#include "shell/widgets/Panel3D.h"

using core::Answer;
using shell::Panel3D;
using testing_support::ActivityWindowFailedOpen;
using testing_support::ActivityWindowOpening;
using testing_support::FakeServices;
using testing_support::TempDataDir;
using testing_support::clickControl;
using testing_support::randomPicking;
using tictactoe::TicTacToeWindow;

namespace {

namespace names = tictactoe::names;
// Entries per level in the written files; scriptQuestion draws out of this count.
constexpr int kPerLevel = 9;

class TicTacToeWindowTest : public ::testing::Test {
 protected:
  // Shared dialogs are replaced by recorders. Help records the page and the pointer at that
  // moment, and Sound records the picked flag it sees and how often it ran. The busy pointer lets
  // OpensReadyToStart check that opening resets it.
  TicTacToeWindowTest() {
    tictactoe_test::writeNumberedFiles(dir, kPerLevel);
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
  }
  // Each test starts with the window opened; tests that rewrite a question file call open() again
  // to build a new window.
  void SetUp() override { open(); }
  // A window that did not open is left unshown. Waiting for activation lets the focus and key
  // tests reach the window.
  void open() {
    window = std::make_unique<TicTacToeWindow>(context);
    if (!window->opened()) return;
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  template <typename T = QWidget>
  T* child(const QString& name) {
    // Finds a control of type T inside the window by its control name.
    return testing_support::findControl<T>(*window, name);
  }
  Panel3D* panel(const QString& name) { return child<Panel3D>(name); }
  // arrayName gives the name of element i of a control array, here one of the nine squares.
  Panel3D* square(int i) { return panel(shell::arrayName(names::kSquare, i)); }
  Panel3D* answer(int i) { return panel(shell::arrayName(names::kAnswerPanel, i)); }
  QPushButton* button(const QString& name) { return child<QPushButton>(name); }
  QRadioButton* option(const char* name, int i) { return child<QRadioButton>(shell::arrayName(name, i)); }
  // Menu items are found by caption, including the mnemonic ampersand.
  QAction* menuItem(const QString& caption) {
    return testing_support::findMenuItem(*window, caption);
  }
  // Clicks the centre of the widget with the left button.
  void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // An option button answers a click on its circle or caption.
  void click(QRadioButton* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }

  // Start on a board of Bible, Bible, TV, TV, History, History, Anything
  // Goes, Anything Goes, Computer Chooses.
  void clickStart() {
    // Names 1 to 5 twice each, except Computer Chooses once. They are queued before the click
    // because Start draws them at once.
    for (int name : {1, 1, 2, 2, 3, 3, 4, 4, 5}) services.randomValues.push_back(randomPicking(name, 5));
    click(button(names::kStartButton));
  }
  // Entry `index` of a list of nine, its answers left in order (A is right).
  void scriptQuestion(int index) {
    // One draw for the entry, then slot k takes answer k of 4, keeping A right.
    services.randomValues.push_back(randomPicking(index, kPerLevel));
    for (int slot = 1; slot <= 4; ++slot) services.randomValues.push_back(randomPicking(slot, 4));
  }
  // The same picture as in the game test: marks as themselves, other captions as "-".
  QString board() {
    QString text;
    for (int i = 0; i < 9; ++i) text += square(i)->caption().size() == 1 ? square(i)->caption() : QString("-");
    return text;
  }

  TempDataDir dir;
  FakeServices services;
  core::ProgramState state;
  // Must outlive context, which points to it from the constructor on.
  shell::SharedDialogTable dialogs;
  shell::WindowContext context{services, state, nullptr};
  // Declared after everything the window uses, so it is destroyed first.
  std::unique_ptr<TicTacToeWindow> window;
  std::vector<const content::InstructionPage*> instructionsOpened;
  // Starts unlike the value the Help test expects, so Busy can only come from the recorder.
  core::Pointer pointerAtInstructions = core::Pointer::Normal;
  int soundOpened = 0;
  // Starts true so that the Sound test's false can only come from the recorder.
  bool pickedDuringSound = true;
};

// The options and menus start at their first choices, the judging controls and the long-question
// label are hidden, and the main panel is dark cyan, as with no colour record.
TEST_F(TicTacToeWindowTest, OpensReadyToStart) {
  EXPECT_EQ(window->windowTitle(), "Tic-Tac-Toe");
  EXPECT_EQ(services.currentPointer, core::Pointer::Normal);
  EXPECT_EQ(square(0)->caption(), "QUESTION");
  EXPECT_EQ(square(8)->caption(), "PANELS");
  EXPECT_EQ(panel(names::kQuestionPanel)->caption(), "Questions Will Be Displayed in This Panel");
  EXPECT_EQ(answer(1)->caption(), "Answers Will");
  EXPECT_EQ(panel(names::kInformationPanel)->caption(), "Additional Information Displayed Here");
  EXPECT_EQ(panel(names::kWinsX)->caption(), "0");
  EXPECT_EQ(panel(names::kMainPanel)->backColor(), core::kDarkCyan);
  EXPECT_TRUE(option(names::kDifficultyOption, 0)->isChecked());
  EXPECT_TRUE(option(names::kLevelOption, 0)->isChecked());
  EXPECT_TRUE(option(names::kTopicsOption, 0)->isChecked());
  EXPECT_TRUE(menuItem("&Multiple Choice")->isChecked());
  EXPECT_TRUE(menuItem("&1")->isChecked());
  EXPECT_TRUE(menuItem("&Once")->isChecked());
  EXPECT_FALSE(button(shell::arrayName(names::kJudgeButton, 0))->isVisible());
  EXPECT_FALSE(menuItem("&Yes")->isVisible());
  EXPECT_FALSE(panel(names::kRevealPanel)->isVisible());
  EXPECT_FALSE(panel(names::kLongQuestion)->isVisible());
  // The answer panels stand where the layout puts them inside the main panel.
  EXPECT_EQ(answer(0)->pos(), QPoint(shell::px(430), shell::px(4330)));
  EXPECT_EQ(answer(3)->pos(), QPoint(shell::px(4740), shell::px(4975)));
}

TEST_F(TicTacToeWindowTest, PlaysAGameToAWinThroughTheControls) {
  // Before Start, a square click only shows the directions.
  click(square(4));
  EXPECT_EQ(services.messageTexts(), std::vector<std::string>{"Please Click Start to Continue"});

  clickStart();
  EXPECT_EQ(square(0)->caption(), "Bible Questions");
  EXPECT_EQ(square(8)->caption(), "Computer Chooses");
  EXPECT_EQ(panel(names::kTurnPanel)->caption(), "Player X Select A Topic");
  EXPECT_EQ(panel(names::kTurnPanel)->foreColor(), tictactoe::kBlue);
  EXPECT_FALSE(button(names::kStartButton)->isEnabled());
  EXPECT_FALSE(menuItem("&Start")->isEnabled());

  // X: square 0, answered right.
  scriptQuestion(1);
  click(square(0));
  // Entry 1 of Bible's level 1, with its answers in order.
  EXPECT_EQ(panel(names::kQuestionPanel)->caption(), "T1 L1 Q1");
  EXPECT_EQ(answer(0)->caption(), "A - T1 L1 Q1 right");
  EXPECT_EQ(square(0)->backColor(), tictactoe::kLightCyan);
  // While a question stands, the level frame and its menu are disabled, and Exit has the focus.
  EXPECT_FALSE(child<QWidget>(names::kLevelFrame)->isEnabled());
  EXPECT_FALSE(menuItem("Question &Level")->isEnabled());
  EXPECT_TRUE(button(names::kExitButton)->hasFocus());
  click(answer(0));
  EXPECT_EQ(square(0)->caption(), "X");
  EXPECT_EQ(panel(names::kInformationPanel)->caption(), "That is Correct!");
  EXPECT_EQ(answer(0)->backColor(), tictactoe::kBlue);
  EXPECT_TRUE(child<QWidget>(names::kLevelFrame)->isEnabled());

  // O: square 3, answered wrong.
  scriptQuestion(1);
  click(square(3));
  click(answer(2));
  EXPECT_EQ(square(3)->caption(), "TV-Show Biz Questions");
  EXPECT_EQ(answer(2)->backColor(), tictactoe::kRed);
  // The game's \r reaches the panel as a line break, \n.
  EXPECT_EQ(panel(names::kInformationPanel)->caption(), "  Incorrect!  Correct Answer is: \nT2 L1 Q1 right");
  EXPECT_EQ(services.currentPointer, core::Pointer::Normal);

  // X: squares 1 and 2 (O misses in between) complete the top row.
  scriptQuestion(2);
  click(square(1));
  click(answer(0));
  scriptQuestion(2);
  // O picks History on square 4 and answers D, a wrong one.
  click(square(4));
  click(answer(3));
  scriptQuestion(2);
  click(square(2));
  click(answer(0));

  EXPECT_EQ(board(), "XXX------");
  EXPECT_EQ(panel(names::kTurnPanel)->caption(), "Player X Wins This Game!");
  EXPECT_EQ(panel(names::kWinsX)->caption(), "1");
  EXPECT_EQ(panel(names::kWinsO)->caption(), "0");
  for (int i : {0, 1, 2}) EXPECT_EQ(square(i)->backColor(), tictactoe::kLightRed);
  EXPECT_TRUE(button(names::kStartButton)->isEnabled());
  EXPECT_TRUE(menuItem("&Start")->isEnabled());

  // The next game: O begins.
  clickStart();
  EXPECT_EQ(panel(names::kTurnPanel)->caption(), "Player O Select A Topic");
  EXPECT_EQ(board(), "---------");
}

// The Exit button holds the focus after a square is chosen, so the key goes there. 'c' answers C,
// which is wrong, and the square stays free.
TEST_F(TicTacToeWindowTest, KeysAToDAnswerWhileTheExitButtonHasTheFocus) {
  clickStart();
  scriptQuestion(1);
  click(square(0));
  QTest::keyClick(button(names::kExitButton), 'c');
  EXPECT_EQ(answer(2)->backColor(), tictactoe::kRed);
  EXPECT_EQ(square(0)->caption(), "Bible Questions");
}

TEST_F(TicTacToeWindowTest, WithNoChoicesTheAnswerIsRevealedAndJudged) {
  // Option 1 of the difficulty frame is the hidden-answer mode, shown in the menu as None.
  click(option(names::kDifficultyOption, 1));
  EXPECT_TRUE(menuItem("&None")->isChecked());
  EXPECT_FALSE(answer(0)->isVisible());
  EXPECT_TRUE(panel(names::kRevealPanel)->isVisible());
  EXPECT_TRUE(panel(names::kRevealPanel)->isEnabled());

  clickStart();
  scriptQuestion(1);
  click(square(2));
  EXPECT_EQ(panel(names::kRevealPanel)->caption(), "(Click Here or Press D to Display Correct Answer)");
  // 'd' reveals the answer through the Exit button's focus.
  QTest::keyClick(button(names::kExitButton), 'd');
  EXPECT_EQ(panel(names::kRevealPanel)->caption(),
            "The Correct Answer Is:\nT2 L1 Q1 right\nWas Your Answer Correct?");
  QPushButton* yes = button(shell::arrayName(names::kJudgeButton, 0));
  EXPECT_TRUE(yes->isVisible());
  EXPECT_TRUE(button(shell::arrayName(names::kJudgeButton, 1))->isVisible());
  EXPECT_TRUE(menuItem("&Yes")->isVisible());
  EXPECT_TRUE(yes->hasFocus());

  // A second click on the reveal panel only asks for Yes or No.
  click(panel(names::kRevealPanel));
  EXPECT_EQ(services.messageTexts(), std::vector<std::string>{"Please select Yes or No to Continue"});

  click(yes);
  EXPECT_EQ(square(2)->caption(), "X");
  EXPECT_FALSE(yes->isVisible());
  EXPECT_FALSE(menuItem("&Yes")->isVisible());
  EXPECT_EQ(panel(names::kTurnPanel)->caption(), "Player O Select A Topic");

  // The menu item judges too.
  scriptQuestion(1);
  // Bible and TV-Show Biz keep separate used counts, so entry 1 is scripted again for O's Bible
  // square.
  click(square(0));
  click(panel(names::kRevealPanel));
  menuItem("&No")->trigger();
  EXPECT_EQ(square(0)->caption(), "Bible Questions");
  EXPECT_EQ(panel(names::kTurnPanel)->caption(), "Player X Select A Topic");
}

// The chosen option's caption is black and the others white; each frame is checked after a menu or
// click change.
TEST_F(TicTacToeWindowTest, OnlyTheChosenOptionsCaptionIsBlack) {
  auto captionColor = [](QWidget* w) { return w->palette().color(QPalette::WindowText); };
  const QColor black(0, 0, 0), white(255, 255, 255);
  menuItem("&None")->trigger();
  menuItem("&Multiple Choice")->trigger();
  EXPECT_EQ(captionColor(option(names::kDifficultyOption, 0)), black);
  EXPECT_EQ(captionColor(option(names::kDifficultyOption, 1)), white);
  click(option(names::kLevelOption, 4));
  EXPECT_TRUE(menuItem("&Computer Selects")->isChecked());
  EXPECT_EQ(captionColor(option(names::kLevelOption, 4)), black);
  EXPECT_EQ(captionColor(option(names::kLevelOption, 0)), white);
  menuItem("&Between Players")->trigger();
  EXPECT_TRUE(option(names::kTopicsOption, 1)->isChecked());

  // White cannot be read on a light panel: those captions turn black. On a
  // dark one even the chosen option's black caption turns white.
  services.answers = {Answer::Yes};
  services.colorAnswers = {core::kPalette[14]};
  menuItem("Panel C&olor")->trigger();
  EXPECT_EQ(captionColor(option(names::kLevelOption, 0)), black);
  EXPECT_EQ(captionColor(option(names::kDifficultyOption, 1)), black);
  services.answers = {Answer::Yes};
  services.colorAnswers = {core::kPalette[1]};
  menuItem("Panel C&olor")->trigger();
  EXPECT_EQ(captionColor(option(names::kLevelOption, 4)), white);
  EXPECT_EQ(captionColor(option(names::kLevelOption, 0)), white);
}

// The text of a panel, measured with the font it is drawn in, lies inside
// the panel's bevel. `flags` say how the measurement may wrap it.
void expectInside(const Panel3D* panel, int flags, const std::string& what) {
  // captionArea is the space inside the bevel.
  const QRect area = panel->captionArea();
  // boundingRect lays the caption out in that area with the given wrapping and centring. It
  // returns a larger rectangle when the text does not fit, which contains() then rejects.
  const QRect used = QFontMetrics(panel->captionFont()).boundingRect(area, flags | Qt::AlignCenter, panel->caption());
  EXPECT_TRUE(area.contains(used)) << what << ": " << used.width() << " x " << used.height() << " in " << area.width()
                                   << " x " << area.height() << " at " << panel->captionFont().pointSizeF() << " pt";
}

// The question is "How long?" plus repeated sentences until it passes 600 characters; the second
// entry is a single word of 300 letters.
TEST_F(TicTacToeWindowTest, ALongQuestionIsShownInTheLabelInsideThePanel) {
  auto levels = tictactoe_test::numberedTopic(1, kPerLevel);
  std::string longQuestion = "How long?";
  while (longQuestion.size() < 600) longQuestion += " Every word of this question must stay inside its panel.";
  const std::string oneWord = "Spelt " + std::string(300, 'w') + "?";
  levels[0] = {{longQuestion, "x*a*b*c*d*"}, {oneWord, "x*a*b*c*d*"}};
  dir.writeBytes("NTSCTXT.Fil", tictactoe_test::questionFileText(levels));
  open();
  clickStart();
  // 0.0 draws the first entry, and the next four values serve as the answer shuffle.
  services.randomValues = {0.0, 0.0, 0.3, 0.6, 0.9};
  click(square(0));
  Panel3D* label = panel(names::kLongQuestion);
  EXPECT_TRUE(label->isVisible());
  EXPECT_EQ(label->caption().toStdString(), longQuestion);
  EXPECT_EQ(panel(names::kQuestionPanel)->caption(), "");
  // The label sits inside the question panel, whose own caption is cleared.
  EXPECT_EQ(label->parentWidget(), panel(names::kQuestionPanel));
  expectInside(label, Qt::TextWordWrap, "600 characters");
  EXPECT_GE(label->captionFont().pointSizeF(), shell::kSmallestFittedPoints);
  EXPECT_LT(label->captionFont().pointSizeF(), 10);  // smaller type than the label's own

  // A word longer than a line is broken inside the word.
  click(answer(0));
  // Entry 2 of 2 is drawn for the next square.
  services.randomValues = {randomPicking(2, 2), 0.0, 0.3, 0.6, 0.9};
  click(square(1));
  ASSERT_EQ(label->caption().toStdString(), oneWord);
  // Measured with wrapping anywhere, since no word break can fit it.
  expectInside(label, Qt::TextWrapAnywhere, "a 300-letter word");
}

// Every right answer we ship, revealed with the answer hidden, fits the
// reveal panel in the type the panel uses for it.
TEST_F(TicTacToeWindowTest, EveryShippedAnswerFitsTheRevealPanel) {
  // The reveal panel is brought to its revealed state once through the controls. Each shipped
  // answer is then set as its caption directly and measured.
  menuItem("&None")->trigger();
  clickStart();
  scriptQuestion(1);
  click(square(0));
  click(panel(names::kRevealPanel));
  Panel3D* reveal = panel(names::kRevealPanel);
  ASSERT_TRUE(reveal->caption().startsWith("The Correct Answer Is:"));
  int answers = 0;
  for (const auto& topic : tictactoe::kTopics) {
    // Each topic file is read from the shipped data with the room kLevelRoom gives its topic.
    const auto file = tictactoe::readQuestionFile(std::string(QUILLORA_SHIPPED_DATA_DIR) + "/" + topic.fileName,
                                                  tictactoe::kLevelRoom[topic.number - 1]);
    ASSERT_TRUE(file.ok()) << topic.fileName;
    for (const auto& level : file.levels) {
      for (const auto& entry : level) {
        // Element 0 of splitAnswers is taken as the right answer, as the reveal panel shows it.
        const std::string correct = tictactoe::splitAnswers(entry.answers)[0];
        reveal->setCaption("The Correct Answer Is:\r" + correct + "\rWas Your Answer Correct?");
        expectInside(reveal, Qt::TextWordWrap, correct);
        // Fitting by shrinking below 12 points also counts as a failure.
        EXPECT_GE(reveal->captionFont().pointSizeF(), 12) << correct;
        ++answers;
      }
    }
  }
  // The sixteen counts add up to 798, so a file read short fails here even if every answer it gave
  // fits.
  EXPECT_EQ(answers, 60 + 59 + 59 + 60 + 37 + 37 + 37 + 38 + 44 + 65 + 45 + 49 + 51 + 51 + 54 + 52);
}

// The flag is set true beforehand. Sound must see it false while its dialog runs and leave it true
// afterwards, and Help must open this activity's page while the busy pointer shows.
TEST_F(TicTacToeWindowTest, HelpOpensPage9AndSoundKeepsThePickedFlag) {
  state.incorrectPreviewPicked = true;
  menuItem("&Help")->trigger();
  EXPECT_EQ(instructionsOpened, std::vector<const content::InstructionPage*>{&tictactoe::instructionPage()});
  EXPECT_EQ(pointerAtInstructions, core::Pointer::Busy);
  menuItem("So&und")->trigger();
  EXPECT_EQ(soundOpened, 1);
  EXPECT_FALSE(pickedDuringSound);
  EXPECT_TRUE(state.incorrectPreviewPicked);
}

// Colour 255 is chosen through the menu; closing the window asks to save it, and Yes writes "255".
TEST_F(TicTacToeWindowTest, TheCloseBoxAsksToSaveAChangedPanelColour) {
  services.answers = {Answer::Yes};
  services.colorAnswers = {core::Color{255}};
  menuItem("Panel C&olor")->trigger();
  EXPECT_EQ(panel(names::kMainPanel)->backColor(), 255u);
  services.answers = {Answer::Yes};
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(services.messages.back().text, "Save changes made to Panel and or Text Color?");
  EXPECT_EQ(core::readSettingText(tictactoe::kPanelColorSetting), "255");
}

// The fake calls onWait during the one-second pause after the wrong answer B. A close request at
// that point leaves the window visible; it closes only after the pause, with the pointer restored
// and the turn passed to O.
TEST_F(TicTacToeWindowTest, ClosingDuringThePauseAfterAWrongAnswerWaitsForItToEnd) {
  clickStart();
  scriptQuestion(1);
  click(square(0));
  bool closed = false;
  services.onWait = [&] {
    // Only the first wait closes the window.
    if (closed) return;
    closed = true;
    window->close();
    EXPECT_TRUE(window->isVisible());
  };
  click(answer(1));
  services.onWait = nullptr;
  EXPECT_TRUE(closed);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(services.currentPointer, core::Pointer::Normal);
  EXPECT_EQ(window->game().view().turn.text, "Player O Select A Topic");
}

// The menu is hidden again so it does not stay open after the test.
TEST_F(TicTacToeWindowTest, RightButtonReleaseOverASquarePopsUpTheOptionsMenu) {
  QTest::mouseRelease(square(5), Qt::RightButton);
  EXPECT_TRUE(window->optionsMenu()->isVisible());
  window->optionsMenu()->hide();
}

// The shared opening suites use this. prepare writes the default numbered files, play starts a
// game and chooses square 4, removeContent deletes one question file for the failed-open suite,
// and make builds the window directly.
const testing_support::WindowOpener kTicTacToe{
    .name = "TicTacToe",
    .prepare = [](TempDataDir& dir) { tictactoe_test::writeNumberedFiles(dir); },
    .open = tictactoe::openTicTacToeWindow,
    .windowName = names::kWindow,
    .exitButton = names::kExitButton,
    .title = "Tic-Tac-Toe",
    .play =
        [](QWidget& w, FakeServices&) {
          clickControl(w, names::kStartButton);
          clickControl(w, shell::arrayName(names::kSquare, 4));
        },
    .removeContent = [](TempDataDir& dir) { std::filesystem::remove(dir.path() / "DCTXT2.Fil"); },
    .make = [](shell::WindowContext& context) -> std::unique_ptr<shell::ActivityWindow> {
      return std::make_unique<TicTacToeWindow>(context);
    }};
// Runs the shared opening and failed-opening checks for this window, named by openerName.
INSTANTIATE_TEST_SUITE_P(TicTacToe, ActivityWindowOpening, ::testing::Values(kTicTacToe), testing_support::openerName);
INSTANTIATE_TEST_SUITE_P(TicTacToe, ActivityWindowFailedOpen, ::testing::Values(kTicTacToe), testing_support::openerName);

}  // namespace
