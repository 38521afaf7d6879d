/*
 * Reads a calendar file, plans where each of its event dates goes in the planner's year files,
 * writes the changed year files and words the preview and the final message. readCalendarFile
 * checks the path, size, text encoding and the calendar's first and last lines before readIcalText
 * parses it. ImportPlan sorts every occurrence by date and places each one into a YearImage held
 * in memory, recording added, repeating and skipped entries and the changed days per year. write()
 * then saves the changed images in year order. previewHeadline and importSummary build text whose
 * lines are split by "\r".
 */
#include "activities/planner/CalendarImport.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "activities/planner/CalendarFileBytes.h"
#include "activities/planner/EntryText.h"
#include "activities/planner/IcalFormat.h"
#include "activities/planner/PlannerTexts.h"
#include "activities/planner/PlannerTime.h"
#include "activities/planner/SlotEvent.h"
#include "core/CodePage1252.h"
#include "core/PlainText.h"

namespace planner {
namespace {

constexpr const char* kNoTitle = "(No title)";

// Binary megabytes with one decimal: 16 * 1024 * 1024 bytes gives "16.0 MB".
std::string megabytes(std::uintmax_t bytes) {
  std::ostringstream text;
  text.precision(1);
  text << std::fixed << static_cast<double>(bytes) / (1024.0 * 1024.0) << " MB";
  return text.str();
}

// The first and last content lines, blanks and line ends left out.
std::string firstLine(const std::string& text) {
  // A leading UTF-8 byte order mark and any blank lines are skipped, so "\xEF\xBB\xBF\r\n
  // BEGIN:VCALENDAR\r\n..." gives "BEGIN:VCALENDAR".
  std::size_t at = 0;
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) at = 3;  // a byte order mark
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  const std::size_t end = text.find_first_of("\r\n", at);
  return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// Trailing blanks and line ends are trimmed first, then the text after the last CR or LF is taken:
// "...\r\nEND:VCALENDAR\r\n" gives "END:VCALENDAR". readCalendarFile calls this only after
// firstLine has found content.
std::string lastLine(const std::string& text) {
  std::size_t end = text.size();
  while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  const std::size_t start = text.find_last_of("\r\n", end == 0 ? 0 : end - 1);
  return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1));
}

// Trailing spaces are dropped too, so "begin:vcalendar " still compares equal to
// "BEGIN:VCALENDAR".
std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// A date that does not exist has no caption, so it is written as numbers instead. A time is added
// only when the occurrence has one.
std::string whenText(const Occurrence& when) {
  std::string text = dateCaption(when.date);
  if (!dateExists(when.date)) {  // as the file wrote it: "2026-02-30"
    char numeric[32];
    std::snprintf(numeric, sizeof numeric, "%04d-%02d-%02d", when.date.year, when.date.month, when.date.day);
    text = numeric;
  }
  if (when.minutes) text += ", " + timeTextFromMinutes(*when.minutes);
  return text;
}

// The two years an import covers, matching lastYear() = firstYear() + 1: 2026 gives "2026 and
// 2027".
std::string yearsText(int firstYear) {
  return std::to_string(firstYear) + " and " + std::to_string(firstYear + 1);
}

// A slot counts as taken when either its time or its activity has text.
bool occupied(const PlannerDay& day, int slot) { return !day.times[slot].empty() || !day.activities[slot].empty(); }

// The texts of a day as its page shows them: a damaged record's control
// characters are blanks, so a slot of NUL bytes is a free slot.
PlannerDay shownDay(PlannerDay day) {
  // Every slot is cleaned. alreadyThere and makeRoom then compare the texts the page shows, and
  // place() writes this cleaned day back whole.
  for (int slot = 0; slot < kSlotCount; ++slot) {
    day.times[slot] = withoutTrailingBlanks(core::blankedControls(day.times[slot]));
    day.activities[slot] = withoutTrailingBlanks(core::blankedControls(day.activities[slot]));
  }
  return day;
}

