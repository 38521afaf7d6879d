#pragma once
// What a printout is made of, without any printing system: pages of texts
// and lines placed in printer pixels, and the printer's measures that a
// caller needs to lay them out. The shell's print service puts such pages on
// paper (or into a PDF file); callers build them with these measures.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/Color.h"
#include "core/ProgramState.h"

namespace core {

struct PrintFont {
  std::string name;
  double pointSize = 12;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

// One line of text; (x, y) is its top left corner inside the printable area.
struct PrintText {
  double x = 0;
  double y = 0;
  std::string text;
  PrintFont font;
  Color color = kBlack;
};

struct PrintLine {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  Color color = kBlack;
};

struct PrintPage {
  std::vector<PrintText> texts;
  std::vector<PrintLine> lines;
};

// The printer's measures, all in printer pixels. A text may hold several
// lines (CR or LF): its width is that of its widest line, its height that of
// all its lines.
class PrintMetrics {
 public:
  virtual ~PrintMetrics() = default;
  virtual double printableWidth() = 0;
  virtual double printableHeight() = 0;
  virtual double textWidth(const std::string& text, const PrintFont& font) = 0;
  virtual double textHeight(const std::string& text, const PrintFont& font) = 0;
};

// The size a print font size text stands for: the number it begins with
// (a fraction allowed); 12 points when it begins with no positive number.
inline double printFontPoints(std::string_view sizeText) {
  std::size_t i = 0;
  while (i < sizeText.size() && (sizeText[i] == ' ' || sizeText[i] == '\t')) ++i;
  double whole = 0;
  bool digits = false;
  for (; i < sizeText.size() && sizeText[i] >= '0' && sizeText[i] <= '9'; ++i) {
    whole = whole * 10 + (sizeText[i] - '0');
    digits = true;
    if (whole > 1e6) break;  // no printer size is that large; stop before overflow
  }
  if (i < sizeText.size() && sizeText[i] == '.') {
    double scale = 0.1;
    for (++i; i < sizeText.size() && sizeText[i] >= '0' && sizeText[i] <= '9'; ++i, scale /= 10) {
      whole += (sizeText[i] - '0') * scale;
      digits = true;
    }
  }
  return digits && whole > 0 ? whole : 12.0;
}

// The print font that the print variables describe.
inline PrintFont printFontOf(const PrintSettings& print) {
  return {print.fontName, printFontPoints(print.fontSize), print.fontBold, print.fontItalic, print.fontUnderline};
}

}  // namespace core
