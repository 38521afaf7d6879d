#pragma once
// Printing a crossword: the print options window in its crossword variant
// (blank puzzle, with the letters entered, or the answers), then one page a
// copy to the printer or a PDF file.
#include <string>
#include <vector>

#include "activities/crossword/CrosswordPuzzle.h"
#include "shell/WindowContext.h"

namespace shell {
class PrinterServices;
}

namespace crossword {

// `entered`: the letters the player typed, one per cell (0 for none).
// `printer` null: the program's printer.
void printCrosswordPuzzle(shell::WindowContext& context, const CrosswordPuzzle& puzzle, const std::string& title,
                          const std::vector<char>& entered, shell::PrinterServices* printer = nullptr);

}  // namespace crossword
