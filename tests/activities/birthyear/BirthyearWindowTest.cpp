// The Birthyear Information window offscreen, through its real year box,
// buttons, text box, keys and menus, with fake services in a temporary
// data directory.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMimeData>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <memory>

#include "ActivityWindowOpening.h"
#include "FakeServices.h"
#include "TempDataDir.h"
#include "WidgetLookup.h"
#include "activities/birthyear/BirthyearControlNames.h"
#include "activities/birthyear/BirthyearSettings.h"
#include "activities/birthyear/BirthyearWindow.h"
#include "activities/birthyear/YearNotesFile.h"
#include "core/SettingsStore.h"
#include "shell/QtBridge.h"
#include "shell/widgets/Panel3D.h"
#include "shell/widgets/PlainTextBox.h"

using birthyear::BirthyearWindow;
using core::Answer;
using shell::Panel3D;
using testing_support::ActivityWindowOpening;
using testing_support::FakeServices;
using testing_support::TempDataDir;

namespace {

namespace names = birthyear::names;

// Each test gets its own fixture, so the temporary data directory, fake services, state and window
// are new for every test. Members are built in declaration order and destroyed in reverse, so
// `dir` exists before anything reads or writes notes and outlives them all.
class BirthyearWindowTest : public ::testing::Test {
 protected:
  // The 1950 notes are written before the window opens, so both panels have text to show as soon
  // as 1950 is chosen.
  void SetUp() override {
    birthyear::writeYearNotes(1950, {"Serious 1950", "Lighter 1950"});
    services.setPointer(core::Pointer::Busy);  // as the main window does before opening
    // Help requests are not shown; each one only records the help page it asked for, which the
    // Help test then compares.
    dialogs.helpText = [this](shell::WindowContext& c) { helpPages.push_back(c.state.helpPage); };
    context.dialogs = &dialogs;
    openWindow();
  }
  // Assigning a new window destroys any earlier one only after the replacement is built.
  // Processing events lets the show and its layout finish, so visibility, focus and geometry
  // checks see the settled window.
  void openWindow() {
    window = std::make_unique<BirthyearWindow>(context);
    window->show();
    QApplication::processEvents();
  }

  // Looks a control up by object name under the current window and returns it as `T`, `QWidget` by
  // default.
  template <typename T = QWidget>
  T* child(const char* name) {
    return testing_support::findControl<T>(*window, name);
  }
  // The Options menu's own item first: the same caption may stand on the
  // menu bar too.
  QAction* menuItem(const QString& caption) {
    for (QAction* a : window->optionsMenu()->actions())
      if (a->text() == caption) return a;
    return testing_support::findMenuItem(*window, caption);
  }
  // `QTest::mouseClick` with no position clicks the centre of the widget, so the click reaches an
  // enabled button's own area.
  void click(const char* name) { QTest::mouseClick(child(name), Qt::LeftButton); }
  // The note panels can be text edits rather than labels, so a `QTextEdit` of that name is tried
  // first and its plain text returned; otherwise the control is read as a `QLabel`.
  QString label(const char* name) {
    if (auto* note = window->findChild<QTextEdit*>(name)) return note->toPlainText();
    return child<QLabel>(name)->text();
  }
  QComboBox* yearBox() { return child<QComboBox>(names::kYearBox); }
  QTextEdit* textBox() { return child<QTextEdit>(names::kTextBox); }
  // Types the year into the year box and presses Enter.
  void enterYear(const QString& year) {
    // Selecting all first makes the typed year replace whatever the box held, instead of being
    // appended to it.
    QLineEdit* edit = yearBox()->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, year);
    QTest::keyClick(edit, Qt::Key_Return);
  }
  // Leaves the input panel open on the serious side of `year`, with that side's note loaded into
  // the text box.
  void editSerious(const QString& year) {
    enterYear(year);
    click(names::kInputEditButton);
    click(names::kSeriousButton);
  }
  // Reads the `WindowText` role, which is where the tests look for the length counter's and the
  // notes' text colour.
  QColor foreground(const char* name) { return child(name)->palette().color(QPalette::WindowText); }

