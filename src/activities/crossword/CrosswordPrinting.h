#pragma once
// Printing a crossword: the print options window in its crossword variant
// (blank puzzle, with the letters entered, or the answers), then one page a
// copy to the printer or a PDF file.
#include <string>
#include <vector>

#include "activities/crossword/CrosswordPuzzle.h"
#include "core/PrintFlow.h"

namespace crossword {

// `entered`: the letters the player typed, one per cell (0 for none). A
// puzzle without words prints nothing.
void printCrosswordPuzzle(core::PrintFlow& printing, const CrosswordPuzzle& puzzle, const std::string& title,
                          const std::vector<char>& entered);

}  // namespace crossword
