// The Matching Game window offscreen, through its real card buttons, keys,
// options and menus, with fake services (instant pauses, scripted random
// values and answers) in a temporary data directory.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <random>

#include "ActivityWindowOpening.h"
#include "FakeServices.h"
#include "ModalWindow.h"
#include "SeededRandom.h"
#include "TempDataDir.h"
#include "WidgetLookup.h"
#include "activities/matching/FamilyNamesFile.h"
#include "activities/matching/FamilyNamesWindow.h"
#include "activities/matching/MatchingControlNames.h"
#include "activities/matching/MatchingInstructions.h"
#include "activities/matching/MatchingSettings.h"
#include "activities/matching/MatchingWindow.h"
#include "core/SettingsStore.h"
#include "shell/widgets/ControlName.h"
#include "shell/widgets/Panel3D.h"

using core::Answer;
using matching::MatchingWindow;
using shell::Panel3D;
using testing_support::ActivityWindowOpening;
using testing_support::FakeServices;
using testing_support::TempDataDir;
using testing_support::clickControl;
using testing_support::randomPicking;

namespace {

namespace names = matching::names;

// Copies the shipped card pictures into the test's data directory.
void copyPictures(const TempDataDir& dir) {
  for (int n = 1; n <= 27; ++n) {
    const std::string file = std::to_string(n) + ".ico";
    std::filesystem::copy_file(std::filesystem::path(QUILLORA_SOURCE_DATA_DIR) / file, dir.path() / file);
  }
}

class MatchingWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.correctSound = "10";
    state.incorrectSound = "10";
    services.setPointer(core::Pointer::Busy);  // as the main window does before opening
    dialogs.instructions = [this](shell::WindowContext& c, const content::InstructionPage& page) {
      instructionsOpened.push_back(&page);
      pointerAtInstructions = c.services.pointer();
    };
    dialogs.soundSettings = [this](shell::WindowContext&) { ++soundOpened; };
    context.dialogs = &dialogs;
  }

  void open(int level) {
    window = std::make_unique<MatchingWindow>(context, level);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  template <typename T = QWidget>
  T* child(const QString& name) {
    return testing_support::findControl<T>(*window, name);
  }
  Panel3D* panel(const QString& name) { return child<Panel3D>(name); }
  QPushButton* back(int card) { return child<QPushButton>(shell::arrayName(names::kCardBack, card)); }
  Panel3D* face(int card) { return panel(shell::arrayName(names::kCardFace, card)); }
  QLabel* cardPicture(int card) { return child<QLabel>(shell::arrayName(names::kCardPicture, card)); }
  QLabel* matchedWord(int card) { return child<QLabel>(shell::arrayName(names::kMatchedWord, card)); }
  QRadioButton* option(const char* base, int i) { return child<QRadioButton>(shell::arrayName(base, i)); }
  QAction* menuItem(const QString& caption) {
    return testing_support::findMenuItem(*window, caption);
  }
  void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  void start(unsigned seed = 9) {
    testing_support::scriptSeededRandom<std::minstd_rand>(services, seed, 400);
    click(child<QPushButton>(names::kStartButton));
    services.randomValues.clear();
  }
  const matching::MatchingGame& game() { return window->game(); }
  // A face-down card and its partner (or, for a miss, a card of another text).
  std::pair<int, int> twoCards(bool same) {
    for (int a = 0; a < game().cardCount(); ++a) {
      if (!back(a)->isVisible()) continue;
      for (int b = a + 1; b < game().cardCount(); ++b)
        if (back(b)->isVisible() && (game().cardText(a) == game().cardText(b)) == same) return {a, b};
    }
    return {-1, -1};
  }

  TempDataDir dir;
  FakeServices services;
  core::ProgramState state;
  shell::SharedDialogTable dialogs;
  shell::WindowContext context{services, state, nullptr};
  std::unique_ptr<MatchingWindow> window;
  std::vector<const content::InstructionPage*> instructionsOpened;
  core::Pointer pointerAtInstructions = core::Pointer::Normal;
  int soundOpened = 0;
};

