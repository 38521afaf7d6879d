// The Daily Planner window offscreen, through its real calendar, fields,
// buttons and menus, with fake services in a temporary data directory; the
// printouts go into PDF files that are read back with pdftotext.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <stdexcept>

#include "ActivityWindowOpening.h"
#include "FakeServices.h"
#include "TempDataDir.h"
#include "WidgetLookup.h"
#include "activities/planner/PlannerControlNames.h"
#include "activities/planner/PlannerTexts.h"
#include "activities/planner/PlannerWindow.h"
#include "activities/planner/ReminderPanel.h"
#include "shell/QtPrinterServices.h"
#include "shell/widgets/ControlName.h"
#include "shell/widgets/Panel3D.h"

using core::Answer;
using planner::PlannerWindow;
using shell::Panel3D;
using testing_support::ActivityWindowOpening;
using testing_support::FakeServices;
using testing_support::TempDataDir;
namespace names = planner::names;

namespace {

planner::SlotTexts texts(std::initializer_list<std::pair<int, std::string>> entries) {
  planner::SlotTexts result{};
  for (const auto& [index, text] : entries) result[static_cast<std::size_t>(index)] = text;
  return result;
}

class PlannerWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    services.setPointer(core::Pointer::Busy);  // as the main window does before opening
    dialogs.helpText = [this](shell::WindowContext& c) { helpPages.push_back(c.state.helpPage); };
    dialogs.printOptions = [this](shell::WindowContext& c, core::PrintCaller caller) {
      ++printOptionsOpened;
      printCallersSeen.push_back(caller);
      c.state.print.confirmed = confirmPrint;
    };
    context.dialogs = &dialogs;
  }
  void openWindow() {
    window = std::make_unique<PlannerWindow>(context, printer.get());
    window->show();
    QApplication::processEvents();
  }
  template <typename T = QWidget>
  T* child(const QString& name) {
    return testing_support::findControl<T>(*window, name);
  }
  QLineEdit* timeField(int i) { return child<QLineEdit>(shell::arrayName(names::kTimeField, i)); }
  QLineEdit* activityField(int i) { return child<QLineEdit>(shell::arrayName(names::kActivityField, i)); }
  QPushButton* button(const char* name) { return child<QPushButton>(name); }
  QCalendarWidget* calendar() { return child<QCalendarWidget>(names::kCalendar); }
  QTableWidget* grid() { return child<QTableWidget>(names::kMonthGrid); }
  QAction* menuItem(QMenu* menu, const QString& caption) { return testing_support::findShownMenuItem(*menu, caption); }
  QAction* menuBarItem(const QString& caption) {
    return testing_support::findShownMenuItem(*testing_support::findControl<QMenuBar>(*window), caption);
  }
  QMenu* menu(const QString& caption) {
    QMenu* shown = menuBarItem(caption)->menu();
    if (shown == nullptr) throw std::runtime_error("\"" + caption.toStdString() + "\" on the menu bar is no menu");
    return shown;
  }
  void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  void type(QLineEdit* field, const QString& text) {
    click(field);
    QTest::keyClicks(field, text);
  }
  // Typed key by key, as a keyboard or an input method delivers characters
  // (QTest only types ASCII).
  void typeCharacters(QWidget* field, const QString& text) {
    for (QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(field, &press);
      QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(field, &release);
    }
  }
  void key(int k) { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), static_cast<Qt::Key>(k)); }
  QString gridText(int row, int column) {
    QTableWidgetItem* item = grid()->item(row, column);
    return item != nullptr ? item->text() : QString();
  }

  TempDataDir dir;
  FakeServices services;
  core::ProgramState state;
  shell::SharedDialogTable dialogs;
  shell::WindowContext context{services, state, nullptr};
  std::unique_ptr<shell::QtPrinterServices> printer;
  std::unique_ptr<PlannerWindow> window;
  std::vector<int> helpPages;
  int printOptionsOpened = 0;
  std::vector<core::PrintCaller> printCallersSeen;
  bool confirmPrint = true;
};