// A text the day page could hold as it is: printable characters of the
// year file's code page, no longer than its field.
bool fitsField(const std::string& text, std::size_t fieldBytes) {
  // The text must survive the round trip through code page 1252 unchanged, so no character is lost
  // to a substitute. The encoded bytes must also fit the field.
  const std::string stored = core::toCodePage1252(text);
  return stored.size() <= fieldBytes && core::fromCodePage1252(stored) == text &&
         core::blankedControls(text) == text;
}

struct EntryTexts {
  std::string time;
  std::string activity;
};

// The time and activity an occurrence of the event is entered with.
EntryTexts entryTexts(const FoundEvent& event, const Occurrence& when) {
  // The exported slot texts are reused only when both are present, the activity is not empty and
  // both fit their fields.
  if (event.slotTime && event.slotActivity && !event.slotActivity->empty() &&
      fitsField(*event.slotTime, kTimeFieldBytes) && fitsField(*event.slotActivity, kActivityFieldBytes)) {
    // The planner's own export: the slot's exact texts, unless another
    // program has since moved the event or changed its summary.
    const SlotEvent exported = slotAsEvent(*event.slotTime, *event.slotActivity);
    if (slotComesBackAs(when.date, exported) == when && comparable(exported.summary) == comparable(event.summary)) {
      return {*event.slotTime, *event.slotActivity};
    }
  }
  // Otherwise the summary is folded to the year file's characters and cut at a word boundary to
  // kActivityEntryLimit. An all-day occurrence gets an empty time.
  std::string activity = cutAtWord(foldForYearFile(event.summary), kActivityEntryLimit);
  if (activity.empty()) activity = kNoTitle;
  return {when.minutes ? timeTextFromMinutes(*when.minutes) : std::string(), activity};
}

// Two empty times match. Otherwise the texts match when both parse to the same number of minutes,
// even if written differently.
bool sameTime(const std::string& a, const std::string& b) {
  if (a == b) return true;
  const std::optional<int> ma = minutesFromTimeText(a);
  const std::optional<int> mb = minutesFromTimeText(b);
  return ma && mb && *ma == *mb;
}

// Whether the slot already holds the entry: the same texts, or texts that
// the export writes as this very event.
bool alreadyThere(const PlannerDay& day, int slot, const EntryTexts& entry, const FoundEvent& event,
                  const Occurrence& when) {
  // The first test compares the texts directly. The second asks whether exporting the slot would
  // give this very occurrence and summary, so an entry that went out and came back through another
  // calendar program is recognised.
  if (day.activities[slot] == entry.activity && sameTime(day.times[slot], entry.time)) return true;
  // A slot with no activity cannot stand for an exported event.
  if (day.activities[slot].empty()) return false;
  const SlotEvent exported = slotAsEvent(day.times[slot], day.activities[slot]);
  return slotComesBackAs(when.date, exported) == when && comparable(exported.summary) == comparable(event.summary);
}

// The slot a new entry takes, moving entries to make room; -1 when the day
// is full. An entry without a clock time goes before the day's timed ones.
int makeRoom(PlannerDay& day, std::optional<int> minutes) {
  // firstLater is the first taken slot whose time parses to later minutes; for an untimed entry it
  // is the first taken slot with any parsable time. Example: slots 0 "8:00 AM" and 1 "10:00 AM",
  // and a new 9:00 entry. firstLater is 1 and candidate is 1, which is taken, so slot 1 moves to
  // slot 2 and 1 is returned. An all-day entry gets candidate 0, and slots 0 and 1 shift down.
  int lastOccupied = -1;
  int firstLater = -1;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (!occupied(day, slot)) continue;
    lastOccupied = slot;
    const std::optional<int> existing = minutesFromTimeText(day.times[slot]);
    if (firstLater < 0 && existing && (!minutes || *existing > *minutes)) firstLater = slot;
  }
  // Slots whose time does not parse never set firstLater. With no later entry, the new one goes
  // after the day's last taken slot.
  const int before = firstLater >= 0 ? firstLater : lastOccupied + 1;
  // Right after the last entry that comes before it.
  int candidate = 0;
  for (int slot = before - 1; slot >= 0; --slot) {
    if (occupied(day, slot)) {
      candidate = slot + 1;
      break;
    }
  }
  if (candidate < kSlotCount && !occupied(day, candidate)) return candidate;
  auto move = [&day](int from, int to) {
    day.times[to] = std::move(day.times[from]);
    day.activities[to] = std::move(day.activities[from]);
    day.times[from].clear();
    day.activities[from].clear();
  };
  // Entries from the candidate on shift down one slot into the nearest free slot after it.
  for (int free = candidate + 1; free < kSlotCount; ++free) {
    if (occupied(day, free)) continue;
    for (int slot = free; slot > candidate; --slot) move(slot - 1, slot);
    return candidate;
  }
  // Otherwise, and also when candidate equals kSlotCount because the last slot is taken, earlier
  // entries shift up into the nearest free slot before it, and the new entry takes candidate - 1.
  for (int free = candidate - 1; free >= 0; --free) {
    if (occupied(day, free)) continue;
    for (int slot = free; slot < candidate - 1; ++slot) move(slot + 1, slot);
    return candidate - 1;
  }
  return -1;
}

}  // namespace

