// The Matching Game: dealing a new game (the game object alone), and opening
// either level's window to shown, offscreen. Each should take no noticeable
// time (well under 50 ms).
#include "OffscreenBench.h"
#include "activities/matching/MatchingGame.h"
#include "activities/matching/MatchingWindow.h"

namespace {

using bench_support::fixture;

// Dealing: Start on a fresh game of the level, pictures (the default) or a
// word list.
void Deal(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const auto source = static_cast<matching::MatchingSource>(state.range(1));
  for (auto _ : state) {
    state.PauseTiming();
    matching::MatchingGame game(fixture().services, fixture().state, level);
    game.open();
    game.setSource(source);
    state.ResumeTiming();
    game.start();
    benchmark::DoNotOptimize(game.cardText(0));
  }
}

// Construction (settings and family names read), show and the first round of
// events.
void OpenWindow(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  bench_support::timeOpening(state, [level] { return std::make_unique<matching::MatchingWindow>(fixture().context, level); });
}

BENCHMARK(Deal)
    ->Args({1, static_cast<int>(matching::MatchingSource::Pictures)})
    ->Args({2, static_cast<int>(matching::MatchingSource::Pictures)})
    ->Args({2, static_cast<int>(matching::MatchingSource::Computer)})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenWindow)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  // A data folder like a user's: the card pictures.
  return bench_support::runOffscreen(argc, argv, {"*.ico"},
                                     [] { return std::make_unique<matching::MatchingWindow>(fixture().context, 1); });
}
