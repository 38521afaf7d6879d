// Knowledge Tic-Tac-Toe: loading the four shipped question files into the
// bank (target: under 10 ms), and opening the window to shown offscreen,
// which reads the panel colour and loads the bank (target: under 50 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "activities/tictactoe/QuestionBank.h"
#include "activities/tictactoe/TicTacToeWindow.h"
#include "SilentServices.h"

namespace {

using bench_support::SilentServices;

void LoadAllQuestionFiles(benchmark::State& state) {
  for (auto _ : state) {
    tictactoe::QuestionBank bank(QUILLORA_SOURCE_DATA_DIR);
    if (!bank.loadAll()) state.SkipWithError("the shipped question files did not load");
    benchmark::DoNotOptimize(bank.count(4, 4));
  }
}
BENCHMARK(LoadAllQuestionFiles)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void OpenTicTacToeWindow(benchmark::State& state) {
  SilentServices services;
  core::ProgramState programState;
  shell::WindowContext context{services, programState, nullptr};
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    auto window = std::make_unique<tictactoe::TicTacToeWindow>(context);
    if (!window->opened()) state.SkipWithError("the window did not open");
    window->show();
    QApplication::processEvents();
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    window.reset();
    QApplication::processEvents();
  }
}
BENCHMARK(OpenTicTacToeWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Iterations(20);

// A data directory like a user's: the four question files.
void prepareDataDirectory(const QTemporaryDir& dir) {
  for (const auto& topic : tictactoe::kTopics) {
    QFile::copy(QDir(QUILLORA_SOURCE_DATA_DIR).filePath(topic.fileName), dir.filePath(topic.fileName));
  }
  QDir::setCurrent(dir.path());
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dataDir;
  prepareDataDirectory(dataDir);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The first window of a process pays once for loading fonts and styles;
  // a running program has already shown its main window.
  {
    SilentServices services;
    core::ProgramState programState;
    shell::WindowContext context{services, programState, nullptr};
    tictactoe::TicTacToeWindow warmUp(context);
    warmUp.show();
    QApplication::processEvents();
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
