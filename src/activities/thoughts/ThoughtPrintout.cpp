#include "activities/thoughts/ThoughtPrintout.h"

namespace thoughts {

void preparePrint(core::PrintSettings& print, const std::string& text, const DisplayFont& font, core::Color color,
                  bool screenFont, const PrinterFontName& printerFontName) {
  print.fitText = text;
  std::string held = printerFontName(screenFont ? std::string(kPrintSerifFont) : font.name);
  if (held.empty()) held = printerFontName(kPrintSerifFont);
  if (held.empty()) held = printerFontName(kPrintLastResortFont);
  if (held.empty()) held = kPrintLastResortFont;
  print.fontName = held;
  if (screenFont) print.fontSize = kScreenFontPrintSize;
  print.fontBold = font.bold;
  print.fontItalic = font.italic;
  print.fontUnderline = font.underline;
  print.color = color;
}

std::vector<std::string> printedLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t brk = text.find('\r', start);
    if (brk == std::string::npos) brk = text.size();
    lines.push_back(text.substr(start, brk - start));
    start = brk + 1;
  }
  return lines;
}

core::PrintPage thoughtPage(core::PrintMetrics& metrics, const std::string& text, const core::PrintSettings& print) {
  core::PrintPage page;
  const std::vector<std::string> lines = printedLines(text);
  if (lines.empty()) return page;
  const core::PrintFont font = core::printFontOf(print);
  const core::Color color = print.color == core::kWhite ? core::kBlack : print.color;

  // The block's height counts every line, an empty one too.
  double blockHeight = 0;
  for (const std::string& line : lines) blockHeight += metrics.textHeight(line, font);
  double y = metrics.printableHeight() / 2 - blockHeight / 2;
  for (const std::string& line : lines) {
    double x = metrics.printableWidth() / 2 - metrics.textWidth(line, font) / 2;
    page.texts.push_back({x, y, line, font, color});
    y += metrics.textHeight(line, font);
  }
  return page;
}

}  // namespace thoughts
