// The print service: the print flow every window prints through, copies as
// separate jobs, a cancelled or failing job, and one real print into a PDF
// file whose text is read back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "FakePrinterServices.h"
#include "FakeServices.h"
#include "shell/Printing.h"
#include "shell/QtPrinterServices.h"
#include "shell/WindowContext.h"

using testing_support::FakePrinterServices;
using testing_support::FakeServices;

namespace {

// Size 14 gives a line height of 14 × 1.5 = 21 in the page-of-lines check, so the third line sits
// at y = 42.
core::PrintSettings printSettings() {
  core::PrintSettings print;
  print.fontName = "DejaVu Serif";
  print.fontSize = "14";
  print.color = core::kPalette[1];
  return print;
}

// The flow with a print options window that answers as the test says.
class PrintFlowTest : public ::testing::Test {
 protected:
  // The print options window is replaced by a lambda. It records who asked and whether confirmed
  // was already set, then writes the test's answer, its copy count and size "20", just as the real
  // window leaves those variables.
  void SetUp() override {
    dialogs.printOptions = [this](shell::WindowContext& c, core::PrintCaller caller) {
      callers.push_back(caller);
      confirmedAtOpening.push_back(c.state.print.confirmed);
      c.state.print.confirmed = confirm;
      c.state.print.copies = copies;
      c.state.print.fontSize = "20";
    };
    // The flow finds the options window through this table, so it must be installed before any
    // test calls print.
    context.dialogs = &dialogs;
  }
  // One line at the top of the page, one point wide per character and
  // point: it says which measures and variables the layout was given.
  core::PrintLayout layOut() {
    // Each call is counted, so a test can tell whether layout ran and how often.
    return [this](core::PrintMetrics& metrics, const core::PrintSettings& print) {
      ++layouts;
      core::PrintPage page;
      page.texts.push_back({metrics.printableWidth(), 0, print.fontSize, core::printFontOf(print), print.color});
      return std::vector<core::PrintPage>{page};
    };
  }

  // The flow is declared after the context and printer it takes, so both exist when it is
  // constructed.
  FakeServices services;
  FakePrinterServices printer;
  core::ProgramState state;
  shell::SharedDialogTable dialogs;
  shell::WindowContext context{services, state, nullptr};
  shell::WindowPrintFlow flow{context, &printer};
  bool confirm = true;
  int copies = 1;
  int layouts = 0;
  std::vector<core::PrintCaller> callers;
  std::vector<bool> confirmedAtOpening;
};

// Confirmed is cleared before the window opens. The layout runs once, and its pages go out as one
// job per copy, after a single prepare.
TEST_F(PrintFlowTest, ConfirmedPrintIsLaidOutWithThePrintersMeasuresAndPrintedPerCopy) {
  state.print.confirmed = true;  // left from an earlier print: the window still asks
  copies = 2;
  flow.print(core::PrintCaller::PlannerMonth, layOut());
  EXPECT_EQ(callers, std::vector<core::PrintCaller>{core::PrintCaller::PlannerMonth});
  EXPECT_EQ(confirmedAtOpening, std::vector<bool>{false});
  EXPECT_EQ(layouts, 1);  // laid out once for all the copies
  EXPECT_EQ(printer.events, (std::vector<std::string>{"prepare", "job:1", "job:2"}));
  ASSERT_EQ(printer.jobs.size(), 2u);
  ASSERT_EQ(printer.jobs[1].size(), 1u);
  EXPECT_EQ(printer.jobs[1][0].texts[0].x, 1000);        // the printer's width
  EXPECT_EQ(printer.jobs[1][0].texts[0].text, "20");     // the size the window left
  EXPECT_EQ(services.currentPointer, core::Pointer::Normal);
  EXPECT_EQ(flow.printerFontName("Serif Face"), "Serif Face");
}

// When the window is not confirmed, nothing is laid out and the printer is never touched, yet the
// pointer still goes busy and then back to normal.
TEST_F(PrintFlowTest, CancelledPrintOptionsWindowPrintsNothing) {
  confirm = false;
  flow.print(core::PrintCaller::Crossword, layOut());
  EXPECT_EQ(callers, std::vector<core::PrintCaller>{core::PrintCaller::Crossword});
  EXPECT_EQ(layouts, 0);
  EXPECT_TRUE(printer.events.empty());
  EXPECT_EQ(services.events, (std::vector<std::string>{"pointer:busy", "pointer:normal"}));
}

// An empty line still takes a text entry and a line height. printCopies returns the number of jobs
// it finished.
TEST(PrintingTest, EachCopyIsItsOwnJob) {
  FakePrinterServices printer;
  FakeServices services;
  auto page = shell::pageOfLines(printer, {"First line", "", "Third"}, printSettings());
  ASSERT_EQ(page.texts.size(), 3u);
  EXPECT_EQ(page.texts[2].y, 2 * 14 * 1.5);  // each line one line height below the last
  EXPECT_EQ(page.texts[0].font.pointSize, 14);
  EXPECT_EQ(page.texts[0].color, core::kPalette[1]);

  EXPECT_EQ(shell::printCopies(printer, services, {page}, 3), 3);
  EXPECT_EQ(printer.events, (std::vector<std::string>{"prepare", "job:1", "job:2", "job:3"}));
  EXPECT_EQ(services.events, (std::vector<std::string>{"pointer:busy", "pointer:normal"}));
}

// When the output is not ready, for example when a file question is cancelled, printing stops
// after prepare, returns 0 and shows no message.
TEST(PrintingTest, CancelledFileQuestionPrintsNothing) {
  FakePrinterServices printer;
  FakeServices services;
  printer.outputReady = false;
  EXPECT_EQ(shell::printCopies(printer, services, {core::PrintPage{}}, 2), 0);
  EXPECT_EQ(printer.events, (std::vector<std::string>{"prepare"}));
  EXPECT_TRUE(services.messages.empty());
}

// The second job fails, so printCopies returns the 1 finished copy, sends no further jobs, reports
// the printer's own wording and restores the pointer.
TEST(PrintingTest, FailingJobIsReportedAndEndsThePrinting) {
  FakePrinterServices printer;
  FakeServices services;
  printer.failingCopies = {2};
  EXPECT_EQ(shell::printCopies(printer, services, {core::PrintPage{}}, 4), 1);
  EXPECT_EQ(printer.events, (std::vector<std::string>{"prepare", "job:1", "job:2"}));
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_NE(services.messages[0].text.find("the fake printer"), std::string::npos);
  EXPECT_EQ(services.currentPointer, core::Pointer::Normal);
}

// The first copy keeps the chosen file name. Copy n gets " (copy n)" inserted before the
// extension.
TEST(PrintingTest, PdfCopiesGetNumberedFilesBesideTheFirst) {
  EXPECT_EQ(shell::pdfFileForCopy("/x/Quillora print.pdf", 1), "/x/Quillora print.pdf");
  EXPECT_EQ(shell::pdfFileForCopy("/x/Quillora print.pdf", 3), "/x/Quillora print (copy 3).pdf");
}

// Two pages go in each job and there are two copies, so the first file holds the text twice and
// the second copy goes to its own numbered file.
TEST(PrintingTest, RealPrintToPdfHoldsTheText) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QString file = folder.filePath("thought.pdf");
  shell::QtPrinterServices printer;
  printer.printToPdfFile(file);
  FakeServices services;

