// Calendar files: reading the time texts of the day page, folding and
// cutting imported texts, the year file written in one piece, import
// fixtures as calendar programs write them, bad files and other encodings,
// repeat rules that began long ago, the import's placement, progress and
// failed writes, and export with round trips.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>

#include "FakeServices.h"
#include "TempDataDir.h"
#include "activities/planner/CalendarFileCommands.h"
#include "activities/planner/EntryText.h"
#include "activities/planner/IcalFormat.h"
#include "activities/planner/PlannerTime.h"
#include "activities/planner/YearImage.h"

using planner::CalendarDate;
using planner::ImportPlan;
using planner::PlannerDay;
using planner::SlotTexts;
using testing_support::TempDataDir;

namespace {

// Central European time with its summer time, spelled out so that the
// tests do not depend on the machine's zone database or zone.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";

// Sets the TZ variable for as long as the object lives and puts the previous value back
// afterwards, so a test can fix the local time rules without leaving them changed for later tests.
class LocalZone {
 public:
  // The old value is copied into a string before setenv runs, because the pointer getenv returned
  // may no longer hold it once TZ is overwritten; tzset then makes the C library read the new
  // rule.
  explicit LocalZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  // If TZ was not set before, it is removed again rather than set to an empty text, which the C
  // library could read differently. tzset runs last so the restored rule takes effect at once.
  ~LocalZone() {
    if (saved_) {
      ::setenv("TZ", saved_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

 private:
  // Empty when TZ was unset at construction.
  std::optional<std::string> saved_;
};

// A calendar file as calendar programs write it: CRLF line ends.
std::string calendar(std::initializer_list<std::string> lines) {
  // Each element of lines is added with a CRLF after it; an element may itself hold several
  // CRLF-joined lines, as event() returns, so one element can carry a whole event or zone block.
  std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example//Calendar 1.0//EN\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  return text + "END:VCALENDAR\r\n";
}

// start is a whole property line, name and value, so tests can give TZID or VALUE=DATE forms.
// summary is added unescaped, so callers can put escapes or a folded continuation into it. No CRLF
// follows END:VEVENT; calendar() adds it.
std::string event(const std::string& uid, const std::string& start, const std::string& summary,
                  std::initializer_list<std::string> more = {}) {
  std::string text = "BEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTAMP:20260101T000000Z\r\n" + start + "\r\nSUMMARY:" + summary;
  for (const std::string& line : more) text += "\r\n" + line;
  return text + "\r\nEND:VEVENT";
}

// A calendar file kept with the tests.
std::string fixture(const std::string& name) { return std::string(PLANNER_FIXTURES) + "/" + name; }

// Texts fill the slots from slot 0 in the order given; the slots after them stay empty strings.
SlotTexts slots(std::initializer_list<std::string> texts) {
  SlotTexts result{};
  std::size_t i = 0;
  for (const std::string& text : texts) result[i++] = text;
  return result;
}

// One slot as the day page shows it: the time text and the activity text, compared field by field.
struct Entry {
  std::string time;
  std::string activity;
  bool operator==(const Entry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Entry& e) { return out << "[" << e.time << "|" << e.activity << "]"; }

// Keeps the slots that hold a time or an activity, in slot order, so the empty slots between
// entries drop out. For example, slots 0 and 7 filled give a list of two.
std::vector<Entry> entries(const PlannerDay& day) {
  std::vector<Entry> list;
  for (int slot = 0; slot < planner::kSlotCount; ++slot) {
    if (!day.times[slot].empty() || !day.activities[slot].empty()) list.push_back({day.times[slot], day.activities[slot]});
  }
  return list;
}

// Each test gets a fresh data folder and Berlin rules. dir is declared before zone, so the zone is
// set after the folder exists and is restored before the folder goes away.
class CalendarFileTest : public ::testing::Test {
 protected:
  // Written in binary mode so that CRLF line ends and raw bytes reach the file exactly as the test
  // spelled them.
  std::string file(const std::string& text, const std::string& name = "in.ics") {
    std::ofstream(dir.path() / name, std::ios::binary) << text;
    return (dir.path() / name).string();
  }
  // Reads the file over the shown year and the next, as the planner's import does, and fails the
  // test at once if the file as a whole was refused.
  ImportPlan plan(const std::string& text, int year = 2026) {
    const planner::FoundCalendar found = planner::readCalendarFile(file(text), year, year + 1);
    EXPECT_EQ(found.problem, "");
    return ImportPlan(found, year);
  }
  // A day that readDay does not return gives an empty list, so a day never written and a written
  // empty day compare the same.
  std::vector<Entry> storedDay(const CalendarDate& date) {
    const auto day = planner::readDay(date);
    return day ? entries(*day) : std::vector<Entry>{};
  }
  // Temporary files left in the data folder.
  int leftovers() { return static_cast<int>(dir.hiddenFiles().size()); }
  // One "summary: reason" text for each skipped event, in the order the plan lists them.
  std::vector<std::string> reasons(const ImportPlan& p) {
    std::vector<std::string> list;
    for (const auto& s : p.skipped()) list.push_back(s.summary + ": " + s.reason);
    return list;
  }

  TempDataDir dir;
  LocalZone zone{kBerlin};
};

// ---- texts ----

TEST(PlannerTimeTest, readsTheTimeTextsPeopleType) {
  // Each case pairs a typed text with minutes after midnight, or nullopt for a text that is not a
  // time. A bare "3" reads as 3 PM while a bare "9" reads as 9 AM. "930" is 9:30, while "9:3",
  // with a single minute digit, is refused.
  const std::vector<std::pair<std::string, std::optional<int>>> cases = {
      {"9", 9 * 60},         {"9:30", 9 * 60 + 30},  {"9:30 AM", 9 * 60 + 30}, {"9.30am", 9 * 60 + 30},
      {"930", 9 * 60 + 30},  {"14:05", 14 * 60 + 5}, {"1400", 14 * 60},        {"noon", 12 * 60},
      {"Midnight", 0},       {"12 AM", 0},           {"12:15 p.m.", 12 * 60 + 15},
      {"3", 15 * 60},        {"3:30", 15 * 60 + 30}, {"07:00", 7 * 60},        {"8 pm", 20 * 60},
      {"", std::nullopt},    {"Lunch", std::nullopt}, {"25:00", std::nullopt}, {"9:75", std::nullopt},
      {"13 PM", std::nullopt}, {"9:3", std::nullopt}, {"12345", std::nullopt},
  };
  // The text is streamed with each failure so that the failing case can be told apart.
  for (const auto& [text, minutes] : cases) EXPECT_EQ(planner::minutesFromTimeText(text), minutes) << text;
  // Times are written back on a 12-hour clock with AM or PM, no leading zero on the hour and two
  // minute digits; 0 minutes gives 12:00 AM.
  EXPECT_EQ(planner::timeTextFromMinutes(0), "12:00 AM");
  EXPECT_EQ(planner::timeTextFromMinutes(12 * 60 + 30), "12:30 PM");
  EXPECT_EQ(planner::timeTextFromMinutes(9 * 60 + 5), "9:05 AM");
}

TEST(EntryTextTest, foldsWhatTheYearFileCannotHoldAndCutsAtAWord) {
  // Characters the year file can hold pass through unchanged. Others become the plain letter, or
  // "?" when there is none. Runs of whitespace, line breaks included, become one space and the
  // ends are trimmed. A lone byte that is not valid UTF-8 is read as Latin-1.
  const std::vector<std::pair<std::string, std::string>> folds = {
      {"Café Müller – Crème brûlée", "Café Müller – Crème brûlée"},  // all in the code page
      {"Łódź trip, ŐZ", "Lódz trip, OZ"},
      {"Party \xF0\x9F\x8E\x89 at Σ", "Party ? at ?"},
      {"  two\r\nlines\tand\xE2\x80\x83space  ", "two lines and space"},
      {"caf\xE9 (Latin-1 bytes)", "café (Latin-1 bytes)"},
  };
  for (const auto& [in, out] : folds) EXPECT_EQ(planner::foldForYearFile(in), out) << in;

  // A text within the limit comes back unchanged. A longer one is cut at the last word that still
  // fits with "..." added. "Parents evening at school with the new" is 38 characters, and 41 with
  // the dots. Adding " class" would give 47, over 45.
  EXPECT_EQ(planner::cutAtWord("Short enough", 45), "Short enough");
  EXPECT_EQ(planner::cutAtWord("Parents evening at school with the new class teacher", 45),
            "Parents evening at school with the new...");
  // With no space to cut at, the word itself is cut: 17 letters plus "..." make exactly 20.
  EXPECT_EQ(planner::cutAtWord("Supercalifragilisticexpialidocious-and-more-and-more", 20), "Supercalifragilis...");
  EXPECT_EQ(planner::cutAtWord("Zähne, Röntgen, Reinigung", 20), "Zähne, Röntgen...");
}

// ---- the year file in one piece ----

TEST_F(CalendarFileTest, yearImageStoresADayByteForByteAsTheDayPageDoes) {
  // The same slots go into 2030 through the day page's writeDay and into 2031 through the
  // whole-year image. Both are common years, so March 5 falls on the same day of the year in each,
  // and their files can be compared whole.
  const SlotTexts times = slots({"9:00 AM", "", "Lunch"});
  const SlotTexts activities = slots({"Dentist, Dr. Müller", "Call Ann", "with Bea"});
  ASSERT_TRUE(planner::writeDay({2030, 3, 5}, times, activities));
  auto image = planner::YearImage::load(2031);
  ASSERT_TRUE(image);
  image->setDay(3, 5, times, activities);
  ASSERT_TRUE(image->save());
  // The year file names begin with a space.
  EXPECT_EQ(dir.bytesOf(" 2031.Cal"), dir.bytesOf(" 2030.Cal"));
  // Saving the image leaves no temporary file behind.
  EXPECT_EQ(leftovers(), 0);
}

// ---- import fixtures ----

const std::string kNewYorkZone =
    "BEGIN:VTIMEZONE\r\nTZID:America/New_York\r\n"
    "BEGIN:STANDARD\r\nDTSTART:19701101T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\n"
    "TZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nTZNAME:EST\r\nEND:STANDARD\r\n"
    "BEGIN:DAYLIGHT\r\nDTSTART:19700308T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\n"
    "TZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\nTZNAME:EDT\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE";

// Zone blocks, escapes, folded lines, all-day spans and floating times, each written the way
// calendar programs write them.
TEST_F(CalendarFileTest, importsEventsAsCalendarProgramsWriteThem) {
  ImportPlan p = plan(calendar({
      kNewYorkZone,
      // 9:00 in New York (summer time since March 8) is 14:00 in Berlin (winter time until March 29).
      event("a1", "DTSTART;TZID=America/New_York:20260310T090000", "Call with Grandma\\, Aunt Jo\\; and the kids",
            {"DTEND;TZID=America/New_York:20260310T100000"}),
      // A long line folded by the program that wrote it.
      event("a2", "DTSTART:20260311T083000Z",
            "Zahnarzt Dr. Müller – Kontrolle und Reinigung der Zähne mit\r\n  Röntgenaufnahme"),
      event("a3", "DTSTART;VALUE=DATE:20260312", "School closed", {"DTEND;VALUE=DATE:20260313"}),
      event("a4", "DTSTART;VALUE=DATE:20260330", "Łódź trip", {"DTEND;VALUE=DATE:20260402"}),
      event("a5", "DTSTART:20260313T180000", "Floating dinner"),
  }));
  // The four-day trip counts as one event found, even though it fills three days.
  EXPECT_EQ(p.eventsFound(), 5);
  EXPECT_TRUE(p.skipped().empty()) << ::testing::PrintToString(reasons(p));
  ASSERT_TRUE(p.write().complete);

  // The escaped comma and semicolon come back as plain characters. Only the start time is kept:
  // the DTEND at 10:00 leaves no mark on the page.
  EXPECT_EQ(storedDay({2026, 3, 10}), (std::vector<Entry>{{"2:00 PM", "Call with Grandma, Aunt Jo; and the kids"}}));
  // 08:30 UTC is 9:30 in Berlin winter time. The folded line is joined back without its leading
  // space, and the whole summary is then cut at a word.
  EXPECT_EQ(storedDay({2026, 3, 11}), (std::vector<Entry>{{"9:30 AM", "Zahnarzt Dr. Müller – Kontrolle und..."}}));
  // An all-day event whose DTEND is the next day fills one day, with an empty time.
  EXPECT_EQ(storedDay({2026, 3, 12}), (std::vector<Entry>{{"", "School closed"}}));
  // A start with neither TZID nor Z is taken as local time, so 18:00 stays 6:00 PM.
  EXPECT_EQ(storedDay({2026, 3, 13}), (std::vector<Entry>{{"6:00 PM", "Floating dinner"}}));
  // DTEND is exclusive: March 30 to April 2 gives three days, and the name is folded for the year
  // file on each.
  for (const CalendarDate date : {CalendarDate{2026, 3, 30}, CalendarDate{2026, 3, 31}, CalendarDate{2026, 4, 1}}) {
    EXPECT_EQ(storedDay(date), (std::vector<Entry>{{"", "Lódz trip"}})) << date.day;
  }
  EXPECT_TRUE(storedDay({2026, 4, 2}).empty());
}

// Repeat rules with UNTIL, EXDATE, an overriding RECURRENCE-ID, COUNT and a yearly rule from long
// ago, plus a cancelled event and one out of range.
TEST_F(CalendarFileTest, expandsRepeatingEventsOverTheShownYearAndTheNext) {
  ImportPlan p = plan(calendar({
      // Weekly until February 2, without January 19, and February 2 moved to the 3rd.
      event("piano", "DTSTART;TZID=Europe/Berlin:20260105T160000", "Piano lesson",
            {"RRULE:FREQ=WEEKLY;UNTIL=20260202T150000Z", "EXDATE;TZID=Europe/Berlin:20260119T160000"}),
      event("piano", "DTSTART;TZID=Europe/Berlin:20260203T170000", "Piano lesson (moved)",
            {"RECURRENCE-ID;TZID=Europe/Berlin:20260202T160000"}),
      event("rent", "DTSTART;VALUE=DATE:20261115", "Pay rent", {"RRULE:FREQ=MONTHLY;COUNT=4"}),
      event("ann", "DTSTART;VALUE=DATE:19800704", "Ann's birthday", {"RRULE:FREQ=YEARLY"}),
      event("gone", "DTSTART:20260320T100000Z", "Cancelled meeting", {"STATUS:CANCELLED"}),
      event("old", "DTSTART:20240320T100000Z", "Long ago"),
  }));
  std::vector<CalendarDate> piano;
  std::vector<CalendarDate> rent;
  std::vector<CalendarDate> birthday;
  // added() lists each placed entry with its date, so each repeating event's dates can be gathered
  // in order.
  for (const auto& entry : p.added()) {
    if (entry.activity == "Piano lesson") piano.push_back(entry.date);
    if (entry.activity == "Pay rent") rent.push_back(entry.date);
    if (entry.activity == "Ann's birthday") birthday.push_back(entry.date);
  }
  // January 19 is removed by EXDATE. UNTIL at 15:00 UTC is 16:00 in Berlin, so February 2 would be
  // the last date, but the moved event replaces it.
  EXPECT_EQ(piano, (std::vector<CalendarDate>{{2026, 1, 5}, {2026, 1, 12}, {2026, 1, 26}}));
  // Four monthly dates from November 15 run into 2027, which the read range covers.
  EXPECT_EQ(rent, (std::vector<CalendarDate>{{2026, 11, 15}, {2026, 12, 15}, {2027, 1, 15}, {2027, 2, 15}}));
  // A yearly rule from 1980 gives only its dates in the two years read.
  EXPECT_EQ(birthday, (std::vector<CalendarDate>{{2026, 7, 4}, {2027, 7, 4}}));
  // The moved lesson is not a repeating event itself, so three remain: piano, rent and birthday,
  // in that order.
  ASSERT_EQ(p.repeating().size(), 3u);
  EXPECT_EQ(p.repeating()[0].repeats, "every week, until February 2, 2026");
  EXPECT_EQ(p.repeating()[1].repeats, "every month, 4 times");
  EXPECT_EQ(p.repeating()[2].dates, 2);
  // Skipped events are named with their reason: a cancelled status, and a date outside both years.
  EXPECT_EQ(reasons(p), (std::vector<std::string>{"Cancelled meeting: cancelled", "Long ago: outside 2026 and 2027"}));

  ASSERT_TRUE(p.write().complete);
  EXPECT_EQ(storedDay({2026, 2, 3}), (std::vector<Entry>{{"5:00 PM", "Piano lesson (moved)"}}));
  EXPECT_EQ(storedDay({2026, 1, 12}), (std::vector<Entry>{{"4:00 PM", "Piano lesson"}}));
  // The override both adds February 3 and takes its date off the rule, so February 2 holds
  // nothing.
  EXPECT_TRUE(storedDay({2026, 2, 2}).empty());
  EXPECT_TRUE(storedDay({2026, 1, 19}).empty());
}

TEST_F(CalendarFileTest, placesEntriesInTimeOrderWithTheDaysOwnAndSkipsWhatIsAlreadyThere) {
  // May 4 already holds Work at 9:00 AM in slot 0 and Gym at 2:00 PM in slot 1.
  ASSERT_TRUE(planner::writeDay({2026, 5, 4}, slots({"9:00 AM", "2:00 PM"}), slots({"Work", "Gym"})));
  // May 5 holds Work in slot 0 and Tea in slot 7, with free slots between them; slot 0 uses the
  // short time "9".
  SlotTexts gapTimes{};
  SlotTexts gapActivities{};
  gapTimes[0] = "9";
  gapActivities[0] = "Work";
  gapTimes[7] = "3:00 PM";
  gapActivities[7] = "Tea";
  ASSERT_TRUE(planner::writeDay({2026, 5, 5}, gapTimes, gapActivities));
  const std::string text = calendar({
      event("1", "DTSTART:20260504T110000", "Dentist"),
      event("2", "DTSTART:20260504T080000", "Run"),
      event("3", "DTSTART;VALUE=DATE:20260504", "Holiday"),
      event("4", "DTSTART:20260504T090000", "Work"),  // already there
      event("5", "DTSTART:20260505T100000", "Call"),
  });
  // The Work event at 9:00 matches the stored "9:00 AM" and "Work", so it alone is skipped.
  ImportPlan first = plan(text);
  EXPECT_EQ(reasons(first), (std::vector<std::string>{"Work: already in the planner"}));
  ASSERT_TRUE(first.write().complete);
  // The all-day entry comes first, before the timed ones, wherever the file put it.
  EXPECT_EQ(storedDay({2026, 5, 4}), (std::vector<Entry>{{"", "Holiday"},
                                                          {"8:00 AM", "Run"},
                                                          {"9:00 AM", "Work"},
                                                          {"11:00 AM", "Dentist"},
                                                          {"2:00 PM", "Gym"}}));
  // A free slot between the entries around it is used; nothing moves.
  const auto may5 = planner::readDay({2026, 5, 5});
  // The 10:00 entry takes slot 1, the first free slot after the 9:00 entry, and Tea stays in slot
  // 7.
  EXPECT_EQ(may5->times[1], "10:00 AM");
  EXPECT_EQ(may5->activities[7], "Tea");

  // The same file again adds nothing.
  const ImportPlan again = plan(text);
  // Every event of the file now matches an entry on its day, so all five are skipped the second
  // time.
  EXPECT_TRUE(again.added().empty());
  EXPECT_EQ(again.skipped().size(), 5u);
}

// Many events over the year, then more all-day events on one date than a day can take.
TEST_F(CalendarFileTest, fiveHundredEventsAreAllPlacedAndAFullDayTakesNoMore) {
  std::string events;
  for (int i = 0; i < 500; ++i) {
    // Event i goes on day i/2 of 2026: events 498 and 499 fall on day 249, which is September 7.
    const int dayOfYear = i / 2;  // two events a day from January 1
    std::tm date{};
    // tm_year counts from 1900, so 126 is 2026. A tm_mday past the month's end is carried into
    // later months by mktime. Noon keeps a summer-time shift from moving the date.
    date.tm_year = 126;
    date.tm_mday = 1 + dayOfYear;
    date.tm_hour = 12;
    std::mktime(&date);
    char start[64];
    // Even events start at 08:00 and odd ones at 13:00, since i % 2 * 5 adds 0 or 5 hours.
    std::snprintf(start, sizeof start, "DTSTART:%04d%02d%02dT%02d0000", date.tm_year + 1900, date.tm_mon + 1,
                  date.tm_mday, 8 + i % 2 * 5);
    events += event("e" + std::to_string(i), start, "Event " + std::to_string(i)) + "\r\n";
  }
  // Fifteen all-day events on one date: fourteen are stored there and the fifteenth finds the day
  // full.
  for (int i = 0; i < 15; ++i) events += event("f" + std::to_string(i), "DTSTART;VALUE=DATE:20271224", "Guest " + std::to_string(i)) + "\r\n";
  // Drops the final CRLF, which calendar() adds itself after each line it is given.
  events.resize(events.size() - 2);
  ImportPlan p = plan(calendar({events}));
  EXPECT_EQ(p.eventsFound(), 515);
  // 500 timed entries plus 14 of the 15 guests make 514.
  EXPECT_EQ(p.added().size(), 514u);
  EXPECT_EQ(reasons(p), (std::vector<std::string>{"Guest 14: day already full"}));
  ASSERT_TRUE(p.write().complete);
  EXPECT_EQ(storedDay({2026, 9, 7}), (std::vector<Entry>{{"8:00 AM", "Event 498"}, {"1:00 PM", "Event 499"}}));
  EXPECT_EQ(storedDay({2027, 12, 24}).size(), 14u);
}

// ---- bad files ----

TEST_F(CalendarFileTest, aFileThatCannotBeReadIsNamedAndNothingIsWritten) {
  const std::string good = calendar({event("1", "DTSTART:20260310T090000Z", "Dentist")});
  // Each case names the start of the problem text expected, found anywhere within the message.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "the file is empty"},
      {"\r\n  \r\n", "the file is empty"},
      {"Hello, this is a letter.\r\n", "it is not a calendar file"},
      {"\x89PNG\r\n\x1a\n" + std::string(10, '\0'), "it is not a calendar file"},
      {good.substr(0, good.size() / 2), "the file is cut short"},
      {"BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:20260310T090000Z\r\nEND:VCALENDAR\r\n", "its parts do not open and close"},
      {std::string("\xFF\xFEH\0i\0!\0\r\0\n\0", 12), "read as UTF-16LE, this one does not"},
  };
  for (const auto& [text, problem] : cases) {
    const planner::FoundCalendar found = planner::readCalendarFile(file(text), 2026, 2027);
    EXPECT_NE(found.problem.find(problem), std::string::npos) << found.problem;
  }
  const std::string huge = file("BEGIN:VCALENDAR\r\n", "huge.ics");
  // resize_file pads with zero bytes to 50 MiB. The message shows that size as 50.0 MB, so the
  // size is judged before any content is read.
  std::filesystem::resize_file(huge, 50u * 1024 * 1024);
  EXPECT_EQ(planner::readCalendarFile(huge, 2026, 2027).problem,
            "it is too large for a calendar file (50.0 MB; the planner reads files of up to 16.0 MB)");
  // A path that does not exist is named as not found rather than as empty.
  EXPECT_EQ(planner::readCalendarFile((dir.path() / "missing.ics").string(), 2026, 2027).problem,
            "the file cannot be found");

  // Through the command: the message names the file and the problem, and no year file appears.
  struct RefusingDesk : planner::CalendarFileDesk {
    std::string path;
    bool previewed = false;
    std::optional<planner::ExportRange> chooseExportRange(const CalendarDate&, bool) override { return {}; }
    std::optional<std::string> chooseFileToWrite(const std::string&) override { return {}; }
    // Always offers the cut file, so the command goes on to read it.
    std::optional<std::string> chooseFileToRead() override { return path; }
    // Notes that a preview was shown, and accepts it.
    bool confirmImport(const ImportPlan&, const std::string&) override { return previewed = true; }
  } desk;
  // The first 60 bytes are the calendar header alone, with the file stopped part-way through.
  desk.path = file(good.substr(0, 60), "cut.ics");
  testing_support::FakeServices services;
  planner::importFromCalendarFile(services, desk, 2026);
  EXPECT_FALSE(desk.previewed);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Import from Calendar File");
  // rfind with position 0 tests that the message begins with this text; more may follow it.
  EXPECT_EQ(services.messages[0].text.rfind("The file cut.ics cannot be imported: the file is cut short", 0), 0u)
      << services.messages[0].text;
  // A refused file creates no year file, not even an empty one.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / " 2026.Cal"));
}

// One good event among five that cannot be used; the bad ones are skipped one by one rather than
// refusing the file.
TEST_F(CalendarFileTest, damagedEventsAreListedAsSkippedAndTheRestIsPlaced) {
  ImportPlan p = plan(calendar({
      event("1", "DTSTART:20260310T090000Z", "Good one"),
      event("2", "DTSTART:20260311T090000Z", "Broken line", {"this line has lost its name"}),
      event("3", "DTSTART;TZID=Mars/Olympus_Mons:20260312T090000", "On Mars"),
      event("4", "DTSTART:2026031", "Bad start"),
      event("5", "DTSTART:20260314T090000Z", "Bad rule", {"RRULE:FREQ=WEEKLY;COUNT=x"}),
      event("6", "DTSTART:20260315T090000Z", "Hourly", {"RRULE:FREQ=HOURLY;COUNT=5"}),
  }));
  // Only the good event is placed; the skipped ones below are in file order.
  ASSERT_EQ(p.added().size(), 1u);
  EXPECT_EQ(p.added()[0].activity, "Good one");
  const auto skipped = reasons(p);
  ASSERT_EQ(skipped.size(), 5u);
  // The reason names damaged lines, with details in parentheses that follow it.
  EXPECT_EQ(skipped[0].rfind("Broken line: damaged lines in the file (", 0), 0u) << skipped[0];
  EXPECT_EQ(skipped[1], "On Mars: unknown time zone \"Mars/Olympus_Mons\"");
  EXPECT_EQ(skipped[2].rfind("Bad start: damaged lines", 0), 0u) << skipped[2];
  EXPECT_EQ(skipped[3].rfind("Bad rule: damaged lines", 0), 0u) << skipped[3];
  // A rule repeating hourly is refused, as a day page holds one entry per occurrence.
  EXPECT_EQ(skipped[4], "Hourly: it repeats more than once a day");
}

// ---- writing the import ----

// Writes past `bytes` into any file fail (as on a full disk), for as long as it lives.
class FileSizeLimit {
 public:
  // Ignoring SIGXFSZ makes a write past the limit fail with an error, where it would otherwise end
  // the process. Only the soft limit is lowered, so the saved limits can be restored exactly.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Restores the limit first, then the signal handler, which undoes the constructor in reverse
  // order.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  // The handler in force before the constructor ran.
  void (*previous_)(int) = SIG_DFL;
};

TEST_F(CalendarFileTest, aWriteThatFailsPartWayNamesTheDaysWrittenAndLeavesTheRestWhole) {
  // 2027 already has a year file holding January 1, so its bytes can be checked afterwards for
  // change.
  ASSERT_TRUE(planner::writeDay({2027, 1, 1}, slots({"9:00 AM"}), slots({"New Year walk"})));
  const std::string before2027 = dir.bytesOf(" 2027.Cal");
  ImportPlan p = plan(calendar({
      event("1", "DTSTART:20260105T090000", "Early in 2026"),
      event("2", "DTSTART:20271220T090000", "Late in 2027"),
  }));
  ImportPlan::Outcome outcome;
  {
    // The 2026 file (up to January 9) fits; the 2027 file must grow to December and cannot.
    FileSizeLimit limit(100 * planner::kRecordLength);
    // The limit lasts only for this write; its scope ends before anything else is checked.
    outcome = p.write();
  }
  EXPECT_FALSE(outcome.complete);
  // Each list holds the days of its group in date order.
  EXPECT_EQ(outcome.daysWritten, (std::vector<CalendarDate>{{2026, 1, 5}}));
  EXPECT_EQ(outcome.daysNotWritten, (std::vector<CalendarDate>{{2027, 12, 20}}));
  EXPECT_EQ(storedDay({2026, 1, 5}), (std::vector<Entry>{{"9:00 AM", "Early in 2026"}}));
  // The 2027 file is byte for byte as before; the failed write left it whole.
  EXPECT_EQ(dir.bytesOf(" 2027.Cal"), before2027);
  // A failed write leaves no temporary file behind.
  EXPECT_EQ(leftovers(), 0);
  const std::string summary = planner::importSummary(p, outcome);
  // The summary counts entries and days, and names the dates written and not written.
  EXPECT_NE(summary.find("Written: 1 entry on 1 day (January 5, 2026)"), std::string::npos) << summary;
  EXPECT_NE(summary.find("Not written: 1 day (December 20, 2027); those days are as they were"), std::string::npos)
      << summary;

  // When not even the first year file could be written, nothing was changed, and that is what it says.
  ImportPlan late = plan(calendar({event("3", "DTSTART:20271221T090000", "Later still")}));
  {
    FileSizeLimit limit(100 * planner::kRecordLength);
    outcome = late.write();
  }
  EXPECT_FALSE(outcome.complete);
  // No entry was written, so the summary below reports an unchanged planner.
  EXPECT_EQ(outcome.entriesWritten, 0);
  // outcome.problem is set in the middle of this text; lines are separated by a carriage return
  // alone.
  EXPECT_EQ(planner::importSummary(late, outcome),
            "The import could not be written: " + outcome.problem +
                ".\rNothing was changed in the planner. Make sure the data folder can be written to, then import "
                "again.");
  EXPECT_EQ(dir.bytesOf(" 2027.Cal"), before2027);
}

// ---- export ----

TEST_F(CalendarFileTest, exportWritesTimedAllDayAndStableEvents) {
  // A timed slot, a slot whose time text is not a time, an untimed slot, and a time with no
  // activity.
  ASSERT_TRUE(planner::writeDay({2026, 3, 5}, slots({"9:30", "Lunch", "", "2 PM"}),
                                slots({"Dentist, Dr. Müller; room 3", "with Ann", "School trip", ""})));
  const auto events = planner::eventsToExport({2026, 3, 5}, planner::ExportRange::Day, nullptr);
  // A time text that is not a time goes into the summary ahead of the activity, as "Lunch with
  // Ann" shows.
  ASSERT_EQ(events.size(), 3u);  // the slot with a time and no activity is not an event
  const std::string text = planner::writeIcalText(events, 0);
  // UIDs are made from the date and a two-digit number, not from anything random, as the -01 and
  // -03 values show.
  EXPECT_NE(text.find("UID:quillora-planner-20260305-01"), std::string::npos);
  // 9:30 in Berlin winter time is 08:30 UTC; the event ends one hour later.
  EXPECT_NE(text.find("DTSTART:20260305T083000Z"), std::string::npos) << text;  // 9:30 in Berlin's winter
  EXPECT_NE(text.find("DTEND:20260305T093000Z"), std::string::npos);
  // Commas and semicolons in the summary are escaped with a backslash.
  EXPECT_NE(text.find("SUMMARY:Dentist\\, Dr. Müller\\; room 3"), std::string::npos);
  EXPECT_NE(text.find("DTSTART;VALUE=DATE:20260305"), std::string::npos);
  EXPECT_NE(text.find("SUMMARY:Lunch with Ann"), std::string::npos);
  EXPECT_NE(text.find("UID:quillora-planner-20260305-03"), std::string::npos);

  // Any date in March selects the whole month, which holds the three events of March 5; April
  // holds none.
  EXPECT_EQ(planner::eventsToExport({2026, 3, 9}, planner::ExportRange::Month, nullptr).size(), 3u);
  EXPECT_EQ(planner::eventsToExport({2026, 4, 9}, planner::ExportRange::Month, nullptr).size(), 0u);

  // A folder that cannot be written is reported, and nothing is left behind.
  struct ExportDesk : planner::CalendarFileDesk {
    std::string path;
    // Always chooses the whole year, whatever date is shown.
    std::optional<planner::ExportRange> chooseExportRange(const CalendarDate&, bool) override {
      return planner::ExportRange::Year;
    }
    std::optional<std::string> chooseFileToWrite(const std::string&) override { return path; }
    std::optional<std::string> chooseFileToRead() override { return {}; }
    bool confirmImport(const ImportPlan&, const std::string&) override { return false; }
    // Records each file the command reports as used.
    void fileUsed(const std::string& used) override { folders.push_back(used); }
    std::vector<std::string> folders;  // what the next file dialog may start in
  } desk;
  // A file inside a folder that does not exist, so the write must fail.
  desk.path = (dir.path() / "no such folder" / "planner.ics").string();
  testing_support::FakeServices services;
  planner::exportToCalendarFile(services, desk, {2026, 3, 5});
  ASSERT_EQ(services.messages.size(), 1u);
  // The message begins by naming the path that could not be written.
  EXPECT_EQ(services.messages[0].text.rfind("The calendar file could not be written: " + desk.path, 0), 0u)
      << services.messages[0].text;
  // A failed export reports no used file.
  EXPECT_TRUE(desk.folders.empty());
  desk.path = (dir.path() / "planner.ics").string();
  planner::exportToCalendarFile(services, desk, {2026, 3, 5});
  EXPECT_EQ(desk.folders, std::vector<std::string>{desk.path});
  // The message counts all 2026 entries, which are all on March 5, and names only the file, not
  // its folder.
  EXPECT_EQ(services.messages.back().text, "Exported 3 entries of 2026 to planner.ics.");
  EXPECT_EQ(dir.bytesOf("planner.ics").rfind("BEGIN:VCALENDAR", 0), 0u);
}

TEST_F(CalendarFileTest, aYearExportedAndImportedIntoAnEmptyFolderGivesTheSameDayPages) {
  // Hand-made entries on every third day of 2026: times as people type
  // them, in time order, some all day, one day full. They come back with
  // their texts exactly as typed.
  const std::vector<std::pair<std::string, std::string>> pool = {
      {"8", "Run"},          {"", "Pack lunches"},      {"9:30", "Dentist, Dr. Müller"}, {"noon", "Lunch; Ann"},
      {"1:15 PM", "Piano"},  {"14:05", "Call school"},  {"5 pm", "Café with Zoë"},      {"", "Birthday card"},
  };
  // Keyed by a year, month and day tuple, so the check below walks the days in date order.
  std::map<std::tuple<int, int, int>, std::vector<Entry>> expected;
  // Days 0, 3, 6 and so on up to 363 of 2026, making 122 days.
  for (int dayOfYear = 0; dayOfYear < 365; dayOfYear += 3) {
    std::tm date{};
    date.tm_year = 126;
    date.tm_mday = 1 + dayOfYear;
    date.tm_hour = 12;
    std::mktime(&date);
    // Day 63 is March 5 (31 + 28 days come before March 1), and it is filled. Other days take 1 +
    // dayOfYear % 8 entries from the start of the pool.
    const int count = dayOfYear == 63 ? planner::kSlotCount : 1 + dayOfYear % static_cast<int>(pool.size());
    SlotTexts times{};
    SlotTexts activities{};
    std::vector<Entry> imported;
    for (int slot = 0; slot < count; ++slot) {
      if (count == planner::kSlotCount) {
        // The full day: 24-hour times every 45 minutes from 08:00.
        const int minutes = 8 * 60 + slot * 45;
        char typed[16];
        std::snprintf(typed, sizeof typed, "%02d:%02d", minutes / 60, minutes % 60);
        times[slot] = typed;
        activities[slot] = "Meeting " + std::to_string(slot + 1);
      } else {
        times[slot] = pool[static_cast<std::size_t>(slot)].first;
        activities[slot] = pool[static_cast<std::size_t>(slot)].second;
      }
      imported.push_back({times[slot], activities[slot]});
    }
    // The page comes back with the same texts; entries without a time come first.
    std::stable_partition(imported.begin(), imported.end(), [](const Entry& e) { return e.time.empty(); });
    const CalendarDate when{date.tm_year + 1900, date.tm_mon + 1, date.tm_mday};
    ASSERT_TRUE(planner::writeDay(when, times, activities));
    expected[{when.year, when.month, when.day}] = imported;
  }
  // The Year range takes the whole year of the given date, so any 2026 date would do.
  const auto events = planner::eventsToExport({2026, 6, 1}, planner::ExportRange::Year, nullptr);
  const std::string exported = planner::writeIcalText(events, 0);

  // A second temporary folder holds the exported file that is read back.
  TempDataDir empty;
  std::ofstream(empty.path() / "year.ics", std::ios::binary) << exported;
  const planner::FoundCalendar found = planner::readCalendarFile((empty.path() / "year.ics").string(), 2026, 2027);
  ASSERT_EQ(found.problem, "");
  ImportPlan p(found, 2026);
  // No event is skipped, so each exported entry is placed.
  EXPECT_TRUE(p.skipped().empty()) << ::testing::PrintToString(reasons(p));
  ASSERT_TRUE(p.write().complete);
  for (const auto& [date, want] : expected) {
    const auto& [year, month, day] = date;
    EXPECT_EQ(storedDay({year, month, day}), want) << month << "/" << day;
  }
}

// ---- round trips of the planner's own export ----

TEST_F(CalendarFileTest, aMonthOfEveryKindOfEntryExportedAndImportedAgainAddsNothing) {
  // A second zone, set while the test runs. It is destroyed first, which puts Berlin back before
  // the fixture's own zone restores the original.
  LocalZone newYork{"EST5EDT,M3.2.0,M11.1.0"};
  // Time texts that are not times, an activity with leading spaces, a time in the hour that summer
  // time skips, and a day with an untimed second entry.
  const std::vector<std::tuple<CalendarDate, SlotTexts, SlotTexts>> month = {
      {{2027, 3, 3}, slots({"TBA"}), slots({"Book fair"})},
      {{2027, 3, 5}, slots({"All day"}), slots({"Field trip"})},
      {{2027, 3, 9}, slots({"evening"}), slots({"Choir concert"})},
      {{2027, 3, 11}, slots({"9:00 AM"}), slots({"  Parent meeting"})},
      {{2027, 3, 14}, slots({"2:30 AM"}), slots({"Night feed"})},  // summer time begins at 2:00 AM
      {{2027, 3, 20}, slots({"10:30", ""}), slots({"Dentist", "Pack lunches"})},
  };
  for (const auto& [date, times, activities] : month) ASSERT_TRUE(planner::writeDay(date, times, activities));
  // Only March 2027 is exported, since any date of the month selects the month.
  const std::string exported =
      planner::writeIcalText(planner::eventsToExport({2027, 3, 1}, planner::ExportRange::Month, nullptr), 0);

  // Read back by the same planner, and after another calendar program
  // dropped the planner's own properties and rewrote the times its way.
  std::ifstream other(fixture("planner-march-2027-through-another-program.ics"), std::ios::binary);
  // Reads the whole fixture as raw bytes.
  const std::string throughOther{std::istreambuf_iterator<char>(other), {}};
  for (const std::string& text : {exported, throughOther}) {
    const ImportPlan again = plan(text, 2027);
    // The streamed text is built only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(again.added().empty()) << again.added().front().time << " " << again.added().front().activity;
    // Six days, one of them with two entries, make seven skipped events.
    EXPECT_EQ(reasons(again).size(), 7u);
    for (const auto& skipped : again.skipped()) EXPECT_EQ(skipped.reason, "already in the planner") << skipped.summary;
  }

  // Into an empty planner the export gives back the page's own texts.
  TempDataDir empty;
  ImportPlan fresh = plan(exported, 2027);
  ASSERT_TRUE(fresh.write().complete);
  for (const auto& [date, times, activities] : month) {
    std::vector<Entry> want;
    // Only the first two slots are used on each day; slots without an activity are not exported.
    for (int slot = 0; slot < 2; ++slot) {
      if (!activities[slot].empty()) want.push_back({times[slot], activities[slot]});
    }
    // Entries whose time text does not read as a time move to the front in their own order,
    // matching where the import places them.
    std::stable_partition(want.begin(), want.end(), [](const Entry& e) { return !planner::minutesFromTimeText(e.time); });
    EXPECT_EQ(storedDay(date), want) << date.day;
  }

  // An event moved in another calendar program keeps its new time, not the page's old text.
  std::string moved = exported;
  // 10:30 in New York summer time, which began March 14, is 14:30 UTC.
  const std::size_t at = moved.find("DTSTART:20270320T143000Z");
  ASSERT_NE(at, std::string::npos) << exported;
  // 24 is the length of the "DTSTART:" property and its 16-character value, so only the time is
  // replaced.
  moved.replace(at, 24, "DTSTART:20270320T163000Z");
  const ImportPlan afterMove = plan(moved, 2027);
  ASSERT_EQ(afterMove.added().size(), 1u);
  // 16:30 UTC is 12:30 PM in New York. It no longer matches the stored Dentist entry, so the moved
  // event is added with its new time.
  EXPECT_EQ(afterMove.added()[0].time, "12:30 PM");
  EXPECT_EQ(afterMove.added()[0].activity, "Dentist");
}

TEST_F(CalendarFileTest, exportWritesWhatThePageShowsAndNothingElse) {
  auto image = planner::YearImage::load(2026);
  ASSERT_TRUE(image);
  // Slots are written raw: zero-byte texts, control bytes inside a word, and an activity of spaces
  // alone.
  image->setDay(6, 1, slots({"9:00 AM", "", "10:00 AM", std::string(3, '\0')}),
                slots({"Dentist", std::string(20, '\0'), "Tea\x01\x02time", "   "}));
  ASSERT_TRUE(image->save());
  // Only two entries show: blank or zero-filled slots drop out, and each control byte reads as a
  // space.
  ASSERT_EQ(storedDay({2026, 6, 1}), (std::vector<Entry>{{"9:00 AM", "Dentist"}, {"10:00 AM", "Tea  time"}}));

  const auto events = planner::eventsToExport({2026, 6, 1}, planner::ExportRange::Day, nullptr);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].activity, "Tea  time");
  const std::string text = planner::writeIcalText(events, 0);
  // No event is written with an empty summary.
  EXPECT_EQ(text.find("SUMMARY:\r\n"), std::string::npos) << text;
  const ImportPlan again = plan(text);
  EXPECT_TRUE(again.added().empty());
  // Each exported event matches the page it came from, so it is skipped as already present.
  EXPECT_EQ(reasons(again), (std::vector<std::string>{"Dentist: already in the planner", "Tea  time: already in the planner"}));
}

// ---- other encodings, impossible dates ----

TEST_F(CalendarFileTest, readsCalendarsSavedAsUtf16OrUtf32) {
  // The same two events saved in other encodings, with and without a byte-order mark.
  for (const char* name : {"encoding-utf16le-bom.ics", "encoding-utf16be-bom.ics", "encoding-utf32le-bom.ics",
                           "encoding-utf16le.ics", "encoding-utf8-bom.ics"}) {
    const planner::FoundCalendar found = planner::readCalendarFile(fixture(name), 2026, 2027);
    EXPECT_EQ(found.problem, "") << name;
    ASSERT_EQ(found.events.size(), 2u) << name;
    EXPECT_EQ(found.events[0].summary, "Café with Zoë") << name;
    EXPECT_EQ(found.events[1].summary, "Party \xF0\x9F\x8E\x89") << name;
    // A nullopt time marks an all-day occurrence.
    EXPECT_EQ(found.events[1].occurrences, (std::vector<planner::Occurrence>{{{2026, 3, 11}, std::nullopt}})) << name;
  }
}

TEST_F(CalendarFileTest, datesNoCalendarHasAreListedAndNothingIsWrittenForThem) {
  ImportPlan p(planner::readCalendarFile(fixture("impossible-dates.ics"), 2026, 2027), 2026);
  ASSERT_EQ(p.added().size(), 1u);
  EXPECT_EQ(p.added()[0].activity, "Real day");
  std::vector<std::string> listed;
  // when gives the date as written in the file, followed by the time when the event has one.
  for (const auto& s : p.skipped()) listed.push_back(s.summary + " | " + s.when + " | " + s.reason);
  EXPECT_EQ(listed, (std::vector<std::string>{
                        "Feb 30 party | 2026-02-30 | no such date",
                        "April 31 meeting | 2026-04-31, 10:00 AM | no such date",
                        "Day zero | 2026-01-00 | no such date",
                        "Month thirteen | 2026-13-45, 9:00 AM | no such date",
                        "UTC on Feb 30 | 2026-02-30, 12:00 PM | no such date",
                    }));
  const ImportPlan::Outcome outcome = p.write();
  EXPECT_EQ(planner::importSummary(p, outcome),
            "Added 1 entry on 1 day (February 28, 2026).\rNot added: 5 (no such date: 5).");
  // The records that February 30 and April 31 would have used stay unwritten.
  const auto image = planner::YearImage::load(2026);
  // The records for dates no month has stay unwritten, which the written flag reports.
  EXPECT_FALSE(image->day(2, 30).written);
  EXPECT_FALSE(image->day(4, 31).written);
}

// ---- repeat rules that began long ago ----

TEST_F(CalendarFileTest, repeatsThatBeganLongAgoReachTheShownYearsDirectly) {
  // Each event's dates are worked out only within 2026 and 2027, which are both common years: 365
  // + 365 = 730.
  const planner::FoundCalendar old = planner::readCalendarFile(fixture("daily-since-year-1000.ics"), 2026, 2027);
  ASSERT_EQ(old.events.size(), 40u);
  for (const auto& e : old.events) {
    EXPECT_EQ(e.problem, "") << e.summary;
    ASSERT_EQ(e.occurrences.size(), 730u) << e.summary;
    EXPECT_EQ(e.occurrences.front().date, (CalendarDate{2026, 1, 1}));
    EXPECT_EQ(e.occurrences.back().date, (CalendarDate{2027, 12, 31}));
  }

  // Every rule's dates in 2026 and 2027, worked out day by day here.
  using namespace std::chrono;
  const sys_days first = 2026y / January / 1;
  const sys_days last = 2027y / December / 31;
  // Walks every day of the two years and keeps the dates for which keep returns true.
  auto datesWhere = [&](auto keep) {
    std::vector<CalendarDate> dates;
    for (sys_days d = first; d <= last; d += days(1)) {
      if (!keep(d)) continue;
      const year_month_day ymd(d);
      dates.push_back({int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))});
    }
    return dates;
  };
  // Keeps days a whole number of step days after from; a step of 21 means every third week.
  auto every = [](sys_days from, int step) {
    return [from, step](sys_days d) { return (d - from).count() % step == 0; };
  };
  // Weekday subtraction in chrono counts forward from 0 to 6, so this steps back from January 5,
  // 1500 to the Monday of its week.
  const sys_days mondayOfStart = sys_days(1500y / January / 5) - days((weekday(1500y / January / 5) - Monday).count());
  const std::map<std::string, std::vector<CalendarDate>> want = {
      {"Daily since 1700", datesWhere([](sys_days) { return true; })},
      {"Every third week since 1650", datesWhere(every(1650y / January / 4, 21))},
      {"Monthly on the 31st since 1800", datesWhere([](sys_days d) { return year_month_day(d).day() == day(31); })},
      {"Leap day since 1704", {}},
      {"Counted since 1900", datesWhere([](sys_days d) { return d <= sys_days(2026y / April / 10); })},
      {"Mondays and Fridays since 1500", datesWhere([&](sys_days d) {
         const weekday w(d);
         // Keeps Mondays and Fridays in the weeks an even number of weeks after that Monday.
         return (w == Monday || w == Friday) && ((d - mondayOfStart).count() / 7) % 2 == 0;
       })},
      {"Ended in 1900", {}},
  };
  const planner::FoundCalendar found = planner::readCalendarFile(fixture("repeats-since-long-ago.ics"), 2026, 2027);
  ASSERT_EQ(found.events.size(), want.size());
  for (const auto& e : found.events) {
    std::vector<CalendarDate> dates;
    for (const auto& o : e.occurrences) dates.push_back(o.date);
    EXPECT_EQ(e.problem, "") << e.summary;
    EXPECT_EQ(dates, want.at(e.summary)) << e.summary;
  }
  // The first event's occurrences carry a start of 9:00, given as 540 minutes.
  EXPECT_EQ(found.events[0].occurrences.front(), (planner::Occurrence{{2026, 1, 1}, 9 * 60}));
}

