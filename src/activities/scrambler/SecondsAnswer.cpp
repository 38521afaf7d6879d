#include "activities/scrambler/SecondsAnswer.h"

#include <algorithm>
#include <cmath>

namespace scrambler {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The leading decimal number of the text; 0 when it starts with none.
// Digits past the 30-second limit cannot change the outcome, so a very
// long answer only grows the value, never overflows it.
double leadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  double value = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) value = std::min(value * 10 + (text[i] - '0'), 1e9);
  if (i < text.size() && text[i] == '.') {
    double scale = 0.1;
    for (++i; i < text.size() && isDigit(text[i]); ++i, scale /= 10) value += (text[i] - '0') * scale;
  }
  return negative ? -value : value;
}

// Round half to even, independent of the floating-point environment.
double roundHalfEven(double value) {
  double whole = std::floor(value);
  double fraction = value - whole;
  if (fraction > 0.5) return whole + 1;
  if (fraction < 0.5) return whole;
  return std::fmod(whole, 2.0) == 0 ? whole : whole + 1;
}

}  // namespace

std::optional<CountdownSeconds> countdownFromAnswer(std::optional<std::string_view> answer) {
  if (!answer) return std::nullopt;
  double number = roundHalfEven(leadingNumber(*answer));
  if (number < 3) return std::nullopt;
  return CountdownSeconds{static_cast<int>(std::min(number, 30.0)), static_cast<int>(std::min(number, 10.0))};
}

}  // namespace scrambler
