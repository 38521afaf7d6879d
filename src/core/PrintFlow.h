#pragma once
// Printing as every activity asks for it. The game decides whether there is
// anything to print, fills the print variables and says how its pages are
// laid out; the flow opens the print options window for that printout and,
// once the user confirms, lays out the pages with the printer's measures and
// prints the copies chosen. The shell implements it with the real window and
// printer; tests use a fake.
//
//   if (nothing to print) { say(...); return; }
//   prepare(flow.settings(), ...);                 // font, size, fitting text
//   flow.print(core::PrintCaller::Thoughts,
//              [&](core::PrintMetrics& m, const core::PrintSettings& p) { return pagesOf(m, p); });
#include <functional>
#include <string>
#include <vector>

#include "core/PrintCaller.h"
#include "core/PrintPage.h"
#include "core/ProgramState.h"

namespace core {

// The pages of a printout, laid out with the printer's measures and the print
// variables as the print options window left them.
using PrintLayout = std::function<std::vector<PrintPage>(PrintMetrics& metrics, const PrintSettings& print)>;

class PrintFlow {
 public:
  virtual ~PrintFlow() = default;

  // The program-wide print variables (font, size, colour, copies, the text
  // that must fit) that the print options window starts from and sets.
  virtual PrintSettings& settings() = 0;
  // The family the printer takes for a name; empty when it has none for it.
  virtual std::string printerFontName(const std::string& wanted) = 0;
  // The print options window for `caller`, modal; when the user confirms,
  // `layOut`'s pages are printed as many times as the copies chosen, one job
  // a copy. Nothing is printed when the user cancels.
  virtual void print(PrintCaller caller, const PrintLayout& layOut) = 0;
};

}  // namespace core
