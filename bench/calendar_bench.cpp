// The Daily Planner's calendar files: importing 1,000 events into one year
// (reading and expanding the file, planning every day, writing the year file
// once and flushing it to disk), and exporting a full leap year of 366 days
// with all 14 slots filled (reading the year file, building the calendar,
// writing the file and flushing it). Both in a temporary folder on disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "activities/planner/CalendarExport.h"
#include "activities/planner/CalendarImport.h"
#include "activities/planner/IcalFormat.h"
#include "activities/planner/YearImage.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder on disk, the working directory while it lives.
class Folder {
 public:
  Folder() : previous_(fs::current_path()) {
    std::string pattern = (fs::temp_directory_path() / "quillora-calendar-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    fs::current_path(path_);
  }
  ~Folder() {
    fs::current_path(previous_);
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path previous_;
  fs::path path_;
};

void fixedZone() {
  ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  ::tzset();
}

// 1,000 events through 2026: about three a day, at different hours, some all day.
std::string thousandEvents() {
  std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//EN\r\n";
  for (int i = 0; i < 1000; ++i) {
    const int dayOfYear = i * 365 / 1000;
    std::tm date{};
    date.tm_year = 126;
    date.tm_mday = 1 + dayOfYear;
    date.tm_hour = 12;
    std::mktime(&date);
    char start[80];
    if (i % 7 == 0) {
      std::snprintf(start, sizeof start, "DTSTART;VALUE=DATE:%04d%02d%02d", date.tm_year + 1900, date.tm_mon + 1,
                    date.tm_mday);
    } else {
      std::snprintf(start, sizeof start, "DTSTART:%04d%02d%02dT%02d%02d00Z", date.tm_year + 1900, date.tm_mon + 1,
                    date.tm_mday, 7 + i % 11, (i * 5) % 60);
    }
    text += "BEGIN:VEVENT\r\nUID:bench-" + std::to_string(i) + "\r\nDTSTAMP:20260101T000000Z\r\n" + start +
            "\r\nSUMMARY:Appointment number " + std::to_string(i) + " with the family\\, at home\r\nEND:VEVENT\r\n";
  }
  return text + "END:VCALENDAR\r\n";
}

void CalendarImportThousandEvents(benchmark::State& state) {
  fixedZone();
  Folder folder;
  const std::string path = (folder.path() / "thousand.ics").string();
  std::ofstream(path, std::ios::binary) << thousandEvents();
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(folder.path() / planner::yearFileName(2026));
    state.ResumeTiming();
    const planner::FoundCalendar found = planner::readCalendarFile(path, 2026, 2027);
    planner::ImportPlan plan(found, 2026);
    const planner::ImportPlan::Outcome outcome = plan.write();
    if (!outcome.complete || plan.added().size() != 1000) state.SkipWithError("not every event was imported");
  }
}

void CalendarExportFullYear(benchmark::State& state) {
  fixedZone();
  Folder folder;
  auto year = planner::YearImage::load(2028);
  planner::SlotTexts times;
  planner::SlotTexts activities;
  for (int slot = 0; slot < planner::kSlotCount; ++slot) {
    times[slot] = slot % 5 == 4 ? "" : std::to_string(8 + slot % 12) + ":30";
    activities[slot] = "Entry " + std::to_string(slot + 1) + " of the day, with a longer text to send";
  }
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= 31; ++day) year->setDay(month, day, times, activities);
  }
  year->save();
  const std::string path = (folder.path() / "year.ics").string();
  for (auto _ : state) {
    const auto events = planner::eventsToExport({2028, 6, 1}, planner::ExportRange::Year, nullptr);
    const std::string failure = planner::writeCalendarFile(path, planner::writeIcalText(events, 0));
    if (events.size() != 366 * 14 || !failure.empty()) state.SkipWithError("the year was not exported whole");
  }
}

}  // namespace

BENCHMARK(CalendarImportThousandEvents)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5);
BENCHMARK(CalendarExportFullYear)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5);
BENCHMARK_MAIN();
