// The planner's calendar file items through the real window offscreen: the
// "&Options" menu items, the export range dialog, the import preview, the
// progress window of a long import, the file dialogs (answered by a double
// that remembers where they started), and the day page after an import.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "FakeServices.h"
#include "ModalWindow.h"
#include "TempDataDir.h"
#include "WidgetLookup.h"
#include "activities/planner/CalendarFileDialogs.h"
#include "activities/planner/PlannerControlNames.h"
#include "activities/planner/PlannerWindow.h"
#include "shell/widgets/ControlName.h"

using core::Answer;
using planner::ExportRangeDialog;
using planner::ImportPreviewDialog;
using planner::PlannerWindow;
using testing_support::clickControl;
using testing_support::FakeServices;
using testing_support::TempDataDir;
using testing_support::findControl;
using testing_support::findShownMenuItem;
using testing_support::useModalWindow;
namespace names = planner::names;
namespace calendarNames = planner::calendarNames;

namespace {

// The fixture shows a real PlannerWindow over fakes. Both file questions are lambdas that log each
// request and answer with whatever nextPath holds when they are called, so a test sets nextPath
// before it triggers a menu item.
class CalendarFileWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    ::tzset();
    // Each request is logged as "title @ starting place", so a test can check both the dialog's
    // title and the file or folder it would open at.
    questions.fileToWrite = [this](QWidget*, const QString& title, const QString& start) {
      asked.push_back(title + " @ " + start);
      return nextPath;
    };
    questions.fileToRead = [this](QWidget*, const QString& title, const QString& folder) {
      asked.push_back(title + " @ " + folder);
      return nextPath;
    };
    // The window gets the address of questions, so questions is filled in before the window is
    // built.
    window = std::make_unique<PlannerWindow>(context, nullptr, &questions);
    window->show();
    // Lets the show and the first layout happen before any test looks up controls.
    QApplication::processEvents();
  }
  void TearDown() override {
    // The window is destroyed before the time zone is restored, so its teardown still runs under
    // the test zone.
    window.reset();
    ::unsetenv("TZ");
    ::tzset();
  }
  // The caption includes the & accelerator marker, and only a shown item of the Options menu is
  // found.
  QAction* optionsItem(const QString& caption) { return findShownMenuItem(*window->optionsMenu(), caption); }
  // Picks row i of a named array of line edits, e.g. row 0 of the time fields.
  QLineEdit* field(const char* kind, int i) { return findControl<QLineEdit>(*window, shell::arrayName(kind, i)); }
  // An empty cell reads "(none)".
  QString cell(QDialog& dialog, const char* table, int row, int column) {
    QTableWidgetItem* item = findControl<QTableWidget>(dialog, table)->item(row, column);
    return item != nullptr ? item->text() : QString("(none)");
  }
  // Binary mode keeps the CRLF line ends exactly as given. The temporary stream is closed at the
  // end of the statement, so the file is complete before its full path is returned.
  QString write(const std::string& name, const std::string& text) {
    std::ofstream(dir.path() / name, std::ios::binary) << text;
    return QString::fromStdString((dir.path() / name).string());
  }

  // The planner's year files also land here, since the tests read " 2026.Cal" back from it.
  TempDataDir dir;
  FakeServices services;
  core::ProgramState state;
  shell::SharedDialogTable dialogs;
  // context refers to the members above it, so they must be declared, and therefore built, before
  // it.
  shell::WindowContext context{services, state, nullptr, &dialogs};
  planner::CalendarFileQuestions questions;
  QString nextPath;
  QStringList asked;
  std::unique_ptr<PlannerWindow> window;
};

