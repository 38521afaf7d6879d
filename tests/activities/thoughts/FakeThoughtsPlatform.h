#pragma once
// A ThoughtsPlatform for game tests: scripted font dialog answers, text
// measured as letters x points, a clipboard and a printer kept in memory,
// and a print options window that answers as the test says.
#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "activities/thoughts/ThoughtsPlatform.h"
#include "core/ProgramState.h"

namespace testing_support {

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

class FakeThoughtsPlatform : public thoughts::ThoughtsPlatform {
 public:
  explicit FakeThoughtsPlatform(core::ProgramState& state) : state_(state) {}

  // Font dialog.
  std::deque<std::optional<thoughts::FontChoice>> fontAnswers;  // default: cancel
  std::vector<thoughts::FontChoice> fontDialogStarts;
  // Measuring: a letter is this many twips wide per point, a line this high.
  double twipsPerLetterPoint = 20;
  double twipsPerLinePoint = 24;
  // Sizes the font has; empty: any size.
  std::set<double> fixedSizes;
  std::vector<double> measuredSizes;
  std::string windowFont = "Test Sans";
  std::set<std::string> fonts = {"Test Sans", "Test Serif", "Test Script"};

  std::string clipboard;

  // Printer fonts: a name missing here is held as itself; "" refuses it.
  std::map<std::string, std::string> printerFonts;
  std::vector<std::string> printerFontRequests;
  // What the print options window does; default: the user cancels.
  std::function<void(core::PrintSettings&)> onPrintOptions;
  int printOptionsOpened = 0;
  core::PrintSettings printAtOpening;
  FakePrintMetrics metrics;
  std::vector<core::PrintPage> printedPages;  // one per copy

  std::optional<thoughts::FontChoice> chooseDisplayFont(const thoughts::FontChoice& initial) override {
    fontDialogStarts.push_back(initial);
    if (fontAnswers.empty()) return std::nullopt;
    auto answer = fontAnswers.front();
    fontAnswers.pop_front();
    return answer;
  }
  thoughts::TextExtent measureThought(const std::string& text, const thoughts::DisplayFont& font) override {
    double size = font.pointSize;
    if (!fixedSizes.empty()) {
      // The nearest size the font has.
      double best = *fixedSizes.begin();
      for (double s : fixedSizes)
        if (std::abs(s - size) < std::abs(best - size)) best = s;
      size = best;
    }
    measuredSizes.push_back(size);
    std::size_t widest = 0, run = 0, lines = 1;
    for (char c : text) {
      if (c == '\r') {
        ++lines;
        run = 0;
      } else {
        widest = std::max(widest, ++run);
      }
    }
    return {static_cast<int>(static_cast<double>(widest) * twipsPerLetterPoint * size),
            static_cast<int>(static_cast<double>(lines) * twipsPerLinePoint * size), size};
  }
  std::string windowFontName() override { return windowFont; }
  bool hasFont(const std::string& name) override { return fonts.count(name) > 0; }
  void copyToClipboard(const std::string& text) override { clipboard = text; }
  std::string printerFontName(const std::string& wanted) override {
    printerFontRequests.push_back(wanted);
    auto it = printerFonts.find(wanted);
    return it == printerFonts.end() ? wanted : it->second;
  }
  void openPrintOptions() override {
    ++printOptionsOpened;
    printAtOpening = state_.print;
    if (onPrintOptions) onPrintOptions(state_.print);
  }
  core::PrintMetrics& printMetrics() override { return metrics; }
  void printCopies(const core::PrintPage& page, int copies) override {
    for (int i = 0; i < copies; ++i) printedPages.push_back(page);
  }

 private:
  core::ProgramState& state_;
};

}  // namespace testing_support
