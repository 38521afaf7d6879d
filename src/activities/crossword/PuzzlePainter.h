#pragma once
// Draws a crossword grid with QPainter, for the maker's preview and for the
// printed page: letter cells white with their numbers in the top left
// corner, blocked cells shaded as on screen, and optionally letters.
#include <QRectF>
#include <string>
#include <vector>

#include "activities/crossword/CrosswordPuzzle.h"

class QPainter;

namespace crossword {

// The letter each cell shows: the answers' letters (every cell of the
// grid), or none.
std::vector<char> answerLetters(const CrosswordPuzzle& puzzle);

// Paints the grid as large as fits in `area` with square cells, centred
// horizontally and at the top; returns the rectangle it used.
// `letters` may be empty (a blank grid) or hold one letter (or 0) per cell.
QRectF paintPuzzleGrid(QPainter& painter, const QRectF& area, const CrosswordPuzzle& puzzle,
                       const std::vector<char>& letters);

}  // namespace crossword