// Pick a day, type two entries, save, open the planner again, see them, view
// the month and copy it.
TEST_F(PlannerWindowTest, EntriesSavedOnADayAreThereNextTimeAndInTheMonth) {
  openWindow();
  EXPECT_EQ(window->windowTitle(), "The Daily Planner");
  EXPECT_EQ(services.currentPointer, core::Pointer::Normal);
  EXPECT_EQ(child<Panel3D>(names::kDateCaption)->caption(), "December 13, 2026");
  EXPECT_EQ(child<Panel3D>(names::kClock)->caption(), "12:00 PM");
  EXPECT_EQ(calendar()->selectedDate(), QDate(2026, 12, 13));

  calendar()->setSelectedDate(QDate(2026, 12, 22));  // the user picks the 22nd
  EXPECT_EQ(child<Panel3D>(names::kDateCaption)->caption(), "December 22, 2026");
  type(timeField(0), "9:00 AM");
  key(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), activityField(0));
  QTest::keyClicks(activityField(0), "Carol singing");
  type(activityField(9), "Wrap presents");
  EXPECT_TRUE(window->game().dirty());
  click(button(names::kSaveButton));
  EXPECT_TRUE(services.messages.empty());
  EXPECT_FALSE(window->game().dirty());
  click(button(names::kExitButton));
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(services.messages.empty());  // nothing left to ask

  openWindow();
  EXPECT_EQ(activityField(0)->text(), "");  // today
  calendar()->setSelectedDate(QDate(2026, 12, 22));
  EXPECT_EQ(timeField(0)->text(), "9:00 AM");
  EXPECT_EQ(activityField(0)->text(), "Carol singing");
  EXPECT_EQ(activityField(9)->text(), "Wrap presents");
  EXPECT_TRUE(button(names::kClearButton)->isEnabled());

  click(button(names::kViewMonthButton));
  Panel3D* monthPanel = child<Panel3D>(names::kMonthPanel);
  EXPECT_TRUE(monthPanel->isVisible());
  EXPECT_EQ(monthPanel->caption(), "December, 2026");
  ASSERT_EQ(grid()->rowCount(), 2);
  EXPECT_EQ(gridText(0, 0), " 22nd");
  EXPECT_EQ(gridText(0, 1), "9:00 AM");
  EXPECT_EQ(gridText(0, 2), "Carol singing");
  EXPECT_EQ(gridText(1, 0), "");
  EXPECT_EQ(gridText(1, 2), "Wrap presents");
  EXPECT_TRUE(menuItem(menu("&Options"), "&View Entire Month")->isChecked());
  EXPECT_FALSE(menuItem(menu("&Options"), "&Save")->isEnabled());

  menuItem(menu("&Edit"), "&Copy")->trigger();
  const QString copied = QApplication::clipboard()->text();
  EXPECT_TRUE(copied.startsWith("Month Calendar\n  Day"));
  EXPECT_TRUE(copied.contains("\t9:00 AM"));
  EXPECT_TRUE(copied.endsWith("\tWrap presents\n"));
  EXPECT_FALSE(copied.contains('\r'));
  EXPECT_EQ(services.messageTexts(), std::vector<std::string>{"Data has been copied to the Windows Clipboard."});
}

TEST_F(PlannerWindowTest, DayCopyUsesTabsAndLineFeeds) {
  openWindow();
  type(timeField(7), "10:30 AM");
  type(activityField(7), "Dentist");
  menuItem(menu("&Edit"), "&Copy")->trigger();
  const QString copied = QApplication::clipboard()->text();
  EXPECT_TRUE(copied.startsWith(QString(9, ' ') + "\t" + QString(46, ' ') + "\t10:30 AM \tDentist\n"));
  EXPECT_EQ(copied.count('\n'), 7);
  EXPECT_FALSE(copied.contains('\r'));
}

