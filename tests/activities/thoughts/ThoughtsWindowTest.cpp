// The thoughts windows offscreen, through their real buttons, keys, menus
// and dialogs, with fake services (scripted answers and random values) in a
// temporary data directory: one window of each kind, the search panel, the
// clipboard, the real font dialog with the fit check, a real print into a
// PDF file read back, the instructions window, and the shipped thoughts
// measured with the window's own font.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QDir>
#include <QFile>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <map>
#include <memory>

#include "ActivityWindowOpening.h"
#include "FakeServices.h"
#include "ModalWindow.h"
#include "TempDataDir.h"
#include "WidgetLookup.h"
#include "activities/thoughts/ThoughtList.h"
#include "activities/thoughts/ThoughtsControlNames.h"
#include "activities/thoughts/ThoughtsSettings.h"
#include "activities/thoughts/ThoughtsWindow.h"
#include "core/SettingsStore.h"
#include "shell/AccessKeyText.h"
#include "shell/QtPrinterServices.h"
#include "shell/ShellControlNames.h"
#include "shell/widgets/FittedText.h"
#include "shell/widgets/Panel3D.h"

using core::Answer;
using shell::Panel3D;
using testing_support::ActivityWindowFailedOpen;
using testing_support::ActivityWindowOpening;
using testing_support::FakeServices;
using testing_support::TempDataDir;
using testing_support::clickControl;
using testing_support::randomPicking;
using thoughts::ThoughtsKind;
using thoughts::ThoughtsWindow;

namespace {

namespace names = thoughts::names;

constexpr const char* kGeneralFile =
    "\"Every day is a*fresh start.\"\r\n"
    "\"Kindness costs nothing.\"\r\n"
    "\"Plant a garden,*grow a smile.\"\r\n";
constexpr const char* kHumorousFile =
    "\"Why did the cookie*see the doctor?\",\"It felt crummy!\"\r\n"
    "\"What has hands*but cannot clap?\",\"A clock!\"\r\n";

QString shippedFile(const char* name) { return QDir(QUILLORA_SOURCE_DATA_DIR).filePath(name); }

// Runs `action` on the modal dialog that the next step opens, once it is shown.
void whenDialogOpens(std::function<void(QWidget*)> action) {
  // A zero-delay timer fires only once control returns to an event loop; the modal dialog's own
  // loop is the first to run, so `action` sees the dialog already shown. If the next step opens no
  // dialog, the ASSERT below fails and returns from the lambda only, so `action` is never called.
  QTimer::singleShot(0, [action] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    action(dialog);
  });
}

class ThoughtsWindowTest : public ::testing::Test {
 protected:
  // Writes `content` as the kind's thought file (Thought1.Fil for General, Thought2.Fil for
  // Humorous) and copies the shipped 2.ico beside it, which the Humorous test checks through the
  // window icon. The window is shown only when it opened, and pending events are processed so
  // geometry is settled before any test measures it.
  void open(ThoughtsKind kind, const std::string& content, shell::PrinterServices* printer = nullptr) {
    dir.writeBytes(kind == ThoughtsKind::General ? "Thought1.Fil" : "Thought2.Fil", content);
    QFile::copy(shippedFile("2.ico"), QString::fromStdString((dir.path() / "2.ico").string()));
    services.setPointer(core::Pointer::Busy);  // as the main window does before opening
    window = std::make_unique<ThoughtsWindow>(context, kind, printer);
    if (window->opened()) {
      window->show();
      QApplication::processEvents();
    }
  }

  // Looks a control up by object name anywhere under the window; tests dereference the result
  // directly, so a wrong name crashes rather than fails.
  template <typename T = QWidget>
  T* child(const QString& name) {
    return testing_support::findControl<T>(*window, name);
  }
  Panel3D* panel(const QString& name) { return child<Panel3D>(name); }
  QPushButton* button(const char* name) { return child<QPushButton>(name); }
  QLabel* thoughtLabel() { return child<QLabel>(names::kThoughtLabel); }
  QAction* menuItem(const QString& caption) {
    return testing_support::findMenuItem(*window, caption);
  }
  // Searches only the popup's shown menu, so it is meaningful only while the popup is open; tests
  // still dereference what it returns.
  QAction* popupItem(const QString& caption) { return testing_support::findShownMenuItem(*window->popupMenu(), caption); }
  void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // The random value is queued before the click, so the Start handler's draw consumes it. For
  // example, clickStart(3, 3) picks the third of three entries, which for kGeneralFile is "Plant a
  // garden,*grow a smile.".
  void clickStart(int index, int count) {
    services.randomValues.push_back(randomPicking(index, count));
    click(button(names::kStartButton));
  }

