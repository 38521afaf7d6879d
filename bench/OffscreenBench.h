#pragma once
// What the window benchmarks share: one set of silent services with a
// program state and window context, the timing of a window from being made
// to being shown, and a main that runs the benchmarks offscreen in a scratch
// data folder holding the shipped files they read.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>

#include "SilentServices.h"
#include "core/ProgramState.h"
#include "shell/WindowContext.h"

namespace bench_support {

struct WindowFixture {
  SilentServices services;
  core::ProgramState state;
  shell::WindowContext context{services, state, nullptr};
};

// One for the whole run, as the program has one set of services.
inline WindowFixture& fixture() {
  static WindowFixture f;
  return f;
}

using WindowMaker = std::function<std::unique_ptr<QWidget>()>;

// Times construction, show and the first round of events; the window is
// destroyed outside the timing.
inline void timeOpening(benchmark::State& state, const WindowMaker& make) {
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QWidget> window = make();
    window->show();
    QApplication::processEvents();
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    window.reset();
    QApplication::processEvents();
  }
}

// Runs the registered benchmarks offscreen. The working directory is a
// scratch data folder holding the shipped files that `shippedFiles` names
// (patterns such as "Cwpo*.Fil"), as a user's data folder would. The window
// `firstWindow` makes is shown once before: the first window of a process
// pays once for loading fonts and styles, and a running program has already
// shown its main window.
inline int runOffscreen(int argc, char** argv, const QStringList& shippedFiles, const WindowMaker& firstWindow) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dataDir;
  if (!shippedFiles.isEmpty()) {
    const QDir source(QUILLORA_SOURCE_DATA_DIR);
    for (const QString& name : source.entryList(shippedFiles, QDir::Files)) {
      QFile::copy(source.filePath(name), dataDir.filePath(name));
    }
  }
  const QString start = QDir::currentPath();
  QDir::setCurrent(dataDir.path());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  {
    std::unique_ptr<QWidget> window = firstWindow();
    window->show();
    QApplication::processEvents();
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Out of the scratch folder, so that it can be removed.
  QDir::setCurrent(start);
  return 0;
}

}  // namespace bench_support
