/*
 * Collects every rule a puzzle breaks: Checker holds the puzzle and its level's grid, runs four
 * checks in turn after a pattern-length test, and appends one message per breach to faults_, which
 * run hands back.
 */
#include "activities/crossword/PuzzleRules.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace crossword {
namespace {

// A word of the grid: its direction and cells.
using Word = std::pair<Direction, std::vector<int>>;

class Checker {
 public:
  explicit Checker(const CrosswordPuzzle& puzzle) : puzzle_(puzzle), grid_(gridOf(puzzle.level)) {}

  std::vector<std::string> run() {
    // A wrong length is reported but does not stop the later checks, which still read the pattern
    // through patternAt.
    if (static_cast<int>(puzzle_.pattern.size()) != grid_.cells()) {
      fault("the pattern has " + std::to_string(puzzle_.pattern.size()) + " characters for " +
            std::to_string(grid_.cells()) + " cells");
    }
    checkCountsAndAnswers();
    checkRunsAreWords();
    checkNumbering();
    checkCrossings();
    return std::move(faults_);
  }

 private:
  void fault(std::string text) { faults_.push_back(std::move(text)); }

  // Cells outside the grid count as blocked, so runs stops at every edge and a run starting at
  // column 0 has no letter before it.
  bool isLetter(int row, int column) const {
    return row >= 0 && row < grid_.rows && column >= 0 && column < grid_.columns &&
           puzzle_.patternAt(row * grid_.columns + column) != '*';
  }

  static const char* nameOf(Direction d) { return d == Direction::Down ? "Down" : "Across"; }

