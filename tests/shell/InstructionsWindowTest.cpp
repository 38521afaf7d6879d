// The activity instructions window: each page's caption, texts and
// illustrations, the crossword page's Word Help demonstration, and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "FakeServices.h"
#include "content/InstructionTexts.h"
#include "shell/AccessKeyText.h"
#include "shell/InstructionsWindow.h"
#include "shell/SharedDialogs.h"
#include "shell/ShellControlNames.h"

using core::Answer;
using testing_support::FakeServices;

namespace {

// What is known of a page as the user reads it, beyond its own data.
struct PageCase {
  int page;
  const char* caption;
  const char* objective;  // exactly, blanks included
  const char* lastHowToLine;
  std::vector<const char*> firstNoteLines;
  std::vector<std::string> frames;  // "caption: option, option"
  bool wordHelp;
};

const PageCase kKnownPages[] = {
    PageCase{11,
             "Hangman Activity Instructions",
             " To correctly spell the displayed word before the Hangman bites the dust.    ",
             "  NOTE: Since larger words use more of the letters the Hangman will grow a little faster.",
             {" &Word Level Option - Choose the desire Word length that you desire to use.  As you ",
              " &Hangman Display Option  "},
             {},
             false},
    PageCase{9,
             "Tic-Tac-Toe Instructions",
             " Place three X's or O's in a row, horizontally, vertically or diagonally.            ",
             "  Cat wins.",
             {" &Question Difficulty Option - Multiple Choice or a Panel with no answers displayed. ",
              " Question &Level Option - The higher the number the harder the question is generally. ",
              " Question &Topics - Once - Topics will remain in current position. "},
             {},
             false},
    PageCase{5,
             "Matching Game (Level 1 and Level 2) Instructions",
             " Match randomly ordered names/icons by using actions explained below. \r"
             "  An Exchange Function Option can add to the difficulty of the Activity. \r"
             "  One to Four people can take part. ",
             "  appropriate Score will be added if one player game or the Next Player will be selected.",
             {},
             {"&Exchange: None Sometimes Always", "&Files: Computer Selected Family Names Pictures (Icons)"},
             false},
    PageCase{4,
             "Crossword Puzzle Instructions",
             " Enter correct word, based on the clue(s) given in the Across and Down \r"
             "  boxes to complete the crossword puzzle. ",
             "  to enter the word onto the puzzle grid.  To correct errors press the BackSpace key.",
             {},
             {"&Puzzle Subjects", "Puzzle &Level: Level 1 Level 2"},
             true}};

const PageCase* knownPage(int page) {
  const auto found = std::ranges::find(kKnownPages, page, &PageCase::page);
  return found == std::end(kKnownPages) ? nullptr : &*found;
}

// Every page there is, known above or not.
std::vector<int> everyPage() {
  std::vector<int> numbers;
  for (const content::InstructionPage& page : content::allInstructionPages()) numbers.push_back(page.page);
  return numbers;
}

std::string joined(const content::TextLines& lines) { return content::joinWithCarriageReturns(lines); }

// An illustration as the window shows it: a frame's caption and options, or
// the caption alone.
std::string described(const content::InstructionIllustration& illustration) {
  std::string text(illustration.frameCaption);
  if (illustration.options.empty()) return text;
  text += ":";
  for (std::string_view option : illustration.options) text += " " + std::string(option);
  return text;
}

class InstructionPageTest : public ::testing::TestWithParam<int> {
 protected:
  FakeServices services;
  core::ProgramState state;
  shell::WindowContext context{services, state, nullptr};
};

// Each page shows its own data; a known page also shows what is known of it.
TEST_P(InstructionPageTest, ShowsThePagesCaptionTextsAndIllustrations) {
  const content::InstructionPage* page = content::instructionPage(GetParam());
  ASSERT_NE(page, nullptr);
  const PageCase* known = knownPage(GetParam());
  shell::InstructionsWindow window(context, *page);
  EXPECT_EQ(window.windowTitle().toStdString(), content::instructionsCaption(*page));
  if (known != nullptr) {
    EXPECT_EQ(window.windowTitle(), known->caption);
  }
  EXPECT_EQ(window.objectName(), shell::names::kInstructionsWindow);

  auto text = [&](const QString& name) {
    auto* box = window.findChild<shell::AccessKeyTextBox*>(name);
    return box ? box->sourceText() : "<missing " + name.toStdString() + ">";
  };
  EXPECT_EQ(text(shell::names::kObjectiveText), joined(page->objective));
  if (known != nullptr) {
    EXPECT_EQ(text(shell::names::kObjectiveText), known->objective);
  }
  EXPECT_EQ(text(shell::names::kHowToUseText), joined(page->howToUse));
  if (known != nullptr) {
    EXPECT_EQ(std::string(page->howToUse.back()), known->lastHowToLine);
  }

  std::vector<std::string> firstLines;
  for (std::size_t i = 0; i < page->optionNotes.size(); ++i) {
    std::string shown = text(shell::names::numbered(shell::names::kOptionNote, i + 1));
    EXPECT_EQ(shown, joined(page->optionNotes[i]));
    firstLines.push_back(shown.substr(0, shown.find('\r')));
  }
  if (known != nullptr) {
    EXPECT_EQ(firstLines, std::vector<std::string>(known->firstNoteLines.begin(), known->firstNoteLines.end()));
  }
  const int pastTheLastNote = static_cast<int>(page->optionNotes.size()) + 1;
  EXPECT_EQ(window.findChild<QWidget*>(shell::names::numbered(shell::names::kOptionNote, pastTheLastNote)), nullptr);

  std::vector<std::string> frames;
  std::vector<std::string> expectedFrames;
  for (std::size_t i = 1; i <= page->illustrations.size(); ++i) {
    EXPECT_EQ(text(shell::names::numbered(shell::names::kIllustrationNote, i)), joined(page->illustrations[i - 1].note));
    expectedFrames.push_back(described(page->illustrations[i - 1]));
    if (auto* frame = window.findChild<QGroupBox*>(shell::names::numbered(shell::names::kIllustrationFrame, i))) {
      std::string shown = frame->title().toStdString() + ":";
      for (auto* option : frame->findChildren<QRadioButton*>()) shown += " " + option->text().toStdString();
      frames.push_back(shown);
    } else {
      frames.push_back(text(shell::names::numbered(shell::names::kIllustrationCaption, i)));
    }
  }
  EXPECT_EQ(frames, expectedFrames);
  if (known != nullptr) {
    EXPECT_EQ(frames, known->frames);
  }

  auto* extra = window.findChild<QPushButton*>(shell::names::kExtraButton);
  EXPECT_EQ(extra != nullptr, !page->extraButton.empty());
  if (known != nullptr) {
    EXPECT_EQ(extra != nullptr, known->wordHelp);
  }
  if (extra != nullptr) {
    EXPECT_EQ(extra->text().toStdString(), page->extraButton);
    EXPECT_EQ(text(shell::names::kExtraButtonNote), joined(page->extraButtonNote));
  }
  if (extra != nullptr && known != nullptr && known->wordHelp) {
    EXPECT_EQ(extra->text(), "&Word Help");
    EXPECT_EQ(text(shell::names::kExtraButtonNote),
              " If unable to figure out the word from the clues given, \r  this Button will enter the correct word. ");
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, InstructionPageTest, ::testing::ValuesIn(everyPage()),
                         [](const auto& info) { return std::to_string(info.param); });

// A known page that no longer exists would go unchecked.
TEST(InstructionTextsTest, EveryKnownPageExists) {
  for (const PageCase& known : kKnownPages) EXPECT_NE(content::instructionPage(known.page), nullptr) << known.page;
}

TEST(InstructionTextsTest, NotesKeepTheirBlanksAndAccessLetters) {
  const auto* matching = content::instructionPage(content::kMatchingInstructions);
  ASSERT_NE(matching, nullptr);
  EXPECT_EQ(std::string(matching->illustrations[1].note[2]), "         using the Options Menu and the Family Names Entry.");
  EXPECT_EQ(std::string(content::instructionPage(content::kCrosswordInstructions)->howToUse[0]),
            " Click &Start.  A Panel will appear letting you use the current puzzle or select another. ");
  EXPECT_EQ(content::instructionPage(0), nullptr);
  EXPECT_EQ(content::instructionPage(12), nullptr);
}

TEST(AccessKeyTextTest, UnderlinesTheAccessLetterAndKeepsBlanks) {
  EXPECT_EQ(shell::accessKeyRichText(" &Word <Help>  &&\nx"),
            "<div style=\"white-space:pre\"> <u>W</u>ord &lt;Help&gt;  &amp;<br>x</div>");
}

class InstructionsWindowTest : public ::testing::Test {
 protected:
  FakeServices services;
  core::ProgramState state;
  shell::WindowContext context{services, state, nullptr};
};

TEST_F(InstructionsWindowTest, WordHelpShowsTheSameQuestionEveryTimeAndExplainsEachAnswer) {
  shell::InstructionsWindow window(context, *content::instructionPage(content::kCrosswordInstructions));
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
    shell::InstructionsWindow window(context, *content::instructionPage(content::kHangmanInstructions));
    window.show();
    QTest::keyClick(&window, key);
    EXPECT_FALSE(window.isVisible()) << key;
  }
}

TEST_F(InstructionsWindowTest, OpeningAnUnknownPageShowsNothing) {
  state.instructionsPage = 7;
  shell::openInstructions(context);  // returns at once: no window waits for input
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(state.instructionsPage, 7);
}

}  // namespace
