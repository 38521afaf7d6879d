// Knowledge Tic-Tac-Toe: loading the four shipped question files into the
// bank (target: under 10 ms), and opening the window to shown offscreen,
// which reads the panel colour and loads the bank (target: under 50 ms).
#include "OffscreenBench.h"
#include "activities/tictactoe/QuestionBank.h"
#include "activities/tictactoe/TicTacToeWindow.h"

namespace {

using bench_support::fixture;

void LoadAllQuestionFiles(benchmark::State& state) {
  for (auto _ : state) {
    tictactoe::QuestionBank bank(QUILLORA_SOURCE_DATA_DIR);
    if (!bank.loadAll()) state.SkipWithError("the shipped question files did not load");
    benchmark::DoNotOptimize(bank.count(4, 4));
  }
}
BENCHMARK(LoadAllQuestionFiles)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void OpenTicTacToeWindow(benchmark::State& state) {
  bench_support::timeOpening(state, [&state] {
    auto window = std::make_unique<tictactoe::TicTacToeWindow>(fixture().context);
    if (!window->opened()) state.SkipWithError("the window did not open");
    return window;
  });
}
BENCHMARK(OpenTicTacToeWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  // A data folder like a user's: the four question files.
  QStringList questionFiles;
  for (const auto& topic : tictactoe::kTopics) questionFiles << topic.fileName;
  return bench_support::runOffscreen(argc, argv, questionFiles,
                                     [] { return std::make_unique<tictactoe::TicTacToeWindow>(fixture().context); });
}
