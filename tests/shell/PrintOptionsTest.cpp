// The print options window: its page variants, the copies box, the font
// size reduction, the printer font and set-up buttons, and what the print
// variables hold when it closes. A fake printer stands in for the real one.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "FakePrinterServices.h"
#include "FakeServices.h"
#include "WidgetLookup.h"
#include "shell/PrintOptionsDialog.h"
#include "shell/widgets/Panel3D.h"
#include "shell/ShellControlNames.h"

using testing_support::FakePrinterServices;
using testing_support::FakeServices;

namespace {

// Each test gets fresh fakes and program state, so messages, printer calls and print variables
// never carry over between tests; the context is declared after the services and state so both
// exist before it receives them.
class PrintOptionsTest : public ::testing::Test {
 protected:
  // These values are in place before any window is constructed, so a test that needs another size
  // or name overwrites them before building its window.
  void SetUp() override {
    print().fontName = "Serif Print";
    print().fontSize = "12";
  }
  // The window works on these same variables, so what a test sets here is what the window reads on
  // opening, and what the window writes is visible here at once.
  core::PrintSettings& print() { return state.print; }
  // Looks a control up by its object name inside the given window, so the tests depend on the
  // names the window gives its controls rather than on its layout.
  template <typename T>
  T* child(QWidget& window, const char* name) {
    return testing_support::findControl<T>(window, name);
  }
  // Reads the size the window displays in its font size panel, which is checked separately from
  // the stored font size.
  QString sizeShown(QWidget& window) { return child<shell::Panel3D>(window, shell::names::kFontSizePanel)->caption(); }

