/*
 * Draws numbers from a level's cycle until one reads as a puzzle with clues, keeping a per-load
 * record of failed numbers so the loop stops once every number has failed.
 */
#include "activities/crossword/PuzzlePicker.h"

#include "core/DrawNotTaken.h"
#include "core/StandardMessages.h"

namespace crossword {

std::optional<PuzzlePicker::Loaded> PuzzlePicker::load(Level level, core::Services& services) {
  services.setPointer(core::Pointer::Busy);
  services.reseedRandomFromClock();
  Cycle& c = cycle(level);
  std::array<bool, kPuzzlesPerLevel> failed{};
  int failures = 0;
  for (;;) {
    // A spent cycle is reset before drawing, so the all-shown notice comes when the twenty-first
    // draw is asked for, not right after the twentieth.
    if (c.drawnCount >= kPuzzlesPerLevel) {
      c = Cycle{};
      core::showAllDisplayed(services, kPuzzleCycleWhat);
    }
    ++c.drawnCount;
    const int n = core::drawNotTaken(services, kPuzzlesPerLevel,
                                     [&c](int number) { return c.used[static_cast<std::size_t>(number - 1)]; });
    c.used[static_cast<std::size_t>(n - 1)] = true;
    std::optional<PuzzleFile> file = readPuzzleFile(puzzleFileName(level, n), level);
    if (file && file->puzzle.wordCount() > 0) return Loaded{n, std::move(file->puzzle)};
    if (!failed[static_cast<std::size_t>(n - 1)]) {
      failed[static_cast<std::size_t>(n - 1)] = true;
      ++failures;
    }
    // Counting distinct failed numbers rather than tries ends the loop even though the cycle
    // refills and numbers repeat.
    if (failures == kPuzzlesPerLevel) {
      c = Cycle{};
      return std::nullopt;
    }
  }
}

}  // namespace crossword
