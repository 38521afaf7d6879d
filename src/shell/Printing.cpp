#include "shell/Printing.h"

#include <QApplication>
#include <algorithm>

#include "core/PrintOptionsRules.h"
#include "shell/SharedDialogs.h"

namespace shell {

WindowPrintFlow::WindowPrintFlow(WindowContext& context, PrinterServices* printer)
    : context_(context), printer_(printer) {}

PrinterServices& WindowPrintFlow::printer() {
  if (printer_ == nullptr) printer_ = &systemPrinter();
  return *printer_;
}

std::string WindowPrintFlow::printerFontName(const std::string& wanted) { return printer().printerFontName(wanted); }

void WindowPrintFlow::print(core::PrintCaller caller, const core::PrintLayout& layOut) {
  core::PrintSettings& print = settings();
  print.confirmed = false;
  // Busy while the print options window is made; it shows the normal pointer
  // once it is up.
  context_.services.setPointer(core::Pointer::Busy);
  if (context_.dialogs != nullptr && context_.dialogs->printOptions) {
    context_.dialogs->printOptions(context_, caller);
  } else {
    openPrintOptions(context_, caller);
  }
  context_.services.setPointer(core::Pointer::Normal);
  if (!print.confirmed) return;
  // The window under the closed print options window is painted again
  // before the pages are laid out and sent.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  printCopies(printer(), context_.services, layOut(printer(), print), print.copies);
}

int printCopies(PrinterServices& printer, core::Services& services, const std::vector<core::PrintPage>& pages,
                int copies) {
  copies = std::clamp(copies, 1, core::kMostCopies);
  if (!printer.prepareOutput()) return 0;
  services.setPointer(core::Pointer::Busy);
  int printed = 0;
  for (int copy = 1; copy <= copies; ++copy) {
    if (!printer.printJob(pages, copy)) {
      services.setPointer(core::Pointer::Normal);
      services.ask(core::MessageIcon::Exclamation, core::MessageButtons::Ok, "Print",
                   "The printout could not be sent to " + printer.destination() + ".\r"
                   "Check the printer, or the folder of the file, and try again.");
      return printed;
    }
    ++printed;
  }
  services.setPointer(core::Pointer::Normal);
  return printed;
}

core::PrintPage pageOfLines(core::PrintMetrics& metrics, const std::vector<std::string>& lines,
                            const core::PrintSettings& print) {
  core::PrintPage page;
  core::PrintFont font = core::printFontOf(print);
  double y = 0;
  for (const std::string& line : lines) {
    page.texts.push_back({0, y, line, font, print.color});
    y += metrics.textHeight(line, font);  // an empty line is one line high too
  }
  return page;
}

}  // namespace shell
