#pragma once
// Printing from a window. WindowPrintFlow is the one way every activity
// prints: the game decides what to print and fills the print variables, the
// flow opens the print options window for that printout and, once the user
// confirms, lays out the pages with the printer's measures and prints the
// copies (see core/PrintFlow.h).
#include <string>
#include <vector>

#include "core/PrintFlow.h"
#include "core/PrintPage.h"
#include "core/ProgramState.h"
#include "core/Services.h"
#include "shell/PrinterServices.h"
#include "shell/WindowContext.h"

namespace shell {

class WindowPrintFlow : public core::PrintFlow {
 public:
  // `printer` null: the program's printer, made at the first print. An
  // activity window prints as one of its dialogs (ActivityWindow::runDialog).
  explicit WindowPrintFlow(WindowContext& context, PrinterServices* printer = nullptr);

  core::PrintSettings& settings() override { return context_.state.print; }
  std::string printerFontName(const std::string& wanted) override;
  void print(core::PrintCaller caller, const core::PrintLayout& layOut) override;

 private:
  PrinterServices& printer();

  WindowContext& context_;
  PrinterServices* printer_;
};

// Prints `pages` `copies` times, each copy as its own print job (for a PDF
// printer: its own file). Sets the busy pointer while it prints and the
// normal one afterwards. A job that fails is reported to the user and ends
// the printing. Returns the number of copies printed (0 when the user
// cancelled the choice of a PDF file).
int printCopies(PrinterServices& printer, core::Services& services, const std::vector<core::PrintPage>& pages,
                int copies);

// One page holding `lines` from the top left of the printable area down, in
// the print variables' font and colour.
core::PrintPage pageOfLines(core::PrintMetrics& metrics, const std::vector<std::string>& lines,
                            const core::PrintSettings& print);

}  // namespace shell
