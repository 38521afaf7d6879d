// The Family Names Entry window offscreen: typing into the real boxes, the
// highlight, Save and Exit and Exit, its instructions window, and the file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "FakeServices.h"
#include "ModalWindow.h"
#include "TempDataDir.h"
#include "WidgetLookup.h"
#include "activities/matching/FamilyNamesFile.h"
#include "activities/matching/FamilyNamesWindow.h"
#include "activities/matching/MatchingControlNames.h"
#include "shell/widgets/ControlName.h"

using matching::FamilyNamesWindow;
using testing_support::FakeServices;
using testing_support::TempDataDir;
using testing_support::findControl;

namespace {

namespace names = matching::names;

class FamilyNamesWindowTest : public ::testing::Test {
 protected:
  void open() {
    window = std::make_unique<FamilyNamesWindow>(context);
    window->show();
    QApplication::processEvents();
  }
  QLineEdit* box(int i) { return findControl<QLineEdit>(*window, shell::arrayName(names::kNameBox, i)); }
  QLabel* label(int i) { return findControl<QLabel>(*window, shell::arrayName(names::kNameLabel, i)); }
  QPushButton* button(const char* name) { return findControl<QPushButton>(*window, name); }
  void typeNames(int count) {
    for (int i = 0; i < count; ++i) QTest::keyClicks(box(i), QString("N%1").arg(i + 1));
  }

