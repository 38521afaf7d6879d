#pragma once
// The printed page of a crossword, laid out with the printer's measures and
// no printing system: a title line, the grid (numbers in the corners,
// blocked cells shaded with close lines), then the Across and Down clues in
// two columns, all on one page. The clue text shrinks, a point at a time,
// until both columns fit under the grid.
#include <string>
#include <vector>

#include "activities/crossword/CrosswordPuzzle.h"
#include "core/PrintPage.h"

namespace crossword {

enum class PrintRange { Blank, Entered, Answers };

inline constexpr const char* kPrintRangeCaptions[3] = {"Blank puzzle", "Puzzle with the letters entered", "Answers"};

// `entered` holds the letter of each cell the player typed (0 for none);
// it is used only for PrintRange::Entered.
core::PrintPage crosswordPage(core::PrintMetrics& metrics, const CrosswordPuzzle& puzzle, const std::string& title,
                              PrintRange range, const std::vector<char>& entered, const core::PrintFont& font);

}  // namespace crossword
