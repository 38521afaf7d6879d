#pragma once
// The answer to the countdown's "number of Seconds" question.
#include <optional>
#include <string_view>

namespace scrambler {

struct CountdownSeconds {
  int seconds = 0;  // 3-30: seconds per attempt
  int barBase = 0;  // the entered number, at most 10: the divisor of the countdown bar
};

// The leading number of the answer (blanks, a sign, digits, a decimal
// point; no number reads as 0), rounded to whole, halves to even. Below 3,
// an empty answer or a cancelled box: no countdown. Above 30: 30 seconds.
std::optional<CountdownSeconds> countdownFromAnswer(std::optional<std::string_view> answer);

}  // namespace scrambler
