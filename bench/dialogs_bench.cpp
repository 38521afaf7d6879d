// How long the shared dialogs take from being opened to being shown, offscreen:
// construction (reading the help file, listing the sound files, measuring on
// the printer), show, and the first round of events (the print window's fit
// check). Each should take no noticeable time (well under 50 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "content/HelpTexts.h"
#include "content/InstructionTexts.h"
#include "SilentServices.h"
#include "shell/HelpTextWindow.h"
#include "shell/InstructionsWindow.h"
#include "shell/PrintOptionsDialog.h"
#include "shell/PrinterServices.h"
#include "shell/SoundSettingsDialog.h"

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

// Times construction to shown; the window is destroyed outside the timing.
void timeOpening(benchmark::State& state, const std::function<std::unique_ptr<QWidget>()>& open) {
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QWidget> window = open();
    window->show();
    QApplication::processEvents();
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    window.reset();
    QApplication::processEvents();
  }
}

void SoundSettingsWindow(benchmark::State& state) {
  fixture().state.correctSound = "chime.wav";
  fixture().state.incorrectSound = "10";
  timeOpening(state, [] { return std::make_unique<shell::SoundSettingsDialog>(fixture().context); });
}

void InstructionsWindow(benchmark::State& state) {
  const content::InstructionPage* page = content::instructionPage(static_cast<int>(state.range(0)));
  timeOpening(state, [page] { return std::make_unique<shell::InstructionsWindow>(fixture().context, *page); });
}

void HelpTextWindow(benchmark::State& state) {
  int page = static_cast<int>(state.range(0));
  timeOpening(state, [page] { return std::make_unique<shell::HelpTextWindow>(fixture().context, page); });
}

void PrintOptionsWindow(benchmark::State& state) {
  core::PrintSettings& print = fixture().state.print;
  timeOpening(state, [&print] {
    print.caller = -766;
    print.plannerPrintKind = 0;
    print.fontName = "DejaVu Serif";
    print.fontSize = "14";
    print.fitText = std::string(40, 'N');
    return std::make_unique<shell::PrintOptionsDialog>(fixture().context, shell::systemPrinter());
  });
}

void configure(benchmark::internal::Benchmark* b) {
  b->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->Iterations(20);
}

BENCHMARK(SoundSettingsWindow)->Apply(configure);
BENCHMARK(InstructionsWindow)
    ->Arg(content::kCrosswordInstructions)
    ->Arg(content::kMatchingInstructions)
    ->Arg(content::kTicTacToeInstructions)
    ->Arg(content::kHangmanInstructions)
    ->Apply(configure);
BENCHMARK(HelpTextWindow)->Arg(content::kBirthyearHelp)->Arg(content::kPlannerHelp)->Apply(configure);
BENCHMARK(PrintOptionsWindow)->Apply(configure);

// A data directory like a user's: the shipped help text and sounds.
void prepareDataDirectory(const QTemporaryDir& dir) {
  for (const char* name : {"HelpBday.Fil", "chime.wav", "applause.wav", "buzzer.wav", "boing.wav"}) {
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
  shell::HelpTextWindow(fixture().context, content::kBirthyearHelp).show();
  QApplication::processEvents();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