// The checks run in order and the first failure returns a result with only its problem set.
FoundCalendar readCalendarFile(const std::string& path, int firstYear, int lastYear, WorkProgress* progress) {
  FoundCalendar result;
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error || !std::filesystem::exists(status)) {
    result.problem = "the file cannot be found";
    return result;
  }
  if (!std::filesystem::is_regular_file(status)) {
    result.problem = "it is not a file";
    return result;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // When the size cannot be read, the size limit is not applied and reading goes ahead.
  if (!error && size > kLargestCalendarFile) {
    result.problem = "it is too large for a calendar file (" + megabytes(size) + "; the planner reads files of up to " +
                     megabytes(kLargestCalendarFile) + ")";
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // errno holds the reason the failed open left.
    result.problem = std::string("it cannot be opened (") + std::strerror(errno) + ")";
    return result;
  }
  std::ostringstream contents;
  contents << in.rdbuf();
  if (in.bad()) {
    result.problem = "it cannot be read";
    return result;
  }
  // calendarFileText gives the text as UTF-8 together with the name of the encoding it was read
  // as.
  const CalendarFileText decoded = calendarFileText(contents.str());
  const std::string& text = decoded.utf8;
  if (firstLine(text).empty()) {
    result.problem = "the file is empty";
    return result;
  }
  // A NUL byte left after decoding means the file is not calendar text in that encoding. The
  // message names the encoding used when it was not UTF-8.
  if (text.find('\0') != std::string::npos || upper(firstLine(text)) != "BEGIN:VCALENDAR") {
    result.problem = "it is not a calendar file (an iCalendar file begins with BEGIN:VCALENDAR";
    result.problem += decoded.encoding == "UTF-8" ? ")" : "; read as " + decoded.encoding + ", this one does not)";
    return result;
  }
  if (upper(lastLine(text)) != "END:VCALENDAR") {
    result.problem = "the file is cut short: it ends before the calendar's last line (END:VCALENDAR)";
    return result;
  }
  // The parser reports progress up to kReadingShare, and the plan continues from there.
  result = readIcalText(text, firstYear, lastYear, progress, kReadingShare);
  return result;
}