  TempDataDir dir;
  FakeServices services;
  core::ProgramState state;
  shell::SharedDialogTable dialogs;
  // Refers to `services` and `state`, which are declared above it and so are already built when
  // this initialiser runs.
  shell::WindowContext context{services, state, nullptr};
  // Declared after everything its context refers to, so it is destroyed first.
  std::unique_ptr<BirthyearWindow> window;
  std::vector<int> helpPages;
};

TEST_F(BirthyearWindowTest, OpensWithTheYearListAndNoYearShown) {
  EXPECT_EQ(window->windowTitle(), "Birthyear Information");
  EXPECT_EQ(window->objectName(), names::kWindow);
  EXPECT_EQ(services.currentPointer, core::Pointer::Normal);
  EXPECT_EQ(child<Panel3D>(names::kTitlePanel)->caption(), "What was Happening the Year You Where Born?");
  // 126 entries are the years 1900 through 2025 inclusive: 2025 − 1900 + 1 = 126.
  ASSERT_EQ(yearBox()->count(), 126);
  EXPECT_EQ(yearBox()->itemText(0), "1900");
  EXPECT_EQ(yearBox()->itemText(125), "2025");
  EXPECT_EQ(yearBox()->currentText(), "");
  EXPECT_EQ(label(names::kSeriousText), "");
  EXPECT_FALSE(child(names::kInputPanel)->isVisible());
  EXPECT_FALSE(child(names::kChartPanel)->isVisible());
  EXPECT_EQ(child<QPushButton>(names::kChartButton)->text(), "&Five Year Cost Chart");
  EXPECT_TRUE(menuItem("&Input/Edit Information")->isVisible());
  EXPECT_FALSE(menuItem("&Save")->isVisible());
  EXPECT_FALSE(menuItem("&Close Cost Chart")->isVisible());
  // The serious panel starts light grey, before any colour has been chosen from the menu.
  EXPECT_EQ(child<Panel3D>(names::kSeriousPanel)->backColor(), core::kLightGrey);
}

TEST_F(BirthyearWindowTest, ChooseAYearEditTheSeriousSideSaveReopenAndSeeTheText) {
  // An entry taken from the year list.
  QAbstractItemView* list = yearBox()->view();
  yearBox()->showPopup();
  // Index 50 in a list that starts at 1900 is 1950, the year whose notes SetUp wrote.
  list->setCurrentIndex(list->model()->index(50, 0));
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(child<Panel3D>(names::kSeriousPanel)->caption(), "On The More Serious Side Of 1950");
  EXPECT_EQ(child<Panel3D>(names::kLighterPanel)->caption(), "On The Lighter Side Of 1950");
  EXPECT_EQ(label(names::kSeriousText), "Serious 1950");
  EXPECT_EQ(label(names::kLighterText), "Lighter 1950");

  click(names::kInputEditButton);
  EXPECT_TRUE(child(names::kInputPanel)->isVisible());
  // With no side chosen yet, the input panel sits at `px(1290)`; choosing a side moves it to cover
  // the opposite side's panel.
  EXPECT_EQ(child(names::kInputPanel)->y(), shell::px(1290));
  EXPECT_TRUE(child(names::kCloseButton)->hasFocus());
  EXPECT_FALSE(child(names::kExitButton)->isEnabled());
  EXPECT_FALSE(child(names::kSaveButton)->isEnabled());
  EXPECT_EQ(label(names::kInputYear), "1950");

  click(names::kSeriousButton);
  EXPECT_EQ(child(names::kInputPanel)->y(), shell::px(2675));
  EXPECT_EQ(label(names::kInputSide), "On The More Serious Side");
  EXPECT_EQ(textBox()->toPlainText(), "Serious 1950");
  EXPECT_TRUE(textBox()->hasFocus());
  QTest::keyClicks(textBox(), ", typed here");
  QTest::keyClick(textBox(), Qt::Key_Return);
  QTest::keyClicks(textBox(), "Second line");
  // The panel behind follows the typing.
  EXPECT_EQ(label(names::kSeriousText), "Serious 1950, typed here\nSecond line");
  // The count includes the line break as two characters, matching the CRLF written to the file.
  // "Serious 1950, typed here" is 24, plus 2, plus "Second line" at 11, gives 37.
  EXPECT_EQ(label(names::kLength), "37");
  // Below the limit the counter is navy, (0, 0, 128).
  EXPECT_EQ(foreground(names::kLength), QColor(0, 0, 128));
  EXPECT_TRUE(child(names::kSaveButton)->isEnabled());

  click(names::kSaveButton);
  click(names::kCloseButton);
  EXPECT_TRUE(services.messages.empty());
  EXPECT_FALSE(child(names::kInputPanel)->isVisible());
  // The file stores the line break as CRLF, while the text box and panel show a single newline.
  EXPECT_EQ(birthyear::readYearNotes(1950).serious, "Serious 1950, typed here\r\nSecond line");

  // Exit only hides the window. A fresh window is then built, so the text shown after entering
  // 1950 must come from the file, not from the old window's memory.
  click(names::kExitButton);
  EXPECT_FALSE(window->isVisible());
  openWindow();
  enterYear("1950");
  EXPECT_EQ(label(names::kSeriousText), "Serious 1950, typed here\nSecond line");
  EXPECT_EQ(label(names::kLighterText), "Lighter 1950");
}

