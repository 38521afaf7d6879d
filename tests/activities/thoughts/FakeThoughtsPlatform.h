#pragma once
// A ThoughtsPlatform for game tests: scripted font dialog answers and text
// measured as letters x points.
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

class FakeThoughtsPlatform : public thoughts::ThoughtsPlatform {
 public:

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
};

}  // namespace testing_support