// Events carrying a problem are skipped once, whole. A repeating event is listed even when none of
// its dates fall in the two years. The stable sort keeps the file's order for dates that tie,
// which decides which of two same-day duplicates is entered and the slot order of equal times.
ImportPlan::ImportPlan(const FoundCalendar& found, int shownYear, WorkProgress* progress) : firstYear_(shownYear) {
  eventsFound_ = static_cast<int>(found.events.size());
  // Every date of every event, by date; events of one day keep the file's order.
  struct Dated {
    const FoundEvent* event;
    Occurrence when;
  };
  std::vector<Dated> dated;
  for (const FoundEvent& event : found.events) {
    const std::string summary = event.summary.empty() ? kNoTitle : event.summary;
    const std::string when = event.start ? whenText(*event.start) : std::string();
    if (!event.problem.empty()) {
      skipped_.push_back({summary, when, event.problem});
      continue;
    }
    if (!event.repeats.empty()) {
      repeating_.push_back({summary, event.repeats, static_cast<int>(event.occurrences.size())});
    }
    if (event.occurrences.empty()) {
      skipped_.push_back({summary, when,
                          event.repeats.empty() ? "outside " + yearsText(firstYear_)
                                                : "no dates in " + yearsText(firstYear_)});
      continue;
    }
    for (const Occurrence& occurrence : event.occurrences) dated.push_back({&event, occurrence});
  }
  std::stable_sort(dated.begin(), dated.end(), [](const Dated& a, const Dated& b) {
    const CalendarDate& x = a.when.date;
    const CalendarDate& y = b.when.date;
    return std::tie(x.year, x.month, x.day) < std::tie(y.year, y.month, y.day);
  });
  for (std::size_t i = 0; i < dated.size(); ++i) {
    // A stop returns with the images already partly changed. stopped() tells the caller not to
    // write.
    if (stopRequested(progress)) {
      stopped_ = true;
      return;
    }
    place(*dated[i].event, dated[i].when);
    reachStep(progress, kReadingShare, WorkProgress::kWhole, static_cast<long long>(i + 1),
              static_cast<long long>(dated.size()));
  }
  // Reaching the whole is reported even when there was nothing to place and the loop never ran.
  reachStep(progress, kReadingShare, WorkProgress::kWhole, 1, 1);
}

// A failed load is cached as an empty optional, so each year file is loaded at most once per plan.
// Its reason is kept for the skip messages. The returned pointer points into the map's node, which
// stays in place as later years are added.
YearImage* ImportPlan::yearOf(int year) {
  auto found = years_.find(year);
  if (found == years_.end()) {
    std::string problem;
    found = years_.emplace(year, YearImage::load(year, &problem)).first;
    if (!found->second) yearProblems_[year] = problem;
  }
  return found->second ? &*found->second : nullptr;
}

void ImportPlan::place(const FoundEvent& event, const Occurrence& when) {
  const EntryTexts entry = entryTexts(event, when);
  const std::string summary = event.summary.empty() ? kNoTitle : event.summary;
  auto skip = [&](const std::string& reason) { skipped_.push_back({summary, whenText(when), reason}); };

  if (!dateExists(when.date)) {
    skip("no such date");
    return;
  }
  YearImage* year = yearOf(when.date.year);
  if (year == nullptr) {
    skip("the planner's file for " + std::to_string(when.date.year) + " cannot be read (" +
         yearProblems_[when.date.year] + ")");
    return;
  }
  // The day is read back from the image, which already holds this import's earlier placements. A
  // second identical event on the same date is therefore skipped as "already in the planner".
  PlannerDay day = shownDay(year->day(when.date.month, when.date.day));
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (alreadyThere(day, slot, entry, event, when)) {
      skip("already in the planner");
      return;
    }
  }
  const int slot = makeRoom(day, minutesFromTimeText(entry.time));
  if (slot < 0) {
    skip("day already full");
    return;
  }
  day.times[slot] = entry.time;
  day.activities[slot] = entry.activity;
  // The whole day is stored, including the entries makeRoom moved.
  year->setDay(when.date.month, when.date.day, day.times, day.activities);
  added_.push_back({when.date, entry.time, entry.activity, !event.repeats.empty()});
  std::vector<CalendarDate>& days = changedDays_[when.date.year];
  // Placements arrive in date order, so comparing with the last recorded day is enough to keep
  // each day once and in order.
  if (days.empty() || days.back() != when.date) days.push_back(when.date);
}

std::vector<MonthCount> ImportPlan::perMonth() const {
  std::map<std::pair<int, int>, int> counts;
  // The map orders the counts by year, then month.
  for (const PlannedEntry& entry : added_) ++counts[{entry.date.year, entry.date.month}];
  std::vector<MonthCount> months;
  for (const auto& [month, count] : counts) months.push_back({month.first, month.second, count});
  return months;
}

