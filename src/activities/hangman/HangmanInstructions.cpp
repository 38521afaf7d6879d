#include "activities/hangman/HangmanInstructions.h"

namespace hangman {

const content::InstructionPage& instructionPage() {
  static const content::InstructionPage page{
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
  };
  return page;
}

}  // namespace hangman