// Holds three events: a floating timed one on 13 December, a weekly all-day one with three
// occurrences from 14 December, and a cancelled one in UTC. An import should give 1 + 3 = 4
// entries and skip 1.
const std::string kSchool =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//School//Term//EN\r\n"
    "BEGIN:VEVENT\r\nUID:1\r\nDTSTART:20261213T100000\r\nSUMMARY:Nativity play\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:2\r\nDTSTART;VALUE=DATE:20261214\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\nSUMMARY:Swimming\r\n"
    "END:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:3\r\nDTSTART:20261215T190000Z\r\nSTATUS:CANCELLED\r\nSUMMARY:Concert\r\nEND:VEVENT\r\n"
    "END:VCALENDAR\r\n";

TEST_F(CalendarFileWindowTest, importShowsThePreviewAndOnOkFillsTheDays) {
  // Unsaved typing on today's page is asked about first.
  QTest::mouseClick(field(names::kTimeField, 0), Qt::LeftButton);
  QTest::keyClicks(field(names::kTimeField, 0), "8:00 AM");
  QTest::keyClicks(field(names::kActivityField, 0), "Breakfast");
  // Yes answers the save question raised before the import, so the Breakfast row is saved before
  // anything is added.
  services.answers.push_back(Answer::Yes);
  nextPath = write("school.ics", kSchool);

  // The first lambda opens the preview and the second acts on it while it is modal. The result,
  // checked below, tells whether the preview came up.
  const bool previewed = useModalWindow<ImportPreviewDialog>(
      [&] { optionsItem("&Import from Calendar File...")->trigger(); },
      [&](ImportPreviewDialog& preview) {
        EXPECT_EQ(preview.windowTitle(), "Import from Calendar File");
        // Four entries are the play plus the swims on 14, 21 and 28 December. The one that cannot
        // be added is the cancelled concert.
        EXPECT_EQ(findControl<QLabel>(preview, calendarNames::kPreviewHeadline)->text(),
                  "3 events found in school.ics (1 repeating).\n4 entries will be added for 2026 and 2027.\n"
                  "1 cannot be added (listed below).");
        EXPECT_EQ(cell(preview, calendarNames::kPreviewMonths, 0, 0), "December, 2026");
        // All four entries fall in December 2026, so the month table has a single row.
        EXPECT_EQ(cell(preview, calendarNames::kPreviewMonths, 0, 1), "4");
        EXPECT_EQ(cell(preview, calendarNames::kPreviewRepeating, 0, 1), "every week, 3 times");
        EXPECT_EQ(cell(preview, calendarNames::kPreviewSkipped, 0, 0), "Concert");
        EXPECT_EQ(cell(preview, calendarNames::kPreviewSkipped, 0, 2), "cancelled");
        clickControl(preview, calendarNames::kOkButton);
      });
  EXPECT_TRUE(previewed);
  // Two messages: the save question asked before the import, and the summary shown after it.
  ASSERT_EQ(services.messages.size(), 2u);
  EXPECT_EQ(services.messages[0].text, "Save changes/entries before next action?");
  // The range runs from the play on the 13th to the last swim on the 28th (14 + 2 × 7). The lines
  // are separated by \r.
  EXPECT_EQ(services.messages[1].text,
            "Added 4 entries on 4 days (December 13, 2026 to December 28, 2026).\rNot added: 1 (cancelled: 1).");
  // Today's page shows the saved entry and, after it, the imported one.
  EXPECT_EQ(field(names::kActivityField, 0)->text(), "Breakfast");
  // Today's page is 13 December 2026 here. Row 0 holds the saved Breakfast, so the imported play
  // goes in row 1.
  EXPECT_EQ(field(names::kTimeField, 1)->text(), "10:00 AM");
  EXPECT_EQ(field(names::kActivityField, 1)->text(), "Nativity play");
  // Selecting the second swim's day reloads the page. The all-day entry then takes row 0.
  findControl<QCalendarWidget>(*window, names::kCalendar)->setSelectedDate(QDate(2026, 12, 21));
  EXPECT_EQ(field(names::kActivityField, 0)->text(), "Swimming");

  // The next file dialog starts in the folder of this file; Cancel in the
  // preview writes nothing.
  const std::string before = dir.bytesOf(" 2026.Cal");
  nextPath = write("again.ics", kSchool);
  useModalWindow<ImportPreviewDialog>([&] { optionsItem("&Import from Calendar File...")->trigger(); },
                                      [&](ImportPreviewDialog& preview) {
                                        clickControl(preview, calendarNames::kCancelButton);
                                      });
  // The import's file question now starts in the folder of school.ics, which is the temp dir.
  EXPECT_EQ(asked.back(), "Import from Calendar File @ " + QString::fromStdString(dir.path().string()));
  EXPECT_EQ(dir.bytesOf(" 2026.Cal"), before);
  // Cancel adds no message, just as it writes nothing.
  EXPECT_EQ(services.messages.size(), 2u);
}

