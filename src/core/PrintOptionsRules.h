#pragma once
// The print options window's rules, apart from any widget: the copies box
// and the font size reduction that makes a text fit the printable area.
#include <functional>
#include <string>
#include <string_view>

namespace core {

inline constexpr int kMostCopies = 10;

struct CopiesEntry {
  int copies = 1;
  bool overLimit = false;    // show "Limit on copies is 10"
  bool replaceText = false;  // the box then shows `text`
  std::string text;
};

// The copies box after its text changed to `typed`: the number it begins
// with (blanks, an optional sign and ASCII digits; anything else counts as
// no number) limited to 1..10.
CopiesEntry copiesFromText(std::string_view typed);

// The printer's smallest size and the size it falls back to when a text
// cannot be made to fit at all.
inline constexpr double kSmallestPrinterSize = 1;
inline constexpr double kFallbackPrintSize = 12;
// Larger sizes are treated as this one, so the reduction takes few steps.
inline constexpr double kLargestPrinterSize = 400;

struct FitResult {
  double size = kFallbackPrintSize;
  bool reduced = false;  // the reduction ran: the user is told
};

// Lowers the size one point at a time until `fits` says yes. When the
// printer cannot go lower and the text still does not fit, the size becomes
// 12. Ends after at most kLargestPrinterSize steps, whatever `fits` answers.
FitResult reduceFontSizeToFit(double size, const std::function<bool(double size)>& fits);

// A size cut to whole points, as the size panel shows it.
std::string wholePointsText(double size);

}  // namespace core
