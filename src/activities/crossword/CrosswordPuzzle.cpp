/*
 * Reads crossword puzzle files into a CrosswordPuzzle and answers grid questions about it.
 * readPuzzleFile opens a file and lets a Reader take the header's pattern, then Down clues up to
 * the END record, then Across clues to the end of the file. Each record goes through readRecord,
 * and addClue keeps or drops each clue while noting faults. Reading and later play both use
 * fitsGrid, and cellsOf returns nothing for a clue that fails it, so the cells it gives always lie
 * inside the grid.
 */
#include "activities/crossword/CrosswordPuzzle.h"

#include <array>

#include "core/OpenDataFile.h"
#include "core/TextListFile.h"
#include "core/Utf8.h"

namespace crossword {
namespace {

constexpr const char* kEndMarker = "END";
constexpr int kFieldsPerRecord = 4;

using Record = std::array<std::string, kFieldsPerRecord>;

enum class RecordShape { Whole, ShortOfFields, ExtraFields };

// One record of four fields. A record that ends its line early gets empty
// fields for the rest; fields beyond the fourth are skipped to the line end.
RecordShape readRecord(core::TextListFile& file, Record& record) {
  // The result tells addClue how the line was shaped. A two-field line fills fields 0 and 1 and
  // clears 2 and 3, giving ShortOfFields. A six-field line keeps four, then reads and drops two,
  // giving ExtraFields.
  bool lineEnded = false;
  RecordShape shape = RecordShape::Whole;
  for (int k = 0; k < kFieldsPerRecord; ++k) {
    if (lineEnded) {
      record[k].clear();
      shape = RecordShape::ShortOfFields;
    } else {
      record[k] = file.readField();
      lineEnded = file.fieldEndedLine();
    }
  }
  // The skipping loop also stops at the file's end, so a last line whose final field does not
  // report a line end still finishes.
  while (!lineEnded && !file.atEnd()) {
    file.readField();
    lineEnded = file.fieldEndedLine();
    shape = RecordShape::ExtraFields;
  }
  return shape;
}

const char* nameOf(Direction direction) { return direction == Direction::Down ? "Down" : "Across"; }

class Reader {
 public:
  Reader(core::TextListFile& file, PuzzleFile& result) : file_(file), result_(result) {}

  void read() {
    Record header;
    // The header's shape is not checked, and only its first field, the pattern, is used.
    readRecord(file_, header);
    result_.puzzle.pattern = header[0];
    const int cells = gridOf(result_.puzzle.level).cells();
    const std::size_t characters = core::toCodePoints(result_.puzzle.pattern).size();
    // The pattern is counted in code points, not bytes. A short pattern is only noted as a fault,
    // since patternAt treats missing cells as plain.
    if (static_cast<int>(characters) < cells) {
      fault("the pattern has " + std::to_string(characters) + " characters for " + std::to_string(cells) + " cells");
    }

    // Down clues come before END. Reaching the file's end first records a fault and returns,
    // keeping the Down clues already added and reading no Across clues.
    for (;;) {
      if (file_.atEnd()) {
        fault("the file ends before its END record");
        return;
      }
      Record record;
      RecordShape shape = readRecord(file_, record);
      // The END test looks only at the first field.
      if (record[0] == kEndMarker) break;
      addClue(Direction::Down, record, shape);
    }
    while (!file_.atEnd()) {
      Record record;
      RecordShape shape = readRecord(file_, record);
      addClue(Direction::Across, record, shape);
    }
  }

 private:
  void fault(const std::string& text) { result_.faults.push_back(text); }

  void addClue(Direction direction, const Record& record, RecordShape shape) {
    // seen_ counts every record in a direction, whether kept or not, so each fault message numbers
    // the clue by its place in the file. Index 0 is Across and 1 is Down.
    ++seen_[direction == Direction::Down];
    const std::string where =
        std::string(nameOf(direction)) + " clue " + std::to_string(seen_[direction == Direction::Down]);
    if (shape == RecordShape::ShortOfFields) fault(where + " has fewer than four fields");
    if (shape == RecordShape::ExtraFields) fault(where + " has more than four fields");
    std::vector<ClueEntry>& list = direction == Direction::Down ? result_.puzzle.down : result_.puzzle.across;
    const std::size_t room = direction == Direction::Down ? kMaxDownClues : kMaxAcrossClues;
    // A full list is checked first, so a clue past the limit is reported for that alone and no
    // other fault of it is noted.
    if (list.size() >= room) {
      fault(where + " is more than the " + std::to_string(room) + " the puzzle holds");
      return;
    }
    ClueEntry entry{record[0], record[1], record[2], record[3]};
    // numberValue is 0 when no digits lead the text or the number exceeds 1,000,000, so both cases
    // are rejected here.
    if (entry.numberValue() <= 0) {
      fault(where + " has no clue number");
      return;
    }
    if (!fitsGrid(result_.puzzle.level, direction, entry)) {
      fault(where + " (" + entry.answer + " at " + entry.startCell + ") does not fit the grid");
      return;
    }
    list.push_back(std::move(entry));
  }