  void checkCountsAndAnswers() {
    if (puzzle_.down.size() > static_cast<std::size_t>(kMaxDownClues)) fault("more than 29 Down clues");
    if (puzzle_.across.size() > static_cast<std::size_t>(kMaxAcrossClues)) fault("more than 20 Across clues");
    std::set<std::string> seen;
    for (Direction d : {Direction::Across, Direction::Down}) {
      for (const ClueEntry& clue : puzzle_.clues(d)) {
        const std::string where = std::string(nameOf(d)) + " " + clue.number + " (" + clue.answer + ")";
        if (clue.answer.empty() ||
            !std::all_of(clue.answer.begin(), clue.answer.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
          fault(where + ": the answer is not capital letters A-Z");
        // seen spans both directions, so an answer used once Across and once Down is also
        // reported.
        if (!seen.insert(clue.answer).second) fault(where + ": the answer appears twice");
        if (clue.clue.empty()) fault(where + ": the clue is empty");
        if (!fitsGrid(puzzle_.level, d, clue)) fault(where + ": the answer does not fit the grid");
      }
    }
  }

  std::set<Word> runs() const {
    std::set<Word> found;
    for (Direction d : {Direction::Across, Direction::Down}) {
      const int dr = d == Direction::Down ? 1 : 0;
      const int dc = d == Direction::Across ? 1 : 0;
      for (int r = 0; r < grid_.rows; ++r) {
        for (int c = 0; c < grid_.columns; ++c) {
          // A run starts at a letter cell whose predecessor (left for Across, above for Down) is
          // not a letter; e.g. in a row of letters A, B, a block, then C, a run starts at A, and C
          // alone is too short to be kept.
          if (!isLetter(r, c) || isLetter(r - dr, c - dc)) continue;
          std::vector<int> cells;
          for (int rr = r, cc = c; isLetter(rr, cc); rr += dr, cc += dc) cells.push_back(rr * grid_.columns + cc);
          if (cells.size() >= 2) found.insert({d, cells});
        }
      }
    }
    return found;
  }

  void checkRunsAreWords() {
    std::set<Word> answers;
    for (Direction d : {Direction::Across, Direction::Down})
      for (const ClueEntry& clue : puzzle_.clues(d))
        if (!answers.insert({d, puzzle_.cellsOf(d, clue)}).second)
          fault(std::string(nameOf(d)) + " " + clue.number + ": two clues for one run of letters");
    const std::set<Word> letterRuns = runs();
    for (const Word& run : letterRuns)
      if (!answers.count(run))
        fault(std::string(nameOf(run.first)) + " run at cell " + std::to_string(run.second.front()) +
              " is no clue's answer");
    // Skipping empty cell lists keeps front() from being called on them.
    for (const Word& answer : answers)
      if (!letterRuns.count(answer) && !answer.second.empty())
        fault(std::string(nameOf(answer.first)) + " answer at cell " + std::to_string(answer.second.front()) +
              " is not a whole run of letters");
  }

  void checkNumbering() {
    std::map<int, int> numberOfCell;
    int counter = 0;
    // Numbers go to '1' cells in row-by-row order, the same counting the painter shows; e.g. '1'
    // cells at indices 0, 3 and 15 get 1, 2 and 3.
    for (int i = 0; i < grid_.cells(); ++i)
      if (puzzle_.patternAt(i) == '1') numberOfCell[i] = ++counter;
    std::set<int> starts;
    for (Direction d : {Direction::Across, Direction::Down}) {
      for (const ClueEntry& clue : puzzle_.clues(d)) {
        // An Across and a Down clue may share a start cell and number; the set records that cell
        // once.
        starts.insert(clue.start());
        auto it = numberOfCell.find(clue.start());
        if (it == numberOfCell.end()) {
          fault(std::string(nameOf(d)) + " " + clue.answer + " starts on an unnumbered cell");
        } else if (clue.number != std::to_string(it->second)) {
          fault(std::string(nameOf(d)) + " " + clue.answer + " has number " + clue.number + ", its cell shows " +
                std::to_string(it->second));
        }
      }
    }
    for (const auto& [cell, number] : numberOfCell)
      if (!starts.count(cell)) fault("cell " + std::to_string(cell) + " is numbered but starts no answer");
  }

  void checkCrossings() {
    std::map<int, char> letterOf;
    std::map<int, int> wordsThrough;
    for (Direction d : {Direction::Across, Direction::Down}) {
      for (const ClueEntry& clue : puzzle_.clues(d)) {
        const std::vector<int> cells = puzzle_.cellsOf(d, clue);
        for (std::size_t k = 0; k < cells.size(); ++k) {
          // The first answer to reach a cell sets its letter; a later answer that differs there is
          // reported at that cell.
          auto [it, fresh] = letterOf.emplace(cells[k], clue.answer[k]);
          if (it->second != clue.answer[k])
            fault(clue.answer + " disagrees with a crossing answer at cell " + std::to_string(cells[k]));
          // wordsThrough counts the answers covering each cell, so a count above 1 marks a
          // crossing, which the last loop relies on.
          ++wordsThrough[cells[k]];
        }
      }
    }
    for (int i = 0; i < grid_.cells(); ++i)
      if (puzzle_.patternAt(i) != '*' && !letterOf.count(i)) fault("cell " + std::to_string(i) + " is in no answer");
    for (Direction d : {Direction::Across, Direction::Down}) {
      for (const ClueEntry& clue : puzzle_.clues(d)) {
        const std::vector<int> cells = puzzle_.cellsOf(d, clue);
        // Each of the clue's cells was counted above, so a count above 1 means another answer
        // shares that cell.
        if (!std::any_of(cells.begin(), cells.end(), [&](int c) { return wordsThrough[c] > 1; }))
          fault(clue.answer + " crosses no other answer");
      }
    }
  }

  const CrosswordPuzzle& puzzle_;
  LevelGrid grid_;
  std::vector<std::string> faults_;
};

}  // namespace

// A new Checker per call, so faults never carry over from an earlier puzzle.
std::vector<std::string> puzzleFaults(const CrosswordPuzzle& puzzle) { return Checker(puzzle).run(); }

}  // namespace crossword
