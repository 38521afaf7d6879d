// The crossword maker's layout builder: one press of "Build" for a family's
// list of 15 words and for a long list of 40, on Level 2 (target: median
// under 100 ms each). Each iteration is one whole build with a new seed, as
// "Try Another Layout" makes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "activities/crossword/CrosswordBuilder.h"

namespace {

std::vector<crossword::WordClue> wordList(int count) {
  static const char* const words[] = {
      "GRANDMA", "GRANDPA", "BISCUIT", "SEASIDE",  "PICNIC",  "GARDEN",   "TEDDY",   "PUPPY",    "BIRTHDAY", "CHRISTMAS",
      "KITTEN",  "ROSE",    "UNCLE",   "COUSIN",   "PANCAKE", "HOLIDAY",  "CARAVAN", "BICYCLE",  "KITCHEN",  "SCHOOL",
      "WEDDING", "BAKING",  "FISHING", "SANDWICH", "ORCHARD", "BLANKET",  "LANTERN", "MEADOW",   "RIVER",    "CASTLE",
      "PIRATE",  "DRAGON",  "VIOLIN",  "PIANO",    "TRACTOR", "HAMMOCK",  "PUDDLE",  "SNOWMAN",  "ACORN",    "PEBBLE"};
  std::vector<crossword::WordClue> list;
  for (int i = 0; i < count; ++i) list.push_back({words[i], "A family word"});
  return list;
}

void BuildLayout(benchmark::State& state) {
  const std::vector<crossword::WordClue> words = wordList(static_cast<int>(state.range(0)));
  std::uint64_t seed = 0;
  int placed = 0;
  for (auto _ : state) {
    crossword::LayoutRandom random(++seed);
    crossword::Layout layout = crossword::buildLayout(words, crossword::Level::Two, random);
    placed += layout.puzzle.wordCount();
    benchmark::DoNotOptimize(layout);
  }
  state.counters["words placed"] = benchmark::Counter(placed, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BuildLayout)->Arg(15)->Arg(40)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
