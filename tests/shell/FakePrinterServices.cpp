#include "FakePrinterServices.h"

#include <algorithm>

namespace testing_support {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\r' || c == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

}  // namespace

double FakePrinterServices::textWidth(const std::string& text, const core::PrintFont& font) {
  ++measurements;
  std::size_t widest = 0;
  for (const auto& line : linesOf(text)) widest = std::max(widest, line.size());
  return static_cast<double>(widest) * font.pointSize * charWidthPerPoint;
}

double FakePrinterServices::textHeight(const std::string& text, const core::PrintFont& font) {
  ++measurements;
  return static_cast<double>(linesOf(text).size()) * font.pointSize * lineHeightPerPoint;
}

std::optional<shell::PrintFontChoice> FakePrinterServices::choosePrinterFont(const shell::PrintFontChoice& initial) {
  events.push_back("fontDialog");
  fontDialogStarts.push_back(initial);
  if (fontAnswers.empty()) return std::nullopt;
  auto answer = fontAnswers.front();
  fontAnswers.pop_front();
  return answer;
}

bool FakePrinterServices::pageSetup() {
  events.push_back("pageSetup");
  if (onSetup) onSetup();
  if (setupAnswers.empty()) return false;
  bool answer = setupAnswers.front();
  setupAnswers.pop_front();
  return answer;
}

bool FakePrinterServices::prepareOutput() {
  events.push_back("prepare");
  return outputReady;
}

bool FakePrinterServices::printJob(const std::vector<core::PrintPage>& pages, int copy) {
  events.push_back("job:" + std::to_string(copy));
  if (failingCopies.count(copy) > 0) return false;
  jobs.push_back(pages);
  return true;
}

}  // namespace testing_support
