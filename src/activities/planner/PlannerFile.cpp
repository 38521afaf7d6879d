#include "activities/planner/PlannerFile.h"

#include <algorithm>

#include "core/PlainText.h"

namespace planner {
namespace {

using core::FieldSpec;

constexpr int kTimesAt = 0;
constexpr int kActivitiesAt = kSlotCount;
constexpr int kStatusAt = 2 * kSlotCount;

bool validDate(const CalendarDate& date) {
  return date.year >= kFirstYear && date.year <= kLastYear && dayRecordNumber(date.day, date.month) > 0;
}

const std::string& textAt(const core::StructuredRecord& record, int element) {
  static const std::string empty;
  if (element >= static_cast<int>(record.size())) return empty;
  const auto* text = std::get_if<std::string>(&record[static_cast<std::size_t>(element)]);
  return text != nullptr ? *text : empty;
}

PlannerDay dayFromRecord(const core::StructuredRecord& record) {
  PlannerDay day;
  day.written = withoutTrailingBlanks(textAt(record, kStatusAt)) == kWrittenStatus;
  if (!day.written) return day;  // an empty day: all texts empty, whatever the bytes hold
  // Control characters of a damaged record show, copy and print as blanks.
  for (int slot = 0; slot < kSlotCount; ++slot) {
    day.times[slot] = withoutTrailingBlanks(core::blankedControls(textAt(record, kTimesAt + slot)));
    day.activities[slot] = withoutTrailingBlanks(core::blankedControls(textAt(record, kActivitiesAt + slot)));
  }
  return day;
}

}  // namespace

bool PlannerDay::allTextsEmpty() const {
  auto empty = [](const std::string& text) { return text.empty(); };
  return std::all_of(times.begin(), times.end(), empty) && std::all_of(activities.begin(), activities.end(), empty);
}

bool PlannerDay::hasActivity() const {
  return written && std::any_of(activities.begin(), activities.end(),
                                [](const std::string& text) { return !withoutTrailingBlanks(text).empty(); });
}

std::string withoutTrailingBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

int dayRecordNumber(int day, int month) {
  if (day < 1 || day > 31) return 0;
  if (month >= 1 && month <= 9) return 10 * day + month;
  switch (month) {
    case 10: return day + 320;
    case 11: return day + 360;
    case 12: return day + 400;
    default: return 0;
  }
}

MonthRecords monthRecords(int month) {
  static constexpr int kDays[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return {};
  const int lastDay = kDays[month];
  return {dayRecordNumber(1, month), dayRecordNumber(lastDay, month), month <= 9 ? 10 : 1};
}

std::string yearFileName(int year) {
  if (year < kFirstYear || year > kLastYear) return {};
  return " " + std::to_string(year) + ".Cal";
}

const core::RecordLayout& dayLayout() {
  static const core::RecordLayout layout = {
      {FieldSpec::Kind::FixedText, kTimeFieldBytes, kSlotCount},
      {FieldSpec::Kind::FixedText, kActivityFieldBytes, kSlotCount},
      {FieldSpec::Kind::FixedText, kStatusFieldBytes, 1},
  };
  return layout;
}

std::optional<PlannerDay> readDay(const CalendarDate& date) {
  if (!validDate(date)) return std::nullopt;
  core::RecordFile file;
  if (!file.open(yearFileName(date.year), kRecordLength)) {
    core::closeAllFiles();
    return std::nullopt;
  }
  PlannerDay day = dayFromRecord(file.readRecord(dayRecordNumber(date.day, date.month), dayLayout()));
  core::closeAllFiles();
  return day;
}

bool writeDay(const CalendarDate& date, const SlotTexts& times, const SlotTexts& activities) {
  if (!validDate(date)) return false;
  core::StructuredRecord record;
  record.reserve(2 * kSlotCount + 1);
  for (const std::string& time : times) record.emplace_back(withoutTrailingBlanks(time));
  for (const std::string& activity : activities) record.emplace_back(withoutTrailingBlanks(activity));
  record.emplace_back(std::string(kWrittenStatus));

  core::RecordFile file;
  // The whole record goes out in one positioned write and is flushed before
  // writeRecord returns, so a crash leaves the old day or the new one.
  const bool stored = file.open(yearFileName(date.year), kRecordLength) &&
                      file.writeRecord(dayRecordNumber(date.day, date.month), dayLayout(), record);
  core::closeAllFiles();
  return stored;
}

std::string dayLabel(int day) {
  const char* suffix = "th";
  if (day == 1 || day == 21 || day == 31) suffix = "st";
  if (day == 2 || day == 22) suffix = "nd";
  if (day == 3 || day == 23) suffix = "rd";
  return " " + std::to_string(day) + suffix;
}

std::vector<MonthRow> listMonth(int year, int month) {
  std::vector<MonthRow> rows;
  const MonthRecords range = monthRecords(month);
  const std::string name = yearFileName(year);
  if (range.first == 0 || name.empty()) return rows;
  core::RecordFile file;
  if (file.open(name, kRecordLength)) {
    int day = 1;
    for (int record = range.first; record <= range.last; record += range.step, ++day) {
      const PlannerDay stored = dayFromRecord(file.readRecord(record, dayLayout()));
      if (!stored.written) continue;
      bool firstOfDay = true;
      for (int slot = 0; slot < kSlotCount; ++slot) {
        if (stored.activities[slot].empty()) continue;
        rows.push_back({firstOfDay ? dayLabel(day) : std::string(), stored.times[slot], stored.activities[slot]});
        firstOfDay = false;
      }
    }
  }
  core::closeAllFiles();
  return rows;
}

bool hasReminder(const core::ClockTime& today) {
  const std::optional<PlannerDay> day = readDay({today.year, today.month, today.day});
  return day && day->hasActivity();
}

}  // namespace planner