TEST_F(CalendarFileTest, oneBudgetOfRepeatStepsCoversTheWholeFile) {
  // A counted rule with weekdays cannot be moved on without counting its
  // dates, so it steps from the year 1000: about 375,000 steps. The first
  // such event is worked out; the budget does not stretch to a second.
  const std::string rule = "RRULE:FREQ=DAILY;BYDAY=MO,TU,WE,TH,FR,SA,SU;COUNT=900000";
  const ImportPlan p = plan(calendar({
      event("a", "DTSTART;VALUE=DATE:10000101", "First", {rule}),
      event("b", "DTSTART;VALUE=DATE:10000101", "Second", {rule}),
  }));
  // Only the first event is worked out: 730 dates, one on each day of the two years.
  ASSERT_EQ(p.repeating().size(), 1u);
  EXPECT_EQ(p.repeating()[0].dates, 730);
  // The second event is skipped with a reason, rather than the whole file being refused.
  EXPECT_EQ(reasons(p), (std::vector<std::string>{"Second: the file's repeating events take too long to work out"}));
}

// ---- progress and stopping ----

TEST_F(CalendarFileTest, readingReportsItsProgressAndEndsEarlyWhenStopped) {
  // Many one-day events, so that reading takes enough steps to be stopped part-way.
  std::string events;
  for (int i = 0; i < 2000; ++i) {
    events += event("e" + std::to_string(i), "DTSTART;VALUE=DATE:20260310", "Event " + std::to_string(i)) + "\r\n";
  }
  events.resize(events.size() - 2);
  const std::string path = file(calendar({events}));

  // Stopped while parsing, and while working out the events.
  for (const int stopAt : {200, 700}) {
    struct StopPartWay : planner::WorkProgress {
      int at = 0;
      std::vector<int> seen;
      // Calls the base first, so reached() has the new value, then asks to stop once the point is
      // passed.
      void reach(int part) override {
        planner::WorkProgress::reach(part);
        seen.push_back(reached());
        if (part >= at) requestStop();
      }
    } progress;
    progress.at = stopAt;
    const planner::FoundCalendar found = planner::readCalendarFile(path, 2026, 2027, &progress);
    EXPECT_TRUE(found.stopped) << stopAt;
    EXPECT_LT(found.events.size(), 2000u) << stopAt;
    // Progress never goes back, stops at or after the point asked for, and stays within the
    // reading share.
    EXPECT_TRUE(std::is_sorted(progress.seen.begin(), progress.seen.end()));
    EXPECT_GE(progress.seen.back(), stopAt);
    EXPECT_LT(progress.seen.back(), planner::kReadingShare);
  }
  planner::WorkProgress whole;
  const planner::FoundCalendar found = planner::readCalendarFile(path, 2026, 2027, &whole);
  // A full read ends exactly at kReadingShare. Building the plan on the same progress object
  // carries it on to kWhole.
  EXPECT_EQ(whole.reached(), planner::kReadingShare);
  const ImportPlan p(found, 2026, &whole);
  EXPECT_EQ(whole.reached(), planner::WorkProgress::kWhole);
  EXPECT_FALSE(p.stopped());

  // Through the command: a stopped import shows no preview, says nothing and writes nothing.
  struct StoppingDesk : planner::CalendarFileDesk {
    std::string path;
    bool previewed = false;
    std::optional<planner::ExportRange> chooseExportRange(const CalendarDate&, bool) override { return {}; }
    std::optional<std::string> chooseFileToWrite(const std::string&) override { return {}; }
    std::optional<std::string> chooseFileToRead() override { return path; }
    // Asks to stop before the work runs, then reports that it did not finish.
    bool runLongWork(const std::string&, const std::function<void(planner::WorkProgress&)>& work) override {
      planner::WorkProgress stopped;
      stopped.requestStop();
      work(stopped);
      return false;
    }
    bool confirmImport(const ImportPlan&, const std::string&) override { return previewed = true; }
  } desk;
  desk.path = path;
  testing_support::FakeServices services;
  planner::importFromCalendarFile(services, desk, 2026);
  EXPECT_FALSE(desk.previewed);
  // A stopped import shows no message of any kind.
  EXPECT_TRUE(services.messages.empty());
  // No year file is created.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / " 2026.Cal"));
}

}  // namespace