  core::PrintSettings print = printSettings();
  auto page = shell::pageOfLines(printer, {"Kindness is free.", "Share it every day."}, print);
  // A line below, as the planner's grid lines are printed.
  page.lines.push_back({0, 400, printer.printableWidth(), 400, core::kBlack});
  ASSERT_EQ(shell::printCopies(printer, services, {page, page}, 2), 2);
  EXPECT_TRUE(services.messages.empty());
  ASSERT_TRUE(QFileInfo(file).size() > 0);
  ASSERT_TRUE(QFileInfo::exists(shell::pdfFileForCopy(file, 2)));

  // The PDF text is read back with pdftotext when it is installed, waiting up to 30 seconds;
  // without it the test skips after the file checks.
  QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: the PDF text is not checked";
  QProcess reader;
  reader.start(pdftotext, {file, "-"});
  ASSERT_TRUE(reader.waitForFinished(30000));
  QString text = QString::fromUtf8(reader.readAllStandardOutput());
  EXPECT_TRUE(text.contains("Kindness is free.")) << text.toStdString();
  EXPECT_TRUE(text.contains("Share it every day.")) << text.toStdString();
  EXPECT_EQ(text.count("Kindness is free."), 2);  // two pages in one job
}

// On the real printer, text width scales with point size, so 24 points is about twice 12 within
// 10%. Height adds up per carriage-return line. Width is that of the widest line, and measures are
// in device pixels, taller than wide.
TEST(PrintingTest, RealPrinterMeasuresInItsOwnPixels) {
  shell::QtPrinterServices printer;
  printer.printToPdfFile(QDir::temp().filePath("unused.pdf"));
  core::PrintFont font{"DejaVu Sans", 12};
  double one = printer.textWidth("NNNN", font);
  font.pointSize = 24;
  EXPECT_NEAR(printer.textWidth("NNNN", font), 2 * one, one * 0.1);
  EXPECT_NEAR(printer.textHeight("a\rb\rc", font), 3 * printer.textHeight("a", font), 1);
  EXPECT_EQ(printer.textWidth("wide line\rx", font), printer.textWidth("wide line", font));
  EXPECT_GT(printer.printableWidth(), 1000);  // high resolution: far more pixels than points
  EXPECT_GT(printer.printableHeight(), printer.printableWidth());
}

}  // namespace