  // Members are built in declaration order, so `context` is made after the services, state and
  // dialog table it refers to. `window` is declared last, so it is destroyed first, while those
  // are still alive.
  TempDataDir dir;
  // Records messages and pointer events, and hands out the queued answers, colour answers and
  // random values that the tests script.
  FakeServices services;
  core::ProgramState state;
  shell::SharedDialogTable dialogs;
  shell::WindowContext context{services, state, nullptr, &dialogs};
  std::unique_ptr<ThoughtsWindow> window;
};

// ---- general ----

TEST_F(ThoughtsWindowTest, GeneralShowsADrawnThoughtCentredInTheDisplayPanel) {
  // The data has three entries separated by CRLF, and '*' inside an entry becomes a line break on
  // the display panel.
  open(ThoughtsKind::General, kGeneralFile);
  ASSERT_TRUE(window->opened());
  EXPECT_EQ(window->objectName(), names::kWindow);
  EXPECT_EQ(window->windowTitle(), "General Thoughts");
  // open() set the Busy pointer first, so seeing Normal here shows the window restored it itself.
  EXPECT_EQ(services.currentPointer, core::Pointer::Normal);
  EXPECT_EQ(button(names::kStartButton)->text(), "&Start");
  EXPECT_TRUE(button(names::kStartButton)->isDefault());
  EXPECT_EQ(button(names::kSearchButton)->text(), "Se&arch");
  EXPECT_FALSE(button(names::kPrintButton)->isEnabled());
  EXPECT_FALSE(panel(names::kLowerOuterPanel)->isVisible());
  EXPECT_FALSE(thoughtLabel()->isVisible());
  EXPECT_EQ(panel(names::kDisplayPanel)->backColor(), core::kWhite);
  EXPECT_FALSE(menuItem("&Copy")->isEnabled());
  EXPECT_FALSE(menuItem("&Upper Panel Color")->isVisible());
  EXPECT_TRUE(menuItem("Panel C&olor")->isVisible());

  clickStart(3, 3);
  QLabel* label = thoughtLabel();
  EXPECT_TRUE(label->isVisible());
  EXPECT_EQ(label->text(), "Plant a garden,\ngrow a smile.");
  const QRect panelRect = panel(names::kDisplayPanel)->rect();
  // A tolerance of one pixel allows for rounding when an odd leftover width or height is split
  // between the two sides.
  EXPECT_LE(std::abs(label->geometry().center().x() - panelRect.center().x()), 1);
  EXPECT_LE(std::abs(label->geometry().center().y() - panelRect.center().y()), 1);
  EXPECT_EQ(label->font().pointSizeF(), 14);
  EXPECT_TRUE(label->font().bold());
  EXPECT_EQ(button(names::kStartButton)->text(), "&Next");
  EXPECT_TRUE(button(names::kPrintButton)->isEnabled());
  EXPECT_TRUE(menuItem("&Copy")->isEnabled());
  EXPECT_FALSE(menuItem("&Start")->isVisible());
  EXPECT_TRUE(menuItem("&Next")->isVisible());

  // The buttons sit in one row 300 twips below the panel, 1900 twips apart.
  const QRect outer = panel(names::kUpperOuterPanel)->geometry();
  // bottomLeft() is the panel's last row, so +1 moves to the row below it, and 20 pixels is 300
  // twips at 15 twips per pixel.
  EXPECT_EQ(button(names::kStartButton)->pos(), outer.bottomLeft() + QPoint(42, 1 + 20));
  // There are three 1900-twip steps from Start to Exit, so 3 * 1900 / 15 = 5700 / 15 = 380 pixels.
  EXPECT_EQ(button(names::kExitButton)->x() - button(names::kStartButton)->x(), 3 * 1900 / 15);
}