TEST_F(MatchingWindowTest, LevelOneShowsCardsAToTInFourRowsOfFiveAndAStripBelow) {
  open(1);
  EXPECT_EQ(window->windowTitle(), "Matching Game - Level 1");
  EXPECT_EQ(services.currentPointer, core::Pointer::Normal);
  for (int card = 0; card < 36; ++card) {
    if (card >= 20) {
      EXPECT_FALSE(back(card)->isVisible()) << card;
      EXPECT_FALSE(face(card)->isVisible()) << card;
      continue;
    }
    EXPECT_TRUE(back(card)->isVisible()) << card;
    EXPECT_EQ(back(card)->text(), QString("&") + QChar('A' + card));
    EXPECT_FALSE(back(card)->isEnabled()) << "no game yet";
    // Same row, same top; next row lower.
    if (card % 5 != 0) {
      EXPECT_EQ(face(card)->y(), face(card - 1)->y());
      EXPECT_GT(face(card)->x(), face(card - 1)->x() + face(card - 1)->width());
    }
    if (card >= 5) {
      EXPECT_GT(face(card)->y(), face(card - 5)->y() + face(card - 5)->height());
    }
  }
  Panel3D* board = panel(names::kBoard);
  Panel3D* controls = panel(names::kControlPanel);
  EXPECT_EQ(controls->parentWidget(), board->parentWidget());
  EXPECT_EQ(controls->y(), board->y() + board->height() - 1);
  EXPECT_EQ(controls->width(), board->width());
  EXPECT_EQ(option(names::kFilesOption, 2)->text(), "Pictures (Icons)");
  EXPECT_TRUE(option(names::kFilesOption, 2)->isChecked());
  EXPECT_FALSE(option(names::kFilesOption, 0)->isEnabled());
  EXPECT_FALSE(menuItem("&Family Names")->isEnabled());
  EXPECT_TRUE(option(names::kPlayersOption, 0)->isChecked());
  EXPECT_TRUE(option(names::kExchangeOption, 0)->isChecked());
  EXPECT_TRUE(menuItem("&None")->isChecked());
  EXPECT_TRUE(menuItem("&Pictures (Icons)")->isChecked());
  EXPECT_EQ(panel(shell::arrayName(names::kPlayerBox, 0))->caption(), "No. of Tries");
  EXPECT_TRUE(panel(shell::arrayName(names::kPlayerBox, 4))->isVisible());
  EXPECT_EQ(board->backColor(), core::kDarkCyan);
  EXPECT_EQ(controls->backColor(), core::kDarkCyan);
  EXPECT_EQ(child<QPushButton>(names::kExitButton)->text(), "E&xit");
}

TEST_F(MatchingWindowTest, LevelTwoShowsThirtySixCardsAroundTheControlPanel) {
  open(2);
  EXPECT_EQ(window->windowTitle(), "Matching Game - Level 2");
  const QString keys = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
  Panel3D* controls = panel(names::kControlPanel);
  const QRect centre(controls->pos(), controls->size());
  for (int card = 0; card < 36; ++card) {
    EXPECT_TRUE(back(card)->isVisible()) << card;
    EXPECT_EQ(back(card)->text(), QString("&") + keys[card]);
    EXPECT_FALSE(face(card)->geometry().intersects(centre)) << card;
    for (int other = 0; other < card; ++other)
      EXPECT_FALSE(face(card)->geometry().intersects(face(other)->geometry())) << card << " and " << other;
  }
  EXPECT_EQ(controls->parentWidget(), panel(names::kBoard));
  EXPECT_GT(face(30)->width(), face(0)->width() * 2);  // the wide cards
  EXPECT_EQ(option(names::kFilesOption, 2)->text(), "Pict (Icons)");
}