// The close box and Alt+F4 (a close event, as the close box) ask Exit's
// question about typed entries, as Exit and Esc do.
TEST_F(PlannerWindowTest, TheCloseBoxAsksBeforeTypedEntriesAreLost) {
  openWindow();
  type(activityField(0), "Swim");
  services.answers = {Answer::Cancel};
  window->close();
  EXPECT_TRUE(window->isVisible());
  ASSERT_FALSE(services.messages.empty());
  EXPECT_EQ(services.messages.back().text, "Save changes/entries before exiting?");
  EXPECT_EQ(services.messages.back().buttons, core::MessageButtons::YesNoCancel);
  services.answers = {Answer::Yes};
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(planner::readDay({2026, 12, 13})->activities[0], "Swim");
}

TEST_F(PlannerWindowTest, EscClosesTheMonthViewFirstThenAsksBeforeLeaving) {
  openWindow();
  type(activityField(0), "Swim");
  services.answers = {Answer::Yes};  // save before the month view
  click(button(names::kViewMonthButton));
  EXPECT_TRUE(child<Panel3D>(names::kMonthPanel)->isVisible());
  EXPECT_EQ(grid()->rowCount(), 1);
  EXPECT_EQ(gridText(0, 2), "Swim");

  QTest::keyClick(grid(), Qt::Key_Escape);
  EXPECT_FALSE(child<Panel3D>(names::kMonthPanel)->isVisible());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(activityField(0)->text(), "Swim");  // the day loaded again

  type(activityField(1), "Read");
  services.answers = {Answer::Cancel};
  QTest::keyClick(activityField(1), Qt::Key_Escape);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(services.messages.back().text, "Save changes/entries before exiting?");
  services.answers = {Answer::Yes};
  QTest::keyClick(activityField(1), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(planner::readDay({2026, 12, 13})->activities[1], "Read");
}

TEST_F(PlannerWindowTest, FieldsTurnYellowAndTheTimeListFillsTheTime) {
  openWindow();
  click(timeField(4));
  EXPECT_EQ(timeField(4)->palette().color(QPalette::Base), QColor(255, 255, 0));
  auto* timeList = child<QComboBox>(names::kTimeList);
  EXPECT_TRUE(timeList->isVisible());
  EXPECT_EQ(timeList->geometry().topLeft(), timeField(4)->geometry().topLeft());
  EXPECT_GT(timeList->width(), timeField(4)->width());
  ASSERT_EQ(timeList->count(), 25);

  timeList->activated(timeList->findText("1:30 PM"));
  QApplication::processEvents();
  EXPECT_EQ(timeField(4)->text(), "1:30 PM");
  EXPECT_EQ(QApplication::focusWidget(), activityField(4));
  EXPECT_FALSE(timeList->isVisible());
  EXPECT_EQ(activityField(4)->palette().color(QPalette::Base), QColor(255, 255, 0));
  EXPECT_EQ(timeField(4)->palette().color(QPalette::Base), QColor(255, 255, 255));
  EXPECT_TRUE(window->game().dirty());

  // Enter from the last activity goes back to the first time.
  click(activityField(13));
  key(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), timeField(0));
  EXPECT_EQ(activityField(13)->text(), "");
}

TEST_F(PlannerWindowTest, CharactersTheFileCannotStoreAreRefusedAtTyping) {
  openWindow();
  type(activityField(2), "Tea");
  typeCharacters(activityField(2), QString::fromUtf8("\xE2\x98\x95"));  // a cup of tea
  EXPECT_EQ(services.beeps, 1);
  EXPECT_EQ(activityField(2)->text(), "Tea");
  typeCharacters(activityField(2), QString::fromUtf8(" \xC3\xA0 la cr\xC3\xA8me"));
  EXPECT_EQ(activityField(2)->text(), QString::fromUtf8("Tea \xC3\xA0 la cr\xC3\xA8me"));
  EXPECT_EQ(services.beeps, 1);
}