TEST_F(ThoughtsWindowTest, SearchRunsInItsPanelAndEscClosesThePanelBeforeTheWindow) {
  open(ThoughtsKind::General, kGeneralFile);
  click(button(names::kSearchButton));
  auto* searchPanel = panel(names::kSearchPanel);
  auto* stepButton = button(names::kSearchStepButton);
  auto* box = child<QLineEdit>(names::kSearchBox);
  EXPECT_TRUE(searchPanel->isVisible());
  EXPECT_TRUE(menuItem("S&earch")->isChecked());
  EXPECT_FALSE(button(names::kStartButton)->isEnabled());
  EXPECT_EQ(stepButton->text(), "&New");
  EXPECT_TRUE(stepButton->hasFocus());

  // The first press of the step button only prepares a search: it turns the button into Begin,
  // shows a prompt in palette colour 12 and moves focus to the box.
  click(stepButton);
  EXPECT_EQ(stepButton->text(), "&Begin");
  EXPECT_EQ(panel(names::kDisplayPanel)->caption(), "Please Enter Search Text!");
  EXPECT_EQ(panel(names::kDisplayPanel)->foreColor(), core::kPalette[12]);
  EXPECT_TRUE(box->hasFocus());

  // The upper-case "GARDEN" finds "garden", so the match ignores case. Return in the box acts as
  // the step button.
  QTest::keyClicks(box, "GARDEN");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(thoughtLabel()->text(), "Plant a garden,\ngrow a smile.");
  EXPECT_TRUE(thoughtLabel()->isVisible());
  EXPECT_EQ(stepButton->text(), "&Next");
  EXPECT_TRUE(button(names::kPrintButton)->isEnabled());
  QTest::keyClick(box, Qt::Key_Return);  // Enter again: the next match
  EXPECT_EQ(panel(names::kDisplayPanel)->caption(), "No Additional Matches were Found!");
  EXPECT_FALSE(thoughtLabel()->isVisible());
  EXPECT_EQ(stepButton->text(), "&New");
  EXPECT_TRUE(stepButton->hasFocus());
  // Only the one thought that was found counts as used; the failed second search adds nothing.
  EXPECT_EQ(window->game().list().usedCount(), 1);

  // The first Escape only closes the search panel, clears the box and re-enables Start; the second
  // closes the window. No message appears at any point.
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(searchPanel->isVisible());
  EXPECT_EQ(box->text(), "");
  EXPECT_TRUE(button(names::kStartButton)->isEnabled());
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(ThoughtsWindowTest, CopyPutsTheThoughtOnTheClipboardFromTheMenuOrThePopUp) {
  open(ThoughtsKind::General, kGeneralFile);
  // Releasing the right button over the display panel opens the popup. Copy exists in it but stays
  // hidden until a thought is shown.
  QTest::mouseRelease(panel(names::kDisplayPanel), Qt::RightButton);
  EXPECT_TRUE(window->popupMenu()->isVisible());
  ASSERT_NE(popupItem("&Copy"), nullptr);
  EXPECT_FALSE(popupItem("&Copy")->isVisible());
  window->popupMenu()->hide();

  clickStart(1, 3);
  // Copying from the menu keeps the '*' line break as "\n" and confirms with one "Copy Option"
  // message.
  menuItem("&Copy")->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Every day is a\nfresh start.");
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Copy Option");

  // The clipboard is cleared first so the check below can only pass if the popup's Copy itself put
  // the text there. This time the popup is opened from the Start button.
  QGuiApplication::clipboard()->clear();
  QTest::mouseRelease(button(names::kStartButton), Qt::RightButton);
  EXPECT_TRUE(popupItem("&Copy")->isVisible());
  popupItem("&Copy")->trigger();
  window->popupMenu()->hide();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Every day is a\nfresh start.");
}

TEST_F(ThoughtsWindowTest, DisplayFontThroughTheRealDialogIsShrunkToFitThePanel) {
  open(ThoughtsKind::General, kGeneralFile);
  clickStart(2, 3);
  QString title;
  // Registered before the trigger, because trigger() runs the dialog modally and returns only
  // after the lambda has accepted it. The QFontDialog is looked up as a child of the active modal
  // widget.
  whenDialogOpens([&title](QWidget* dialog) {
    title = dialog->windowTitle();
    auto* fonts = dialog->findChild<QFontDialog*>();
    ASSERT_NE(fonts, nullptr);
    QFont big = fonts->currentFont();
    big.setPointSize(40);
    fonts->setCurrentFont(big);
    static_cast<QDialog*>(dialog)->accept();
  });
  menuItem("&Display Font")->trigger();
  EXPECT_EQ(title, "Display Font");
  // A 40-point font does not fit, so the window shrinks it and reports this with a single message.
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Font Size Reduction Routine");

  const thoughts::DisplayFont shown = window->game().view().thoughtFont;
  EXPECT_LT(shown.pointSize, 40);
  EXPECT_EQ(thoughtLabel()->font().pointSizeF(), shown.pointSize);
  EXPECT_EQ(thoughtLabel()->text(), "Kindness costs nothing.");
  // The sample fits with its margin, and half a point more would not.
  const thoughts::PanelSize panelSize = window->displayPanelSize();
  // measureThought returns twips, the same unit as displayPanelSize, so the widths compare
  // directly against the panel less its 100-twip margin.
  EXPECT_LE(window->measureThought(std::string(27, 'N'), shown).width, panelSize.width - 100);
  thoughts::DisplayFont larger = shown;
  larger.pointSize += 0.5;
  EXPECT_GT(window->measureThought(std::string(27, 'N'), larger).width, panelSize.width - 100);

  // Exit asks and saves the font.
  services.answers = {Answer::Yes};
  click(button(names::kExitButton));
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(services.messages.back().text, "Save changes made to Panel and or Display Font or Color?");
  EXPECT_EQ(core::readSettingText(thoughts::kGeneralFontSizeSetting), thoughts::fontSizeText(shown.pointSize));
}

TEST_F(ThoughtsWindowTest, TheCloseBoxLeavesWithoutAskingOrSaving) {
  open(ThoughtsKind::General, kGeneralFile);
  // One Yes and one colour (255) are queued for the Panel Color step. The messages are cleared
  // afterwards so only what closing produces is counted.
  services.answers = {Answer::Yes};
  services.colorAnswers = {core::Color{255}};
  menuItem("Panel C&olor")->trigger();
  EXPECT_EQ(panel(names::kDisplayPanel)->backColor(), 255u);
  services.messages.clear();
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(services.messages.empty());
  // An empty setting text shows nothing was written even though the colour changed.
  EXPECT_EQ(core::readSettingText(thoughts::kGeneralPanelColorSetting), "");
}

// ---- printing ----

// The words of a PDF with their boxes, as pdftotext -bbox gives them.
struct PdfWord {
  // Coordinates are in PDF points as pdftotext reports them, with y growing down the page.
  QString text;
  double xMin, yMin, xMax, yMax;
};

// Runs pdftotext with -bbox into standard output, waiting up to 30 s. It reads the page size from
// the first page tag and one PdfWord per word tag, in document order. A missing tag leaves zeros
// or no words, which the caller's asserts then catch.
std::vector<PdfWord> pdfWords(const QString& file, double& pageWidth, double& pageHeight) {
  QProcess reader;
  reader.start(QStandardPaths::findExecutable("pdftotext"), {"-bbox", file, "-"});
  EXPECT_TRUE(reader.waitForFinished(30000));
  const QString html = QString::fromUtf8(reader.readAllStandardOutput());
  QRegularExpression page(R"re(<page width="([\d.]+)" height="([\d.]+)")re");
  auto pm = page.match(html);
  pageWidth = pm.captured(1).toDouble();
  pageHeight = pm.captured(2).toDouble();
  std::vector<PdfWord> words;
  QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  for (auto it = word.globalMatch(html); it.hasNext();) {
    auto m = it.next();
    words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                     m.captured(4).toDouble()});
  }
  return words;
}