// The Lighter side places the input panel at `px(145)`, over the serious panel. The button and
// menu item for the side being edited are disabled, while the other side's are enabled.
TEST_F(BirthyearWindowTest, TheLighterSideMovesThePanelOverTheSeriousOne) {
  editSerious("1950");
  click(names::kLighterButton);
  EXPECT_EQ(child(names::kInputPanel)->y(), shell::px(145));
  EXPECT_TRUE(child(names::kSeriousButton)->isEnabled());
  EXPECT_FALSE(child(names::kLighterButton)->isEnabled());
  EXPECT_TRUE(menuItem("&Serious Side")->isEnabled());
  EXPECT_FALSE(menuItem("&Ligher Side")->isEnabled());
  EXPECT_EQ(textBox()->toPlainText(), "Lighter 1950");
}

// With the input panel open but no side chosen, a key press is refused with a message and focus
// moves to the Serious button. The box stays empty and Save stays disabled.
TEST_F(BirthyearWindowTest, TypingBeforeChoosingASideIsRefused) {
  enterYear("1950");
  click(names::kInputEditButton);
  QTest::keyClick(textBox(), 'a');
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "First select 'Side' to input or edit data!");
  EXPECT_EQ(textBox()->toPlainText(), "");
  EXPECT_TRUE(child(names::kSeriousButton)->hasFocus());
  EXPECT_FALSE(child(names::kSaveButton)->isEnabled());
}

