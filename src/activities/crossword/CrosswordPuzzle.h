#pragma once
// A crossword puzzle as the activity plays it: the two levels and their grid
// sizes, the clues, the grid pattern, and the reader of puzzle files.
//
// A puzzle file is a comma/quote-delimited text list of four-field records:
//
//     header         pattern, "", "", ""
//     Down clues     number, ANSWER, clue, start cell      (zero or more)
//     end marker     END, "", "", ""
//     Across clues   number, ANSWER, clue, start cell      (to the end of the file)
//
// The pattern has one character per cell, row by row from the top left:
// "1" a numbered cell, "*" a block, anything else a plain letter cell.
// Patterns and answers are counted in characters of the file's code page
// (Windows-1252), one a cell, not in the bytes of their UTF-8 form. Cell
// index = row x columns + column; a Down answer starting at s occupies s,
// s + columns, ...; an Across answer s, s + 1, ... within its row.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace crossword {

enum class Level { One, Two };
enum class Direction { None, Across, Down };

// The window always owns this many cells; Level 1 uses the first 104.
inline constexpr int kMaxCells = 144;
inline constexpr int kPuzzlesPerLevel = 20;
// What the puzzle's clue storage holds.
inline constexpr int kMaxDownClues = 29;
inline constexpr int kMaxAcrossClues = 20;

struct LevelGrid {
  char fileLetter;
  int columns;
  int rows;
  int cells() const { return columns * rows; }
};

LevelGrid gridOf(Level level);

// "Cwpoe7.Fil", "Cwpoh20.Fil": the one subject's letter is "o".
std::string puzzleFileName(Level level, int number);

// The leading whole number of a text, as a clue number or start cell is
// read: blanks skipped, then digits; no digits (or a minus sign) gives none.
std::optional<int> leadingNumber(const std::string& text);

struct ClueEntry {
  // Kept as text: the clue list shows the number unchanged ("7"), and
  // numberValue() gives the whole number that cell numbering compares.
  std::string number;
  std::string answer;
  std::string clue;
  std::string startCell;  // text, read as a whole number by start()

  int numberValue() const { return leadingNumber(number).value_or(0); }
  // The answer's letters, one a cell.
  std::u32string letters() const;
  int start() const { return leadingNumber(startCell).value_or(-1); }
  // The entry of the displayed clue list: "7 - The day after Friday".
  std::string listText() const { return number + " - " + clue; }
};

struct CrosswordPuzzle {
  Level level = Level::One;
  std::string pattern;
  std::vector<ClueEntry> down;    // in file order
  std::vector<ClueEntry> across;  // in file order

  int wordCount() const { return static_cast<int>(down.size() + across.size()); }
  const std::vector<ClueEntry>& clues(Direction direction) const { return direction == Direction::Down ? down : across; }
  // The pattern character of a cell; a missing character counts as a plain cell.
  char32_t patternAt(int cell) const;
  // The cells of a clue's answer, first letter first.
  std::vector<int> cellsOf(Direction direction, const ClueEntry& entry) const;
};

// Whether a clue's answer lies inside the grid along its direction: a start
// cell in the grid, and an answer of at least one letter that neither runs
// off the bottom nor (Across) past the end of its row.
bool fitsGrid(Level level, Direction direction, const ClueEntry& entry);

// What a puzzle file gave, and what was wrong with it. A file the program
// can still play is read as far as it makes sense; each fault that made the
// reader leave something out or stop early is described in `faults`:
// - a file that ends before its END record keeps the Down clues read so far;
// - a record short of fields gets empty fields for the missing ones (the
//   next record starts on the next line); fields beyond four are skipped;
// - Down clues beyond 29 and Across clues beyond 20 are read and left out;
// - a pattern shorter than the grid leaves the missing cells plain;
// - a clue whose number is not a whole number above 0, or whose answer does
//   not fit the grid (fitsGrid), is left out, so no word ever reaches a cell
//   outside the grid or its row.
struct PuzzleFile {
  CrosswordPuzzle puzzle;
  std::vector<std::string> faults;
};

// Reads a puzzle file of the working directory by its bare name; no value
// when it cannot be opened. Closes the file before it returns.
std::optional<PuzzleFile> readPuzzleFile(const std::string& fileName, Level level);

}  // namespace crossword