TEST_F(ThoughtsWindowTest, PrintGoesThroughThePrintOptionsWindowAndCentresEachLine) {
  // The test skips rather than fails on machines without pdftotext.
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString file = folder.filePath("thought.pdf");
  shell::QtPrinterServices printer;
  // The printer writes into this PDF file, and open() hands it to the window in place of the
  // default printer.
  printer.printToPdfFile(file);
  // The three '*'-separated parts become the three printed lines checked below; clickStart(1, 1)
  // shows this single entry.
  open(ThoughtsKind::General, "\"Plant a little garden,*and grow*a great big smile.\"\r\n", &printer);
  clickStart(1, 1);

  QString printWindow;
  whenDialogOpens([&printWindow](QWidget* dialog) {
    printWindow = dialog->objectName();
    testing_support::clickControl(*dialog, shell::names::kPrintButton);
  });
  click(button(names::kPrintButton));
  EXPECT_EQ(printWindow, shell::names::kPrintOptionsWindow);
  // Pressing Print in the options window records the confirmation in the shared program state.
  EXPECT_TRUE(state.print.confirmed);
  // The loop variable `open` hides the fixture's open() inside this loop only.
  for (QWidget* open : QApplication::topLevelWidgets()) {
    EXPECT_NE(open->objectName(), shell::names::kPrintOptionsWindow) << "the print window has closed";
  }
  ASSERT_TRUE(QFile::exists(file));

  double width = 0, height = 0;
  const std::vector<PdfWord> words = pdfWords(file, width, height);
  // Group the words into lines by their top.
  std::vector<std::vector<PdfWord>> lines;
  for (const PdfWord& w : words) {
    // A word starts a new line when its top differs by more than 2 points from the first word of
    // the current line. The text has three lines, so exactly three groups are expected.
    if (lines.empty() || std::abs(lines.back().front().yMin - w.yMin) > 2) lines.emplace_back();
    lines.back().push_back(w);
  }
  ASSERT_EQ(lines.size(), 3u);
  const QStringList expected = {"Plant a little garden,", "and grow", "a great big smile."};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    QStringList texts;
    for (const PdfWord& w : lines[i]) texts << w.text;
    EXPECT_EQ(texts.join(' '), expected[static_cast<int>(i)]);
    // A line's centre lies midway between its first word's left edge and its last word's right
    // edge, and must be within 2% of the page width from the page centre.
    const double centre = (lines[i].front().xMin + lines[i].back().xMax) / 2;
    EXPECT_NEAR(centre, width / 2, width * 0.02) << "line " << i;
    if (i > 0) {
      EXPECT_GT(lines[i].front().yMin, lines[i - 1].front().yMin);
    }
  }
  // The block runs from the top of the first line to the bottom of the last, and its midpoint must
  // lie within 3% of the page height from the page centre.
  const double middle = (lines.front().front().yMin + lines.back().front().yMax) / 2;
  EXPECT_NEAR(middle, height / 2, height * 0.03);
}

