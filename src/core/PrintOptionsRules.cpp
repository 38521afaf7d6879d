#include "core/PrintOptionsRules.h"

#include <algorithm>
#include <cmath>

namespace core {

CopiesEntry copiesFromText(std::string_view typed) {
  std::size_t i = 0;
  while (i < typed.size() && (typed[i] == ' ' || typed[i] == '\t')) ++i;
  bool negative = false;
  if (i < typed.size() && (typed[i] == '+' || typed[i] == '-')) negative = typed[i++] == '-';
  long long number = 0;
  for (; i < typed.size() && typed[i] >= '0' && typed[i] <= '9'; ++i) {
    number = std::min<long long>(number * 10 + (typed[i] - '0'), 1'000'000);  // saturate: any long text
  }
  if (negative) number = -number;

  CopiesEntry entry;
  if (number > kMostCopies) {
    entry.copies = kMostCopies;
    entry.overLimit = true;
    entry.replaceText = true;
    entry.text = std::to_string(kMostCopies);
  } else if (number < 1) {
    entry.copies = 1;
    entry.replaceText = true;
    entry.text = "1";
  } else {
    entry.copies = static_cast<int>(number);
    entry.text = std::string(typed);
  }
  return entry;
}

FitResult reduceFontSizeToFit(double size, const std::function<bool(double)>& fits) {
  size = std::clamp(size, kSmallestPrinterSize, kLargestPrinterSize);
  if (fits(size)) return {size, false};
  double previous = 0;
  while (!fits(size)) {
    double lowered = std::max(size - 1, kSmallestPrinterSize);
    if (lowered == previous) {
      size = kFallbackPrintSize;
      break;
    }
    size = lowered;
    previous = size;
  }
  return {size, true};
}

std::string wholePointsText(double size) {
  return std::to_string(static_cast<long long>(std::trunc(std::max(size, 0.0))));
}

}  // namespace core