  TempDataDir dir;
  FakeServices services;
  core::ProgramState state;
  shell::WindowContext context{services, state, nullptr};
  std::unique_ptr<FamilyNamesWindow> window;
};

TEST_F(FamilyNamesWindowTest, OpensWithTheSavedNamesAndTheirLabels) {
  matching::FamilyNames saved{};
  saved.fill("OLD");
  saved[17] = "LAST";
  ASSERT_TRUE(matching::writeFamilyNames(saved));
  open();
  EXPECT_EQ(window->windowTitle(), "Family Names Entry");
  EXPECT_EQ(box(0)->text(), "OLD");
  EXPECT_EQ(box(17)->text(), "LAST");
  EXPECT_EQ(label(0)->text(), "1st Name:");
  EXPECT_EQ(label(9)->text(), ":10th Name");
  EXPECT_LT(label(0)->x(), box(0)->x());  // left column: label first
  EXPECT_GT(label(9)->x(), box(9)->x());  // right column: label after
  EXPECT_TRUE(button(names::kSaveAndExit)->isDefault());
}

TEST_F(FamilyNamesWindowTest, ANinthCharacterCannotBeTyped) {
  open();
  QTest::keyClicks(box(3), "ABCDEFGHIJ");
  EXPECT_EQ(box(3)->text(), "ABCDEFGH");
  EXPECT_EQ(window->entry().view().names[3], "ABCDEFGH");
}

TEST_F(FamilyNamesWindowTest, PastedControlCharactersAreDroppedFromTheBoxAndTheName) {
  open();
  QApplication::clipboard()->setText("A\tN\x1bN");
  box(0)->setFocus();
  QTest::keyClick(box(0), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(box(0)->text(), "ANN");
  EXPECT_EQ(window->entry().view().names[0], "ANN");
}

TEST_F(FamilyNamesWindowTest, TheFocusedBoxTurnsYellowAndItsLabelBlue) {
  open();
  box(4)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(box(4)->palette().color(QPalette::Base), QColor(255, 255, 0));
  EXPECT_EQ(label(4)->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  QTest::mouseClick(box(11), Qt::LeftButton);
  EXPECT_NE(box(4)->palette().color(QPalette::Base), QColor(255, 255, 0));
  EXPECT_EQ(label(4)->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_EQ(box(11)->palette().color(QPalette::Base), QColor(255, 255, 0));
  button(names::kSaveAndExit)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(window->entry().view().highlighted, matching::kNoHighlight);
}

TEST_F(FamilyNamesWindowTest, SeventeenNamesBeepAndPutTheFocusInTheEmptyBox) {
  open();
  typeNames(17);
  QTest::mouseClick(button(names::kSaveAndExit), Qt::LeftButton);
  EXPECT_EQ(services.beeps, 1);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "All Names must be Entered\rin Order to Save.");
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(box(17)->hasFocus());
  EXPECT_EQ(box(17)->palette().color(QPalette::Base), QColor(255, 255, 0));
  EXPECT_EQ(dir.bytesOf("FNames.Fil"), "");  // opened, left empty, not written
  EXPECT_EQ(box(16)->text(), "N17");
}

TEST_F(FamilyNamesWindowTest, SaveAndExitWritesAllNamesAndCloses) {
  open();
  typeNames(18);
  QTest::keyClick(box(17), Qt::Key_Return);  // Enter: the default button
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->result(), QDialog::Accepted);
  EXPECT_EQ(dir.bytesOf("FNames.Fil").size(), 18u * 128u);
  EXPECT_EQ(matching::readFamilyNames(18)[17], "N18");
}

// Leaving by Exit, Esc or the close box (Alt+F4 reaches the window as the
// close box does) with names typed and not saved offers them for saving:
// Yes saves as Save and Exit does, No drops them, Cancel stays.
TEST_F(FamilyNamesWindowTest, LeavingWithTypedNamesAsksFirstWhicheverWayItCloses) {
  const std::vector<std::pair<const char*, std::function<void(FamilyNamesWindow&)>>> ways = {
      {"Exit", [this](FamilyNamesWindow&) { QTest::mouseClick(button(names::kNamesExit), Qt::LeftButton); }},
      {"Esc", [this](FamilyNamesWindow&) { QTest::keyClick(box(2), Qt::Key_Escape); }},
      {"close box", [](FamilyNamesWindow& w) { w.close(); }},
  };
  for (const auto& [way, leave] : ways) {
    for (core::Answer answer : {core::Answer::Cancel, core::Answer::No, core::Answer::Yes}) {
      std::filesystem::remove(dir.path() / "FNames.Fil");
      open();
      typeNames(18);
      services.messages.clear();
      services.answers = {answer};
      leave(*window);
      const std::string what = std::string(way) + " answered " + std::to_string(static_cast<int>(answer));
      ASSERT_EQ(services.messages.size(), 1u) << what;
      EXPECT_EQ(services.messages[0].title, "Family Names Entry");
      EXPECT_EQ(services.messages[0].text, "Save changes made to the Family Names?");
      EXPECT_EQ(services.messages[0].buttons, core::MessageButtons::YesNoCancel);
      EXPECT_EQ(window->isVisible(), answer == core::Answer::Cancel) << what;
      EXPECT_EQ(matching::readFamilyNames(18)[17], answer == core::Answer::Yes ? "N18" : "") << what;
    }
  }
}

TEST_F(FamilyNamesWindowTest, LeavingWithoutChangesAsksNothing) {
  open();
  QTest::keyClicks(box(0), "A");
  QTest::keyClick(box(0), Qt::Key_Backspace);  // typed and taken back: nothing changed
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(dir.bytesOf("FNames.Fil"), "");
}

TEST_F(FamilyNamesWindowTest, YesWithAnEmptyBoxRefusesAndStays) {
  open();
  typeNames(17);
  services.answers = {core::Answer::Yes};
  window->close();
  ASSERT_EQ(services.messages.size(), 2u);
  EXPECT_EQ(services.messages[1].title, "Save and Exit Command");
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(dir.bytesOf("FNames.Fil"), "");
}

TEST_F(FamilyNamesWindowTest, HelpShowsItsInstructionsAndTheFocusReturnsToTheBox) {
  open();
  QTest::mouseClick(box(6), Qt::LeftButton);
  QString title;
  QTimer::singleShot(0, [&] {
    QWidget* help = QApplication::activeModalWidget();
    if (help == nullptr || help->objectName() != names::kNamesHelpWindow) return;
    title = help->windowTitle();
    testing_support::clickControl(*help, names::kNamesHelpOk);
  });
  window->openHelp();
  EXPECT_EQ(title, "Family Names Entry Instructions");
  EXPECT_EQ(window->focusWidget(), box(6));
}

// It stands centred over the main window as a dialog does: in the smaller
// display neither its instructions nor closing move the main window to it.
TEST_F(FamilyNamesWindowTest, InTheSmallerDisplayTheMainWindowStaysWhereItIs) {
  QWidget main;
  main.setGeometry(40, 60, 600, 400);
  main.show();
  context.mainWindow = &main;
  state.smallerDisplay = true;
  open();
  window->move(main.pos() + QPoint(150, 90));
  const QPoint mainAt = main.pos();
  QTimer::singleShot(0, [] {
    if (QWidget* help = QApplication::activeModalWidget()) help->close();
  });
  window->openHelp();
  EXPECT_EQ(main.pos(), mainAt);
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(main.pos(), mainAt);
  window.reset();
}

// With the real fonts: each note keeps its two lines (no "Tab key." left
// alone on a third), and the paragraphs wrap without holes of blanks.
TEST_F(FamilyNamesWindowTest, TheInstructionsNotesKeepTheirTwoLinesAndParagraphsHaveNoHoles) {
  open();
  matching::FamilyNamesHelpWindow help(context, window.get());
  help.show();
  QApplication::processEvents();
  int notes = 0;
  for (QLabel* label : help.findChildren<QLabel*>()) {
    const QString text = label->text();
    SCOPED_TRACE(text.toStdString());
    const QFontMetrics metrics(label->font());
    const QRect laidOut = metrics.boundingRect(QRect(0, 0, label->contentsRect().width(), 10000),
                                               Qt::TextWordWrap, text);
    if (text.startsWith(" Note:")) {
      ++notes;
      EXPECT_LE(laidOut.height(), 2 * metrics.lineSpacing());
      EXPECT_GE(label->contentsRect().height(), laidOut.height());
    } else {
      EXPECT_FALSE(text.contains("  "));
    }
  }
  EXPECT_EQ(notes, 2);
}

TEST_F(FamilyNamesWindowTest, RightButtonReleasePopsUpTheOptionsMenu) {
  open();
  QTest::mouseRelease(box(1), Qt::RightButton);
  EXPECT_TRUE(window->optionsMenu()->isVisible());
  window->optionsMenu()->hide();
}

}  // namespace