// ---- humorous ----

TEST_F(ThoughtsWindowTest, HumorousShowsTheOpeningThenTheRestInTheLowerPanel) {
  open(ThoughtsKind::Humorous, kHumorousFile);
  ASSERT_TRUE(window->opened());
  EXPECT_EQ(window->windowTitle(), "Humorous Thoughts");
  EXPECT_FALSE(window->windowIcon().availableSizes().isEmpty());
  // Humorous reuses the Search button as "The Rest of the Story" and hides Print.
  EXPECT_FALSE(button(names::kPrintButton)->isVisible());
  auto* rest = button(names::kSearchButton);
  EXPECT_EQ(rest->text(), "&The Rest of the Story");
  EXPECT_FALSE(rest->isEnabled());
  // 2300 twips / 15 gives 153 pixels by integer division.
  EXPECT_EQ(rest->width(), 2300 / 15);
  EXPECT_TRUE(panel(names::kLowerOuterPanel)->isVisible());
  EXPECT_EQ(panel(names::kUpperOuterPanel)->backColor(), core::kPalette[13]);
  // 7260 / 15 = 484 and 2675 / 15 = 178 pixels, with the remainder dropped.
  EXPECT_EQ(panel(names::kUpperOuterPanel)->size(), QSize(7260 / 15, 2675 / 15));
  // The lower panel starts 500 twips (33 pixels) below the row after the upper panel's last row.
  EXPECT_EQ(panel(names::kLowerOuterPanel)->y(), panel(names::kUpperOuterPanel)->geometry().bottom() + 1 + 500 / 15);
  EXPECT_EQ(panel(names::kRestPanel)->backColor(), 0x80FFFFu);
  EXPECT_EQ(panel(names::kRestPanel)->foreColor(), core::kPalette[9]);
  for (const char* hidden : {"&Display Font", "&Print", "S&earch", "Panel C&olor"})
    EXPECT_FALSE(menuItem(hidden)->isVisible()) << hidden;
  EXPECT_TRUE(menuItem("&Lower Panel Color")->isVisible());
  EXPECT_FALSE(menuItem("&Edit")->isEnabled());

  // Drawing the second of two jokes shows only its opening, in 13.5 points. Start and Next are
  // disabled until the rest has been revealed.
  clickStart(2, 2);
  EXPECT_EQ(thoughtLabel()->text(), "What has hands\nbut cannot clap?");
  EXPECT_EQ(thoughtLabel()->font().pointSizeF(), 13.5);
  EXPECT_TRUE(rest->isEnabled());
  EXPECT_TRUE(rest->hasFocus());
  EXPECT_FALSE(button(names::kStartButton)->isEnabled());
  EXPECT_FALSE(menuItem("&Next")->isEnabled());
  EXPECT_TRUE(menuItem("&The Rest of the Story")->isEnabled());

  QTest::keyClick(rest, Qt::Key_Return);  // Enter presses the focused button
  EXPECT_EQ(panel(names::kRestPanel)->caption(), "A clock!");
  // After the rest is shown, its button disables itself and focus returns to Start, ready for the
  // next joke.
  EXPECT_FALSE(rest->isEnabled());
  EXPECT_TRUE(button(names::kStartButton)->hasFocus());
  EXPECT_TRUE(menuItem("&Next")->isEnabled());
}