  FakeServices services;
  FakePrinterServices printer;
  core::ProgramState state;
  shell::WindowContext context{services, state, nullptr};
};

// One row per caller: the test name, the caption the range option must show, whether the grid
// lines frame and check box appear, and whether the help button appears.
struct VariantCase {
  const char* name;
  core::PrintCaller caller;
  const char* range;
  bool gridLines;
  bool help;
};

// Combines the shared fixture with a parameter, so each caller row runs against fresh fakes.
class PrintVariantTest : public PrintOptionsTest, public ::testing::WithParamInterface<VariantCase> {};

// For a caller that offers grid lines, the window turns the stored options from 1 into 3 and ticks
// the box; each click then flips between 3 and 1. For a caller without grid lines, the value stays
// 1.
TEST_P(PrintVariantTest, ShowsTheCallersVariant) {
  const auto& c = GetParam();
  print().options = 1;  // unticked last time
  shell::PrintOptionsDialog window(context, printer, c.caller);
  EXPECT_EQ(window.windowTitle(), "Print");
  auto* range = child<QRadioButton>(window, "printRangeOption");
  EXPECT_EQ(range->text(), c.range);
  EXPECT_TRUE(range->isChecked());
  // Visibility is tested with isHidden, because the window is never shown, and Qt reports every
  // child of an unshown window as not visible.
  EXPECT_EQ(!child<QGroupBox>(window, shell::names::kPrintOptionsFrame)->isHidden(), c.gridLines);
  EXPECT_EQ(!child<QCheckBox>(window, "gridLinesCheck")->isHidden(), c.gridLines);
  EXPECT_EQ(!child<QPushButton>(window, shell::names::kHelpButton)->isHidden(), c.help);
  if (c.gridLines) {
    EXPECT_TRUE(child<QCheckBox>(window, "gridLinesCheck")->isChecked());
    EXPECT_EQ(print().options, 3);
    child<QCheckBox>(window, "gridLinesCheck")->click();
    EXPECT_EQ(print().options, 1);
    child<QCheckBox>(window, "gridLinesCheck")->click();
    EXPECT_EQ(print().options, 3);
  } else {
    EXPECT_EQ(print().options, 1);
  }
}

// Only the planner month offers grid lines, both planner callers offer help, and the lambda names
// each instance after its row so a failure names the caller.
INSTANTIATE_TEST_SUITE_P(Callers, PrintVariantTest,
                         ::testing::Values(VariantCase{"Thoughts", core::PrintCaller::Thoughts, "Entire Thought", false, false},
                                           VariantCase{"PlannerMonth", core::PrintCaller::PlannerMonth,
                                                       "All Data will be printed", true, true},
                                           VariantCase{"PlannerDay", core::PrintCaller::PlannerDay,
                                                       "All Data will be printed", false, true},
                                           VariantCase{"Crossword", core::PrintCaller::Crossword, "Blank puzzle",
                                                       false, false}),
                         [](const auto& info) { return info.param.name; });

// Constructing the window is enough to reset the variables. An empty size becomes "12", copies go
// back to 1, and a confirmed print from before is cleared. The printer font box shows the name
// followed by a space.
TEST_F(PrintOptionsTest, OpensWithOneCopyAndSize12WhenNoSizeWasSet) {
  print().fontSize = "";
  print().copies = 7;
  print().confirmed = true;
  shell::PrintOptionsDialog window(context, printer, core::PrintCaller::Thoughts);
  EXPECT_EQ(print().fontSize, "12");
  EXPECT_EQ(print().copies, 1);
  EXPECT_FALSE(print().confirmed);
  EXPECT_EQ(child<QLineEdit>(window, shell::names::kCopiesBox)->text(), "1");
  EXPECT_EQ(child<QLabel>(window, shell::names::kPrinterFontBox)->text(), "Serif Print ");
  EXPECT_EQ(sizeShown(window), "12");
  auto* sample = child<QLabel>(window, shell::names::kSamplePanel);
  EXPECT_EQ(sample->text(), "AaBbYyZz");
  EXPECT_EQ(sample->font().pointSizeF(), 12);
}

// Copies stay within 1 to 10. Clearing the box gives a selected "1" with no message. Typing "2"
// then "5" makes 25, which is cut to 10 with one Information message.
TEST_F(PrintOptionsTest, CopiesBoxKeepsOneToTen) {
  shell::PrintOptionsDialog window(context, printer, core::PrintCaller::Thoughts);
  auto* box = child<QLineEdit>(window, shell::names::kCopiesBox);
  box->clear();  // clearing leaves "1", selected, without a message
  EXPECT_EQ(box->text(), "1");
  EXPECT_EQ(box->selectedText(), "1");
  EXPECT_TRUE(services.messages.empty());

  QTest::keyClicks(box, "25");  // the "1" is replaced by "2", then "25" is too many
  EXPECT_EQ(box->text(), "10");
  EXPECT_EQ(print().copies, 10);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Copies");
  EXPECT_EQ(services.messages[0].text, "Limit on copies is 10");
  EXPECT_EQ(services.messages[0].icon, core::MessageIcon::Information);

  // A trailing non-digit stays in the box while the copies variable takes the leading number: "3x"
  // stores 3.
  QTest::keyClicks(box, "3x");
  EXPECT_EQ(box->text(), "3x");
  EXPECT_EQ(print().copies, 3);

  // Neither a non-ASCII numeral nor a 5000-digit number is taken as is. The first falls back to
  // "1"; the second is cut to 10 and adds just the second message, rather than wrapping to some
  // other count.
  box->setText(QString::fromUtf8("\xE4\xB8\x89"));  // a non-ASCII numeral is no number
  EXPECT_EQ(box->text(), "1");
  box->setText(QString(5000, QLatin1Char('7')));
  EXPECT_EQ(box->text(), "10");
  EXPECT_EQ(print().copies, 10);
  EXPECT_EQ(services.messages.size(), 2u);
}

// The fit check runs once the window is shown and events are processed. The fake printer makes
// each character as many pixels wide as its point size, so the largest size that fits is 1000 / 50
// = 20.
TEST_F(PrintOptionsTest, TooWideTextIsReducedWhenTheWindowOpens) {
  print().fontSize = "24";
  print().fitText = std::string(50, 'W');  // 50 x 24 = 1200 pixels on a 1000 pixel page
  shell::PrintOptionsDialog window(context, printer, core::PrintCaller::Thoughts);
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(print().fontSize, "20");  // 50 x 20 = 1000 fits
  EXPECT_EQ(sizeShown(window), "20");
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Font Size Reduction Routine");
  EXPECT_EQ(services.messages[0].text,
            "Selected Font Size is too large to fit on current printer page size and orientation.  Font size will "
            "be reduced to the largest size applicable to printer page size and orientation.");
  // After the reduction, the pointer is back to normal and focus rests on the Print button.
  EXPECT_EQ(services.currentPointer, core::Pointer::Normal);
  EXPECT_EQ(window.focusWidget(), child<QPushButton>(window, shell::names::kPrintButton));
}

// At 12 points the 5000 characters are 60000 pixels wide, so no size fits. The size still ends at
// "12", with the one message.
TEST_F(PrintOptionsTest, TextThatCannotFitAtAnySizeEndsAt12) {
  print().fontSize = "13.5";
  print().fitText = std::string(5000, 'W');
  shell::PrintOptionsDialog window(context, printer, core::PrintCaller::Thoughts);
  window.activate();
  EXPECT_EQ(print().fontSize, "12");
  EXPECT_EQ(services.messages.size(), 1u);
}

// The text fits at 13.5, so no message appears, but the stored size is still cut to whole points:
// 13.5 becomes "13".
TEST_F(PrintOptionsTest, FittingTextKeepsItsSizeCutToWholePoints) {
  print().fontSize = "13.5";
  print().fitText = "N\rNNN";
  shell::PrintOptionsDialog window(context, printer, core::PrintCaller::Thoughts);
  window.activate();
  EXPECT_EQ(print().fontSize, "13");
  EXPECT_TRUE(services.messages.empty());
}

// The fake font dialog answers from a queue: first a cancel, then a choice. Its starts are
// recorded, which shows what the dialog opened with.
TEST_F(PrintOptionsTest, PrinterFontTakesTheChoiceAndChecksTheFit) {
  print().fitText = std::string(40, 'N');
  print().color = core::kPalette[4];
  shell::PrintOptionsDialog window(context, printer, core::PrintCaller::Thoughts);
  // The sample keeps the print colour only where it reads on the grey; otherwise it falls back to
  // black, as the two checks below show.
  auto sampleColour = [&] { return child<QLabel>(window, shell::names::kSamplePanel)->palette().color(QPalette::WindowText); };
  EXPECT_EQ(sampleColour(), QColor(128, 0, 0));  // dark red reads well on the grey
  printer.fontAnswers = {std::nullopt,
                         shell::PrintFontChoice{{"Sans Print", 30, true, true, true}, core::kPalette[2]}};
  child<QPushButton>(window, shell::names::kPrinterFontButton)->click();  // cancelled: nothing changes
  EXPECT_EQ(print().fontName, "Serif Print");
  ASSERT_EQ(printer.fontDialogStarts.size(), 1u);
  EXPECT_EQ(printer.fontDialogStarts[0].font.name, "Serif Print");
  EXPECT_EQ(printer.fontDialogStarts[0].color, core::kPalette[4]);

  // Choosing 30 points makes 40 × 30 = 1200 pixels, which is too wide. 1000 / 40 = 25 fits, so the
  // size becomes "25" and the reduction message is the only message.
  child<QPushButton>(window, shell::names::kPrinterFontButton)->click();
  EXPECT_EQ(print().fontName, "Sans Print");
  EXPECT_EQ(print().fontSize, "25");  // 40 x 30 is too wide; 40 x 25 fits
  EXPECT_TRUE(print().fontBold && print().fontItalic && print().fontUnderline);
  EXPECT_EQ(print().color, core::kPalette[2]);
  EXPECT_EQ(child<QLabel>(window, shell::names::kPrinterFontBox)->text(), "Sans Print ");
  QFont sample = child<QLabel>(window, shell::names::kSamplePanel)->font();
  EXPECT_EQ(sample.pointSizeF(), 25);
  EXPECT_TRUE(sample.bold() && sample.italic() && sample.underline());
  EXPECT_EQ(sampleColour(), QColor(Qt::black));  // green is too faint on the grey (2.2:1)
  EXPECT_EQ(services.messages.size(), 1u);
}

// At 12 points the 40 characters are 480 pixels, so nothing happens on opening. An accepted page
// set-up that narrows the page to 400 pixels forces 400 / 40 = 10.
TEST_F(PrintOptionsTest, SetupChecksTheFitOnTheNewPage) {
  print().fitText = std::string(40, 'N');  // 480 pixels at 12 points
  shell::PrintOptionsDialog window(context, printer, core::PrintCaller::Thoughts);
  window.activate();
  EXPECT_TRUE(services.messages.empty());
  printer.setupAnswers = {true};
  printer.onSetup = [&] { printer.pageWidth = 400; };
  child<QPushButton>(window, shell::names::kSetupButton)->click();
  EXPECT_EQ(printer.events, (std::vector<std::string>{"pageSetup"}));
  EXPECT_EQ(print().fontSize, "10");
  EXPECT_EQ(services.messages.size(), 1u);
}

// The inner scope destroys the first window before the second is built. The second window clears
// confirmed on construction, and closing it by its close box leaves it cleared.
TEST_F(PrintOptionsTest, PrintConfirmsAndAnyOtherCloseDoesNot) {
  {
    shell::PrintOptionsDialog window(context, printer, core::PrintCaller::PlannerDay);
    window.show();
    QTest::keyClick(&window, Qt::Key_Return);  // "&Print" is the default button
    EXPECT_FALSE(window.isVisible());
  }
  EXPECT_TRUE(print().confirmed);

  // An earlier confirmed print does not make the close box print.
  shell::PrintOptionsDialog window(context, printer, core::PrintCaller::Thoughts);
  window.show();
  window.close();
  EXPECT_FALSE(print().confirmed);
}

// The help text is compared whole, with its lines separated by carriage returns as the message
// service receives them.
TEST_F(PrintOptionsTest, HelpExplainsHowToAvoidCrowdedPrintouts) {
  shell::PrintOptionsDialog window(context, printer, core::PrintCaller::PlannerDay);
  child<QPushButton>(window, shell::names::kHelpButton)->click();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Printer Help");
  EXPECT_EQ(services.messages[0].text,
            "If printout information runs together or onto lines, correct problem either by:\r"
            "1 - Print Without Gridlines.\r2 - Reenter Data using less Captial Letters.\r"
            "3 - Select: Smaller Printer Font Size (Printer Font Button) and/or Landscape Orientation (Setup "
            "Button),before printing.");
}

}  // namespace
