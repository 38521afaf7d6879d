#include "activities/tictactoe/TicTacToeBoard.h"

#include "activities/tictactoe/QuestionBank.h"
#include "core/DrawNotTaken.h"

namespace tictactoe {

std::vector<int> drawSquareNames(int squares, core::Services& services) {
  std::array<int, kSquareNameCount> uses{};
  std::vector<bool> full(kSquareNameCount, false);
  std::vector<int> names;
  for (int square = 0; square < squares && square < kSquareCount; ++square) {
    const int name = core::drawNotTaken(services, kSquareNameCount, full);
    names.push_back(name);
    if (++uses[name - 1] >= kMostSquaresPerName) full[name - 1] = true;
  }
  return names;
}

std::optional<Line> completedLine(const Marks& marks, int s) {
  const int column = s % 3;
  const int row = s / 3 * 3;
  const std::array<Line, 4> lines = {{
      {column, column + 3, column + 6},
      {row, row + 1, row + 2},
      {0, 4, 8},
      {2, 4, 6},
  }};
  for (const Line& line : lines) {
    const Mark first = marks[line[0]];
    if (first != Mark::None && marks[line[1]] == first && marks[line[2]] == first) return line;
  }
  return std::nullopt;
}

}  // namespace tictactoe
