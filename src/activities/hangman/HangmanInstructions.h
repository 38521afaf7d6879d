#pragma once
// The page of the shared instructions window that Hangman opens
// from its Help menu; its launch row names it too.
#include "content/InstructionTexts.h"

namespace hangman {

const content::InstructionPage& instructionPage();

}  // namespace hangman