TEST_F(PlannerWindowTest, MovingToAMonthWithNoDaySelectedRefusesEntry) {
  openWindow();
  calendar()->showNextMonth();
  EXPECT_EQ(child<Panel3D>(names::kDateCaption)->caption(), "");
  EXPECT_FALSE(button(names::kSaveButton)->isEnabled());
  EXPECT_FALSE(button(names::kViewMonthButton)->isEnabled());
  EXPECT_FALSE(menuItem(menu("&Edit"), "&Copy")->isEnabled());

  click(activityField(0));
  EXPECT_EQ(services.messageTexts(), std::vector<std::string>{"Please select a Day before entering data!"});
  EXPECT_FALSE(activityField(0)->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), button(names::kExitButton));

  calendar()->setSelectedDate(QDate(2027, 1, 6));
  EXPECT_TRUE(activityField(0)->isEnabled());
  EXPECT_EQ(child<Panel3D>(names::kDateCaption)->caption(), "January 6, 2027");
  EXPECT_TRUE(button(names::kSaveButton)->isEnabled());
}

TEST_F(PlannerWindowTest, CalendarKeepsToFourDigitYears) {
  openWindow();
  EXPECT_EQ(calendar()->minimumDate(), QDate(1000, 1, 1));
  EXPECT_EQ(calendar()->maximumDate(), QDate(9999, 12, 31));
}

TEST_F(PlannerWindowTest, HelpOpensPageTwelveAndTheCopyItemPopsUpOnlyWithTheRightButton) {
  openWindow();
  menuBarItem("&Help")->trigger();
  EXPECT_EQ(helpPages, std::vector<int>{12});

  QAction* copyItem = menuItem(window->optionsMenu(), "&Copy");
  EXPECT_FALSE(copyItem->isVisible());
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(copyItem->isVisible());
    window->optionsMenu()->close();
  });
  QTest::mouseRelease(child<Panel3D>(names::kClock), Qt::RightButton);
  QTest::qWait(50);
  QApplication::processEvents();
  EXPECT_FALSE(copyItem->isVisible());
}

// ---- printouts into PDF files ----

class PlannerPrintTest : public PlannerWindowTest {
 protected:
  void SetUp() override {
    PlannerWindowTest::SetUp();
    ASSERT_TRUE(pdfFolder.isValid());
    printer = std::make_unique<shell::QtPrinterServices>();
    printer->printToPdfFile(pdfFolder.filePath("planner.pdf"));
  }
  QString pdfText(const QString& name = "planner.pdf") {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) return {};
    QProcess process;
    process.start("pdftotext", {"-layout", pdfFolder.filePath(name), "-"});
    EXPECT_TRUE(process.waitForFinished(20000));
    return QString::fromUtf8(process.readAllStandardOutput());
  }
  QTemporaryDir pdfFolder;
};

TEST_F(PlannerPrintTest, DayPrintoutCarriesTheDayItsYearAndNoPageNumber) {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  ASSERT_TRUE(planner::writeDay({2031, 2, 9}, texts({{1, "8:30 AM"}}), texts({{1, "Doctor"}, {13, "Call Grandma"}})));
  openWindow();
  // With nothing on today's page there is nothing to print.
  click(button(names::kPrintButton));
  EXPECT_EQ(services.messageTexts(), std::vector<std::string>{"There are currently No Entries to Print!"});
  EXPECT_EQ(printOptionsOpened, 0);

  calendar()->setSelectedDate(QDate(2031, 2, 9));
  click(button(names::kPrintButton));
  EXPECT_EQ(printOptionsOpened, 1);
  EXPECT_EQ(printCallersSeen, std::vector<core::PrintCaller>{core::PrintCaller::PlannerDay});
  const QString text = pdfText();
  EXPECT_TRUE(text.contains("Appointments/Activities For February 9, 2031")) << text.toStdString();
  EXPECT_TRUE(text.contains("Doctor"));
  EXPECT_TRUE(text.contains("8:30 AM"));
  EXPECT_TRUE(text.contains("Call Grandma"));
  EXPECT_FALSE(text.contains("Page -"));
  EXPECT_EQ(services.currentPointer, core::Pointer::Normal);
}