// years_ is walked in ascending year order. Years that failed to load or were not changed are
// passed over. After the first failed save, later changed years are not attempted and their days
// are reported as not written.
ImportPlan::Outcome ImportPlan::write() {
  Outcome outcome;
  for (auto& [year, image] : years_) {
    if (!image || !image->changed()) continue;
    const std::vector<CalendarDate>& days = changedDays_[year];
    if (!outcome.complete) {
      outcome.daysNotWritten.insert(outcome.daysNotWritten.end(), days.begin(), days.end());
      continue;
    }
    std::string problem;
    if (image->save(&problem)) {
      outcome.daysWritten.insert(outcome.daysWritten.end(), days.begin(), days.end());
      // Only entries in the saved year are counted, so entriesWritten excludes years that failed.
      for (const PlannedEntry& entry : added_) outcome.entriesWritten += entry.date.year == year ? 1 : 0;
    } else {
      outcome.complete = false;
      outcome.problem = "the planner's file for " + std::to_string(year) + " (\"" + yearFileName(year) +
                        "\") could not be written: " + problem;
      outcome.daysNotWritten.insert(outcome.daysNotWritten.end(), days.begin(), days.end());
    }
  }
  return outcome;
}

// Example: 12 events, 3 of them repeating, with 20 added and 2 skipped, gives "12 events found in
// f.ics (3 repeating).\r20 entries will be added for 2026 and 2027.\r2 cannot be added (listed
// below)."
std::string previewHeadline(const ImportPlan& plan, const std::string& fileName) {
  const int found = plan.eventsFound();
  const int repeating = static_cast<int>(plan.repeating().size());
  std::string text = std::to_string(found) + (found == 1 ? " event" : " events") + " found in " + fileName;
  if (repeating > 0) text += " (" + std::to_string(repeating) + " repeating)";
  text += ".\r";
  const int added = static_cast<int>(plan.added().size());
  if (added == 0) {
    text += "Nothing can be added to the planner for " + yearsText(plan.firstYear()) + ".";
  } else {
    text += std::to_string(added) + (added == 1 ? " entry" : " entries") + " will be added for " +
            yearsText(plan.firstYear()) + ".";
  }
  if (!plan.skipped().empty()) {
    text += "\r" + std::to_string(plan.skipped().size()) + " cannot be added (listed below).";
  }
  return text;
}

namespace {

std::string entriesText(int count) { return std::to_string(count) + (count == 1 ? " entry" : " entries"); }

// The range shows the first and last day of the list, so it relies on the days being in date
// order.
std::string daysText(const std::vector<CalendarDate>& days) {
  if (days.empty()) return "no day";
  std::string text = std::to_string(days.size()) + (days.size() == 1 ? " day" : " days");
  text += days.size() == 1 ? " (" + dateCaption(days.front()) + ")"
                           : " (" + dateCaption(days.front()) + " to " + dateCaption(days.back()) + ")";
  return text;
}

}  // namespace

// There are three cases: everything written, the first save failing with nothing written, and a
// partial write. Skipped entries are then counted per reason, listed in the alphabetical order of
// the map's keys.
std::string importSummary(const ImportPlan& plan, const ImportPlan::Outcome& outcome) {
  std::string text;
  if (outcome.complete) {
    const int added = outcome.entriesWritten;
    text = added == 0 ? std::string("Nothing was added to the planner.")
                      : "Added " + entriesText(added) + " on " + daysText(outcome.daysWritten) + ".";
  } else if (outcome.entriesWritten == 0) {
    text = "The import could not be written: " + outcome.problem +
           ".\rNothing was changed in the planner. Make sure the data folder can be written to, then import again.";
  } else {
    text = "The import stopped part-way: " + outcome.problem + ".\r";
    text += "Written: " + entriesText(outcome.entriesWritten) + " on " + daysText(outcome.daysWritten) +
            ".\rNot written: " + daysText(outcome.daysNotWritten) +
            "; those days are as they were. Make sure the data folder can be written to, then import again "
            "(entries already added are not entered twice).";
  }
  if (!plan.skipped().empty()) {
    std::map<std::string, int> reasons;
    for (const SkippedEntry& skipped : plan.skipped()) ++reasons[skipped.reason];
    text += "\rNot added: " + std::to_string(plan.skipped().size()) + " (";
    bool first = true;
    for (const auto& [reason, count] : reasons) {
      text += (first ? "" : "; ") + reason + ": " + std::to_string(count);
      first = false;
    }
    text += ").";
  }
  return text;
}

}  // namespace planner