TEST_F(MatchingWindowTest, PlaysALevelOneGameOfPicturesToTheEndThroughTheCardButtons) {
  copyPictures(dir);
  open(1);
  start();
  EXPECT_EQ(child<QPushButton>(names::kExitButton)->text(), "Exit");
  EXPECT_FALSE(child<QPushButton>(names::kStartButton)->isEnabled());
  EXPECT_FALSE(child<QWidget>(shell::arrayName(names::kOptionFrame, 2))->isEnabled());

  // One miss: both cards show their pictures, then turn back.
  auto [a, b] = twoCards(false);
  click(back(a));
  EXPECT_FALSE(back(a)->isVisible());
  EXPECT_TRUE(cardPicture(a)->isVisible());
  EXPECT_FALSE(cardPicture(a)->pixmap().isNull());
  EXPECT_EQ(panel(names::kPrompt)->caption(), "Again");
  bool bothOpenDuringPause = false;
  services.onWait = [&, a = a, b = b] { bothOpenDuringPause = cardPicture(a)->isVisible() && cardPicture(b)->isVisible(); };
  click(back(b));
  services.onWait = nullptr;
  EXPECT_TRUE(bothOpenDuringPause);
  EXPECT_TRUE(back(a)->isVisible());
  EXPECT_TRUE(back(b)->isVisible());
  EXPECT_EQ(panel(names::kPrompt)->caption(), "Select");
  EXPECT_EQ(panel(shell::arrayName(names::kPlayerValue, 0))->caption(), "1");

  // Then every pair.
  for (int pair = 0; pair < 10; ++pair) {
    auto [c, d] = twoCards(true);
    ASSERT_GE(c, 0);
    click(back(c));
    click(back(d));
    if (pair < 9) {
      EXPECT_EQ(panel(names::kPrompt)->caption(), "A Match");
      EXPECT_TRUE(panel(names::kSmilePanel)->isVisible());
    }
    EXPECT_TRUE(cardPicture(c)->isVisible());  // a matched picture stays on its card
    EXPECT_TRUE(face(c)->isVisible());
  }
  EXPECT_EQ(panel(names::kPrompt)->caption(), "GAME");
  EXPECT_FALSE(panel(names::kSmilePanel)->isVisible());
  EXPECT_EQ(panel(shell::arrayName(names::kPlayerValue, 0))->caption(), "11");
  EXPECT_EQ(panel(names::kAccuracyBar)->fillPercent(), 91);
  EXPECT_EQ(child<QPushButton>(names::kExitButton)->text(), "E&xit");
  EXPECT_TRUE(child<QPushButton>(names::kStartButton)->hasFocus());

  click(child<QPushButton>(names::kReportButton));
  auto* grid = child<QTableWidget>(names::kReportGrid);
  EXPECT_TRUE(panel(names::kReportPanel)->isVisible());
  EXPECT_EQ(grid->rowCount(), 8);
  EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "No. of Tries");
  EXPECT_EQ(grid->item(0, 0)->text(), "1");
  EXPECT_EQ(grid->item(0, 1)->text(), "11");
  EXPECT_EQ(grid->item(0, 2)->text(), " 91  %");
  EXPECT_EQ(grid->item(1, 0)->text(), "");
}

// With the real fonts: eight whole rows show without any scroll bar; a
// ninth game's row brings the vertical bar only, and every column stays in
// view beside it.
TEST_F(MatchingWindowTest, TheReportShowsEightWholeRowsAndNeverAHorizontalScrollBar) {
  open(1);
  auto* grid = child<QTableWidget>(names::kReportGrid);
  auto everyColumnInView = [grid] { return grid->horizontalHeader()->length() <= grid->viewport()->width(); };
  for (int played = 0; played < 9; ++played) {
    start(played + 1);
    for (int pair = 0; pair < 10; ++pair) {
      auto [c, d] = twoCards(true);
      ASSERT_GE(c, 0);
      click(back(c));
      click(back(d));
    }
    ASSERT_EQ(panel(names::kPrompt)->caption(), "GAME");
    if (played == 0 || played == 7) {
      SCOPED_TRACE(played + 1);
      click(child<QPushButton>(names::kReportButton));
      ASSERT_TRUE(grid->isVisible());
      for (int row = 0; row < 8; ++row) {
        const QRect cell = grid->visualRect(grid->model()->index(row, 2));
        EXPECT_TRUE(grid->viewport()->rect().contains(cell)) << "row " << row + 1;
      }
      EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
      EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
      EXPECT_TRUE(everyColumnInView());
      click(child<QPushButton>(names::kReportClose));
    }
  }
  click(child<QPushButton>(names::kReportButton));
  EXPECT_EQ(grid->rowCount(), 9);
  EXPECT_EQ(grid->item(8, 0)->text(), "9");
  EXPECT_TRUE(grid->verticalScrollBar()->isVisible());
  EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(everyColumnInView());
  const QRect report = panel(names::kReportPanel)->geometry();
  EXPECT_TRUE(window->rect().contains(report.translated(panel(names::kReportPanel)->parentWidget()->mapTo(window.get(), QPoint()))));
}

