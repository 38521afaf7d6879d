#pragma once
// The page of the shared instructions window that Knowledge Tic-Tac-Toe opens
// from its Help menu; its launch row names it too.
#include "content/InstructionTexts.h"

namespace tictactoe {

const content::InstructionPage& instructionPage();

}  // namespace tictactoe
