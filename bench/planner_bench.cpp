// The Daily Planner's file work and windows: reading and saving a day (with
// its flush to disk, and on a memory-backed folder where the flush costs
// nothing), listing a full month, the start-up reminder the main window adds
// (with and without a year file for today), and opening the planner window
// to shown, offscreen.
#include "OffscreenBench.h"
#include "activities/planner/PlannerFile.h"
#include "activities/planner/PlannerWindow.h"
#include "activities/planner/ReminderPanel.h"
#include "shell/widgets/Panel3D.h"

namespace {

// Questions are answered No; the clock stands on the day the benchmarks fill.
struct PlannerServices : bench_support::SilentServices {
  PlannerServices() {
    answer = core::Answer::No;
    today = {2026, 10, 15, 9, 0, 0, 0};
  }
};

planner::SlotTexts fullSlots(const std::string& stem, std::size_t length) {
  planner::SlotTexts texts;
  for (int i = 0; i < planner::kSlotCount; ++i) texts[i] = (stem + std::to_string(i) + std::string(50, '.')).substr(0, length);
  return texts;
}

// A fresh data folder, on disk or (when there is one) in memory.
std::unique_ptr<QTemporaryDir> dataFolder(bool inMemory) {
  const QString base = inMemory && QDir("/dev/shm").exists() ? QString("/dev/shm") : QDir::tempPath();
  auto folder = std::make_unique<QTemporaryDir>(base + "/quillora-planner-bench-XXXXXX");
  QDir::setCurrent(folder->path());
  return folder;
}

void PlannerReadDay(benchmark::State& state) {
  auto folder = dataFolder(state.range(0) == 1);
  planner::writeDay({2026, 10, 15}, fullSlots("8:", 8), fullSlots("Activity ", 45));
  for (auto _ : state) benchmark::DoNotOptimize(planner::readDay({2026, 10, 15}));
}

void PlannerWriteDay(benchmark::State& state) {
  auto folder = dataFolder(state.range(0) == 1);
  const auto times = fullSlots("8:", 8);
  const auto activities = fullSlots("Activity ", 45);
  for (auto _ : state) benchmark::DoNotOptimize(planner::writeDay({2026, 10, 15}, times, activities));
}

void PlannerListFullMonth(benchmark::State& state) {
  auto folder = dataFolder(false);
  for (int day = 1; day <= 31; ++day) {
    planner::writeDay({2026, 10, day}, fullSlots("8:", 8), fullSlots("Day " + std::to_string(day) + " ", 45));
  }
  for (auto _ : state) {
    auto rows = planner::listMonth(2026, 10);
    if (rows.size() != 31 * 14) state.SkipWithError("the month did not list every slot");
    benchmark::DoNotOptimize(rows);
  }
}

// What the main window's start-up gains: the panel's controls and the check.
void ReminderAtStartUp(benchmark::State& state) {
  auto folder = dataFolder(false);
  if (state.range(0) == 1) planner::writeDay({2026, 10, 15}, {}, fullSlots("Activity ", 45));
  PlannerServices services;
  QWidget mainWindow;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    auto* panel = new shell::Panel3D(&mainWindow, "SSPanel2");
    panel->hide();
    auto* reminder = new planner::ReminderPanel(*panel, services, [] {});
    reminder->runCheck();
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    delete panel;
  }
}

void PlannerWindowOpen(benchmark::State& state) {
  auto folder = dataFolder(false);
  planner::writeDay({2026, 10, 15}, fullSlots("8:", 8), fullSlots("Activity ", 45));
  PlannerServices services;
  core::ProgramState programState;
  shell::WindowContext context{services, programState, nullptr};
  bench_support::timeOpening(state, [&context] { return std::make_unique<planner::PlannerWindow>(context); });
}

BENCHMARK(PlannerReadDay)->ArgName("inMemory")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlannerWriteDay)->ArgName("inMemory")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlannerListFullMonth)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReminderAtStartUp)->ArgName("yearFile")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(PlannerWindowOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  // Each benchmark makes the data folder it needs.
  return bench_support::runOffscreen(argc, argv, {}, [] { return std::make_unique<QWidget>(); });
}
