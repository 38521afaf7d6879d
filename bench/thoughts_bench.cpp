// How long the thoughts window takes from being opened to being shown,
// offscreen, with the shipped thought files: reading the display settings
// and the content file, building the window, show, and the first round of
// events. Also the reading of each content file alone. Each should stay
// well under 50 ms.
#include "OffscreenBench.h"
#include "activities/thoughts/ThoughtList.h"
#include "activities/thoughts/ThoughtsWindow.h"

namespace {

using bench_support::fixture;

thoughts::ThoughtsKind kindOf(const benchmark::State& state) {
  return state.range(0) == 0 ? thoughts::ThoughtsKind::General : thoughts::ThoughtsKind::Humorous;
}

void ThoughtsWindowOpening(benchmark::State& state) {
  bench_support::timeOpening(state, [&state] {
    auto window = std::make_unique<thoughts::ThoughtsWindow>(fixture().context, kindOf(state));
    if (!window->opened()) state.SkipWithError("the thought file could not be loaded");
    return window;
  });
}

void ThoughtFileReading(benchmark::State& state) {
  const thoughts::ThoughtsKind kind = kindOf(state);
  for (auto _ : state) {
    thoughts::ThoughtList list;
    if (list.load(kind) != thoughts::LoadResult::Loaded) state.SkipWithError("the thought file could not be loaded");
    benchmark::DoNotOptimize(list.count());
  }
}

void configure(benchmark::internal::Benchmark* b) {
  b->ArgName("humorous")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(ThoughtsWindowOpening)->Apply(configure)->UseManualTime()->Iterations(20);
BENCHMARK(ThoughtFileReading)->Apply(configure);

}  // namespace

int main(int argc, char** argv) {
  return bench_support::runOffscreen(argc, argv, {"Thought1.Fil", "Thought2.Fil", "2.ico"}, [] {
    return std::make_unique<thoughts::ThoughtsWindow>(fixture().context, thoughts::ThoughtsKind::General);
  });
}