TEST_F(ThoughtsWindowTest, HumorousPanelColoursAreSavedOnExit) {
  open(ThoughtsKind::Humorous, kHumorousFile);
  // The upper colour is taken from the queued colour answer (255) after a Yes. After a No, the
  // lower panel takes the fake button-face colour instead.
  services.answers = {Answer::Yes};
  services.colorAnswers = {core::Color{255}};
  menuItem("&Upper Panel Color")->trigger();
  services.answers = {Answer::No};
  services.buttonFace = 0xC0C0C0;
  menuItem("&Lower Panel Color")->trigger();
  EXPECT_EQ(panel(names::kDisplayPanel)->backColor(), 255u);
  EXPECT_EQ(panel(names::kRestPanel)->backColor(), 0xC0C0C0u);

  services.answers = {Answer::Yes};
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(services.messages.back().text, "Save changes made to Panel Colors?");
  EXPECT_EQ(core::readSettingText(thoughts::kHumorousUpperPanelColorSetting), "255");
  // Colours are saved as decimal text: 0xC0C0C0 = 192 * 65536 + 192 * 256 + 192 = 12632256.
  EXPECT_EQ(core::readSettingText(thoughts::kHumorousLowerPanelColorSetting), "12632256");
}

// ---- the instructions window ----

TEST_F(ThoughtsWindowTest, HelpOpensTheInstructionsWhoseSamplesOnlyMoveTheFocus) {
  open(ThoughtsKind::Humorous, kHumorousFile);
  bool checked = false;
  // Resetting the pointer and clearing the event log means only what the Help step does is checked
  // afterwards: Busy while the instructions open, then Normal.
  services.currentPointer = core::Pointer::Normal;
  services.events.clear();
  whenDialogOpens([&](QWidget* dialog) {
    EXPECT_EQ(dialog->objectName(), names::kInstructionsWindow);
    EXPECT_EQ(dialog->windowTitle(), "Thoughts (General and Humorous)  Instructions");
    auto* purpose = dialog->findChild<shell::AccessKeyTextBox*>(names::kPurposeText);
    ASSERT_NE(purpose, nullptr);
    EXPECT_EQ(purpose->sourceText(),
              " General - To give encouragement and thoughts to live by.\r"
              "  Humorous - To hopefully bring a smile to those who might need one.");
    auto* ok = dialog->findChild<QPushButton*>(names::kOkButton);
    // Each sample button is only an illustration: clicking it moves focus to OK and leaves the
    // dialog open.
    for (const char* sample : {names::kSampleStart, names::kSampleSearch, names::kSamplePrint, names::kSampleRest}) {
      auto* b = dialog->findChild<QPushButton*>(sample);
      ASSERT_NE(b, nullptr) << sample;
      b->setFocus();
      QTest::mouseClick(b, Qt::LeftButton);
      EXPECT_EQ(dialog->focusWidget(), ok) << sample;
      EXPECT_TRUE(dialog->isVisible());
    }
    checked = true;
    // `checked` is set before Escape closes the dialog, so it proves every check above ran rather
    // than an early ASSERT return.
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  menuItem("&Help")->trigger();
  EXPECT_TRUE(checked);
  ASSERT_GE(services.events.size(), 2u);
  EXPECT_EQ(services.events[0], "pointer:busy");
  EXPECT_EQ(services.events[1], "pointer:normal");
  EXPECT_TRUE(window->isVisible());
}

// Each kind of thoughts through its launcher row.
testing_support::WindowOpener thoughtsOpener(ThoughtsKind kind) {
  const bool general = kind == ThoughtsKind::General;
  const char* file = general ? "Thought1.Fil" : "Thought2.Fil";
  return {.name = general ? "General" : "Humorous",
          .prepare =
              [](TempDataDir& dir) {
                dir.writeBytes("Thought1.Fil", kGeneralFile);
                dir.writeBytes("Thought2.Fil", kHumorousFile);
              },
          .open =
              [kind](shell::WindowContext& context) { thoughts::openThoughtsWindow(context, kind); },
          .windowName = names::kWindow,
          .exitButton = names::kExitButton,
          .title = general ? "General Thoughts" : "Humorous Thoughts",
          .play = [](QWidget& w, FakeServices&) { clickControl(w, names::kStartButton); },
          .removeContent = [file](TempDataDir& dir) { std::filesystem::remove(dir.path() / file); },
          .make = [kind](shell::WindowContext& context) -> std::unique_ptr<shell::ActivityWindow> {
            return std::make_unique<ThoughtsWindow>(context, kind);
          }};
}

// Each shared suite runs once per kind, and openerName names each instance.
INSTANTIATE_TEST_SUITE_P(Thoughts, ActivityWindowOpening,
                         ::testing::Values(thoughtsOpener(ThoughtsKind::General), thoughtsOpener(ThoughtsKind::Humorous)),
                         testing_support::openerName);
INSTANTIATE_TEST_SUITE_P(Thoughts, ActivityWindowFailedOpen,
                         ::testing::Values(thoughtsOpener(ThoughtsKind::General), thoughtsOpener(ThoughtsKind::Humorous)),
                         testing_support::openerName);

// ---- the shipped thoughts on the display panel ----

TEST_F(ThoughtsWindowTest, EveryShippedThoughtFitsItsPanelInTheDefaultFont) {
  // The shipped file is loaded directly through ThoughtList. The window is opened on a one-entry
  // placeholder file only to get the default font and the display panel size, both in twips.
  for (ThoughtsKind kind : {ThoughtsKind::General, ThoughtsKind::Humorous}) {
    thoughts::ThoughtList list;
    const char* name = thoughts::contentFileName(kind);
    ASSERT_EQ(list.load(kind, shippedFile(name).toStdString()), thoughts::LoadResult::Loaded);
    open(kind, "\"x\"\r\n");
    ASSERT_TRUE(window->opened());
    const thoughts::DisplayFont font = window->game().view().thoughtFont;
    const thoughts::PanelSize panelSize = window->displayPanelSize();
    int widest = 0;
    for (int i = 1; i <= list.count(); ++i) {
      // Entries are numbered from 1. General entries have no rest text, so empty texts are skipped
      // rather than measured.
      for (const std::string& text : {list.entry(i).opening, list.entry(i).rest}) {
        if (text.empty()) continue;
        thoughts::TextExtent extent = window->measureThought(text, font);
        widest = std::max(widest, extent.width);
        EXPECT_LE(extent.width, panelSize.width) << name << " entry " << i << ": " << text;
        EXPECT_LE(extent.height, panelSize.height) << name << " entry " << i << ": " << text;
      }
    }
    // The summary line on standard output records how close the widest thought comes to the panel
    // width.
    std::cout << name << ": " << list.count() << " entries in " << font.name << " " << font.pointSize
              << " pt, widest " << widest << " of " << panelSize.width << " twips\n";
    // This destroys this kind's window before the loop opens the other kind's.
    window.reset();
  }
}

}  // namespace

namespace {

// Alt with a letter reaches one thing only: the menu bar's menus and the
// buttons on show never share an access key.
TEST_F(ThoughtsWindowTest, NoTwoAccessKeysOfTheMenuBarAndTheButtonsClash) {
  for (auto [kind, file] : {std::pair{ThoughtsKind::General, kGeneralFile}, std::pair{ThoughtsKind::Humorous, kHumorousFile}}) {
    open(kind, file);
    std::map<QChar, QString> owners;
    auto take = [&owners](const QString& caption) {
      // The key is the character after the first '&', lower-cased so "&Edit" and "&edit" would
      // clash. Captions with no '&', or with '&' as the last character, claim no key.
      const qsizetype at = caption.indexOf('&');
      if (at < 0 || at + 1 >= caption.size()) return;
      const QChar key = caption[at + 1].toLower();
      EXPECT_FALSE(owners.count(key)) << caption.toStdString() << " and " << owners[key].toStdString();
      owners[key] = caption;
    };
    // Only the menu bar's top-level menus are taken, not the items inside them, and only buttons
    // on show.
    for (QAction* item : testing_support::findControl<QMenuBar>(*window)->actions()) take(item->text());
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
      if (b->isVisible()) take(b->text());
    }
    EXPECT_TRUE(owners.count('e'));  // the Edit menu
    window.reset();
  }
}

}  // namespace

