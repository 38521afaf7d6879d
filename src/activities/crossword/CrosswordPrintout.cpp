/*
 * Lays out the single printed page of a crossword using the printer's measures. crosswordPage
 * sizes a bold title, draws the grid's lines and cells, then tries the clue columns at shrinking
 * sizes until they fit. lettersToPrint decides the letter each cell shows for the chosen range,
 * and sizeForHeight finds the font size for cell numbers and letters. Everything is recorded as
 * texts and lines in a PrintPage; nothing is sent to a printer here.
 */
#include "activities/crossword/CrosswordPrintout.h"

#include <algorithm>

namespace crossword {
namespace {

// The floor for shrinking both the title and the clues; at this size the clues are placed even if
// they still do not fit.
constexpr double kSmallestClueSize = 5;

// Every cell starts empty (0). Blank leaves it so, and Entered copies the player's letters up to
// the shorter of the two sizes. Answers writes each answer into its cells, Across first and then
// Down, so a shared cell ends up with the Down answer's letter.
std::vector<char> lettersToPrint(const CrosswordPuzzle& puzzle, PrintRange range, const std::vector<char>& entered) {
  std::vector<char> letters(static_cast<std::size_t>(gridOf(puzzle.level).cells()), 0);
  if (range == PrintRange::Entered) {
    for (std::size_t i = 0; i < letters.size() && i < entered.size(); ++i) letters[i] = entered[i];
  } else if (range == PrintRange::Answers) {
    for (Direction d : {Direction::Across, Direction::Down}) {
      for (const ClueEntry& clue : puzzle.clues(d)) {
        const std::vector<int> cells = puzzle.cellsOf(d, clue);
        for (std::size_t k = 0; k < cells.size(); ++k) letters[static_cast<std::size_t>(cells[k])] = clue.answer[k];
      }
    }
  }
  return letters;
}

// The size at which a text is at most `height` high, from `start` down.
double sizeForHeight(core::PrintMetrics& metrics, core::PrintFont font, double start, double height) {
  // Steps down half a point at a time, measured on the digit 8, and stops at the first size that
  // fits. If nothing fits, it stops at 1: from 12 it tries 12, 11.5, ... 1.5 and returns 1.
  for (font.pointSize = start; font.pointSize > 1; font.pointSize -= 0.5)
    if (metrics.textHeight("8", font) <= height) break;
  return font.pointSize;
}

}  // namespace

core::PrintPage crosswordPage(core::PrintMetrics& metrics, const CrosswordPuzzle& puzzle, const std::string& title,
                              PrintRange range, const std::vector<char>& entered, const core::PrintFont& font) {
  core::PrintPage page;
  const double width = metrics.printableWidth();
  const double height = metrics.printableHeight();
  const LevelGrid grid = gridOf(puzzle.level);

  core::PrintFont titleFont = font;
  titleFont.bold = true;
  // The title starts at the chosen size or 14 points, whichever is larger. It loses a point at a
  // time while it is wider than the page, stopping at the floor size.
  titleFont.pointSize = std::max(font.pointSize, 14.0);
  while (titleFont.pointSize > kSmallestClueSize && metrics.textWidth(title, titleFont) > width) titleFont.pointSize -= 1;
  const std::string heading = range == PrintRange::Answers ? title + " - Answers" : title;
  page.texts.push_back({0, 0, heading, titleFont, core::kBlack});
  double y = metrics.textHeight(heading, titleFont) * 1.5;

  // The grid takes the whole width, or half the page's height at most.
  const double side = std::min(width / grid.columns, height * 0.5 / grid.rows);
  // Centres the grid across the page. Example: Level 2 (18 by 8) on a width of 1000 and height of
  // 800 gives side = min(55.6, 50) = 50, so left = (1000 - 900) / 2 = 50.
  const double left = (width - side * grid.columns) / 2;
  const double top = y;
  // Drawing rows + 1 horizontal lines and columns + 1 vertical lines gives both the outer border
  // and every inner cell boundary.
  for (int r = 0; r <= grid.rows; ++r) page.lines.push_back({left, top + r * side, left + grid.columns * side, top + r * side});
  for (int c = 0; c <= grid.columns; ++c) page.lines.push_back({left + c * side, top, left + c * side, top + grid.rows * side});

  core::PrintFont numberFont = font;
  numberFont.bold = false;
  numberFont.underline = false;
  // A number may take up to 30% of a cell's height and a letter up to 60%, so the two do not
  // overlap.
  numberFont.pointSize = sizeForHeight(metrics, numberFont, 12, side * 0.3);
  core::PrintFont letterFont = font;
  letterFont.bold = true;
  letterFont.underline = false;
  letterFont.pointSize = sizeForHeight(metrics, letterFont, 36, side * 0.6);
  const std::vector<char> letters = lettersToPrint(puzzle, range, entered);
  // The hatch spacing is a fourteenth of the side but never under one unit, so the number of lines
  // per block stays bounded when the side is small.
  const double hatch = std::max(1.0, side / 14);
  // Cell numbers come from counting '1' cells in row order, not from the clues' number fields.
  int number = 0;
  for (int cell = 0; cell < grid.cells(); ++cell) {
    const double x = left + (cell % grid.columns) * side;
    const double cellTop = top + (cell / grid.columns) * side;
    const char kind = puzzle.patternAt(cell);
    // A block gets only hatching; no number or letter is drawn in it.
    if (kind == '*') {
      // Shaded as on screen: close horizontal lines fill the cell.
      for (double h = cellTop + hatch / 2; h < cellTop + side; h += hatch) page.lines.push_back({x, h, x + side, h, 0x404040});
      continue;
    }
    if (kind == '1') page.texts.push_back({x + side * 0.05, cellTop + side * 0.03, std::to_string(++number), numberFont, core::kBlack});
    const char letter = letters[static_cast<std::size_t>(cell)];
    if (letter != 0) {
      const std::string text(1, letter);
      // Each letter is centred across the cell and within the lower 70% of its height, below the
      // number in the corner.
      page.texts.push_back({x + (side - metrics.textWidth(text, letterFont)) / 2,
                            cellTop + side * 0.3 + (side * 0.7 - metrics.textHeight(text, letterFont)) / 2, text,
                            letterFont, core::kBlack});
    }
  }
  // The clues begin half a cell below the grid.
  y = top + grid.rows * side + side * 0.5;

  // The clues in two columns, the font lowered until both fit.
  const double gap = width * 0.04;
  const double columnWidth = (width - gap) / 2;
  core::PrintFont clueFont = font;
  // Each pass lays out both columns into a scratch list at the current size. A line wider than its
  // column, or a column running past the printable height, fails the pass and drops the size by a
  // point. Only the list from a passing pass, or from the pass at the floor size, is added to the
  // page.
  for (;;) {
    core::PrintFont headFont = clueFont;
    headFont.bold = true;
    bool fits = true;
    std::vector<core::PrintText> texts;
    for (int column = 0; column < 2 && fits; ++column) {
      const Direction d = column == 0 ? Direction::Across : Direction::Down;
      const double x = column * (columnWidth + gap);
      double at = y;
      const std::string head = column == 0 ? "Across" : "Down";
      texts.push_back({x, at, head, headFont, core::kBlack});
      at += metrics.textHeight(head, headFont) * 1.2;
      for (const ClueEntry& clue : puzzle.clues(d)) {
        // A line reads like "7. The day after Friday (8)"; the bracketed count is the answer
        // string's size().
        const std::string line = clue.number + ". " + clue.clue + " (" + std::to_string(clue.answer.size()) + ")";
        if (metrics.textWidth(line, clueFont) > columnWidth) fits = false;
        texts.push_back({x, at, line, clueFont, core::kBlack});
        at += metrics.textHeight(line, clueFont) * 1.1;
      }
      if (at > height) fits = false;
    }
    if (fits || clueFont.pointSize <= kSmallestClueSize) {
      page.texts.insert(page.texts.end(), texts.begin(), texts.end());
      break;
    }
    clueFont.pointSize -= 1;
  }
  return page;
}

}  // namespace crossword
