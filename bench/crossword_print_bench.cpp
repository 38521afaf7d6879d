// Printing a crossword to a PDF file: the page laid out with the printer's
// measures (title, grid, both clue columns) and the print job written, for
// a Level 2 puzzle of 15 family words (target: median under 300 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "SilentServices.h"
#include "activities/crossword/CrosswordBuilder.h"
#include "activities/crossword/CrosswordPrintout.h"
#include "shell/Printing.h"
#include "shell/QtPrinterServices.h"

namespace {

crossword::CrosswordPuzzle familyPuzzle() {
  std::vector<crossword::WordClue> words;
  for (const char* w : {"GRANDMA", "GRANDPA", "BISCUIT", "SEASIDE", "PICNIC", "GARDEN", "TEDDY", "PUPPY", "BIRTHDAY",
                        "CHRISTMAS", "KITTEN", "ROSE", "UNCLE", "COUSIN", "PANCAKE"})
    words.push_back({w, "Something the whole family knows"});
  crossword::LayoutRandom random(1);
  return crossword::buildLayout(words, crossword::Level::Two, random).puzzle;
}

void PrintToPdf(benchmark::State& state) {
  const crossword::CrosswordPuzzle puzzle = familyPuzzle();
  QTemporaryDir folder;
  shell::QtPrinterServices printer;
  bench_support::SilentServices services;
  const auto range = static_cast<crossword::PrintRange>(state.range(0));
  for (auto _ : state) {
    printer.printToPdfFile(folder.filePath("puzzle.pdf"));
    const core::PrintPage page = crossword::crosswordPage(printer, puzzle, "Our summer", range, {}, {"Times New Roman", 12});
    benchmark::DoNotOptimize(shell::printCopies(printer, services, {page}, 1));
  }
}

BENCHMARK(PrintToPdf)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