TEST_F(PlannerPrintTest, MonthPrintoutOverTwoPagesIsNumbered) {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  for (int day = 1; day <= 31; ++day) {
    ASSERT_TRUE(planner::writeDay({2029, 10, day}, texts({{0, "9:00 AM"}}),
                                  texts({{0, "Morning " + std::to_string(day)}, {7, "Evening " + std::to_string(day)}})));
  }
  openWindow();
  calendar()->setSelectedDate(QDate(2029, 10, 3));
  click(button(names::kViewMonthButton));
  ASSERT_EQ(grid()->rowCount(), 62);
  click(button(names::kPrintMonthButton));
  EXPECT_EQ(printCallersSeen, std::vector<core::PrintCaller>{core::PrintCaller::PlannerMonth});
  const QString text = pdfText();
  EXPECT_TRUE(text.contains("Monthly Calendar For October, 2029")) << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression("As of +December 13, 2026")));  // the text tool closes up blanks
  EXPECT_TRUE(text.contains("Page - 1"));
  EXPECT_TRUE(text.contains("Page - 2"));
  EXPECT_FALSE(text.contains("Page - 3"));
  EXPECT_EQ(text.count("Monthly Calendar For October, 2029"), 2);
  EXPECT_TRUE(text.contains("Evening 31"));

  // A month that fits on one page carries no page number; a cancelled print
  // options window prints nothing.
  QFile::remove(pdfFolder.filePath("planner.pdf"));
  confirmPrint = false;
  click(button(names::kPrintMonthButton));
  EXPECT_FALSE(QFile::exists(pdfFolder.filePath("planner.pdf")));
}

TEST_F(PlannerPrintTest, MonthPrintoutOnOnePageHasNoPageNumberAndTwoCopiesAreTwoJobs) {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  ASSERT_TRUE(planner::writeDay({2026, 12, 5}, {}, texts({{0, "Bake"}})));
  dialogs.printOptions = [](shell::WindowContext& c, core::PrintCaller) {
    c.state.print.confirmed = true;
    c.state.print.copies = 2;
  };
  openWindow();
  click(button(names::kViewMonthButton));
  menuItem(window->optionsMenu(), "&Print")->trigger();  // the month printout while the month view is open
  const QString first = pdfText();
  EXPECT_TRUE(first.contains("Monthly Calendar For December, 2026"));
  EXPECT_TRUE(first.contains("Bake"));
  EXPECT_FALSE(first.contains("Page -"));
  EXPECT_TRUE(pdfText("planner (copy 2).pdf").contains("Bake"));
}

// ---- the reminder panel on the main window ----

class ReminderPanelTest : public ::testing::Test {
 protected:
  TempDataDir dir;
  FakeServices services;
  QWidget mainWindow;
  Panel3D* panel = new Panel3D(&mainWindow, names::kReminderPanel);
  int plannerOpened = 0;
};

TEST_F(ReminderPanelTest, ShowsOnceWhenTodayHoldsAnActivity) {
  services.clock = {2026, 10, 15, 9, 5, 0, 0};
  ASSERT_TRUE(planner::writeDay({2026, 10, 15}, {}, texts({{13, "Pay the gas bill"}})));
  panel->hide();
  planner::ReminderPanel reminder(*panel, services, [this] { ++plannerOpened; });
  mainWindow.show();
  reminder.runCheck();
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->caption(), "Daily Planner Reminder");
  EXPECT_EQ(testing_support::findControl<QLabel>(*panel, names::kReminderDate)->text(), "October 15, 2026");
  EXPECT_EQ(testing_support::findControl<QLabel>(*panel, names::kReminderClock)->text(), "9:05 AM");
  EXPECT_EQ(testing_support::findControl<QLabel>(*panel, names::kReminderNotice)->text(),
            "Today you have an appointment or activity listed in The Daily Planner.");

  services.clock.minute = 6;
  reminder.showTime();
  EXPECT_EQ(testing_support::findControl<QLabel>(*panel, names::kReminderClock)->text(), "9:06 AM");

  QTest::mouseClick(testing_support::findControl<QPushButton>(*panel, names::kReminderView), Qt::LeftButton);
  EXPECT_EQ(plannerOpened, 1);
  EXPECT_FALSE(panel->isVisible());
  reminder.runCheck();  // the start-up sequence after a change of display mode
  EXPECT_FALSE(panel->isVisible());
}

