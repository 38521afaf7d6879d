#include "content/InstructionTexts.h"

#include <array>

namespace content {
namespace {

const std::array<InstructionPage, 4>& pages() {
  static const std::array<InstructionPage, 4> table = {{
      {
          kCrosswordInstructions,
          "Crossword Puzzle",
          5600,
          {" Enter correct word, based on the clue(s) given in the Across and Down ",
           "  boxes to complete the crossword puzzle. "},
          {" Click &Start.  A Panel will appear letting you use the current puzzle or select another. ",
           "  To select a word entry grid, place the Mouse arrow over a Numbered square and",
           "  click the left mouse key, (Note: If word goes both Across and Down, keep clicking until ",
           "  desired entry is displayed.), or select by placing the Mouse arrow over the ",
           "  desired word clue and click the mouse button, or press the Tab key until you are in ",
           "  the Across or Down boxes then use the Up or Down keys to move to the desired clue. ",
           "  Once you have selected a clue, the clue will appear in the panel near the top of the ",
           "  puzzle.  Enter word by typing the word you believe is correct, then press the Enter Key ",
           "  to enter the word onto the puzzle grid.  To correct errors press the BackSpace key."},
          {},
          {
              {"&Puzzle Subjects", {}, {" Puzzles based on any subject. "}},
              {"Puzzle &Level",
               {"Level 1", "Level 2"},
               {" Level 1 - Smaller puzzle and clues are generally easier. ",
                "  Level 2 - Larger puzzle and anything goes. "}},
          },
          "&Word Help",
          {" If unable to figure out the word from the clues given, ", "  this Button will enter the correct word. "},
      },
      {
          kMatchingInstructions,
          "Matching Game (Level 1 and Level 2)",
          5800,
          {" Match randomly ordered names/icons by using actions explained below. ",
           "  An Exchange Function Option can add to the difficulty of the Activity. ",
           "  One to Four people can take part. "},
          {" After beginning, select locations by using the Mouse or press the Alt Key + Underlined ",
           "  Letter or Number.  If a Match is made the appropriate Score will be shown. ",
           "  If No Match is made, the Names/Icons will disappear after a few seconds and the ",
           "  appropriate Score will be added if one player game or the Next Player will be selected."},
          {},
          {
              {"&Exchange",
               {"None", "Sometimes", "Always"},
               {" None - If No Match, names/icons remain in. ",
                "  Sometimes - At random times, if No Match, the names/icons ",
                "    will Exchange places. [Exchanging] will be displayed for a ",
                "    few seconds so you know an exchange has occurred.",
                "  Always - Exchange will occur each time No Match is made. "}},
              {"&Files",
               {"Computer Selected", "Family Names", "Pictures (Icons)"},
               {" Computer Selected - Programmed names will be used. ",
                "  Family Names - If you have entered your family names by ",
                "         using the Options Menu and the Family Names Entry.",
                "  Pictures (Icons)- Picture Icons will be used in place of words."}},
          },
          {},
          {},
      },
      {
          kTicTacToeInstructions,
          "Tic-Tac-Toe",
          5800,
          {" Place three X's or O's in a row, horizontally, vertically or diagonally.            "},
          {" After pressing Start, randomly generated Topics will appear in the top panels. ",
           "  The computer will select which player begins.  That player then clicks the desired ",
           "  Topic panel. If the correct answer is chosen an X or O will then appear in that ",
           "  panel and the other player then selects a Topic to answer. ",
           "  Both players continue to select and answer questions until a player wins or the ",
           "  Cat wins."},
          {
              {" &Question Difficulty Option - Multiple Choice or a Panel with no answers displayed. ",
               "  If None is selected, state the answer, then click on the Panel or Press D to see answer.",
               "  Then select Yes or No and the appropriate action will occur. "},
              {" Question &Level Option - The higher the number the harder the question is generally. ",
               "  Computer Selects - The computer randomly selects the question level. "},
              {" Question &Topics - Once - Topics will remain in current position. ",
               "  Between Players - Topics will be randomly selected between each players turn. "},
          },
          {},
          {},
          {},
      },
      {
          kHangmanInstructions,
          "Hangman Activity",
          5300,
          {" To correctly spell the displayed word before the Hangman bites the dust.    "},
          {" After pressing Start, randomly generated Word letter boxes will appear near the bottom ",
           "  left area of the panel.  The player then clicks the desired letters from the letter panel. ",
           "  If the correct letter is chosen it will appear in the appropriate letter box. If an incorrect ",
           "  letter is chosen, the letter will become unavailable for use and a part of the hangman ",
           "  will be displayed. Play continues until the Word is correctly spelled or the end of the ",
           "  Hangman comes. ",
           "  NOTE: Since larger words use more of the letters the Hangman will grow a little faster."},
          {
              {" &Word Level Option - Choose the desire Word length that you desire to use.  As you ",
               "  select a level a panel at the bottom of the main panel will tell you what word lengths   ",
               "  will be used.  Click on this panel to remove it if desired. "},
              {" &Hangman Display Option  ", "  In Order - Hangman will be drawn from head to toe, in that order. ",
               "  In Random Order - Hangman will be drawn in random order.  Any part at any time.       "},
          },
          {},
          {},
          {},
      },
  }};
  return table;
}

}  // namespace

const InstructionPage* instructionPage(int page) {
  for (const auto& p : pages()) {
    if (p.page == page) return &p;
  }
  return nullptr;
}

std::span<const InstructionPage> allInstructionPages() { return pages(); }

std::string joinWithCarriageReturns(const TextLines& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\r';
    text += lines[i];
  }
  return text;
}

std::string instructionsCaption(const InstructionPage& page) { return std::string(page.name) + " Instructions"; }

}  // namespace content
