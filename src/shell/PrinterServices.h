#pragma once
// What the print options window and the print service need from the
// printing system beyond core::Services: the printer's measures, its font
// and page set-up dialogs, and print jobs. QtPrinterServices is the real one
// (Qt Print Support); tests use a fake, so they never open a real dialog or
// talk to a printer.
#include <optional>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/PrintPage.h"

namespace shell {

// What the printer font dialog shows and returns.
struct PrintFontChoice {
  core::PrintFont font;
  core::Color color = core::kBlack;
};

// The size range the printer font dialog offers.
inline constexpr double kSmallestDialogSize = 6;
inline constexpr double kLargestDialogSize = 72;

class PrinterServices : public core::PrintMetrics {
 public:
  // The system font dialog listing the fonts the printer can use, with
  // underline and colour, preset to `initial`. No value when cancelled.
  virtual std::optional<PrintFontChoice> choosePrinterFont(const PrintFontChoice& initial) = 0;
  // The system page set-up dialog. False when cancelled.
  virtual bool pageSetup() = 0;
  // The font family the printer uses for `wanted`: `wanted` itself when the
  // printer has it, else the family it substitutes.
  virtual std::string printerFontName(const std::string& wanted) = 0;
  // Decides where the next print goes (asks for a file when the printer is
  // a PDF file). False when the user cancelled: nothing is printed.
  virtual bool prepareOutput() = 0;
  // One print job holding `pages`; `copy` counts the jobs of one print from
  // 1. False when the job failed.
  virtual bool printJob(const std::vector<core::PrintPage>& pages, int copy) = 0;
  // A short description of where prints go, for messages ("the printer
  // Office", "the file ...pdf").
  virtual std::string destination() = 0;
};

// The program's one printer, created at first use: set-up choices made in the
// print options window stay for the prints that follow.
PrinterServices& systemPrinter();

}  // namespace shell
