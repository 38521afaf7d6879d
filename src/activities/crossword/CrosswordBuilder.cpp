#include "activities/crossword/CrosswordBuilder.h"

#include <algorithm>
#include <numeric>

namespace crossword {

std::uint64_t LayoutRandom::next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

namespace {

struct Placement {
  int word = -1;
  Direction direction = Direction::None;
  int start = 0;  // cell index
};

// One layout under construction: the letters, and for each cell which
// directions run through it.
class Board {
 public:
  explicit Board(LevelGrid grid)
      : grid_(grid), letters_(static_cast<std::size_t>(grid.cells()), 0),
        across_(static_cast<std::size_t>(grid.cells()), 0), down_(static_cast<std::size_t>(grid.cells()), 0) {}

  // How many letters of the board the word would cross there, or -1 when it
  // may not go there: off the grid, touching another word's end or side, on
  // a different letter, or lying along a word of its own direction.
  int crossingsAt(const std::string& word, Direction d, int row, int column) const {
    const int len = static_cast<int>(word.size());
    const int dr = d == Direction::Down ? 1 : 0, dc = d == Direction::Across ? 1 : 0;
    if (row < 0 || column < 0 || row + dr * (len - 1) >= grid_.rows || column + dc * (len - 1) >= grid_.columns) return -1;
    if (occupied(row - dr, column - dc) || occupied(row + dr * len, column + dc * len)) return -1;
    int crossings = 0;
    for (int k = 0; k < len; ++k) {
      const int r = row + dr * k, c = column + dc * k;
      const std::size_t i = index(r, c);
      if (letters_[i] != 0) {
        if (letters_[i] != word[static_cast<std::size_t>(k)]) return -1;
        if ((d == Direction::Across ? across_ : down_)[i]) return -1;
        ++crossings;
      } else if (occupied(r - dc, c - dr) || occupied(r + dc, c + dr)) {
        return -1;  // would stand beside a letter and make a run of its own
      }
    }
    return crossings == len ? -1 : crossings;
  }

  void place(const std::string& word, Direction d, int row, int column) {
    const int dr = d == Direction::Down ? 1 : 0, dc = d == Direction::Across ? 1 : 0;
    for (int k = 0; k < static_cast<int>(word.size()); ++k) {
      const std::size_t i = index(row + dr * k, column + dc * k);
      if (letters_[i] == 0) ++filled_;
      letters_[i] = word[static_cast<std::size_t>(k)];
      (d == Direction::Across ? across_ : down_)[i] = 1;
    }
  }

  int filled() const { return filled_; }
  char letterAt(int cell) const { return letters_[static_cast<std::size_t>(cell)]; }
  // The cells holding a letter, for looking up where a new word may cross.
  const std::vector<char>& letters() const { return letters_; }

 private:
  std::size_t index(int row, int column) const { return static_cast<std::size_t>(row * grid_.columns + column); }
  bool occupied(int row, int column) const {
    return row >= 0 && column >= 0 && row < grid_.rows && column < grid_.columns && letters_[index(row, column)] != 0;
  }

  LevelGrid grid_;
  std::vector<char> letters_;
  std::vector<unsigned char> across_;
  std::vector<unsigned char> down_;
  int filled_ = 0;
};

struct Trial {
  std::vector<Placement> placed;
  int filled = 0;
  bool betterThan(const Trial& other) const {
    if (placed.size() != other.placed.size()) return placed.size() > other.placed.size();
    return filled > other.filled;
  }
};

class TrialBuilder {
 public:
  TrialBuilder(const std::vector<WordClue>& words, LevelGrid grid, LayoutRandom& random)
      : words_(words), grid_(grid), random_(random), board_(grid) {}

  Trial run() {
    std::vector<int> order = randomOrder();
    if (order.empty()) return {};
    // Now and then the layout grows from another word: a long word that
    // shares no letter with the rest would otherwise stop every try.
    if (random_.below(4) == 0) std::swap(order.front(), order[static_cast<std::size_t>(random_.below(static_cast<int>(order.size())))]);
    placeFirst(order.front());
    std::vector<int> waiting(order.begin() + 1, order.end());
    // Words that found no crossing may find one once others are in.
    for (bool progress = true; progress && !waiting.empty();) {
      progress = false;
      std::vector<int> still;
      for (int w : waiting) {
        if (placeCrossing(w)) progress = true;
        else still.push_back(w);
      }
      waiting = std::move(still);
    }
    trial_.filled = board_.filled();
    return trial_;
  }

