// Birthyear Information offscreen: opening the window to shown (building
// the cost chart from its file included), and choosing a year in the year
// box (Enter: reading the record and showing both notes).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

#include "activities/birthyear/BirthyearControlNames.h"
#include "activities/birthyear/BirthyearWindow.h"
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

void OpenWindow(benchmark::State& state) {
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    auto window = std::make_unique<birthyear::BirthyearWindow>(fixture().context);
    window->show();
    QApplication::processEvents();
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    window.reset();
    QApplication::processEvents();
  }
}

void ChooseYear(benchmark::State& state) {
  birthyear::BirthyearWindow window(fixture().context);
  window.show();
  QApplication::processEvents();
  QLineEdit* yearBox = window.findChild<QComboBox*>(birthyear::names::kYearBox)->lineEdit();
  int year = 1900;
  for (auto _ : state) {
    yearBox->setText(QString::number(year));
    year = year == 2025 ? 1900 : year + 1;
    QElapsedTimer timer;
    timer.start();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(yearBox, &enter);
    QApplication::processEvents();
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
  }
}

void configure(benchmark::internal::Benchmark* b) {
  b->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(OpenWindow)->Apply(configure)->Iterations(20);
BENCHMARK(ChooseYear)->Apply(configure)->Iterations(200);

// A data directory like a user's: the shipped notes and cost chart.
void prepareDataDirectory(const QTemporaryDir& dir) {
  for (const char* name : {"Bhday1.FIL", "Cost1.Fil"}) {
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
  birthyear::BirthyearWindow(fixture().context).show();
  QApplication::processEvents();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