// With the real fonts, every option's caption fits its button, and the
// button its frame, on both levels ("Sometimes" beside Level 2's narrow
// frames).
TEST_F(MatchingWindowTest, EveryOptionCaptionFitsInsideItsFrame) {
  for (int level : {1, 2}) {
    SCOPED_TRACE(level);
    open(level);
    for (const char* base : {names::kPlayersOption, names::kExchangeOption, names::kFilesOption}) {
      for (int i = 0; i < (base == names::kPlayersOption ? 4 : 3); ++i) {
        QRadioButton* o = option(base, i);
        SCOPED_TRACE(o->text().toStdString());
        EXPECT_LE(o->sizeHint().width(), o->width());
        EXPECT_LE(o->geometry().right(), o->parentWidget()->contentsRect().right());
      }
    }
    window.reset();
  }
}

// Light blue where it can be read on the board; on the default dark cyan
// (1.8:1) it is written in black.
TEST_F(MatchingWindowTest, AMatchedWordIsWrittenOnTheBoardInLightBlueWhereItReads) {
  open(1);
  click(option(names::kFilesOption, 1));
  EXPECT_TRUE(menuItem("&Computer Selected")->isChecked());
  services.randomValues.push_back(randomPicking(4, 9));  // list 4
  start();
  auto [a, b] = twoCards(true);
  click(back(a));
  EXPECT_EQ(face(a)->caption(), QString::fromStdString(game().cardText(a)));
  EXPECT_FALSE(cardPicture(a)->isVisible());
  click(back(b));
  for (int card : {a, b}) {
    EXPECT_FALSE(face(card)->isVisible());
    EXPECT_TRUE(matchedWord(card)->isVisible());
    EXPECT_EQ(matchedWord(card)->text(), QString::fromStdString(game().cardText(card)));
    EXPECT_EQ(matchedWord(card)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(matchedWord(card)->x(), face(card)->x());
  }
  services.answers = {Answer::Yes};
  services.colorAnswers = {core::kPalette[15]};
  menuItem("Panel C&olor")->trigger();
  EXPECT_EQ(matchedWord(a)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

TEST_F(MatchingWindowTest, AMissingOrDamagedPictureShowsTheCardNumberInstead) {
  dir.writeBytes("3.ico", "not a picture at all");  // and no other picture files
  open(1);
  std::vector<double> values;
  for (int n = 1; n <= 10; ++n) values.push_back(randomPicking(n, 27));
  for (int r = 1; r <= 20; ++r) values.push_back(randomPicking(r, 20));
  services.randomValues.assign(values.begin(), values.end());
  click(child<QPushButton>(names::kStartButton));
  // Card r holds picture (r + 1) / 2, card 0 picture 10.
  click(back(5));  // picture 3: a damaged file
  EXPECT_FALSE(cardPicture(5)->isVisible());
  EXPECT_EQ(face(5)->caption(), "3");
  QString shownDuringPause;
  services.onWait = [&] { shownDuringPause = face(7)->caption(); };
  click(back(7));  // picture 4: no file
  services.onWait = nullptr;
  EXPECT_EQ(shownDuringPause, "4");
  click(back(6));
  click(back(5));
  EXPECT_EQ(game().matchesFound(), 1);
  EXPECT_TRUE(face(5)->isVisible());
  EXPECT_EQ(face(5)->caption(), "3");
}

TEST_F(MatchingWindowTest, DuringAGameAltXTurnsCardXAndAfterItAltXCloses) {
  open(2);
  start();
  QTest::keyClick(window.get(), Qt::Key_X, Qt::AltModifier);
  QTest::qWait(300);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(back(23)->isVisible());
  EXPECT_EQ(game().view().cards[23].state, matching::CardState::FaceUp);
  QTest::keyClick(window.get(), Qt::Key_0, Qt::AltModifier);  // card 35
  EXPECT_EQ(game().view().cards[23].state, game().cardText(23) == game().cardText(35)
                                               ? matching::CardState::Matched
                                               : matching::CardState::FaceDown);
  while (game().inGame()) {
    auto [a, b] = twoCards(true);
    click(back(a));
    click(back(b));
  }
  QTest::keyClick(window.get(), Qt::Key_X, Qt::AltModifier);
  QTest::qWait(300);  // an access key presses its button as a short animated click
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(MatchingWindowTest, EscClosesTheReportFirstAndTheWindowOnTheSecondPress) {
  open(1);
  menuItem("Performance &Report")->trigger();
  EXPECT_TRUE(panel(names::kReportPanel)->isVisible());
  EXPECT_TRUE(menuItem("Performance &Report")->isChecked());
  EXPECT_TRUE(child<QPushButton>(names::kReportClose)->hasFocus());
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(panel(names::kReportPanel)->isVisible());
  EXPECT_FALSE(menuItem("Performance &Report")->isChecked());
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(MatchingWindowTest, OptionsAndMenusFollowEachOtherAndLockDuringAGame) {
  open(1);
  menuItem("&3")->trigger();
  EXPECT_TRUE(option(names::kPlayersOption, 2)->isChecked());
  EXPECT_EQ(option(names::kPlayersOption, 2)->palette().color(QPalette::WindowText), QColor(Qt::black));
  // White would not read on the grey option panel: the other captions are black too.
  EXPECT_EQ(option(names::kPlayersOption, 0)->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_EQ(panel(names::kPlayersBox)->caption(), "Player 1 Starts");
  EXPECT_FALSE(panel(shell::arrayName(names::kPlayerBox, 3))->isVisible());
  EXPECT_TRUE(panel(shell::arrayName(names::kPlayerBox, 2))->isVisible());
  EXPECT_FALSE(panel(shell::arrayName(names::kPlayerBox, 4))->isVisible());
  EXPECT_FALSE(child<QPushButton>(names::kReportButton)->isEnabled());
  click(option(names::kExchangeOption, 2));
  EXPECT_TRUE(menuItem("&All The Time")->isChecked());

  start();
  EXPECT_FALSE(menuItem("&Exhange Functions")->isEnabled());
  EXPECT_FALSE(menuItem("&Files To Use")->isEnabled());
  EXPECT_FALSE(menuItem("Number Of &Players")->isEnabled());
  EXPECT_FALSE(menuItem("&Start")->isEnabled());
  EXPECT_FALSE(child<QWidget>(names::kPlayersFrame)->isEnabled());
  auto [a, b] = twoCards(false);
  const std::string textA = game().cardText(a);
  click(back(a));
  click(back(b));
  EXPECT_EQ(game().cardText(b), textA);  // always exchanged
  EXPECT_EQ(panel(names::kPlayersBox)->caption(), "Player 2 Select");
  EXPECT_FALSE(panel(shell::arrayName(names::kPlayerBox, 0))->isEnabled());
  EXPECT_TRUE(panel(shell::arrayName(names::kPlayerBox, 1))->isEnabled());
}

TEST_F(MatchingWindowTest, SavedFamilyNamesOfferTheFamilySourceAtOnce) {
  open(1);
  bool sawNamesWindow = false;
  QTimer::singleShot(0, [&] {
    QWidget* names = QApplication::activeModalWidget();
    sawNamesWindow = names != nullptr && names->objectName() == names::kNamesWindow;
    if (!sawNamesWindow) return;
    for (int box = 0; box < 18; ++box) {
      auto* edit = testing_support::findControl<QLineEdit>(*names, shell::arrayName(names::kNameBox, box));
      QTest::keyClicks(edit, QString("NAME%1").arg(box));
    }
    clickControl(*names, names::kSaveAndExit);
  });
  menuItem("Family &Names Entry")->trigger();
  ASSERT_TRUE(sawNamesWindow);
  EXPECT_EQ(matching::readFamilyNames(18).back(), "NAME17");
  EXPECT_TRUE(option(names::kFilesOption, 0)->isEnabled());
  EXPECT_TRUE(menuItem("&Family Names")->isEnabled());
  menuItem("&Family Names")->trigger();
  EXPECT_TRUE(option(names::kFilesOption, 0)->isChecked());
  start();
  EXPECT_EQ(game().cardText(0).substr(0, 4), "NAME");
}

TEST_F(MatchingWindowTest, ALevelTwoPanelColourRecoloursTheBoardButNotTheControlPanel) {
  open(2);
  services.answers = {Answer::Yes};
  services.colorAnswers = {core::Color{255}};
  menuItem("Panel C&olor")->trigger();
  EXPECT_EQ(panel(names::kBoard)->backColor(), 255u);
  EXPECT_EQ(panel(names::kControlPanel)->backColor(), core::kDarkCyan);
  services.answers = {Answer::Yes};
  window->close();  // the close box asks too
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(services.messages.back().text, "Save changes made to Panel Color?");
  EXPECT_EQ(core::readSettingText(matching::kPanelColorSetting), "255");
}

TEST_F(MatchingWindowTest, ClosingDuringTheNoMatchPauseWaitsForTheTurnToEnd) {
  open(1);
  start();
  auto [a, b] = twoCards(false);
  click(back(a));
  services.onWait = [&] { window->close(); };
  click(back(b));
  services.onWait = nullptr;
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(game().count(1), 1);
  EXPECT_EQ(game().view().promptText, "Select");
}

TEST_F(MatchingWindowTest, HelpOpensPageFiveSoundOpensAndRightButtonPopsUpOptions) {
  open(2);
  menuItem("&Help")->trigger();
  EXPECT_EQ(instructionsOpened, std::vector<const content::InstructionPage*>{&matching::instructionPage()});
  EXPECT_EQ(pointerAtInstructions, core::Pointer::Busy);
  menuItem("So&und")->trigger();
  EXPECT_EQ(soundOpened, 1);
  QTest::mouseRelease(back(17), Qt::RightButton);
  EXPECT_TRUE(window->optionsMenu()->isVisible());
  window->optionsMenu()->hide();
}

TEST_F(MatchingWindowTest, InTheSmallerDisplayTheMainWindowFollowsForHelpButNotForTheOptionsMenu) {
  QWidget mainWindow;
  mainWindow.setGeometry(100, 100, 800, 600);
  mainWindow.show();
  context.mainWindow = &mainWindow;
  state.smallerDisplay = true;
  open(1);
  window->move(40, 30);
  QApplication::processEvents();
  const QPoint before = mainWindow.pos();
  window->optionsMenu()->popup(QPoint(50, 50));
  QApplication::processEvents();
  window->optionsMenu()->hide();
  EXPECT_EQ(mainWindow.pos(), before);
  menuItem("&Help")->trigger();
  EXPECT_EQ(mainWindow.pos(), window->pos());
  window.reset();
}

TEST(MatchingOpenerTest, OpensTheChosenLevelModallyAndReturnsOnExit) {
  TempDataDir dir;
  FakeServices services;
  core::ProgramState state;
  shell::WindowContext context{services, state, nullptr};
  QString title;
  int level = 0;
  testing_support::useModalWindow<MatchingWindow>([&] { matching::openMatchingWindow(context, 2); }, [&](MatchingWindow& w) {
    title = w.windowTitle();
    level = w.game().level();
    clickControl(w, names::kExitButton);
  });
  EXPECT_EQ(title, "Matching Game - Level 2");
  EXPECT_EQ(level, 2);
}

// A round of a game: a deal and one card turned.
void startAndTurnACard(QWidget& w, FakeServices& services) {
  services.randomValues.assign(400, 0.5);
  clickControl(w, names::kStartButton);
  clickControl(w, shell::arrayName(names::kCardBack, 1));
}

// A level's launcher row.
testing_support::WindowOpener levelOpener(int level) {
  return {.name = level == 1 ? "Level1" : "Level2",
          .open = [level](shell::WindowContext& context) { matching::openMatchingWindow(context, level); },
          .windowName = names::kWindow,
          .exitButton = names::kExitButton,
          .title = level == 1 ? "Matching Game - Level 1" : "Matching Game - Level 2",
          .play = startAndTurnACard};
}

INSTANTIATE_TEST_SUITE_P(
    Matching, ActivityWindowOpening,
    ::testing::Values(levelOpener(1), levelOpener(2),
                      testing_support::WindowOpener{.name = "FamilyNames",
                                                    .open = [](shell::WindowContext& context) {
                                                      matching::openFamilyNamesWindow(context);
                                                    },
                                                    .windowName = names::kNamesWindow,
                                                    .exitButton = names::kNamesExit,
                                                    .title = "Family Names Entry"}),
    testing_support::openerName);

}  // namespace