TEST_F(BirthyearWindowTest, TheBoxTurnsRedAbove480AndRefusesA501stCharacter) {
  // Starts one character below the 480 threshold so that each of the next keys crosses one
  // boundary.
  birthyear::writeYearNotes(1960, {std::string(479, 'n'), ""});
  editSerious("1960");
  // Ctrl+End puts the cursor after the last character, so every key below appends.
  QTest::keyClick(textBox(), Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(textBox(), 'a');
  EXPECT_EQ(label(names::kLength), "480");
  EXPECT_EQ(foreground(names::kLength), QColor(0, 0, 128));
  // At 481 characters the counter turns dark red, (128, 0, 0); 480 itself is still navy.
  QTest::keyClick(textBox(), 'b');
  EXPECT_EQ(label(names::kLength), "481");
  EXPECT_EQ(foreground(names::kLength), QColor(128, 0, 0));
  // 481 + 19 = 500, the largest note the box accepts.
  QTest::keyClicks(textBox(), QString(19, 'c'));
  EXPECT_EQ(label(names::kLength), "500");
  // At 500 the 'd' is dropped, so the text is still the 479 'n's, "ab" and the 19 'c's.
  QTest::keyClick(textBox(), 'd');
  EXPECT_EQ(textBox()->toPlainText(), QString(479, 'n') + "ab" + QString(19, 'c'));
  EXPECT_EQ(label(names::kLength), "500");
  // Typing goes on where it was refused, after deleting.
  QTest::keyClick(textBox(), Qt::Key_Backspace);
  QTest::keyClick(textBox(), 'e');
  EXPECT_TRUE(textBox()->toPlainText().endsWith("cce"));
}

TEST_F(BirthyearWindowTest, ACharacterTheFileCannotHoldIsRefusedWithABeep) {
  editSerious("1950");
  QTest::keyClick(textBox(), Qt::Key_End, Qt::ControlModifier);
  // " é中", typed as a keyboard with those keys would.
  for (QChar c : QString::fromUtf8(" \xC3\xA9\xE4\xB8\xAD")) {
    // `Key_unknown` carrying text makes the box judge each character by its text, not by a key
    // code. The space and é are accepted; the third character is refused with exactly one beep and
    // is not inserted.
    QTest::sendKeyEvent(QTest::Press, textBox(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, textBox(), Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
  EXPECT_EQ(services.beeps, 1);
  EXPECT_EQ(textBox()->toPlainText(), QString::fromUtf8("Serious 1950 \xC3\xA9"));
}

TEST_F(BirthyearWindowTest, EscClosesTheChartThenTheInputPanelThenTheWindow) {
  editSerious("1950");
  QTest::keyClicks(textBox(), "!");
  // Cancel on the save question keeps the typed "!" unsaved while the chart still opens.
  services.answers = {Answer::Cancel};
  click(names::kChartButton);  // asks first; after Cancel the chart opens over the panel
  EXPECT_EQ(services.messages.back().text, "Save Input or Changes made to 1950?");
  EXPECT_TRUE(child(names::kChartPanel)->isVisible());
  EXPECT_TRUE(child(names::kInputPanel)->isVisible());
  EXPECT_EQ(child<QPushButton>(names::kChartButton)->text(), "&Close Cost Chart");
  EXPECT_TRUE(menuItem("&Close Cost Chart")->isVisible());
  EXPECT_FALSE(menuItem("&Five Year Cost Chart")->isVisible());

  // Escape closes only the topmost layer: first the chart, leaving the input panel open.
  QTest::keyClick(textBox(), Qt::Key_Escape);
  EXPECT_FALSE(child(names::kChartPanel)->isVisible());
  EXPECT_TRUE(child(names::kInputPanel)->isVisible());

  services.answers = {Answer::Cancel};
  QTest::keyClick(textBox(), Qt::Key_Escape);  // acts as Close: asks, Cancel stays
  EXPECT_EQ(services.messages.size(), 2u);
  EXPECT_TRUE(child(names::kInputPanel)->isVisible());
  EXPECT_TRUE(window->isVisible());

  // No closes the panel without saving. The serious panel keeps the typed text even though the
  // file does not have it.
  services.answers = {Answer::No};
  QTest::keyClick(textBox(), Qt::Key_Escape);
  EXPECT_FALSE(child(names::kInputPanel)->isVisible());
  EXPECT_EQ(label(names::kSeriousText), "Serious 1950!");  // unsaved, still shown
  EXPECT_TRUE(window->isVisible());

  // Escape on the window itself closes it without a new question. The three messages are the chart
  // button's and the two Escapes in the panel.
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(services.messages.size(), 3u);
}

TEST_F(BirthyearWindowTest, EnteringTheYearBoxWithUnsavedNotesAsksToSave) {
  editSerious("1950");
  QTest::keyClicks(textBox(), "?");
  // Yes answers the question the year box click raises and saves the typed "?" to 1950 before the
  // box takes the click.
  services.answers = {Answer::Yes};
  QTest::mouseClick(yearBox()->lineEdit(), Qt::LeftButton);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Velmora");
  EXPECT_EQ(birthyear::readYearNotes(1950).serious, "Serious 1950?");
  // Save writes to the year last read, whatever the year box now says.
  QTest::keyClicks(yearBox()->lineEdit(), "1");
  QTest::keyClicks(textBox(), "?");
  click(names::kSaveButton);
  EXPECT_EQ(birthyear::readYearNotes(1950).serious, "Serious 1950??");
}

// With no year chosen, Input/Edit shows a message, leaves the panel hidden and gives focus back to
// the year box.
TEST_F(BirthyearWindowTest, InputEditWithoutAYearAsksForOneFirst) {
  click(names::kInputEditButton);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "First Select Year for Input or Editing!");
  EXPECT_FALSE(child(names::kInputPanel)->isVisible());
  EXPECT_TRUE(yearBox()->hasFocus());
}

TEST_F(BirthyearWindowTest, TheChartShowsTheCostFileWithItsSpaces) {
  std::string values;
  // 100 values, the first 0.12 and then value k equal to k×10. The grid reads them column by
  // column, 20 years per price column, so cell (row r, column c) holds value (c−1)×20 + r. For
  // example, row 1, column 4 is value 61, i.e. 610.
  for (int k = 1; k <= 100; ++k) values += (k == 1 ? std::string("0.12") : std::to_string(k * 10)) + ",";
  dir.writeBytes("Cost1.Fil", values + "\r\n");
  openWindow();
  auto* grid = child<QTableWidget>(names::kChartGrid);
  // One header row plus 20 years, stepping by five from 1900 to 1995, and a year column plus five
  // price columns.
  ASSERT_EQ(grid->rowCount(), 21);
  ASSERT_EQ(grid->columnCount(), 6);
  EXPECT_EQ(grid->item(0, 1)->text(), "Gallon of Gas");
  EXPECT_EQ(grid->item(0, 4)->text(), "A New Auto");
  EXPECT_EQ(grid->item(1, 0)->text(), "1900");
  EXPECT_EQ(grid->item(20, 0)->text(), "1995");
  // Each price column pads its money text with its own count of trailing spaces, seven in column 1
  // and four in column 4, and aligns it right.
  EXPECT_EQ(grid->item(1, 1)->text(), QString::fromStdString(birthyear::desktopCurrency(0.12)) + "       ");
  EXPECT_EQ(grid->item(1, 4)->text(), QString::fromStdString(birthyear::desktopCurrency(610)) + "    ");
  EXPECT_EQ(grid->item(1, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
  EXPECT_EQ(grid->columnWidth(0), shell::px(890));
  EXPECT_EQ(grid->columnWidth(1), shell::px(1400));

  // While the chart is shown, Input/Edit is disabled; entering a year hides the chart and enables
  // Input/Edit again.
  menuItem("&Five Year Cost Chart")->trigger();
  EXPECT_TRUE(grid->isVisible());
  EXPECT_FALSE(child(names::kInputEditButton)->isEnabled());
  enterYear("1950");  // choosing a year hides the chart
  EXPECT_FALSE(grid->isVisible());
  EXPECT_TRUE(child(names::kInputEditButton)->isEnabled());
}

TEST_F(BirthyearWindowTest, ColoursGoToThePanelsAndTheNotes) {
  services.answers = {Answer::Yes};
  // The colour answers are consumed in order: the first for the panel colour, the second for the
  // text colour.
  services.colorAnswers = {core::Color{0x80FF80}, core::Color{0x800080}};
  menuItem("Panel C&olor")->trigger();
  menuItem("&Text Color")->trigger();
  for (const char* panel : {names::kMainPanel, names::kSeriousPanel, names::kLighterPanel, names::kInputPanel,
                            names::kChartPanel}) {
    EXPECT_EQ(child<Panel3D>(panel)->backColor(), 0x80FF80u) << panel;
  }
  // The title panel is not recoloured; it keeps the system button face.
  EXPECT_EQ(child<Panel3D>(names::kTitlePanel)->backColor(), services.buttonFace);
  EXPECT_EQ(foreground(names::kSeriousText), shell::toQColor(0x800080));
  EXPECT_EQ(foreground(names::kLighterText), shell::toQColor(0x800080));
  // Exit is answered Yes. Afterwards both chosen colours are found in the settings store as
  // decimal text.
  services.answers = {Answer::Yes};
  click(names::kExitButton);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(core::readSettingText(birthyear::kPanelColorSetting), std::to_string(0x80FF80));
  EXPECT_EQ(core::readSettingText(birthyear::kTextColorSetting), std::to_string(0x800080));
}

TEST_F(BirthyearWindowTest, HelpOpensPageOneAndTheRightButtonPopsUpOptions) {
  menuItem("&Help")->trigger();
  EXPECT_EQ(helpPages, std::vector<int>{1});
  // A `QTextEdit` receives mouse events on its viewport, so the right-button release is sent there
  // rather than to the box itself. Each pass hides the menu so the next release must show it
  // again.
  for (QWidget* w : {static_cast<QWidget*>(textBox()->viewport()), child(names::kChartGrid), child(names::kSeriousText),
                     child(names::kExitButton)}) {
    QTest::mouseRelease(w, Qt::RightButton);
    EXPECT_TRUE(window->optionsMenu()->isVisible()) << w->objectName().toStdString();
    window->optionsMenu()->hide();
  }
}

// The close box asks nothing, except where typed notes would be lost: then
// it asks Close's question (Alt+F4 reaches the window as the close box does).
TEST_F(BirthyearWindowTest, TheCloseBoxWithTypedNotesAsksCloseQuestion) {
  // Yes comes last because it is the only answer that writes the file; placed earlier, later
  // passes would read the saved text. Each pass replaces the window and types "x" again.
  for (Answer answer : {Answer::Cancel, Answer::No, Answer::Yes}) {
    openWindow();
    editSerious("1950");
    QTest::keyClicks(textBox(), "x");
    services.messages.clear();
    services.answers = {answer};
    window->close();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].title, "Input/Edit Information");
    EXPECT_EQ(services.messages[0].text, "Save Input or Changes made to 1950?");
    EXPECT_EQ(services.messages[0].buttons, core::MessageButtons::YesNoCancel);
    // Only Cancel keeps the window open, and only Yes changes the saved note.
    EXPECT_EQ(window->isVisible(), answer == Answer::Cancel);
    EXPECT_EQ(birthyear::readYearNotes(1950).serious != "Serious 1950", answer == Answer::Yes);
  }
}

// Opening the panel on a side without typing leaves nothing to lose, so closing asks no question.
TEST_F(BirthyearWindowTest, TheCloseBoxAsksNothingWithoutTypedNotes) {
  editSerious("1950");
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(services.messages.empty());
}

// Runs the shared window-opening test with the Birthyear opener, its window and Exit button names
// and its title.
INSTANTIATE_TEST_SUITE_P(Birthyear, ActivityWindowOpening,
                         ::testing::Values(testing_support::WindowOpener{.name = "Birthyear",
                                                                         .open = birthyear::openBirthyearWindow,
                                                                         .windowName = names::kWindow,
                                                                         .exitButton = names::kExitButton,
                                                                         .title = "Birthyear Information"}),
                         testing_support::openerName);

}  // namespace


namespace {

// Returns a new `QMimeData` on each call, because the clipboard takes ownership of each object it
// is given.
QMimeData* emptyClipboard() { return new QMimeData; }
// Clipboard data holding only an 8×8 image and no text.
QMimeData* pictureOnlyClipboard() {
  auto* data = new QMimeData;
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::red);
  data->setImageData(picture);
  return data;
}

TEST_F(BirthyearWindowTest, PastingNothingOrAPictureLeavesTheNoteAndAHugeTextIsCutTo500) {
  editSerious("1950");
  const std::pair<Qt::Key, Qt::KeyboardModifier> pasteKeys[] = {{Qt::Key_V, Qt::ControlModifier},
                                                                {Qt::Key_Insert, Qt::ShiftModifier}};
  // Both paste keys are tried with both kinds of clipboard; each paste is expected to leave the
  // note unchanged.
  for (QMimeData* (*clipboard)() : {emptyClipboard, pictureOnlyClipboard}) {
    for (auto [key, modifier] : pasteKeys) {
      // Fresh data for every paste, since setting the clipboard hands over ownership of the
      // previous object.
      QApplication::clipboard()->setMimeData(clipboard());
      QTest::keyClick(textBox(), key, modifier);
      EXPECT_EQ(textBox()->toPlainText(), "Serious 1950");
    }
  }
  // A middle click pastes the selection through the same entry point; here
  // with no data at all.
  auto* box = static_cast<shell::PlainTextBox*>(textBox());
  // A null `QMimeData` pointer must leave the note and the serious panel unchanged.
  box->insertFromMimeData(nullptr);
  EXPECT_EQ(label(names::kSeriousText), "Serious 1950");

  // 1 << 20 is 1,048,576 characters. Pasted at the end of the 12-character note, only 488 are
  // kept, making 500.
  QApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('a')));
  textBox()->moveCursor(QTextCursor::End);
  QTest::keyClick(textBox(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(textBox()->toPlainText(), "Serious 1950" + QString(500 - 12, QLatin1Char('a')));
  EXPECT_EQ(label(names::kLength), "500");
  // Empties the clipboard so the megabyte of text does not reach later tests.
  QApplication::clipboard()->clear();
}

// Real font metrics: a note of 500 characters with line breaks, or one long
// word, is reachable to its last character in the panel and in the text box.
TEST_F(BirthyearWindowTest, LongNotesWrapAnywhereAndScrollInsideTheirBoxes) {
  QString lines;
  for (int i = 0; lines.size() < 480; ++i) lines += QString("Line %1 of a long note\n").arg(i);
  // One 300-character word has no break points, so it fits only if wrapping breaks inside the
  // word.
  const QString word(300, QLatin1Char('W'));
  for (const QString& note : {lines, word}) {
    birthyear::writeYearNotes(1960, {note.toStdString(), "Lighter"});
    enterYear("1960");
    click(names::kInputEditButton);
    click(names::kSeriousButton);
    for (QTextEdit* box : {child<QTextEdit>(names::kSeriousText), textBox()}) {
      if (!box->isVisible()) continue;  // the input panel covers the other side
      const QSizeF laidOut = box->document()->size();
      // The laid-out document is no wider than the viewport, and the horizontal scroll bar has no
      // range.
      EXPECT_LE(laidOut.width(), box->viewport()->width()) << box->objectName().toStdString();
      EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);
      // Scrolled to the end, the last line lies inside the box.
      box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
      // After scrolling to the bottom, the scroll range plus the visible height covers the
      // document height, allowing one pixel of rounding.
      EXPECT_GE(box->verticalScrollBar()->maximum() + box->viewport()->height(), laidOut.height() - 1);
      if (laidOut.height() > box->viewport()->height()) EXPECT_TRUE(box->verticalScrollBar()->isVisible());
    }
    // Nothing was typed, so Close shuts the panel before the next note is written and read.
    click(names::kCloseButton);
  }
}

}  // namespace

