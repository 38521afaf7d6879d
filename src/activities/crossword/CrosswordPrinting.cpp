/*
 * Prints one crossword through the shared print flow. It fills in the crossword's default font,
 * size and the title for the print window, then gives the flow a callback. The callback turns the
 * chosen option into a print range and lays out a single page.
 */
#include "activities/crossword/CrosswordPrinting.h"

#include "activities/crossword/CrosswordPrintout.h"

namespace crossword {

void printCrosswordPuzzle(core::PrintFlow& printing, const CrosswordPuzzle& puzzle, const std::string& title,
                          const std::vector<char>& entered) {
  // A puzzle with no words returns before any setting is touched, so nothing is printed.
  if (puzzle.wordCount() == 0) return;
  core::PrintSettings& print = printing.settings();
  // A font the user already chose is kept; only an empty name takes what printerFontName gives for
  // Times New Roman.
  if (print.fontName.empty()) print.fontName = printing.printerFontName("Times New Roman");
  print.fontSize = "12";
  print.fitText = title;
  printing.print(core::PrintCaller::Crossword, [&](core::PrintMetrics& metrics, const core::PrintSettings& chosen) {
    // Option 3 prints the answers, option 2 the entered letters, and any other value a blank
    // puzzle.
    const PrintRange range = chosen.options == 3   ? PrintRange::Answers
                             : chosen.options == 2 ? PrintRange::Entered
                                                   : PrintRange::Blank;
    return std::vector<core::PrintPage>{
        crosswordPage(metrics, puzzle, title, range, entered, core::printFontOf(chosen))};
  });
}

}  // namespace crossword
