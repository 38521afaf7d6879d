/*
 * Paints a level's grid cell by cell, numbering the pattern's '1' cells in reading order and
 * drawing letters from a per-cell array; answerLetters fills that array from the answers, and
 * paintPuzzleGrid accepts it or an empty one.
 */
#include "activities/crossword/PuzzlePainter.h"

#include <QFont>
#include <QPainter>
#include <algorithm>

namespace crossword {

std::vector<char> answerLetters(const CrosswordPuzzle& puzzle) {
  std::vector<char> letters(static_cast<std::size_t>(gridOf(puzzle.level).cells()), 0);
  for (Direction d : {Direction::Across, Direction::Down}) {
    for (const ClueEntry& clue : puzzle.clues(d)) {
      const std::vector<int> cells = puzzle.cellsOf(d, clue);
      // Crossing answers write the same cell twice; Down is handled second, so its letter is the
      // one kept, and a cell no answer covers stays 0, which draws no letter.
      for (std::size_t k = 0; k < cells.size(); ++k) letters[static_cast<std::size_t>(cells[k])] = clue.answer[k];
    }
  }
  return letters;
}

QRectF paintPuzzleGrid(QPainter& painter, const QRectF& area, const CrosswordPuzzle& puzzle,
                       const std::vector<char>& letters) {
  const LevelGrid grid = gridOf(puzzle.level);
  // The smaller of the two fitted sizes keeps cells square; e.g. a 400x200 area on a 10x10 grid
  // gives side min(40, 20) = 20, a used width of 200 and a left offset of 100.
  const double side = std::min(area.width() / grid.columns, area.height() / grid.rows);
  const QRectF used(area.left() + (area.width() - side * grid.columns) / 2, area.top(), side * grid.columns,
                    side * grid.rows);
  painter.save();
  // The numbering of the pattern's numbered cells, in running order.
  int number = 0;
  QFont numberFont = painter.font();
  numberFont.setPixelSize(std::max(4, static_cast<int>(side * 0.28)));
  QFont letterFont = painter.font();
  letterFont.setPixelSize(std::max(5, static_cast<int>(side * 0.6)));
  letterFont.setBold(true);
  const QPen linePen(Qt::black, std::max(1.0, side / 30));
  for (int cell = 0; cell < grid.cells(); ++cell) {
    const QRectF box(used.left() + (cell % grid.columns) * side, used.top() + (cell / grid.columns) * side, side, side);
    const char kind = puzzle.patternAt(cell);
    painter.setPen(linePen);
    painter.setBrush(kind == '*' ? QColor(0x40, 0x40, 0x40) : QColor(Qt::white));
    painter.drawRect(box);
    // Blocked cells get neither a number nor a letter, even when letters holds one for them.
    if (kind == '*') continue;
    if (kind == '1') {
      painter.setFont(numberFont);
      painter.drawText(box.adjusted(side * 0.06, side * 0.02, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                       QString::number(++number));
    }
    const std::size_t i = static_cast<std::size_t>(cell);
    // The bounds test lets an empty letters vector give a blank grid.
    if (i < letters.size() && letters[i] != 0) {
      painter.setFont(letterFont);
      painter.drawText(box.adjusted(0, side * 0.15, 0, 0), Qt::AlignCenter, QString(QChar(letters[i])));
    }
  }
  painter.restore();
  return used;
}

}  // namespace crossword