  core::TextListFile& file_;
  PuzzleFile& result_;
  int seen_[2] = {0, 0};  // Across, Down
};

}  // namespace

// Level 1 is 13 by 8 (104 cells, file letter 'e'); Level 2 is 18 by 8 (144 cells, 'h').
LevelGrid gridOf(Level level) { return level == Level::One ? LevelGrid{'e', 13, 8} : LevelGrid{'h', 18, 8}; }

std::string puzzleFileName(Level level, int number) {
  return std::string("Cwpo") + gridOf(level).fileLetter + std::to_string(number) + ".Fil";
}

// One optional '+' is allowed after leading blanks or tabs, and digits are read until the first
// non-digit. For example, "  12a" gives 12 and "+7" gives 7.
std::optional<int> leadingNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i < text.size() && text[i] == '+') ++i;
  long value = 0;
  bool any = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    any = true;
    value = value * 10 + (text[i] - '0');
    // The value is checked after each digit, so it stays below 10,000,010 and never overflows
    // long.
    if (value > 1'000'000) return std::nullopt;  // no grid is that large
  }
  if (!any) return std::nullopt;
  return static_cast<int>(value);
}

std::u32string ClueEntry::letters() const { return core::toCodePoints(answer); }

// The pattern is converted to code points on every call, so a cell index counts characters, not
// UTF-8 bytes. An index outside the pattern reads as '0', a plain cell.
char32_t CrosswordPuzzle::patternAt(int cell) const {
  const std::u32string cells = core::toCodePoints(pattern);
  if (cell < 0 || cell >= static_cast<int>(cells.size())) return U'0';
  return cells[static_cast<std::size_t>(cell)];
}

std::vector<int> CrosswordPuzzle::cellsOf(Direction direction, const ClueEntry& entry) const {
  std::vector<int> cells;
  if (!fitsGrid(level, direction, entry)) return cells;
  // A Down answer steps a whole row at a time; on Level 1, a three-letter Down answer starting at
  // 5 fills cells 5, 18 and 31.
  const int step = direction == Direction::Down ? gridOf(level).columns : 1;
  const int start = entry.start();
  // The length is counted in code points, the same count that fitsGrid checked.
  const std::size_t length = entry.letters().size();
  for (std::size_t k = 0; k < length; ++k) cells.push_back(start + static_cast<int>(k) * step);
  return cells;
}

bool fitsGrid(Level level, Direction direction, const ClueEntry& entry) {
  const LevelGrid grid = gridOf(level);
  const int start = entry.start();
  const int length = static_cast<int>(entry.letters().size());
  if (start < 0 || start >= grid.cells() || length < 1) return false;
  // Down needs its last letter inside the grid. On Level 1, start 90 with 2 letters gives 90 + 13
  // = 103 < 104 and fits, but 3 letters reach 116 and do not. Across needs the letters to stay in
  // the row: start 10 is column 10, so at most 3 letters fit in 13 columns.
  if (direction == Direction::Down) return start + (length - 1) * grid.columns < grid.cells();
  if (direction == Direction::Across) return start % grid.columns + length <= grid.columns;
  // Direction::None never fits.
  return false;
}

std::optional<PuzzleFile> readPuzzleFile(const std::string& fileName, Level level) {
  core::TextListFile file;
  // A file that fails to open still goes through closeAllFiles before no value is returned.
  if (!file.open(fileName)) {
    core::closeAllFiles();
    return std::nullopt;
  }
  PuzzleFile result;
  result.puzzle.level = level;
  // Faults are only recorded in result.faults; a file with faults is still returned along with
  // what was read.
  Reader(file, result).read();
  core::closeAllFiles();
  return result;
}

}  // namespace crossword
