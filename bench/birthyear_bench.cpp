// Birthyear Information offscreen: opening the window to shown (building
// the cost chart from its file included), and choosing a year in the year
// box (Enter: reading the record and showing both notes).
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "OffscreenBench.h"
#include "activities/birthyear/BirthyearControlNames.h"
#include "activities/birthyear/BirthyearWindow.h"

namespace {

using bench_support::fixture;

void OpenWindow(benchmark::State& state) {
  bench_support::timeOpening(state, [] { return std::make_unique<birthyear::BirthyearWindow>(fixture().context); });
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

}  // namespace

int main(int argc, char** argv) {
  // A data folder like a user's: the shipped notes and cost chart.
  return bench_support::runOffscreen(argc, argv, {"Bhday1.FIL", "Cost1.Fil"},
                                     [] { return std::make_unique<birthyear::BirthyearWindow>(fixture().context); });
}
