#pragma once
// The page of the shared instructions window that Crossword Puzzles opens
// from its Help menu; its launch row names it too.
#include "content/InstructionTexts.h"

namespace crossword {

const content::InstructionPage& instructionPage();

}  // namespace crossword