namespace {

// Real font metrics: a thought far taller and wider than its panel is drawn
// inside the panel's bevel, in type no smaller than 7 points.
TEST_F(ThoughtsWindowTest, AThoughtTooLargeForThePanelStaysInsideIt) {
  std::string lines;
  // Twelve long parts, each ending in '*', plus "The end." give thirteen display lines, far more
  // than the panel holds at 14 points.
  for (int i = 1; i <= 12; ++i) lines += "Line " + std::to_string(i) + " of a very long thought that goes on and on*";
  open(ThoughtsKind::General, "\"" + lines + "The end.\"\r\n");
  clickStart(1, 1);
  auto* thought = thoughtLabel();
  QWidget* display = panel(names::kDisplayPanel);
  ASSERT_TRUE(thought->isVisible());
  // The 3-pixel inset keeps the label clear of the panel's bevelled border.
  const QRect inside = display->rect().adjusted(3, 3, -3, -3);  // within the bevel
  EXPECT_TRUE(inside.contains(thought->geometry())) << thought->geometry().width() << "x" << thought->geometry().height();
  // The shrunk font stays between the 7-point floor and the 14-point default.
  EXPECT_GE(thought->font().pointSizeF(), 7.0);
  EXPECT_LT(thought->font().pointSizeF(), 14.0);
}

TEST_F(ThoughtsWindowTest, ALongPunchLineShrinksToStayInsideItsPanel) {
  std::string punchLine;
  // Eight repetitions of a long sentence make a punch line that cannot fit the rest panel in its
  // own font.
  for (int i = 1; i <= 8; ++i) punchLine += "and then the ladder said it was only stepping out for a while ";
  open(ThoughtsKind::Humorous, "\"Why did the ladder*leave the party?\",\"" + punchLine + "*The end.\"\r\n");
  clickStart(1, 1);
  // In the Humorous window this button is "The Rest of the Story", so the click reveals the punch
  // line in the rest panel.
  click(button(names::kSearchButton));
  Panel3D* rest = panel(names::kRestPanel);
  ASSERT_TRUE(rest->caption().endsWith("The end."));
  const QFont drawn = rest->captionFont();
  EXPECT_LT(drawn.pointSizeF(), rest->font().pointSizeF());
  // The text is re-wrapped in the drawn font at the caption area's width, and the resulting block
  // must fit both dimensions of that area.
  const QSizeF needed = shell::wrappedTextSize(rest->caption(), drawn, rest->captionArea().width());
  EXPECT_LE(needed.height(), rest->captionArea().height());
  EXPECT_LE(needed.width(), rest->captionArea().width());
}

}  // namespace