TEST_F(CalendarFileWindowTest, exportAsksForTheRangeAndAFileAndSaysWhatItWrote) {
  // Writes 4 July directly, so it lies outside today's page and only a Year range reaches it.
  ASSERT_TRUE(planner::writeDay({2026, 7, 4}, {"9:30 AM"}, {"Parade"}));
  nextPath = QString::fromStdString((dir.path() / "family").string());  // no suffix: ".ics" is added

  const bool ranged = useModalWindow<ExportRangeDialog>(
      [&] { optionsItem("E&xport to Calendar File...")->trigger(); },
      [&](ExportRangeDialog& dialog) {
        EXPECT_TRUE(findControl(dialog, calendarNames::kRangeDay)->isEnabled());
        // Choosing Year widens the export from today to all of 2026, which brings in the July
        // entry.
        clickControl(dialog, calendarNames::kRangeYear);
        clickControl(dialog, calendarNames::kOkButton);
      });
  EXPECT_TRUE(ranged);
  // Only one file question, asked after OK in the range dialog.
  ASSERT_EQ(asked.size(), 1);
  EXPECT_TRUE(asked[0].startsWith("Export to Calendar File @ ")) << asked[0].toStdString();
  // For a Year range the file dialog starts at a suggested "Planner 2026.ics".
  EXPECT_TRUE(asked[0].endsWith("/Planner 2026.ics")) << asked[0].toStdString();
  ASSERT_EQ(services.messages.size(), 1u);
  // The reported name carries the ".ics" added to the chosen "family".
  EXPECT_EQ(services.messages[0].text, "Exported 1 entry of 2026 to family.ics.");
  EXPECT_NE(dir.bytesOf("family.ics").find("SUMMARY:Parade"), std::string::npos);

  // A month without entries: nothing to export, no file dialog.
  useModalWindow<ExportRangeDialog>([&] { optionsItem("E&xport to Calendar File...")->trigger(); },
                                    [&](ExportRangeDialog& dialog) { clickControl(dialog, calendarNames::kOkButton); });
  // OK with the default range covers only today, 13 December 2026, which has no entries. No file
  // question follows, so asked stays at one.
  EXPECT_EQ(asked.size(), 1);
  EXPECT_EQ(services.messages.back().text, "There are no entries to export for December 13, 2026.");
}