 private:
  // Longer words first, as they are hardest to fit later; words of about the
  // same length in a random order.
  std::vector<int> randomOrder() {
    std::vector<int> order(words_.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<int> key(words_.size());
    // Every other trial mixes lengths more freely: a short word placed early
    // sometimes opens room a long one would have closed.
    const int spread = random_.below(2) == 0 ? 7 : 40;
    for (std::size_t i = 0; i < words_.size(); ++i) key[i] = static_cast<int>(words_[i].answer.size()) * 4 + random_.below(spread);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key[static_cast<std::size_t>(a)] > key[static_cast<std::size_t>(b)]; });
    return order;
  }

  void placeFirst(int w) {
    const std::string& word = words_[static_cast<std::size_t>(w)].answer;
    const int len = static_cast<int>(word.size());
    // Across along a middle row when it fits, else Down.
    if (len <= grid_.columns && (len > grid_.rows || random_.below(4) != 0)) {
      const int row = grid_.rows / 2 - 1 + random_.below(2);
      const int column = random_.below(grid_.columns - len + 1);
      commit(w, Direction::Across, row, column);
    } else {
      const int column = grid_.columns / 2 - 2 + random_.below(4);
      commit(w, Direction::Down, random_.below(grid_.rows - len + 1), column);
    }
  }

  bool roomFor(Direction d) const { return d == Direction::Down ? downCount_ < kMaxDownClues : acrossCount_ < kMaxAcrossClues; }

  // Every position where the word crosses a placed letter; the best of them
  // by crossings (a little chance breaks near-ties), spreading the grid.
  bool placeCrossing(int w) {
    const std::string& word = words_[static_cast<std::size_t>(w)].answer;
    const int len = static_cast<int>(word.size());
    int bestScore = -1;
    Placement best;
    const std::vector<char>& letters = board_.letters();
    for (int cell = 0; cell < grid_.cells(); ++cell) {
      const char letter = letters[static_cast<std::size_t>(cell)];
      if (letter == 0) continue;
      const int row = cell / grid_.columns, column = cell % grid_.columns;
      for (int k = 0; k < len; ++k) {
        if (word[static_cast<std::size_t>(k)] != letter) continue;
        for (Direction d : {Direction::Across, Direction::Down}) {
          if (!roomFor(d)) continue;
          const int r = d == Direction::Down ? row - k : row;
          const int c = d == Direction::Across ? column - k : column;
          const int crossings = board_.crossingsAt(word, d, r, c);
          if (crossings <= 0) continue;
          const int score = crossings * 16 + balance(d) + random_.below(12) - edgePenalty(d, r, c, len);
          if (score > bestScore) {
            bestScore = score;
            best = {w, d, r * grid_.columns + c};
          }
        }
      }
    }
    if (bestScore < 0) return false;
    commit(w, best.direction, best.start / grid_.columns, best.start % grid_.columns);
    return true;
  }

  // Words along the grid's border leave it the most room inside.
  int edgePenalty(Direction d, int row, int column, int len) const {
    if (d == Direction::Across) return (row == 0 || row == grid_.rows - 1) ? -6 : 0;
    (void)len;
    return (column == 0 || column == grid_.columns - 1) ? -6 : 0;
  }

  // A small lean towards the direction that has fewer words, so neither
  // list runs out of room first and the grid grows both ways.
  int balance(Direction d) const {
    const int across = acrossCount_ * kMaxDownClues, down = downCount_ * kMaxAcrossClues;
    if (d == Direction::Across) return across < down ? 4 : 0;
    return down < across ? 4 : 0;
  }

  void commit(int w, Direction d, int row, int column) {
    board_.place(words_[static_cast<std::size_t>(w)].answer, d, row, column);
    trial_.placed.push_back({w, d, row * grid_.columns + column});
    ++(d == Direction::Down ? downCount_ : acrossCount_);
  }

