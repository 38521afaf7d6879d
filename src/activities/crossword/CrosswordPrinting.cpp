#include "activities/crossword/CrosswordPrinting.h"

#include "activities/crossword/CrosswordPrintout.h"
#include "shell/PrintOptionsDialog.h"
#include "shell/PrinterServices.h"
#include "shell/Printing.h"
#include "shell/SharedDialogs.h"

namespace crossword {

void printCrosswordPuzzle(shell::WindowContext& context, const CrosswordPuzzle& puzzle, const std::string& title,
                          const std::vector<char>& entered, shell::PrinterServices* printer) {
  if (puzzle.wordCount() == 0) return;
  shell::PrinterServices& out = printer != nullptr ? *printer : shell::systemPrinter();
  core::PrintSettings& print = context.state.print;
  print.caller = shell::kCrosswordPrintCaller;
  if (print.fontName.empty()) print.fontName = out.printerFontName("Times New Roman");
  print.fontSize = "12";
  print.fitText = title;
  context.services.setPointer(core::Pointer::Busy);
  if (context.dialogs != nullptr && context.dialogs->printOptions) {
    context.dialogs->printOptions(context);
  } else {
    shell::openPrintOptions(context);
  }
  if (!print.confirmed) return;
  const PrintRange range = print.options == 3 ? PrintRange::Answers : print.options == 2 ? PrintRange::Entered : PrintRange::Blank;
  const core::PrintPage page = crosswordPage(out, puzzle, title, range, entered, core::printFontOf(print));
  shell::printCopies(out, context.services, {page}, print.copies);
}

}  // namespace crossword
