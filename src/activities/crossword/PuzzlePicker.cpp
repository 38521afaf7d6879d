#include "activities/crossword/PuzzlePicker.h"

#include "core/StandardMessages.h"

namespace crossword {
namespace {

// A random source that keeps hitting drawn numbers (a broken generator, or a
// test that scripted too few values) must not hang the program: after this
// many misses the next free number after the last draw is taken.
constexpr int kDrawAttempts = 10000;

template <class Used>
int drawFree(core::Services& services, const Used& used) {
  int n = 1;
  for (int attempt = 0; attempt < kDrawAttempts; ++attempt) {
    n = core::randomFrom1To(services, kPuzzlesPerLevel);
    if (n < 1 || n > kPuzzlesPerLevel) n = 1;
    if (!used[static_cast<std::size_t>(n - 1)]) return n;
  }
  for (int k = 0; k < kPuzzlesPerLevel; ++k) {
    int candidate = (n - 1 + k) % kPuzzlesPerLevel + 1;
    if (!used[static_cast<std::size_t>(candidate - 1)]) return candidate;
  }
  return n;
}

}  // namespace

std::optional<PuzzlePicker::Loaded> PuzzlePicker::load(Level level, core::Services& services) {
  services.setPointer(core::Pointer::Busy);
  services.reseedRandomFromClock();
  Cycle& c = cycle(level);
  std::array<bool, kPuzzlesPerLevel> failed{};
  int failures = 0;
  for (;;) {
    if (c.drawnCount >= kPuzzlesPerLevel) {
      c = Cycle{};
      core::showAllDisplayed(services, kPuzzleCycleWhat);
    }
    ++c.drawnCount;
    const int n = drawFree(services, c.used);
    c.used[static_cast<std::size_t>(n - 1)] = true;
    std::optional<PuzzleFile> file = readPuzzleFile(puzzleFileName(level, n), level);
    if (file && file->puzzle.wordCount() > 0) return Loaded{n, std::move(file->puzzle)};
    if (!failed[static_cast<std::size_t>(n - 1)]) {
      failed[static_cast<std::size_t>(n - 1)] = true;
      ++failures;
    }
    if (failures == kPuzzlesPerLevel) {
      c = Cycle{};
      return std::nullopt;
    }
  }
}

}  // namespace crossword
