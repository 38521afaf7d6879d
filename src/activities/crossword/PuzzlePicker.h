#pragma once
// Chooses the puzzles of a level without repetition: within one opening of
// the window no puzzle of a level is chosen twice until all twenty have been,
// whichever command asked and whichever puzzles were played. Each level keeps
// its own cycle. A new cycle begins with the all-shown notice.
#include <array>
#include <optional>

#include "activities/crossword/CrosswordPuzzle.h"
#include "core/Services.h"

namespace crossword {

inline constexpr const char* kPuzzleCycleWhat = "Puzzles for this Subject and Level";

class PuzzlePicker {
 public:
  struct Loaded {
    int number = 0;
    CrosswordPuzzle puzzle;
  };

  // Sets the busy pointer (the caller restores the normal one), re-seeds the
  // random source from the clock, draws the next puzzle of the level's cycle
  // and reads it. A file that cannot be opened, or gives no usable clue, is
  // skipped: its number counts as drawn and another is drawn at once. When
  // every one of the level's twenty puzzles has failed in this load there is
  // no value, and the level's cycle starts afresh without a notice (none of
  // it was shown).
  std::optional<Loaded> load(Level level, core::Services& services);

  // Clears every cycle; the window's load and close.
  void reset() { cycles_ = {}; }

  int drawnCount(Level level) const { return cycle(level).drawnCount; }
  bool used(Level level, int number) const { return cycle(level).used[static_cast<std::size_t>(number - 1)]; }

 private:
  struct Cycle {
    int drawnCount = 0;
    std::array<bool, kPuzzlesPerLevel> used{};
  };
  Cycle& cycle(Level level) { return cycles_[level == Level::One ? 0 : 1]; }
  const Cycle& cycle(Level level) const { return cycles_[level == Level::One ? 0 : 1]; }

  std::array<Cycle, 2> cycles_{};
};

}  // namespace crossword