TEST_F(ReminderPanelTest, StaysHiddenWithoutAnActivity) {
  services.clock = {2026, 10, 15, 9, 5, 0, 0};
  ASSERT_TRUE(planner::writeDay({2026, 10, 15}, texts({{0, "9:00 AM"}}), {}));  // a time, no activity
  panel->hide();
  planner::ReminderPanel reminder(*panel, services, [this] { ++plannerOpened; });
  mainWindow.show();
  reminder.runCheck();
  EXPECT_FALSE(panel->isVisible());
  EXPECT_TRUE(reminder.checkDone());
}

TEST_F(ReminderPanelTest, CloseHidesThePanel) {
  services.clock = {2027, 9, 1, 8, 0, 0, 0};
  ASSERT_TRUE(planner::writeDay({2027, 9, 1}, {}, texts({{0, "School starts"}})));
  panel->hide();
  planner::ReminderPanel reminder(*panel, services, [this] { ++plannerOpened; });
  mainWindow.show();
  reminder.runCheck();
  ASSERT_TRUE(panel->isVisible());
  QTest::mouseClick(testing_support::findControl<QPushButton>(*panel, names::kReminderClose), Qt::LeftButton);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_EQ(plannerOpened, 0);
}

INSTANTIATE_TEST_SUITE_P(Planner, ActivityWindowOpening,
                         ::testing::Values(testing_support::WindowOpener{.name = "Planner",
                                                                         .open = planner::openPlannerWindow,
                                                                         .windowName = names::kWindow,
                                                                         .exitButton = names::kExitButton,
                                                                         .title = "The Daily Planner"}),
                         testing_support::openerName);

}  // namespace

namespace {

// A hand-made record may hold a longer time (10) or activity (50) than
// typing allows (8 and 45); long entries show from their first character
// and survive a save of the day's other slots whole.
TEST_F(PlannerWindowTest, LongEntriesShowFromTheirStartAndSurviveASaveOfOtherSlots) {
  const std::string longTime = "10:30 A.M.";                                            // 10 characters
  const std::string longActivity = "Dentist with Dr. Smith, then the pharmacy and shop";  // 50 characters
  const std::string typedActivity = "Dentist with Dr. Smith at the clinic downtown";     // 45 characters
  ASSERT_TRUE(planner::writeDay({2026, 12, 13}, texts({{0, longTime}}), texts({{0, longActivity}, {1, typedActivity}})));
  openWindow();
  EXPECT_EQ(timeField(0)->text().toStdString(), longTime);
  EXPECT_EQ(activityField(0)->text().toStdString(), longActivity);
  for (QLineEdit* field : {timeField(0), activityField(0), activityField(1)}) {
    EXPECT_EQ(field->cursorPosition(), 0) << field->objectName().toStdString();
  }

  type(activityField(5), "Walk");
  QTest::keyClick(activityField(0), Qt::Key_End);
  click(button(names::kSaveButton));
  const auto day = planner::readDay({2026, 12, 13});
  ASSERT_TRUE(day.has_value());
  EXPECT_EQ(day->times[0], longTime);
  EXPECT_EQ(day->activities[0], longActivity);
  EXPECT_EQ(day->activities[5], "Walk");

  // The long entry can be shortened, but not lengthened.
  click(activityField(0));
  QTest::keyClick(activityField(0), Qt::Key_End);
  QTest::keyClick(activityField(0), Qt::Key_Backspace);
  EXPECT_EQ(window->game().view().activities[0], longActivity.substr(0, 49));
  QTest::keyClicks(activityField(0), "pX");
  EXPECT_EQ(window->game().view().activities[0], longActivity);
}

}  // namespace