namespace {

// Real font metrics: an amount is shown as money only where its price
// column has room for it with its spaces; otherwise, and for amounts beyond
// any column, as the file has it.
TEST_F(BirthyearWindowTest, MoneyIsShownOnlyWhereItFitsItsColumn) {
  const char* amounts[] = {"0.12", "12345.67", "-999.99", "999999.99", "-999999.99", "1e300", "nan"};
  std::string values;
  // `k % 20` is the row within a column, so rows 1–7 of every column get the seven amounts in
  // order, and later rows repeat them.
  for (int k = 0; k < 100; ++k) values += std::string(amounts[k % 20 % std::size(amounts)]) + ",";
  dir.writeBytes("Cost1.Fil", values + "\r\n");
  openWindow();
  auto* grid = child<QTableWidget>(names::kChartGrid);
  menuItem("&Five Year Cost Chart")->trigger();
  const QFontMetrics metrics(grid->font());
  int moneyCells = 0;
  for (int column = 1; column < 6; ++column) {
    for (int row = 1; row <= static_cast<int>(std::size(amounts)); ++row) {
      const QString text = grid->item(row, column)->text();
      const QString amount = amounts[row - 1];
      // Money text starts with "$", or with "($" for negative amounts. Any other cell must be the
      // file's text with padding trimmed.
      if (text.startsWith('$') || text.startsWith("($")) {
        ++moneyCells;
        // The two pixels of margin make the test require room beyond the bare text width.
        EXPECT_LE(metrics.horizontalAdvance(text) + 2, grid->columnWidth(column)) << text.toStdString();
      } else {
        EXPECT_EQ(text.trimmed(), amount);
      }
    }
    // Row 1 is 0.12 in every column, which every column has room to show as money.
    EXPECT_TRUE(grid->item(1, column)->text().startsWith('$'));  // small prices are money
    // Row 6 holds "1e300", which is too large for any column, so it is shown as the file has it.
    EXPECT_EQ(grid->item(6, column)->text().trimmed(), "1e300");
  }
  // At least 15 of the 35 checked cells must be shown as money, not merely the row 1 cell of each
  // column.
  EXPECT_GE(moneyCells, 15);
}

}  // namespace
