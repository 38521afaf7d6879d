#pragma once
// The print service that windows use after the print options window was
// confirmed: they lay out their pages with the printer's measures (in
// printer pixels) and hand them over to be printed `printCopies` times.
//
//   openPrintOptions(context);
//   if (!context.state.print.confirmed) return;
//   PrinterServices& printer = systemPrinter();
//   auto page = pageOfLines(printer, lines, context.state.print);   // or a layout of its own
//   printCopies(printer, context.services, {page}, context.state.print.copies);
#include <string>
#include <vector>

#include "core/PrintPage.h"
#include "core/ProgramState.h"
#include "core/Services.h"
#include "shell/PrinterServices.h"

namespace shell {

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