  const std::vector<WordClue>& words_;
  LevelGrid grid_;
  LayoutRandom& random_;
  Board board_;
  Trial trial_;
  int acrossCount_ = 0;
  int downCount_ = 0;
};

// The numbered puzzle of a trial: pattern, then both clue lists in cell order.
Layout assemble(const std::vector<WordClue>& words, Level level, const Trial& trial) {
  Layout layout;
  layout.puzzle.level = level;
  const LevelGrid grid = gridOf(level);
  std::vector<bool> placedWord(words.size(), false);
  if (trial.placed.size() >= 2) {
    std::string pattern(static_cast<std::size_t>(grid.cells()), '*');
    std::vector<bool> starts(static_cast<std::size_t>(grid.cells()), false);
    for (const Placement& p : trial.placed) {
      placedWord[static_cast<std::size_t>(p.word)] = true;
      starts[static_cast<std::size_t>(p.start)] = true;
      const int step = p.direction == Direction::Down ? grid.columns : 1;
      for (std::size_t k = 0; k < words[static_cast<std::size_t>(p.word)].answer.size(); ++k)
        pattern[static_cast<std::size_t>(p.start + static_cast<int>(k) * step)] = '0';
    }
    std::vector<int> numberOf(static_cast<std::size_t>(grid.cells()), 0);
    for (int cell = 0, counter = 0; cell < grid.cells(); ++cell) {
      if (!starts[static_cast<std::size_t>(cell)]) continue;
      pattern[static_cast<std::size_t>(cell)] = '1';
      numberOf[static_cast<std::size_t>(cell)] = ++counter;
    }
    std::vector<Placement> inCellOrder = trial.placed;
    std::sort(inCellOrder.begin(), inCellOrder.end(), [](const Placement& a, const Placement& b) { return a.start < b.start; });
    for (const Placement& p : inCellOrder) {
      const WordClue& word = words[static_cast<std::size_t>(p.word)];
      ClueEntry entry{std::to_string(numberOf[static_cast<std::size_t>(p.start)]), word.answer, word.clue, std::to_string(p.start)};
      (p.direction == Direction::Down ? layout.puzzle.down : layout.puzzle.across).push_back(std::move(entry));
    }
    layout.puzzle.pattern = std::move(pattern);
    layout.letterCells = trial.filled;
  }
  for (std::size_t i = 0; i < words.size(); ++i)
    if (!placedWord[i]) layout.unplaced.push_back(words[i]);
  return layout;
}

}  // namespace

int layoutTrials(int wordCount) { return wordCount <= 20 ? 200 : std::max(60, 4000 / wordCount); }

Layout buildLayout(const std::vector<WordClue>& words, Level level, LayoutRandom& random, int trials) {
  const LevelGrid grid = gridOf(level);
  // Words the grid cannot hold at all never take part.
  std::vector<WordClue> usable;
  for (const WordClue& w : words)
    if (w.answer.size() >= 2 && static_cast<int>(w.answer.size()) <= grid.columns) usable.push_back(w);
  Trial best;
  if (trials <= 0) trials = layoutTrials(static_cast<int>(usable.size()));
  for (int t = 0; t < trials && usable.size() >= 2; ++t) {
    Trial trial = TrialBuilder(usable, grid, random).run();
    if (trial.betterThan(best)) best = std::move(trial);
    if (best.placed.size() == usable.size() && t >= trials / 2) break;
  }
  Layout layout = assemble(usable, level, best);
  // Report every word left out, in the order given, including unusable ones.
  layout.unplaced.clear();
  std::vector<bool> in(words.size(), false);
  for (const auto* list : {&layout.puzzle.across, &layout.puzzle.down})
    for (const ClueEntry& e : *list)
      for (std::size_t i = 0; i < words.size(); ++i)
        if (!in[i] && words[i].answer == e.answer) { in[i] = true; break; }
  for (std::size_t i = 0; i < words.size(); ++i)
    if (!in[i]) layout.unplaced.push_back(words[i]);
  return layout;
}

}  // namespace crossword
