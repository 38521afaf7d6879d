#include "activities/tictactoe/TicTacToeInstructions.h"

namespace tictactoe {

const content::InstructionPage& instructionPage() {
  static const content::InstructionPage page{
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
  };
  return page;
}

}  // namespace tictactoe
