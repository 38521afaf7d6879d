#pragma once
// The page of the shared instructions window that the Matching Game (both levels) opens
// from its Help menu; its launch row names it too.
#include "content/InstructionTexts.h"

namespace matching {

const content::InstructionPage& instructionPage();

}  // namespace matching
