#pragma once
// Whether a text colour can be read on a background, by the contrast ratio
// of their relative luminances (the sRGB formula of the accessibility
// guidelines): from 1 (the same colour) to 21 (black on white).
#include "core/Color.h"

namespace core {

// The contrast a caption needs to be read at a glance on its panel.
inline constexpr double kReadableContrast = 3.0;

double relativeLuminance(Color color);
double contrastRatio(Color first, Color second);

// The colour a caption is drawn in on `panel`: `wanted` when it contrasts
// enough with the panel; otherwise black, or white on a panel so dark that
// black does not reach that contrast either.
Color readableTextColor(Color wanted, Color panel);

}  // namespace core
