// The main window through its real widgets, offscreen, in a temporary data
// directory, with fake services answering every dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <stdexcept>

#include "FakeServices.h"
#include "FileWritesFail.h"
#include "TempDataDir.h"
#include "WidgetLookup.h"
#include "activities/planner/PlannerControlNames.h"
#include "activities/planner/PlannerFile.h"
#include "app/DataFolder.h"
#include "app/LaunchTable.h"
#include "app/MainControlNames.h"
#include "app/MainWindow.h"
#include "core/ProgramSettings.h"
#include "shell/widgets/ControlName.h"
#include "shell/widgets/Controls3D.h"
#include "shell/widgets/Panel3D.h"

using core::Answer;
using testing_support::FakeServices;
using testing_support::FileWritesFail;
using testing_support::TempDataDir;
using testing_support::findControl;
using testing_support::findMenuItem;

namespace {

namespace names = app::names;

// Fake services that end a test which shows the same message over and over
// (a start-up that never finishes) instead of letting it run forever.
class LoopGuardServices : public FakeServices {
 public:
  // What happens while a message box is open (its event loop runs).
  std::function<void()> whileAsking;
  Answer ask(core::MessageIcon icon, core::MessageButtons buttons, const std::string& title, const std::string& text,
             Answer defaultButton) override {
    if (messages.size() >= 10) throw std::runtime_error("message loop: \"" + title + "\" asked again and again");
    Answer answer = FakeServices::ask(icon, buttons, title, text, defaultButton);
    if (whileAsking) whileAsking();
    return answer;
  }
};

QWidget* child(app::MainWindow& w, const QString& name) { return findControl(w, name); }

// The bar position of the row that does `action`, from the launch table, so
// no test pins where a row sits; a table without such a row fails the test.
int barPositionOf(app::LaunchAction action) {
  const auto& rows = app::launchTable();
  const auto found = std::ranges::find(rows, action, &app::LaunchRow::action);
  if (found == rows.end()) throw std::logic_error("the launch table has no row for that action");
  return static_cast<int>(found - rows.begin());
}

QWidget* barButton(app::MainWindow& w, int position) { return child(w, shell::arrayName(names::kBarButton, position)); }

QAction* menuItem(app::MainWindow& w, const QString& caption) { return findMenuItem(w, caption); }

QStringList itemsOf(app::MainWindow& w, const char* menuName) {
  QStringList captions;
  for (QAction* a : findControl<QMenu>(w, menuName)->actions()) {
    if (!a->isSeparator()) captions << a->text();
  }
  return captions;
}

void mouseMoveOver(QWidget* widget) {
  QPointF at(widget->width() / 2.0, widget->height() / 2.0);
  QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

QColor backgroundOf(app::MainWindow& w) { return child(w, names::kBackground)->palette().color(QPalette::Window); }
bool barShown(app::MainWindow& w) { return child(w, names::kButtonBar)->isVisible(); }

class MainWindowTest : public ::testing::Test {
 protected:
  // A screen of 1280 x 1024 pixels unless a test says otherwise.
  std::unique_ptr<app::MainWindow> start(QRect screen = QRect(0, 0, 1280, 1024)) {
    state = core::ProgramState{};
    auto window = std::make_unique<app::MainWindow>(context, [screen] { return screen; });
    window->show();
    QApplication::processEvents();
    return window;
  }

  TempDataDir dir;
  LoopGuardServices services;
  core::ProgramState state;
  shell::WindowContext context{services, state, nullptr};
};

TEST_F(MainWindowTest, FirstRunShowsAllFallbacks) {
  auto w = start();
  EXPECT_FALSE(state.smallerDisplay);
  EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(state.mainBackColor, core::kPureBlue);
  EXPECT_EQ(backgroundOf(*w), QColor(0, 0, 255));
  EXPECT_TRUE(barShown(*w));
  EXPECT_TRUE(menuItem(*w, "&Remove Button Display")->isVisible());
  EXPECT_FALSE(menuItem(*w, "&Restore Button Display")->isVisible());
  EXPECT_TRUE(child(*w, names::kTitlePanel)->isVisible());
  EXPECT_EQ(w->windowTitle(), "Quillora");
  EXPECT_EQ(state.mainWidth, w->frameGeometry().width() * 15);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(MainWindowTest, BarAndMenusAreBuiltFromTheLaunchTable) {
  auto w = start();
  const auto& rows = app::launchTable();
  // One button per row, and no more.
  EXPECT_EQ(w->findChildren<shell::PictureButton*>().size(), static_cast<qsizetype>(rows.size()));
  const std::map<app::LaunchMenu, const char*> menus = {{app::LaunchMenu::Options, names::kOptionsMenu},
                                                        {app::LaunchMenu::Activities, names::kActivitiesMenu},
                                                        {app::LaunchMenu::Plus, names::kPlusMenu},
                                                        {app::LaunchMenu::Utilities, names::kUtilitiesMenu}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const app::LaunchRow& row = rows[i];
    QString caption = QString::fromUtf8(row.caption.data(), static_cast<int>(row.caption.size()));
    QString item = QString::fromUtf8(row.menuItem.data(), static_cast<int>(row.menuItem.size()));
    auto* button = child(*w, shell::arrayName(names::kBarButton, i));
    ASSERT_NE(button, nullptr) << i;
    EXPECT_TRUE(button->isVisible()) << i;
    EXPECT_EQ(button->accessibleName(), caption);
    // Not built yet: disabled, never hidden, in the bar and in its menu alike.
    EXPECT_EQ(button->isEnabled(), row.available()) << caption.toStdString();
    QAction* action = nullptr;
    for (QAction* a : findControl<QMenu>(*w, menus.at(row.menu))->actions()) {
      if (a->text() == item) action = a;
    }
    ASSERT_NE(action, nullptr) << item.toStdString();
    EXPECT_TRUE(action->isVisible()) << item.toStdString();
    EXPECT_EQ(action->isEnabled(), row.available()) << item.toStdString();
  }
  // Each menu holds its rows' items in table order, and nothing else but the
  // Options menu's own items before them.
  for (const auto& [menu, menuName] : menus) {
    QStringList expected;
    if (menu == app::LaunchMenu::Options) {
      expected = {"&Program Display", "&Remove Button Display", "&Restore Button Display"};
    }
    for (const app::LaunchRow& row : rows) {
      if (row.menu == menu) expected << QString::fromUtf8(row.menuItem.data(), static_cast<qsizetype>(row.menuItem.size()));
    }
    EXPECT_EQ(itemsOf(*w, menuName), expected) << menuName;
  }
  // Every window of the bar is built: no row is left disabled. Background
  // Color and Exit act in the main window and always work.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_TRUE(rows[i].available()) << rows[i].caption << " has no window";
    EXPECT_TRUE(barButton(*w, static_cast<int>(i))->isEnabled()) << rows[i].caption;
  }
}

TEST_F(MainWindowTest, ExitButtonAndMenuItemCloseTheWindow) {
  auto w = start();
  findControl<QPushButton>(*w, shell::arrayName(names::kBarButton, barPositionOf(app::LaunchAction::Exit)))->click();
  EXPECT_FALSE(w->isVisible());
  auto again = start();
  menuItem(*again, "E&xit")->trigger();
  EXPECT_FALSE(again->isVisible());
}

// A choice made in the main window: how it is made, what the settings
// record then holds, and what the next start shows.
struct SavedChoiceCase {
  const char* name;
  std::function<void(app::MainWindow&, FakeServices&)> choose;
  core::SettingRecord setting;
  std::string record;  // the record's text, or its bytes for the background
  std::function<void(app::MainWindow&, const core::ProgramState&, const FakeServices&)> afterRestart;
};

class SavedChoiceTest : public MainWindowTest, public ::testing::WithParamInterface<SavedChoiceCase> {};

TEST_P(SavedChoiceTest, IsStoredAtOnceAndSurvivesRestart) {
  const auto& c = GetParam();
  {
    auto w = start();
    c.choose(*w, services);
  }
  if (c.setting == core::kMainBackgroundColorSetting) {
    EXPECT_EQ(dir.bytesOf("HINV3.Fil").substr(20, c.record.size()), c.record);
  } else {
    EXPECT_EQ(core::readSettingText(c.setting), c.record);
  }
  auto again = start();
  c.afterRestart(*again, state, services);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, SavedChoiceTest,
    ::testing::Values(
        SavedChoiceCase{"BackgroundColor",
                        [](app::MainWindow& w, FakeServices& s) {
                          s.answers = {Answer::Yes};
                          s.colorAnswers = {core::rgb(255, 0, 0)};
                          w.chooseBackgroundColor();
                          EXPECT_EQ(s.colorDialogStarts.back(), core::kPureBlue);
                          EXPECT_EQ(backgroundOf(w), QColor(255, 0, 0));
                        },
                        core::kMainBackgroundColorSetting, std::string("\x03\x00\xFF\x00\x00\x00", 6),
                        [](app::MainWindow& w, const core::ProgramState& st, const FakeServices&) {
                          EXPECT_EQ(st.mainBackColor, core::rgb(255, 0, 0));
                          EXPECT_EQ(backgroundOf(w), QColor(255, 0, 0));
                        }},
        SavedChoiceCase{"SystemDefaultBackgroundIsStoredAsDef",
                        [](app::MainWindow& w, FakeServices& s) {
                          s.answers = {Answer::No};
                          w.chooseBackgroundColor();
                        },
                        core::kMainBackgroundColorSetting, std::string("\x08\x00\x03\x00", 4) + "Def",
                        [](app::MainWindow&, const core::ProgramState& st, const FakeServices& s) {
                          EXPECT_EQ(st.mainBackColor, s.buttonFace);
                        }},
        SavedChoiceCase{"RemovedBar",
                        [](app::MainWindow& w, FakeServices&) {
                          menuItem(w, "&Remove Button Display")->trigger();
                          EXPECT_FALSE(barShown(w));
                          EXPECT_TRUE(menuItem(w, "&Restore Button Display")->isVisible());
                        },
                        core::kButtonBarStateSetting, "OFF",
                        [](app::MainWindow& w, const core::ProgramState&, const FakeServices&) {
                          EXPECT_FALSE(barShown(w));
                          EXPECT_FALSE(menuItem(w, "&Remove Button Display")->isVisible());
                        }},
        SavedChoiceCase{"RestoredBar",
                        [](app::MainWindow& w, FakeServices&) {
                          menuItem(w, "&Remove Button Display")->trigger();
                          menuItem(w, "&Restore Button Display")->trigger();
                          EXPECT_TRUE(barShown(w));
                        },
                        core::kButtonBarStateSetting, "",
                        [](app::MainWindow& w, const core::ProgramState&, const FakeServices&) {
                          EXPECT_TRUE(barShown(w));
                        }},
        SavedChoiceCase{"SmallerDisplay",
                        [](app::MainWindow& w, FakeServices&) { w.chooseSmallerScreenDisplay(); },
                        core::kDisplayModeSetting, "Yes",
                        [](app::MainWindow& w, const core::ProgramState& st, const FakeServices&) {
                          EXPECT_TRUE(st.smallerDisplay);
                          EXPECT_FALSE(w.windowState() & Qt::WindowMaximized);
                        }}),
    [](const auto& info) { return info.param.name; });

// The smaller display's centre lies where the start-up reminder has its
// buttons: the title panel must leave the reminder whole and stay inside.
TEST_F(MainWindowTest, TitlePanelLeavesTheStartUpReminderUncovered) {
  services.clock = {2026, 10, 15, 9, 5, 0, 0};
  planner::SlotTexts activities{};
  activities[0] = "Dentist";
  ASSERT_TRUE(planner::writeDay({2026, 10, 15}, {}, activities));
  ASSERT_TRUE(core::writeSettingText(core::kDisplayModeSetting, "Yes"));
  auto w = start(QRect(0, 0, 800, 600));
  ASSERT_TRUE(state.smallerDisplay);
  QWidget* reminder = child(*w, names::kReminderPanel);
  QWidget* title = child(*w, names::kTitlePanel);
  ASSERT_TRUE(reminder->isVisible());
  ASSERT_TRUE(title->isVisible());
  const QRect titleInWindow(title->mapTo(w.get(), QPoint(0, 0)), title->size());
  const QRect reminderInWindow(reminder->mapTo(w.get(), QPoint(0, 0)), reminder->size());
  EXPECT_FALSE(titleInWindow.intersects(reminderInWindow));
  EXPECT_TRUE(w->rect().contains(titleInWindow));
}

// The planner's launch row brings the reminder to the main window: the
// reminder shows on a day with an appointment, and its View button opens the
// planner as the menu item does, then the reminder goes.
TEST_F(MainWindowTest, TheStartUpReminderComesFromThePlannersRowAndOpensThePlanner) {
  services.clock = {2026, 10, 15, 9, 5, 0, 0};
  planner::SlotTexts activities{};
  activities[0] = "Dentist";
  ASSERT_TRUE(planner::writeDay({2026, 10, 15}, {}, activities));
  auto w = start();
  QWidget* reminder = child(*w, names::kReminderPanel);
  ASSERT_TRUE(reminder->isVisible());
  QString opened;
  QTimer::singleShot(0, [&] {
    if (QWidget* window = QApplication::activeModalWidget()) {
      opened = window->objectName();
      window->close();
    }
  });
  QTest::mouseClick(findControl(*reminder, planner::names::kReminderView), Qt::LeftButton);
  EXPECT_EQ(opened, planner::names::kWindow);
  EXPECT_FALSE(reminder->isVisible());
}

TEST_F(MainWindowTest, CancelAtTheQuestionOrTheColourDialogChangesNothing) {
  auto w = start();
  services.answers = {Answer::Cancel, Answer::Yes};  // the second one reaches the colour dialog, cancelled
  w->chooseBackgroundColor();
  w->chooseBackgroundColor();
  EXPECT_EQ(services.colorDialogStarts.size(), 1u);
  EXPECT_EQ(state.mainBackColor, core::kPureBlue);
  EXPECT_EQ(dir.bytesOf("HINV3.Fil"), "");  // read, never written
}

TEST_F(MainWindowTest, AWindowFromTheBarLeavesNothingInThePixmapCacheOnceClosed) {
  auto w = start();
  // Stands for the faces the style drew for the window and cached.
  QPixmap face(64, 64);
  face.fill(Qt::red);
  const QString key = "face drawn for the window";
  services.answers = {Answer::Yes};  // on to the colour dialog, which is cancelled
  const int backgroundColorButton = barPositionOf(app::LaunchAction::ChooseBackgroundColor);
  QPixmapCache::insert(key, face);
  w->clickButton(backgroundColorButton);
  EXPECT_EQ(services.colorDialogStarts.size(), 1u);
  QPixmap left;
  EXPECT_FALSE(QPixmapCache::find(key, &left));
}

// What the start-up makes of records a user or a damaged disk left behind.
struct StartUpCase {
  const char* name;
  std::function<void(TempDataDir&)> records;
  bool smaller;
  bool barShown;
};

class StartUpRecordsTest : public MainWindowTest, public ::testing::WithParamInterface<StartUpCase> {};

TEST_P(StartUpRecordsTest, StartsWithWhatTheRecordsSay) {
  GetParam().records(dir);
  auto w = start();
  EXPECT_EQ(state.smallerDisplay, GetParam().smaller);
  EXPECT_EQ(barShown(*w), GetParam().barShown);
  EXPECT_EQ(state.mainBackColor, core::kPureBlue);
  EXPECT_TRUE(services.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Records, StartUpRecordsTest,
    ::testing::Values(
        // Only the first three characters of the display mode count.
        StartUpCase{"DisplayModeYesPlease",
                    [](TempDataDir&) { core::writeSettingText(core::kDisplayModeSetting, "Yes please"); }, true, true},
        StartUpCase{"DisplayModeLowerCaseYes",
                    [](TempDataDir&) { core::writeSettingText(core::kDisplayModeSetting, "yes"); }, false, true},
        // Only "OFF" hides the bar.
        StartUpCase{"BarStateLowerCaseOff",
                    [](TempDataDir&) { core::writeSettingText(core::kButtonBarStateSetting, "off"); }, false, true},
        StartUpCase{"DamagedFiles",
                    [](TempDataDir& d) {
                      d.writeBytes("HINV3.Fil", std::string("\x08\x00\xFF\x7F", 4));  // text longer than its record
                      d.writeBytes("GColor3.Fil", std::string(691, 'Y'));          // not whole records
                      std::filesystem::create_directory(d.path() / "GColor1.Fil");   // cannot be opened
                    },
                    false, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(MainWindowTest, AnswerSoundsAreReadAtStartUp) {
  core::writeSettingTexts({{core::kCorrectSoundSetting, "chime.wav"}, {core::kIncorrectSoundSetting, "10"}});
  auto w = start();
  EXPECT_EQ(state.correctSound, "chime.wav");
  EXPECT_EQ(state.incorrectSound, "10");
}

// A save that fails tells the user once, in the window's words, and the
// choice still takes effect for this session.
struct FailedSaveCase {
  const char* name;
  std::function<void(app::MainWindow&, FakeServices&)> choose;
  const char* title;
  std::function<void(app::MainWindow&, const core::ProgramState&)> stillInEffect;
};

class FailedSaveTest : public MainWindowTest, public ::testing::WithParamInterface<FailedSaveCase> {};

TEST_P(FailedSaveTest, TellsTheUserOnce) {
  const auto& c = GetParam();
  auto w = start();
  services.messages.clear();
  {
    FileWritesFail readOnly;
    c.choose(*w, services);
  }
  std::vector<testing_support::AskedMessage> failures;
  for (const auto& m : services.messages) {
    if (m.icon == core::MessageIcon::Exclamation) failures.push_back(m);
  }
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].title, c.title);
  EXPECT_NE(failures[0].text.find("could not be written to the settings file"), std::string::npos);
  c.stillInEffect(*w, state);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, FailedSaveTest,
    ::testing::Values(
        FailedSaveCase{"BackgroundColor",
                       [](app::MainWindow& w, FakeServices& s) {
                         s.answers = {Answer::Yes, Answer::Ok};
                         s.colorAnswers = {core::rgb(0, 128, 0)};
                         w.chooseBackgroundColor();
                       },
                       "Background Color",
                       [](app::MainWindow& w, const core::ProgramState& st) {
                         EXPECT_EQ(st.mainBackColor, core::rgb(0, 128, 0));
                         EXPECT_EQ(backgroundOf(w), QColor(0, 128, 0));
                       }},
        FailedSaveCase{"RemoveBar", [](app::MainWindow& w, FakeServices&) { w.removeButtonDisplay(); },
                       "Button Display",
                       [](app::MainWindow& w, const core::ProgramState&) {
                         EXPECT_FALSE(barShown(w));
                       }},
        FailedSaveCase{"RestoreBar",
                       [](app::MainWindow& w, FakeServices&) {
                         w.restoreButtonDisplay();
                       },
                       "Button Display",
                       [](app::MainWindow& w, const core::ProgramState&) {
                         EXPECT_TRUE(barShown(w));
                       }},
        FailedSaveCase{"SmallerDisplay", [](app::MainWindow& w, FakeServices&) { w.chooseSmallerScreenDisplay(); },
                       "Program Display Option",
                       [](app::MainWindow& w, const core::ProgramState& st) {
                         EXPECT_TRUE(st.smallerDisplay);
                         EXPECT_FALSE(w.windowState() & Qt::WindowMaximized);
                       }}),
    [](const auto& info) { return info.param.name; });

TEST_F(MainWindowTest, SmallerDisplayHasItsFixedOuterSizeCentredOnTheScreen) {
  core::writeSettingText(core::kDisplayModeSetting, "Yes");
  auto w = start();
  ASSERT_TRUE(state.smallerDisplay);
  EXPECT_FALSE(w->windowState() & Qt::WindowMaximized);
  // 9945 x 7590 twips with the frame, centred by that outer size.
  QRect outer = w->frameGeometry();
  EXPECT_EQ(outer.size(), QSize(663, 506));
  EXPECT_EQ(outer.topLeft(), QPoint(640 - 331, 512 - 253));
  EXPECT_EQ(state.mainWidth, 663 * 15);
  EXPECT_EQ(state.mainHeight, 506 * 15);
}

TEST_F(MainWindowTest, SmallScreenFallsBackToFullScreenWithOneMessage) {
  core::writeSettingText(core::kDisplayModeSetting, "Yes");
  auto w = start(QRect(0, 0, 640, 600));  // 9600 twips wide
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Program Display Option");
  EXPECT_EQ(services.messages[0].icon, core::MessageIcon::Question);
  EXPECT_EQ(core::readSettingText(core::kDisplayModeSetting), "No");
  EXPECT_FALSE(state.smallerDisplay);
  EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
}

TEST_F(MainWindowTest, SmallScreenWithADisplayModeThatCannotBeChangedStillStartsOnce) {
  core::writeSettingText(core::kDisplayModeSetting, "Yes");
  std::unique_ptr<app::MainWindow> w;
  {
    FileWritesFail readOnly;  // "No" cannot replace "Yes"
    w = start(QRect(0, 0, 640, 600));
  }
  EXPECT_EQ(core::readSettingText(core::kDisplayModeSetting), "Yes");
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Program Display Option");
  EXPECT_FALSE(state.smallerDisplay);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
}

// A window manager's un-maximize on a data folder that cannot be written:
// the window's state keeps changing while the messages are open, and each
// message still comes once. On a screen too small for the smaller display
// only its own message comes (nothing is stored that would be undone).
TEST_F(MainWindowTest, UnmaximizingWithAReadOnlyFolderShowsEachMessageOnce) {
  for (bool smallScreen : {true, false}) {
    services.messages.clear();
    auto w = start(smallScreen ? QRect(0, 0, 640, 600) : QRect(0, 0, 1280, 1024));
    ASSERT_FALSE(state.smallerDisplay);
    FileWritesFail readOnly;
    services.whileAsking = [&w] {
      w->setWindowState(Qt::WindowNoState);
      w->resize(w->width() - 10, w->height() - 10);
      QApplication::processEvents();
    };
    w->setWindowState(Qt::WindowNoState);  // the user's un-maximize
    QApplication::processEvents();
    services.whileAsking = nullptr;
    ASSERT_EQ(services.messages.size(), 1u) << (smallScreen ? "small screen" : "large screen");
    EXPECT_EQ(services.messages[0].title, "Program Display Option");
    EXPECT_EQ(services.messages[0].text.starts_with("Due to current Monitor Resolution"), smallScreen);
    EXPECT_EQ(state.smallerDisplay, !smallScreen);
    EXPECT_EQ(static_cast<bool>(w->windowState() & Qt::WindowMaximized), smallScreen);
  }
}

TEST_F(MainWindowTest, DisplayModeItemsWriteOnlyOnChange) {
  auto w = start();
  w->chooseFullScreenDisplay();
  // Reading the mode created the file empty; nothing was written to it.
  EXPECT_EQ(dir.bytesOf("GColor3.Fil"), "");
  w->chooseSmallerScreenDisplay();
  EXPECT_EQ(core::readSettingText(core::kDisplayModeSetting), "Yes");
  EXPECT_TRUE(state.smallerDisplay);
  EXPECT_EQ(w->frameGeometry().size(), QSize(663, 506));
  w->chooseFullScreenDisplay();
  EXPECT_EQ(core::readSettingText(core::kDisplayModeSetting), "No");
  EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
}

TEST_F(MainWindowTest, HoverCaptionAppearsOnTheTimerAndFollowsTheMouse) {
  auto w = start();
  auto* caption = findControl<QLabel>(*w, names::kHoverCaption);
  const int colourAt = barPositionOf(app::LaunchAction::ChooseBackgroundColor);
  const int exitAt = barPositionOf(app::LaunchAction::Exit);
  auto* colour = barButton(*w, colourAt);
  mouseMoveOver(colour);
  EXPECT_FALSE(child(*w, names::kTitlePanel)->isVisible());
  EXPECT_EQ(w->highlightedButton(), colourAt + 1);  // counted from 1; 0 is none
  EXPECT_FALSE(w->hoverTimer().isActive());  // a first move only highlights
  mouseMoveOver(colour);
  EXPECT_TRUE(w->hoverTimer().isActive());
  EXPECT_EQ(w->hoverTimer().interval(), 1000);
  EXPECT_FALSE(caption->isVisible());
  w->showHoverCaption();  // what Timer1 does when it fires
  EXPECT_TRUE(caption->isVisible());
  EXPECT_EQ(caption->text(), "Background Color");

  // Straight on to another button: the caption moves at once with the new text.
  mouseMoveOver(barButton(*w, exitAt));
  EXPECT_TRUE(caption->isVisible());
  EXPECT_EQ(caption->text(), "Exit");
  EXPECT_EQ(w->highlightedButton(), exitAt + 1);
  EXPECT_FALSE(w->hoverTimer().isActive());

  // Over the background: caption, timer and highlight all go.
  mouseMoveOver(child(*w, names::kBackground));
  EXPECT_FALSE(caption->isVisible());
  EXPECT_EQ(w->highlightedButton(), 0);
}

TEST_F(MainWindowTest, EveryHoverCaptionShowsItsWholeTextUnderItsButton) {
  auto w = start();
  auto* caption = findControl<QLabel>(*w, names::kHoverCaption);
  QWidget* bar = child(*w, names::kButtonBar);
  for (int i = 0; i < static_cast<int>(app::launchTable().size()); ++i) {
    w->hoverButton(i);
    w->showHoverCaption();
    std::string text = caption->text().toStdString();
    EXPECT_GE(caption->contentsRect().width(), caption->fontMetrics().horizontalAdvance(caption->text())) << text;
    EXPECT_GE(caption->contentsRect().height(), caption->fontMetrics().height()) << text;
    EXPECT_GE(caption->x(), bar->x()) << text;
    EXPECT_LE(caption->geometry().right(), bar->geometry().right()) << text;
  }
  // Where the bar leaves room, the box is centred under its button.
  w->hoverButton(1);
  QRect second = child(*w, shell::arrayName(names::kBarButton, 1))->geometry();
  EXPECT_NEAR(caption->geometry().center().x(), bar->mapTo(child(*w, names::kBackground), second.center()).x(), 1);
  // The first one is pushed right to 30 twips.
  w->hoverButton(0);
  EXPECT_EQ(caption->x() - bar->x(), 2);
}

TEST_F(MainWindowTest, TitlePanelStaysOverBackgroundAndGoesOverTheBar) {
  auto w = start();
  mouseMoveOver(child(*w, names::kBackground));
  EXPECT_TRUE(child(*w, names::kTitlePanel)->isVisible());
  mouseMoveOver(child(*w, names::kButtonBar));
  EXPECT_FALSE(child(*w, names::kTitlePanel)->isVisible());
}

TEST_F(MainWindowTest, RightButtonReleaseOverTheBarPopsUpTheOptionsMenu) {
  auto w = start();
  auto* options = findControl<QMenu>(*w, names::kOptionsMenu);
  ASSERT_NE(options, nullptr);
  const QString targets[] = {names::kButtonBar,
                             shell::arrayName(names::kBarButton, barPositionOf(app::LaunchAction::ChooseBackgroundColor)),
                             names::kBackground};
  for (const QString& target : targets) {
    QWidget* widget = child(*w, target);
    QPointF at(5, 5);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
    EXPECT_TRUE(options->isVisible()) << target.toStdString();
    options->hide();
  }
}

TEST_F(MainWindowTest, MenuBarKeepsSystemColorsOverAnyBackground) {
  core::writeSettingValue(core::kMainBackgroundColorSetting, static_cast<std::int32_t>(core::kPureBlue));
  auto w = start();
  QMenuBar* bar = w->menuBar();
  EXPECT_EQ(bar->palette().color(QPalette::Window), QApplication::palette(bar).color(QPalette::Window));
  EXPECT_EQ(bar->palette().color(QPalette::WindowText), QApplication::palette(bar).color(QPalette::WindowText));
}

TEST_F(MainWindowTest, MenuInstructionsShowTheFirstFieldOfTheHelpFile) {
  dir.writeBytes("HelpM.Fil", "\"Line one\rLine two\",\"second field\"\r\n");
  auto w = start();
  w->showMenuInstructions();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Menu Screen Instructions");
  EXPECT_EQ(services.messages[0].icon, core::MessageIcon::Information);
  EXPECT_EQ(services.messages[0].text, "Line one\rLine two");
  // Shown as a text for reading, which the desktop scrolls when it is long.
  EXPECT_EQ(std::count(services.events.begin(), services.events.end(), "long-text:Menu Screen Instructions"), 1);
}

// Someone looking for a way to make Quillora bigger reads the shipped
// instructions: the paragraph on Program Display names its Display Size.
TEST_F(MainWindowTest, ShippedInstructionsExplainDisplaySizeWithProgramDisplay) {
  std::filesystem::copy_file(std::filesystem::path(app::shippedContentFolder().toStdString()) / "HelpM.Fil",
                             dir.path() / "HelpM.Fil");
  auto w = start();
  w->showMenuInstructions();
  ASSERT_EQ(services.messages.size(), 1u);
  const std::string& text = services.messages[0].text;
  const std::size_t start = text.find("Program Display");
  ASSERT_NE(start, std::string::npos) << text;
  const std::size_t paragraphStart = text.rfind("\r\r", start);
  const std::string paragraph = text.substr(paragraphStart, text.find("\r\r", start) - paragraphStart);
  for (const char* words : {"Display Size", "bigger", "100 %, 125 %, 150 %, 175 % or 200 %"}) {
    EXPECT_NE(paragraph.find(words), std::string::npos) << words << " missing from: " << paragraph;
  }
}

// A field of megabytes is read only as far as the text window shows it, and
// passed on as cut, so that the window says so; a field of exactly that
// length is whole.
TEST_F(MainWindowTest, MenuInstructionsReadNoMoreOfAHugeFieldThanIsShown) {
  const std::size_t longest = core::kLongestTextForReading;
  for (std::size_t size : {longest, longest + 1, std::size_t{2} << 20}) {
    SCOPED_TRACE(size);
    std::string paragraph;
    while (paragraph.size() < size) paragraph += "Pick a game from the Activities menu. ";
    paragraph.resize(size);
    dir.writeBytes("HelpM.Fil", "\"" + paragraph + "\",\"second field\"\r\n");
    auto w = start();
    services.messages.clear();
    services.events.clear();
    w->showMenuInstructions();
    ASSERT_EQ(services.messages.size(), 1u);
    const bool cut = size > longest;
    const std::string& shown = services.messages[0].text;
    EXPECT_EQ(shown.size(), longest);
    EXPECT_TRUE(shown == paragraph.substr(0, longest)) << "not the field's beginning";
    ASSERT_FALSE(services.events.empty());
    EXPECT_EQ(services.events.front(), (cut ? "long-text-cut:" : "long-text:") + std::string("Menu Screen Instructions"));
  }
}

TEST_F(MainWindowTest, MissingInstructionsFileSaysSoAndCarriesOn) {
  auto w = start();
  w->showMenuInstructions();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].icon, core::MessageIcon::Exclamation);
  EXPECT_NE(services.messages[0].text.find("HelpM.Fil"), std::string::npos);
  EXPECT_TRUE(w->isVisible());
}

}  // namespace
