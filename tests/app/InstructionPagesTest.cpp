// Each activity's page of the shared instructions window, taken from the
// launch rows that name it: its caption, texts and illustrations as the
// window shows them, and what is known of the shipped pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "FakeServices.h"
#include "activities/crossword/CrosswordInstructions.h"
#include "activities/hangman/HangmanInstructions.h"
#include "activities/matching/MatchingInstructions.h"
#include "activities/tictactoe/TicTacToeInstructions.h"
#include "app/LaunchTable.h"
#include "content/InstructionTexts.h"
#include "shell/AccessKeyText.h"
#include "shell/InstructionsWindow.h"
#include "shell/ShellControlNames.h"

using testing_support::FakeServices;

namespace {

// What is known of a page as the user reads it, beyond its own data.
struct PageCase {
  // Pages are told apart by the address of the object this function returns.
  const content::InstructionPage& (*page)();
  const char* caption;
  const char* objective;  // exactly, blanks included
  const char* lastHowToLine;
  // The first line of each option note up to its first carriage return, one per note in order; an
  // empty list means the page has no option notes.
  std::vector<const char*> firstNoteLines;
  std::vector<std::string> frames;  // "caption: option, option"
  // Whether the page has an extra button; if it does, that button must be Word Help with its fixed
  // note.
  bool wordHelp;
};

// A multi-line objective is written already joined, with "\r" between lines and the leading blanks
// of each continuation line, because it is compared with the joined text the window shows.
const PageCase kKnownPages[] = {
    PageCase{hangman::instructionPage,
             "Hangman Activity Instructions",
             " To correctly spell the displayed word before the Hangman bites the dust.    ",
             "  NOTE: Since larger words use more of the letters the Hangman will grow a little faster.",
             {" &Word Level Option - Choose the desire Word length that you desire to use.  As you ",
              " &Hangman Display Option  "},
             {},
             false},
    PageCase{tictactoe::instructionPage,
             "Tic-Tac-Toe Instructions",
             " Place three X's or O's in a row, horizontally, vertically or diagonally.            ",
             "  Cat wins.",
             {" &Question Difficulty Option - Multiple Choice or a Panel with no answers displayed. ",
              " Question &Level Option - The higher the number the harder the question is generally. ",
              " Question &Topics - Once - Topics will remain in current position. "},
             {},
             false},
    PageCase{matching::instructionPage,
             "Matching Game (Level 1 and Level 2) Instructions",
             " Match randomly ordered names/icons by using actions explained below. \r"
             "  An Exchange Function Option can add to the difficulty of the Activity. \r"
             "  One to Four people can take part. ",
             "  appropriate Score will be added if one player game or the Next Player will be selected.",
             {},
             {"&Exchange: None Sometimes Always", "&Files: Computer Selected Family Names Pictures (Icons)"},
             false},
    PageCase{crossword::instructionPage,
             "Crossword Puzzle Instructions",
             " Enter correct word, based on the clue(s) given in the Across and Down \r"
             "  boxes to complete the crossword puzzle. ",
             "  to enter the word onto the puzzle grid.  To correct errors press the BackSpace key.",
             {},
             {"&Puzzle Subjects", "Puzzle &Level: Level 1 Level 2"},
             true}};

// Matching is by address, so a page counts as known only if a launch row points at the very object
// its function returns.
const PageCase* knownPage(const content::InstructionPage* page) {
  for (const PageCase& known : kKnownPages) {
    if (&known.page() == page) return &known;
  }
  return nullptr;
}

// Every page a launch row names, each once (two rows may share one), known
// above or not: a new activity's page is checked with no line added here.
std::vector<const content::InstructionPage*> everyPage() {
  std::vector<const content::InstructionPage*> pages;
  for (const app::LaunchRow& row : app::launchTable()) {
    // Rows without instructions are skipped, and a page shared by two rows is kept once, at its
    // first row's position.
    if (row.instructions != nullptr && std::ranges::find(pages, row.instructions) == pages.end()) {
      pages.push_back(row.instructions);
    }
  }
  return pages;
}

// Lines are joined with carriage returns, the form the text boxes are compared against; the
// first-line check below splits on the same character.
std::string joined(const content::TextLines& lines) { return content::joinWithCarriageReturns(lines); }

// An illustration as the window shows it: a frame's caption and options, or
// the caption alone.
std::string described(const content::InstructionIllustration& illustration) {
  // A frame with options comes out as, for example, "&Files: Computer Selected Family Names
  // Pictures (Icons)"; with no options it is the caption alone, as in "&Puzzle Subjects".
  std::string text(illustration.frameCaption);
  if (illustration.options.empty()) return text;
  text += ":";
  for (std::string_view option : illustration.options) text += " " + std::string(option);
  return text;
}

class InstructionPageTest : public ::testing::TestWithParam<const content::InstructionPage*> {
 protected:
  FakeServices services;
  core::ProgramState state;
  shell::WindowContext context{services, state, nullptr};
};

// Each page shows its own data; a known page also shows what is known of it.
TEST_P(InstructionPageTest, ShowsThePagesCaptionTextsAndIllustrations) {
  const content::InstructionPage* page = GetParam();
  const PageCase* known = knownPage(page);
  shell::InstructionsWindow window(context, *page);
  EXPECT_EQ(window.windowTitle().toStdString(), content::instructionsCaption(*page));
  if (known != nullptr) {
    EXPECT_EQ(window.windowTitle(), known->caption);
  }
  EXPECT_EQ(window.objectName(), shell::names::kInstructionsWindow);

  // A missing box yields a "<missing name>" marker, so the comparison fails and shows the
  // control's name instead of dereferencing null.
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
  // Option notes are numbered from 1 in control names, while the page's list starts at 0.
  for (std::size_t i = 0; i < page->optionNotes.size(); ++i) {
    std::string shown = text(shell::names::numbered(shell::names::kOptionNote, i + 1));
    EXPECT_EQ(shown, joined(page->optionNotes[i]));
    // With no carriage return, find gives npos and substr keeps the whole text.
    firstLines.push_back(shown.substr(0, shown.find('\r')));
  }
  if (known != nullptr) {
    EXPECT_EQ(firstLines, std::vector<std::string>(known->firstNoteLines.begin(), known->firstNoteLines.end()));
  }
  // The control numbered one past the last note must not exist, so the window shows no notes
  // beyond the page's own.
  const int pastTheLastNote = static_cast<int>(page->optionNotes.size()) + 1;
  EXPECT_EQ(window.findChild<QWidget*>(shell::names::numbered(shell::names::kOptionNote, pastTheLastNote)), nullptr);

  std::vector<std::string> frames;
  std::vector<std::string> expectedFrames;
  for (std::size_t i = 1; i <= page->illustrations.size(); ++i) {
    EXPECT_EQ(text(shell::names::numbered(shell::names::kIllustrationNote, i)), joined(page->illustrations[i - 1].note));
    expectedFrames.push_back(described(page->illustrations[i - 1]));
    // An illustration with a group box is read back as its title plus its radio buttons' texts, in
    // the same form as described(); without one, its caption box is read instead, which matches
    // described() only when the illustration has no options.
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
  // The extra button exists exactly when the page names one.
  EXPECT_EQ(extra != nullptr, !page->extraButton.empty());
  if (known != nullptr) {
    EXPECT_EQ(extra != nullptr, known->wordHelp);
  }
  if (extra != nullptr) {
    EXPECT_EQ(extra->text().toStdString(), page->extraButton);
    EXPECT_EQ(text(shell::names::kExtraButtonNote), joined(page->extraButtonNote));
  }
  // For the Word Help page, the button's caption and note are fixed texts.
  if (extra != nullptr && known != nullptr && known->wordHelp) {
    EXPECT_EQ(extra->text(), "&Word Help");
    EXPECT_EQ(text(shell::names::kExtraButtonNote),
              " If unable to figure out the word from the clues given, \r  this Button will enter the correct word. ");
  }
}

// The test's name is the page's name in letters and digits.
std::string pageName(const ::testing::TestParamInfo<const content::InstructionPage*>& info) {
  // Everything but letters and digits is dropped, because gtest accepts only alphanumerics and
  // underscores in parameter names.
  std::string name;
  for (char c : info.param->name) {
    // The cast to unsigned char keeps isalnum defined for characters with the high bit set.
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  }
  return name;
}

// The page list is built when the suite is instantiated, and each page becomes its own test named
// by pageName.
INSTANTIATE_TEST_SUITE_P(Pages, InstructionPageTest, ::testing::ValuesIn(everyPage()), pageName);

// A known page that no row names any more would go unchecked.
TEST(InstructionTextsTest, EveryKnownPageIsNamedByALaunchRow) {
  const std::vector<const content::InstructionPage*> pages = everyPage();
  for (const PageCase& known : kKnownPages) {
    // A failure is labelled with the known page's caption, since that page has no test of its own.
    EXPECT_NE(std::ranges::find(pages, &known.page()), pages.end()) << known.caption;
  }
}

TEST(InstructionTextsTest, NotesKeepTheirBlanksAndAccessLetters) {
  // The third line of the Matching page's second illustration note keeps its run of leading
  // blanks, and the Crossword page's first how-to line keeps its access-letter ampersand.
  EXPECT_EQ(std::string(matching::instructionPage().illustrations[1].note[2]),
            "         using the Options Menu and the Family Names Entry.");
  EXPECT_EQ(std::string(crossword::instructionPage().howToUse[0]),
            " Click &Start.  A Panel will appear letting you use the current puzzle or select another. ");
}

}  // namespace
