// Crossword Puzzles: reading a shipped puzzle file into a puzzle (target:
// median under 1 ms), opening the window to shown, and switching the level,
// which places all 144 cells again (each under 50 ms, offscreen).
#include <QAction>

#include "OffscreenBench.h"
#include "activities/crossword/CrosswordPuzzle.h"
#include "activities/crossword/CrosswordWindow.h"

namespace {

using bench_support::fixture;

// Reads the twenty files of a level in turn; each iteration is one file.
void ReadPuzzleFile(benchmark::State& state) {
  const crossword::Level level = state.range(0) == 1 ? crossword::Level::One : crossword::Level::Two;
  int number = 0;
  for (auto _ : state) {
    number = number % crossword::kPuzzlesPerLevel + 1;
    auto file = crossword::readPuzzleFile(crossword::puzzleFileName(level, number), level);
    int cells = 0;
    for (const auto& clue : file->puzzle.across) cells += static_cast<int>(file->puzzle.cellsOf(crossword::Direction::Across, clue).size());
    for (const auto& clue : file->puzzle.down) cells += static_cast<int>(file->puzzle.cellsOf(crossword::Direction::Down, clue).size());
    benchmark::DoNotOptimize(cells);
  }
}

void OpenWindow(benchmark::State& state) {
  bench_support::timeOpening(state, [] { return std::make_unique<crossword::CrosswordWindow>(fixture().context); });
}

QAction* menuItem(QWidget& window, const QString& caption) {
  for (QAction* item : window.findChildren<QAction*>())
    if (item->text() == caption) return item;
  return nullptr;
}

// One level change through the menu, painted: every cell emptied and placed.
void SwitchLevel(benchmark::State& state) {
  crossword::CrosswordWindow window(fixture().context);
  window.show();
  QApplication::processEvents();
  QAction* levels[2] = {menuItem(window, "Level &2"), menuItem(window, "Level &1")};
  int next = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    levels[next]->trigger();
    QApplication::processEvents();
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    next = 1 - next;
  }
}

void configureWindow(benchmark::internal::Benchmark* b) {
  b->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->Iterations(20);
}

BENCHMARK(ReadPuzzleFile)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(OpenWindow)->Apply(configureWindow);
BENCHMARK(SwitchLevel)->Apply(configureWindow);

}  // namespace

int main(int argc, char** argv) {
  return bench_support::runOffscreen(argc, argv, {"Cwpo*.Fil"},
                                     [] { return std::make_unique<crossword::CrosswordWindow>(fixture().context); });
}
