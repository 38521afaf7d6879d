#pragma once
// A printer for tests: a page of a chosen size, text measured as
// characters x points, scripted font and set-up dialogs, and print jobs kept
// in memory instead of reaching a printer.
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "shell/PrinterServices.h"

namespace testing_support {

class FakePrinterServices : public shell::PrinterServices {
 public:
  double pageWidth = 1000;
  double pageHeight = 1400;
  // A character is this many pixels wide per point of size; a line this high.
  double charWidthPerPoint = 1.0;
  double lineHeightPerPoint = 1.5;

  std::deque<std::optional<shell::PrintFontChoice>> fontAnswers;  // default: cancel
  std::deque<bool> setupAnswers;                                  // default: cancel
  std::function<void()> onSetup;  // runs inside the set-up dialog (change the page)
  bool outputReady = true;        // false: the user cancelled the PDF file question
  std::set<int> failingCopies;    // copies whose job fails

  std::vector<std::string> events;  // "fontDialog", "pageSetup", "prepare", "job:2"
  std::vector<shell::PrintFontChoice> fontDialogStarts;
  std::vector<std::vector<core::PrintPage>> jobs;
  int measurements = 0;

  double printableWidth() override { return pageWidth; }
  double printableHeight() override { return pageHeight; }
  double textWidth(const std::string& text, const core::PrintFont& font) override;
  double textHeight(const std::string& text, const core::PrintFont& font) override;
  std::optional<shell::PrintFontChoice> choosePrinterFont(const shell::PrintFontChoice& initial) override;
  bool pageSetup() override;
  std::string printerFontName(const std::string& wanted) override { return wanted.empty() ? "Fake Sans" : wanted; }
  bool prepareOutput() override;
  bool printJob(const std::vector<core::PrintPage>& pages, int copy) override;
  std::string destination() override { return "the fake printer"; }
};

}  // namespace testing_support
