// How long the thoughts window takes from being opened to being shown,
// offscreen, with the shipped thought files: reading the display settings
// and the content file, building the window, show, and the first round of
// events. Also the reading of each content file alone. Each should stay
// well under 50 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "activities/thoughts/ThoughtList.h"
#include "activities/thoughts/ThoughtsWindow.h"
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

core::ThoughtsKind kindOf(const benchmark::State& state) {
  return state.range(0) == 0 ? core::ThoughtsKind::General : core::ThoughtsKind::Humorous;
}

void ThoughtsWindowOpening(benchmark::State& state) {
  fixture().state.thoughtsKind = kindOf(state);
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    auto window = std::make_unique<thoughts::ThoughtsWindow>(fixture().context);
    window->show();
    QApplication::processEvents();
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    if (!window->opened()) state.SkipWithError("the thought file could not be loaded");
    window.reset();
    QApplication::processEvents();
  }
}

void ThoughtFileReading(benchmark::State& state) {
  const core::ThoughtsKind kind = kindOf(state);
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
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dataDir;
  for (const char* name : {"Thought1.Fil", "Thought2.Fil", "2.ico"}) {
    QFile::copy(QDir(QUILLORA_SOURCE_DATA_DIR).filePath(name), dataDir.filePath(name));
  }
  QDir::setCurrent(dataDir.path());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The first window of a process pays once for loading fonts and styles;
  // a running program has already shown its main window.
  {
    fixture().state.thoughtsKind = core::ThoughtsKind::General;
    thoughts::ThoughtsWindow warmUp(fixture().context);
    warmUp.show();
    QApplication::processEvents();
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
