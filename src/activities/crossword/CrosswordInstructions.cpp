/*
 * Holds the fixed text of the crossword's instructions page: a title, lines of playing directions,
 * the subject and level options with their explanations, and the Word Help button's caption and
 * text.
 */
#include "activities/crossword/CrosswordInstructions.h"

namespace crossword {

// The page is a function-local static, built once on the first call. Every caller gets a reference
// to that same object, which lasts until the program ends, so callers may keep the reference.
const content::InstructionPage& instructionPage() {
  static const content::InstructionPage page{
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
  };
  return page;
}

}  // namespace crossword
