#pragma once
// Printing and the clipboard for game tests: a print flow whose print options
// window answers as the test says and whose printer keeps the pages in
// memory, with measures simple enough to reckon by hand; and a clipboard
// that keeps its text.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Clipboard.h"
#include "core/PrintFlow.h"

namespace testing_support {

// A letter is charWidthPerPoint x points wide, a line lineHeightPerPoint x
// points high; the printable area is 1000 by 1400.
class FakePrintMetrics : public core::PrintMetrics {
 public:
  double width = 1000;
  double height = 1400;
  double charWidthPerPoint = 1.0;
  double lineHeightPerPoint = 1.5;
  double printableWidth() override { return width; }
  double printableHeight() override { return height; }
  double textWidth(const std::string& text, const core::PrintFont& font) override {
    std::size_t widest = 0, run = 0;
    for (char c : text) {
      run = c == '\r' ? 0 : run + 1;
      widest = std::max(widest, run);
    }
    return static_cast<double>(widest) * charWidthPerPoint * font.pointSize;
  }
  double textHeight(const std::string& text, const core::PrintFont& font) override {
    return static_cast<double>(1 + std::count(text.begin(), text.end(), '\r')) * lineHeightPerPoint * font.pointSize;
  }
};

class FakePrintFlow : public core::PrintFlow {
 public:
  // The print variables are the program's, as in the real flow.
  explicit FakePrintFlow(core::PrintSettings& settings) : settings_(settings) {}

  // Printer fonts: a name missing here is held as itself; "" refuses it.
  std::map<std::string, std::string> printerFonts;
  std::vector<std::string> printerFontRequests;
  // What the print options window does; default: the user cancels.
  std::function<void(core::PrintSettings&)> onPrintOptions;
  // The printout each opening of the print options window was for, and the
  // print variables at the last opening.
  std::vector<core::PrintCaller> callers;
  core::PrintSettings printAtOpening;
  FakePrintMetrics metrics;
  std::vector<core::PrintPage> printedPages;  // every copy's pages in turn

  int printOptionsOpened() const { return static_cast<int>(callers.size()); }

  core::PrintSettings& settings() override { return settings_; }
  std::string printerFontName(const std::string& wanted) override {
    printerFontRequests.push_back(wanted);
    auto it = printerFonts.find(wanted);
    return it == printerFonts.end() ? wanted : it->second;
  }
  void print(core::PrintCaller caller, const core::PrintLayout& layOut) override {
    callers.push_back(caller);
    settings_.confirmed = false;
    printAtOpening = settings_;
    if (onPrintOptions) onPrintOptions(settings_);
    if (!settings_.confirmed) return;
    const std::vector<core::PrintPage> pages = layOut(metrics, settings_);
    for (int copy = 0; copy < settings_.copies; ++copy) printedPages.insert(printedPages.end(), pages.begin(), pages.end());
  }

 private:
  core::PrintSettings& settings_;
};

class FakeClipboard : public core::Clipboard {
 public:
  std::vector<std::string> texts;  // every text put on it, as it reached it
  std::string text() override { return texts.empty() ? std::string() : texts.back(); }

 protected:
  void replaceWithPlainText(const std::string& text) override { texts.push_back(text); }
};

}  // namespace testing_support
