#pragma once
// The board's own rules: which topic names stand on the free squares, and
// which line a newly claimed square completes.
#include <array>
#include <optional>
#include <vector>

#include "core/Services.h"

namespace tictactoe {

inline constexpr int kSquareCount = 9;
inline constexpr int kSquareNameCount = 5;
// No name stands on more than this many of the squares given topics at once.
inline constexpr int kMostSquaresPerName = 2;

// The names a square can carry, numbered 1 to 5: the four topics, then
// "Computer Chooses".
inline constexpr std::array<const char*, kSquareNameCount> kSquareNames = {
    "Bible Questions", "TV-Show Biz Questions", "History", "Anything Goes", "Computer Chooses"};
inline constexpr int kComputerChoosesName = 5;

enum class Mark { None, X, O };
using Marks = std::array<Mark, kSquareCount>;
using Line = std::array<int, 3>;

// A name number (1 to 5) for each of `squares` squares, in order: each drawn
// at random until it names one used fewer than twice so far.
std::vector<int> drawSquareNames(int squares, core::Services& services);

// The first complete line of one mark through square `s`, tested in this
// order: the column of s, the row of s, the diagonal 0-4-8, the diagonal 2-4-6.
std::optional<Line> completedLine(const Marks& marks, int s);

}  // namespace tictactoe
