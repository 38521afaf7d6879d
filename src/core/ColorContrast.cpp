#include "core/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace core {
namespace {

double linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(Color color) {
  return 0.2126 * linear(redOf(color)) + 0.7152 * linear(greenOf(color)) + 0.0722 * linear(blueOf(color));
}

double contrastRatio(Color first, Color second) {
  const double a = relativeLuminance(first);
  const double b = relativeLuminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Color readableTextColor(Color wanted, Color panel) {
  if (contrastRatio(wanted, panel) >= kReadableContrast) return wanted;
  const double black = contrastRatio(kBlack, panel);
  return black >= kReadableContrast || black >= contrastRatio(kWhite, panel) ? kBlack : kWhite;
}

}  // namespace core