TEST_F(CalendarFileWindowTest, longWorkShowsItsProgressAndCancelStopsIt) {
  // The desk runs work for the window and its questions, and shows a progress window when the work
  // lasts longer than the delay.
  planner::CalendarFileWindowDesk desk(*window, questions);
  // A delay of 0 shows the progress window at once.
  desk.setProgressDelay(0);
  int shownProgress = -1;
  QTimer watcher;  // acts once the progress window shows how far the work has come
  // Polled every 10 ms. It acts only once the progress dialog is the active modal widget and its
  // bar reads at least 250. It then stops itself, so Cancel is clicked once.
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || dialog->objectName() != calendarNames::kProgressDialog) return;
    const int value = findControl<QProgressBar>(*dialog, calendarNames::kProgressBar)->value();
    if (value < 250) return;
    watcher.stop();
    shownProgress = value;
    EXPECT_EQ(dialog->windowTitle(), "Import from Calendar File");
    clickControl(*dialog, calendarNames::kCancelButton);
  });
  watcher.start(10);
  std::atomic<bool> sawStop{false};
  const bool finished = desk.runLongWork("Reading big.ics...", [&](planner::WorkProgress& progress) {
    progress.reach(250);
    // Waits for Cancel (for at most ten seconds, so a fault cannot hang the test).
    for (int i = 0; i < 10000 && !progress.stopRequested(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    sawStop = progress.stopRequested();
  });
  // Cancel makes runLongWork return false.
  EXPECT_FALSE(finished);
  EXPECT_TRUE(sawStop);
  // The bar showed exactly the value the work reached.
  EXPECT_EQ(shownProgress, 250);

  // Short work finishes without a progress window.
  desk.setProgressDelay(10000);
  bool progressShown = false;
  QTimer spy;
  // Checks every 1 ms whether any modal widget is up.
  QObject::connect(&spy, &QTimer::timeout, [&] { progressShown |= QApplication::activeModalWidget() != nullptr; });
  spy.start(1);
  bool ran = false;
  EXPECT_TRUE(desk.runLongWork("Reading small.ics...", [&](planner::WorkProgress&) { ran = true; }));
  EXPECT_TRUE(ran);
  EXPECT_FALSE(progressShown);
}

TEST_F(CalendarFileWindowTest, dialogsShowTheirWholeTitleAndThePreviewKeepsItsColumnsInView) {
  QFont titleFont = QApplication::font();
  titleFont.setBold(true);
  // Built directly for 4 July 2026, so the dialog's width can be measured without a menu.
  ExportRangeDialog range(window.get(), {2026, 7, 4}, true);
  range.show();
  QApplication::processEvents();
  // The width must fit the title in bold, with 100 pixels to spare.
  EXPECT_GE(range.width(), QFontMetrics(titleFont).horizontalAdvance(range.windowTitle()) + 100);

  const std::string longSummary =
      "Meeting of the parents' association about the summer fair, the school garden, the new playground, "
      "the bus timetable and everything else that came up at the last meeting in the hall";
  const std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example//EN\r\n"
                           "BEGIN:VEVENT\r\nUID:1\r\nDTSTART:20261213T100000\r\nSUMMARY:Nativity play\r\nEND:VEVENT\r\n"
                           "BEGIN:VEVENT\r\nUID:2\r\nDTSTART:20261215T190000Z\r\nSTATUS:CANCELLED\r\nSUMMARY:" +
                           longSummary + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
  // The read is limited to the years 2026 to 2027.
  const planner::FoundCalendar found = planner::readCalendarFile(write("long.ics", text).toStdString(), 2026, 2027);
  const planner::ImportPlan plan(found, 2026);
  ImportPreviewDialog preview(window.get(), plan, "long.ics");
  preview.show();
  QApplication::processEvents();
  auto* skipped = findControl<QTableWidget>(preview, calendarNames::kPreviewSkipped);
  const int lastColumn = skipped->columnCount() - 1;
  // The last column's right edge stays inside the viewport, so the long summary cannot push the
  // reason column out of view.
  EXPECT_LE(skipped->columnViewportPosition(lastColumn) + skipped->columnWidth(lastColumn), skipped->viewport()->width());
  // The reason column stays wide enough to show "cancelled" in full.
  EXPECT_GE(skipped->columnWidth(lastColumn), skipped->fontMetrics().horizontalAdvance("cancelled"));
  EXPECT_FALSE(skipped->horizontalScrollBar()->isVisible());
  // The cell is too narrow for the summary, but its tooltip keeps the whole text.
  EXPECT_EQ(skipped->item(0, 0)->toolTip().toStdString(), longSummary);
  EXPECT_GE(preview.width(), QFontMetrics(titleFont).horizontalAdvance(preview.windowTitle()) + 100);
}

}  // namespace
