// The help text window: the birthyear page's year list and texts from its
// help file (also when the file is missing or short), the illustration
// buttons, and the planner page's built-in text.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "FakeServices.h"
#include "TempDataDir.h"
#include "WidgetLookup.h"
#include "content/HelpTexts.h"
#include "core/OpenDataFile.h"
#include "shell/HelpTextWindow.h"
#include "shell/LongText.h"
#include "shell/SharedDialogs.h"
#include "shell/ShellControlNames.h"

using testing_support::FakeServices;
using testing_support::findControl;

namespace {

class HelpTextWindowTest : public ::testing::Test {
 protected:
  QString area(QWidget& window, int k) {
    auto* edit = window.findChild<QLabel*>(shell::names::numbered(shell::names::kHelpTextArea, k));
    return edit ? edit->text() : QString("<missing>");
  }
  bool areaShown(QWidget& window, int k) {
    auto* edit = window.findChild<QLabel*>(shell::names::numbered(shell::names::kHelpTextArea, k));
    return edit != nullptr && !edit->isHidden();
  }

  testing_support::TempDataDir dir;
  FakeServices services;
  core::ProgramState state;
  shell::WindowContext context{services, state, nullptr};
};

TEST_F(HelpTextWindowTest, BirthyearPageShowsTheFiveFieldsWithoutLeadingBlanks) {
  dir.writeBytes("HelpBday.Fil",
                 "\"   First text.\"\r\n\"Second, with a comma.\"\r\n  plain third\r\n\"Fourth\"\r\n\"Fifth\"\r\n"
                 "\"Sixth is not shown\"\r\n");
  shell::HelpTextWindow window(context, content::kBirthyearHelp);
  EXPECT_EQ(window.windowTitle(), "Birthyear Information Instructions");
  EXPECT_EQ(window.objectName(), shell::names::kHelpTextWindow);
  EXPECT_EQ(area(window, 0), "First text.");
  EXPECT_EQ(area(window, 1), "Second, with a comma.");
  EXPECT_EQ(area(window, 2), "plain third");
  EXPECT_EQ(area(window, 3), "Fourth");
  EXPECT_EQ(area(window, 4), "Fifth");
  EXPECT_EQ(findControl<QLabel>(window, shell::names::kBirthYearCaption)->text(), "Birth Year:");
  EXPECT_FALSE(core::anyDataFileOpen());
}

TEST_F(HelpTextWindowTest, AFieldTooLongToLayOutQuicklyIsCutWithANoteAndTheWindowFitsTheScreen) {
  // One paragraph of a megabyte, and a long word that runs past the cut.
  std::string huge;
  while (huge.size() < (1u << 20)) huge += "Pick a year and read about it. ";
  dir.writeBytes("HelpBday.Fil", "\"" + huge + "\"\r\n\"" + std::string(5000, 'x') + "\"\r\n\"Third\"\r\n");
  shell::HelpTextWindow window(context, content::kBirthyearHelp);
  const QString first = area(window, 0);
  EXPECT_LE(first.size(), shell::kLongestHelpArea + shell::kShortenedNote.size() + 4);
  EXPECT_TRUE(first.startsWith("Pick a year and read about it. Pick a year"));
  // Cut after a whole word.
  const QString beginning = first.left(first.indexOf(QChar(0x2026)));
  EXPECT_TRUE(QString::fromStdString(huge).startsWith(beginning));
  EXPECT_EQ(huge.at(static_cast<std::size_t>(beginning.size())), ' ');
  EXPECT_TRUE(first.endsWith(shell::kShortenedNote + "]"));
  EXPECT_TRUE(area(window, 1).startsWith(QString(100, 'x')));
  EXPECT_TRUE(area(window, 1).contains(shell::kShortenedNote));
  EXPECT_EQ(area(window, 2), "Third");
  EXPECT_LE(window.height(), 800) << "OK stays within reach";
}

TEST_F(HelpTextWindowTest, YearListRunsFrom1900To2025) {
  shell::HelpTextWindow window(context, content::kBirthyearHelp);
  auto* years = window.findChild<QComboBox*>(shell::names::kYearList);
  ASSERT_NE(years, nullptr);
  ASSERT_EQ(years->count(), 126);
  EXPECT_EQ(years->itemText(0), "1900");
  int i1999 = years->findText("1999");
  EXPECT_EQ(years->itemText(i1999 + 1), "2000");
  EXPECT_EQ(years->itemText(125), "2025");
}

TEST_F(HelpTextWindowTest, MissingOrShortHelpFileLeavesTheOtherAreasEmptyWithoutAMessage) {
  {
    shell::HelpTextWindow window(context, content::kBirthyearHelp);  // no file at all
    for (int k = 0; k < 5; ++k) EXPECT_EQ(area(window, k), "") << k;
  }
  dir.writeBytes("HelpBday.Fil", "\"Only one\",\"and two\"\r\n");
  shell::HelpTextWindow window(context, content::kBirthyearHelp);
  EXPECT_EQ(area(window, 0), "Only one");
  EXPECT_EQ(area(window, 1), "and two");
  for (int k = 2; k < 5; ++k) EXPECT_EQ(area(window, k), "") << k;
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(HelpTextWindowTest, CostChartButtonTogglesItsCaptionAndGivesTheFocusToOk) {
  shell::HelpTextWindow window(context, content::kBirthyearHelp);
  window.show();
  QApplication::setActiveWindow(&window);
  auto* chart = findControl<QPushButton>(window, shell::names::kCostChartButton);
  auto* ok = findControl<QPushButton>(window, shell::names::kOkButton);
  QTest::mouseClick(chart, Qt::LeftButton);
  EXPECT_EQ(chart->text(), "&Close Cost Chart");
  EXPECT_TRUE(ok->hasFocus());
  QTest::mouseClick(chart, Qt::LeftButton);
  EXPECT_EQ(chart->text(), "&Five Year Cost Chart");
  QTest::mouseClick(findControl<QPushButton>(window, shell::names::kInputEditButton), Qt::LeftButton);
  EXPECT_TRUE(ok->hasFocus());
  EXPECT_TRUE(window.isVisible());
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(HelpTextWindowTest, PlannerPageShowsItsBuiltInTextAlone) {
  dir.writeBytes("HelpBday.Fil", "\"not for the planner\"\r\n");
  shell::HelpTextWindow window(context, content::kPlannerHelp);
  EXPECT_EQ(window.windowTitle(), "The Daily Planner Instructions");
  QString text = area(window, 0);
  EXPECT_TRUE(text.startsWith("Never forget an appointment or activity, etc. again.\n\nSelect the appropriate date"));
  EXPECT_TRUE(text.endsWith("a reminder box will appear on the Startup screen."));
  EXPECT_EQ(text.count("\n\n"), 4);
  EXPECT_TRUE(areaShown(window, 0));
  for (int k = 1; k < 5; ++k) EXPECT_FALSE(areaShown(window, k)) << k;
  namespace names = shell::names;
  for (const char* name : {names::kBirthYearCaption, names::kYearList, names::kInputEditButton, names::kCostChartButton}) {
    EXPECT_TRUE(findControl(window, name)->isHidden()) << name;
  }
}

TEST_F(HelpTextWindowTest, UnknownPageOpensNothing) {
  state.helpPage = 3;
  shell::openHelpText(context);
  EXPECT_TRUE(services.messages.empty());
}

}  // namespace
