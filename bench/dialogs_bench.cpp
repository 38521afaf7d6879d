// How long the shared dialogs take from being opened to being shown, offscreen:
// construction (reading the help file, listing the sound files, measuring on
// the printer), show, and the first round of events (the print window's fit
// check). Each should take no noticeable time (well under 50 ms). A help
// field of megabytes in one paragraph, in the help window and in the
// scrolling text window, must still appear within 100 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <fstream>
#include <sstream>
#include <string>

#include "OffscreenBench.h"
#include "content/HelpTexts.h"
#include "content/InstructionTexts.h"
#include "shell/HelpTextWindow.h"
#include "shell/InstructionsWindow.h"
#include "shell/PrintOptionsDialog.h"
#include "shell/PrinterServices.h"
#include "shell/QtServices.h"
#include "shell/SoundSettingsDialog.h"

namespace {

using bench_support::fixture;
using bench_support::timeOpening;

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

// One paragraph of `bytes` characters, as a help file's field may hold.
std::string oneParagraph(std::size_t bytes) {
  std::string text;
  text.reserve(bytes + 64);
  while (text.size() < bytes) text += "Choose a year from the list and read what happened in it. ";
  text.resize(bytes);
  return text;
}

// The birthyear help window with its first field a paragraph of range(0) bytes.
void HelpTextWindowHugeField(benchmark::State& state) {
  std::stringstream shipped;
  shipped << std::ifstream(content::kBirthyearHelpFile, std::ios::binary).rdbuf();
  std::ofstream(content::kBirthyearHelpFile, std::ios::binary | std::ios::trunc)
      << '"' << oneParagraph(static_cast<std::size_t>(state.range(0))) << "\"\r\n\"Second\"\r\n";
  timeOpening(state, [] { return std::make_unique<shell::HelpTextWindow>(fixture().context, content::kBirthyearHelp); });
  std::ofstream(content::kBirthyearHelpFile, std::ios::binary | std::ios::trunc) << shipped.str();
}

// Services::showLongText with a paragraph of range(0) bytes: from the call
// to the window shown and its first events handled.
void LongTextWindowHugeParagraph(benchmark::State& state) {
  shell::QtServices services;
  const std::string text = oneParagraph(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    QElapsedTimer timer;
    double seconds = 0;
    QTimer::singleShot(0, [&] {
      seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
      if (QWidget* window = QApplication::activeModalWidget()) window->close();
    });
    timer.start();
    services.showLongText("Menu Screen Instructions", text);
    state.SetIterationTime(seconds);
  }
}

void PrintOptionsWindow(benchmark::State& state) {
  core::PrintSettings& print = fixture().state.print;
  timeOpening(state, [&print] {
    print.fontName = "DejaVu Serif";
    print.fontSize = "14";
    print.fitText = std::string(40, 'N');
    return std::make_unique<shell::PrintOptionsDialog>(fixture().context, shell::systemPrinter(),
                                                core::PrintCaller::PlannerMonth);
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
// Up to the largest help file the program reads (16 MiB), less room for the other fields.
BENCHMARK(HelpTextWindowHugeField)->Arg(1 << 20)->Arg(4 << 20)->Arg(15 << 20)->Apply(configure);
BENCHMARK(LongTextWindowHugeParagraph)->Arg(1 << 20)->Arg(4 << 20)->Apply(configure);

}  // namespace

int main(int argc, char** argv) {
  // A data folder like a user's: the shipped help text and sounds.
  return bench_support::runOffscreen(
      argc, argv, {"HelpBday.Fil", "chime.wav", "applause.wav", "buzzer.wav", "boing.wav"},
      [] { return std::make_unique<shell::HelpTextWindow>(fixture().context, content::kBirthyearHelp); });
}
