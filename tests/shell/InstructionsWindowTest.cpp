// The shared instructions window with a page of the test's own: opening it
// with the page it is given, the Word Help demonstration, and closing. Each
// activity's own page is checked in the application's tests, where the launch
// rows name them all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QPushButton>
#include <QTest>

#include "FakeServices.h"
#include "ModalWindow.h"
#include "content/InstructionTexts.h"
#include "shell/AccessKeyText.h"
#include "shell/InstructionsWindow.h"
#include "shell/SharedDialogs.h"
#include "shell/ShellControlNames.h"

using core::Answer;
using testing_support::FakeServices;

namespace {

TEST(AccessKeyTextTest, UnderlinesTheAccessLetterAndKeepsBlanks) {
  EXPECT_EQ(shell::accessKeyRichText(" &Word <Help>  &&\nx"),
            "<div style=\"white-space:pre\"> <u>W</u>ord &lt;Help&gt;  &amp;<br>x</div>");
}

// A page such as an activity declares, with the Word Help button.
const content::InstructionPage kPage{
    "Coin Toss",
    5800,
    {" Guess the side. "},
    {" Click &Start. "},
    {{" &Rounds Option "}},
    {{"&Side", {"Heads", "Tails"}, {" Either side. "}}},
    "&Word Help",
    {" Shows the answer. "},
};

class InstructionsWindowTest : public ::testing::Test {
 protected:
  FakeServices services;
  core::ProgramState state;
  shell::WindowContext context{services, state, nullptr};
};

TEST_F(InstructionsWindowTest, OpensModallyWithThePageItIsGiven) {
  std::string caption;
  std::string objective;
  const bool opened = testing_support::useModalWindow<shell::InstructionsWindow>(
      [&] { shell::openInstructions(context, kPage); },
      [&](shell::InstructionsWindow& window) {
        caption = window.windowTitle().toStdString();
        if (auto* box = window.findChild<shell::AccessKeyTextBox*>(shell::names::kObjectiveText)) {
          objective = box->sourceText();
        }
        window.close();
      });
  EXPECT_TRUE(opened);
  EXPECT_EQ(caption, "Coin Toss Instructions");
  EXPECT_EQ(objective, " Guess the side. ");
}

TEST_F(InstructionsWindowTest, WordHelpShowsTheSameQuestionEveryTimeAndExplainsEachAnswer) {
  shell::InstructionsWindow window(context, kPage);
  services.answers = {Answer::No, Answer::Ok, Answer::Yes, Answer::Ok};
  auto* button = window.findChild<QPushButton*>(shell::names::kExtraButton);
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  QTest::mouseClick(button, Qt::LeftButton);

  EXPECT_EQ(services.events,
            (std::vector<std::string>{"beep", "ask:Word Help", "ask:No Button", "beep", "ask:Word Help", "ask:Yes Button"}));
  const std::string question =
      "[This Box will Appear with this question:]\r\rAre you sure you really\rwant to see this word?\r"
      "You have 3 Helps left!";
  ASSERT_EQ(services.messages.size(), 4u);
  EXPECT_EQ(services.messages[0].text, question);
  EXPECT_EQ(services.messages[2].text, question);
  EXPECT_EQ(services.messages[0].icon, core::MessageIcon::Stop);
  EXPECT_EQ(services.messages[0].buttons, core::MessageButtons::YesNo);
  EXPECT_EQ(services.messages[1].text, "No returns you to puzzle without revealing the word or using a Word Help.");
  EXPECT_EQ(services.messages[3].text,
            "The correct Word will be entered onto the puzzle grid, and a Word Help is subtracted from total "
            "remaining for the Puzzle.\r\r[Note: Click - Word Help Opt - before Starting a puzzle for more "
            "information.]");
  EXPECT_EQ(services.messages[3].icon, core::MessageIcon::Information);
}

TEST_F(InstructionsWindowTest, EnterAndEscapeClose) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    shell::InstructionsWindow window(context, kPage);
    window.show();
    QTest::keyClick(&window, key);
    EXPECT_FALSE(window.isVisible()) << key;
  }
}

}  // namespace
