// How long the shared dialogs take from being opened to being shown, offscreen:
// construction (reading the help file, listing the sound files, measuring on
// the printer), show, and the first round of events (the print window's fit
// check). Each should take no noticeable time (well under 50 ms). A help
// field of megabytes in one paragraph, in the help window and in the
// scrolling text window, must still appear within 100 ms. The main window's
// instructions are timed as the user sees them: from the menu command to the
// window's first paint, a huge field within 50 ms of the shipped file.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "OffscreenBench.h"
#include "activities/crossword/CrosswordInstructions.h"
#include "activities/hangman/HangmanInstructions.h"
#include "activities/matching/MatchingInstructions.h"
#include "activities/tictactoe/TicTacToeInstructions.h"
#include "app/MainControlNames.h"
#include "app/MainWindow.h"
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

// The activities' pages of the shared instructions window, by argument.
const content::InstructionPage& (*const kInstructionPages[])() = {
    crossword::instructionPage, matching::instructionPage, tictactoe::instructionPage, hangman::instructionPage};

void InstructionsWindow(benchmark::State& state) {
  const content::InstructionPage* page = &kInstructionPages[state.range(0)]();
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
    services.showLongText("Menu Screen Instructions", text, false);
    state.SetIterationTime(seconds);
  }
}

// Notices the first paint of a modal window and, once that paint has ended
// (the events of the current round handled), records the time and closes it.
class FirstPaintWatch : public QObject {
 public:
  explicit FirstPaintWatch(const QElapsedTimer& timer) : timer_(timer) { qApp->installEventFilter(this); }
  ~FirstPaintWatch() override { qApp->removeEventFilter(this); }
  double seconds() const { return seconds_; }
  bool painted() const { return painted_; }
  void reset() { painted_ = false; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
      QWidget* window = static_cast<QWidget*>(watched)->window();
      if (window == QApplication::activeModalWidget()) {
        painted_ = true;
        QTimer::singleShot(0, [this, guarded = QPointer<QWidget>(window)] {
          seconds_ = static_cast<double>(timer_.nsecsElapsed()) / 1e9;
          if (guarded) guarded->close();
        });
      }
    }
    return false;
  }

 private:
  const QElapsedTimer& timer_;
  bool painted_ = false;
  double seconds_ = 0;
};

// The main window's "&Help" > "&Instructions" with HelpM.Fil as shipped
// (range(0) == 0) or holding a field of range(0) bytes, in one paragraph or,
// with a second argument, in paragraphs of range(1) bytes: from the menu
// command to the instructions' first paint, on the desktop's services (a
// message box for a short text, the scrolling window for a long one).
void MenuInstructionsToFirstPaint(benchmark::State& state) {
  std::stringstream shipped;
  shipped << std::ifstream("HelpM.Fil", std::ios::binary).rdbuf();
  if (state.range(0) > 0) {
    std::string field = oneParagraph(static_cast<std::size_t>(state.range(0)));
    const auto paragraph = static_cast<std::size_t>(state.range(1));
    for (std::size_t at = paragraph; paragraph > 0 && at < field.size(); at += paragraph) field[at] = '\r';
    std::ofstream("HelpM.Fil", std::ios::binary | std::ios::trunc) << '"' << field << "\"\r\n";
  }
  {
    shell::QtServices services;
    core::ProgramState programState;
    shell::WindowContext context{services, programState, nullptr};
    app::MainWindow main(context, [] { return QRect(0, 0, 1920, 1080); });
    main.show();
    QApplication::processEvents();
    QAction* instructions = nullptr;
    for (QAction* item : main.findChild<QMenu*>(app::names::kHelpMenu)->actions()) {
      if (item->text() == "&Instructions") instructions = item;
    }
    QElapsedTimer timer;
    FirstPaintWatch watch(timer);
    // A window that never paints is closed after a while, not waited for.
    QTimer unpainted;
    unpainted.setSingleShot(true);
    QObject::connect(&unpainted, &QTimer::timeout, [] {
      if (QWidget* window = QApplication::activeModalWidget()) window->close();
    });
    for (auto _ : state) {
      watch.reset();
      unpainted.start(10000);
      timer.start();
      instructions->trigger();
      unpainted.stop();
      if (!watch.painted()) {
        state.SkipWithError("the instructions never painted");
        break;
      }
      state.SetIterationTime(watch.seconds());
      QApplication::processEvents();
    }
  }
  std::ofstream("HelpM.Fil", std::ios::binary | std::ios::trunc) << shipped.str();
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
BENCHMARK(InstructionsWindow)->DenseRange(0, static_cast<int>(std::size(kInstructionPages)) - 1)->Apply(configure);
BENCHMARK(HelpTextWindow)->Arg(content::kBirthyearHelp)->Arg(content::kPlannerHelp)->Apply(configure);
BENCHMARK(PrintOptionsWindow)->Apply(configure);
// Up to the largest help file the program reads (16 MiB), less room for the other fields.
BENCHMARK(HelpTextWindowHugeField)->Arg(1 << 20)->Arg(4 << 20)->Arg(15 << 20)->Apply(configure);
BENCHMARK(LongTextWindowHugeParagraph)->Arg(1 << 20)->Arg(4 << 20)->Apply(configure);
BENCHMARK(MenuInstructionsToFirstPaint)
    ->Args({0, 0})
    ->Args({4 << 20, 0})
    ->Args({15 << 20, 0})
    ->Args({4 << 20, 300})
    ->Apply(configure);

}  // namespace

int main(int argc, char** argv) {
  // A data folder like a user's: the shipped help text and sounds.
  return bench_support::runOffscreen(
      argc, argv, {"HelpBday.Fil", "HelpM.Fil", "chime.wav", "applause.wav", "buzzer.wav", "boing.wav"},
      [] { return std::make_unique<shell::HelpTextWindow>(fixture().context, content::kBirthyearHelp); });
}
