// The Matching Game: dealing a new game (the game object alone), and opening
// either level's window to shown, offscreen. Each should take no noticeable
// time (well under 50 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "activities/matching/MatchingGame.h"
#include "activities/matching/MatchingWindow.h"
#include "SilentServices.h"

namespace {

using bench_support::SilentServices;

struct Fixture {
  SilentServices services;
  core::ProgramState state;
  shell::WindowContext context{services, state, nullptr};
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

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
// events; the window is destroyed outside the timing.
void OpenWindow(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    auto window = std::make_unique<matching::MatchingWindow>(fixture().context, level);
    window->show();
    QApplication::processEvents();
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    window.reset();
    QApplication::processEvents();
  }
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

// A data directory like a user's: the card pictures.
void prepareDataDirectory(const QTemporaryDir& dir) {
  for (int n = 1; n <= matching::kPictureCount; ++n) {
    const QString name = QString::number(n) + ".ico";
    QFile::copy(QDir(QUILLORA_SOURCE_DATA_DIR).filePath(name), dir.filePath(name));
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
  matching::MatchingWindow(fixture().context, 1).show();
  QApplication::processEvents();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
