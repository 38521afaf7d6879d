// The year files: record numbers, the day record byte for byte, empty and
// damaged days, the month listing, the reminder check, and a save that is
// killed at random moments.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "OrdinaryUser.h"
#include "TempDataDir.h"
#include "activities/planner/PlannerFile.h"
#include "activities/planner/PlannerReminder.h"
#include "core/OpenDataFile.h"

using planner::CalendarDate;
using planner::MonthRow;
using planner::SlotTexts;
using testing_support::TempDataDir;

namespace {

// Size of one day record: 14 × 10 + 14 × 50 + 10 + 50 = 900 bytes.
constexpr std::size_t kRecord = 900;

// text must be no longer than width, or the size_t subtraction wraps.
std::string padded(const std::string& text, std::size_t width) { return text + std::string(width - text.size(), ' '); }

// A day record built by hand: 14 times of 10 bytes, 14 activities of 50,
// the status of 10, and 50 bytes that are never read.
std::string recordBytes(const SlotTexts& times, const SlotTexts& activities, const std::string& status = "Full",
                        char unused = '\0') {
  std::string bytes;
  for (const auto& t : times) bytes += padded(t, 10);
  for (const auto& a : activities) bytes += padded(a, 50);
  bytes += padded(status, 10);
  // A test can pass a filler byte other than '\0' (such as 'Z') to show that the tail is ignored
  // on reading.
  bytes += std::string(50, unused);
  return bytes;
}

// The file's bytes with `record` put at record number `number`.
void putRecord(std::string& file, int number, const std::string& record) {
  // Record numbers start at 1, so record 53 starts at 52 × 900 = 46800.
  const std::size_t at = static_cast<std::size_t>(number - 1) * kRecord;
  // Growing the file with NUL bytes makes the skipped records look like records never written.
  if (file.size() < at + kRecord) file.resize(at + kRecord, '\0');
  file.replace(at, kRecord, record);
}

// Builds a full 14-slot array from index/text pairs and leaves every other slot empty.
SlotTexts texts(std::initializer_list<std::pair<int, std::string>> slots) {
  SlotTexts result{};
  for (const auto& [index, text] : slots) result[static_cast<std::size_t>(index)] = text;
  return result;
}

// ---- record numbers and names ----

struct RecordCase {
  int day;
  int month;
  int record;
};

class DayRecordNumberTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(DayRecordNumberTest, GivesTheTableNumber) {
  const RecordCase& c = GetParam();
  EXPECT_EQ(planner::dayRecordNumber(c.day, c.month), c.record) << c.day << "/" << c.month;
}

// For months 1 to 9 the record is day × 10 + month (5/3 gives 53). October is 320 + day, November
// 360 + day and December 400 + day. A day or month out of range gives 0.
INSTANTIATE_TEST_SUITE_P(Dates, DayRecordNumberTest,
                         ::testing::Values(RecordCase{1, 1, 11}, RecordCase{31, 1, 311}, RecordCase{5, 3, 53},
                                           RecordCase{15, 3, 153}, RecordCase{29, 2, 292}, RecordCase{1, 9, 19},
                                           RecordCase{30, 9, 309}, RecordCase{24, 7, 247}, RecordCase{5, 1, 51},
                                           RecordCase{1, 10, 321}, RecordCase{15, 10, 335}, RecordCase{31, 10, 351},
                                           RecordCase{30, 11, 390}, RecordCase{1, 12, 401}, RecordCase{31, 12, 431},
                                           // no record: outside the calendar
                                           RecordCase{0, 3, 0}, RecordCase{32, 1, 0}, RecordCase{1, 0, 0},
                                           RecordCase{1, 13, 0}));

TEST(PlannerFileTest, NoTwoDatesShareARecord) {
  // Indexed by record number. Each slot keeps month × 100 + day, so a clash names the date that
  // got there first.
  std::vector<int> owner(500, 0);
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= 31; ++day) {
      const int record = planner::dayRecordNumber(day, month);
      ASSERT_GE(record, 11);
      ASSERT_LE(record, 431);
      EXPECT_EQ(owner[record], 0) << day << "/" << month << " meets " << owner[record];
      owner[record] = month * 100 + day;
    }
  }
}

TEST(PlannerFileTest, MonthRangesFollowTheTable) {
  // Each row is {first, last, step}. Months 1 to 9 step by 10 from day 1 up to their last possible
  // day (February ends at 292, the 29th). October to December step by 1.
  const int expected[12][3] = {{11, 311, 10}, {12, 292, 10}, {13, 313, 10}, {14, 304, 10}, {15, 315, 10}, {16, 306, 10},
                               {17, 317, 10}, {18, 318, 10}, {19, 309, 10}, {321, 351, 1}, {361, 390, 1}, {401, 431, 1}};
  for (int month = 1; month <= 12; ++month) {
    const planner::MonthRecords r = planner::monthRecords(month);
    EXPECT_EQ((std::array<int, 3>{r.first, r.last, r.step}),
              (std::array<int, 3>{expected[month - 1][0], expected[month - 1][1], expected[month - 1][2]}))
        << "month " << month;
  }
}

// Years from 1000 to 9999 give a blank, the four digits and ".Cal". Other years give "".
TEST(PlannerFileTest, YearFileNamesBeginWithABlankAndRefuseOddYears) {
  EXPECT_EQ(planner::yearFileName(1999), " 1999.Cal");
  EXPECT_EQ(planner::yearFileName(1000), " 1000.Cal");
  EXPECT_EQ(planner::yearFileName(9999), " 9999.Cal");
  EXPECT_EQ(planner::yearFileName(999), "");
  EXPECT_EQ(planner::yearFileName(10000), "");
  EXPECT_EQ(planner::yearFileName(-5), "");

  TempDataDir dir;
  EXPECT_FALSE(planner::writeDay({999, 3, 5}, {}, {}));
  EXPECT_FALSE(planner::readDay({10000, 3, 5}).has_value());
  // A refused year leaves the data folder empty.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));  // no odd file was made
}

// ---- the day record ----

TEST(PlannerFileTest, WrittenDayMatchesTheHandBuiltRecordAndReadsBack) {
  TempDataDir dir;
  // The "  9:30" slot shows that leading blanks are stored and read back.
  const SlotTexts times = texts({{0, "8:00 AM"}, {6, "  9:30"}, {7, "10:30 AM"}, {13, "8:00 PM"}});
  const SlotTexts activities = texts({{0, "Dentist, Dr. Hale"}, {6, "  Walk the dog"},
                                      {7, std::string(45, 'x')}, {13, "Caf\xC3\xA9 with Ren\xC3\xA9""e"}});
  ASSERT_TRUE(planner::writeDay({1999, 3, 5}, times, activities));

  // In the file: record 53, the text in the one-byte code page.
  SlotTexts storedActivities = activities;
  storedActivities[13] = "Caf\xE9 with Ren\xE9""e";
  std::string expected;
  putRecord(expected, 53, recordBytes(times, storedActivities));
  const std::string file = dir.bytesOf(" 1999.Cal");
  // Record 53 is the last in the file: 53 × 900 = 47700 bytes.
  ASSERT_EQ(file.size(), 53 * kRecord);
  EXPECT_EQ(file.substr(0, 52 * kRecord), std::string(52 * kRecord, '\0'));  // nothing else written
  // Only the first 850 bytes are compared (times 140, activities 700, status 10), because the last
  // 50 are never written in a known form.
  EXPECT_EQ(file.substr(52 * kRecord, 850), expected.substr(52 * kRecord, 850));

  const auto day = planner::readDay({1999, 3, 5});
  ASSERT_TRUE(day.has_value());
  EXPECT_TRUE(day->written);
  EXPECT_EQ(day->times, times);  // leading blanks stay
  EXPECT_EQ(day->activities, activities);
}

TEST(PlannerFileTest, HandBuiltRecordReadsWithoutTrailingBlanks) {
  TempDataDir dir;
  std::string file;
  // Record 401 is 1 December. Trailing blanks are dropped, a field of three blanks reads as empty,
  // and the 'Z' filler is ignored.
  putRecord(file, 401, recordBytes(texts({{3, "7:00 PM"}}), texts({{3, "Carols   "}, {9, "   "}}), "Full", 'Z'));
  dir.writeBytes(" 2024.Cal", file);

  const auto day = planner::readDay({2024, 12, 1});
  ASSERT_TRUE(day.has_value());
  EXPECT_EQ(day->times, texts({{3, "7:00 PM"}}));
  EXPECT_EQ(day->activities, texts({{3, "Carols"}}));  // a field of blanks is empty
  EXPECT_TRUE(day->hasActivity());
}

TEST(PlannerFileTest, ControlCharactersOfADamagedRecordReadAsBlanks) {
  TempDataDir dir;
  std::string file;
  putRecord(file, 401,
            recordBytes(texts({{0, "9:00\tAM"}}), texts({{0, std::string("Bake\x01pie\x1b\x7f") + "\x81" + "ok\x02"}})));
  dir.writeBytes(" 2024.Cal", file);

  const auto day = planner::readDay({2024, 12, 1});
  ASSERT_TRUE(day.has_value());
  EXPECT_EQ(day->times[0], "9:00 AM");
  EXPECT_EQ(day->activities[0], "Bake pie   ok");  // the last one trailing, so dropped with the blanks
  // A month row holds the day label, the time and the activity.
  EXPECT_EQ(planner::listMonth(2024, 12), (std::vector<MonthRow>{{" 1st", "9:00 AM", "Bake pie   ok"}}));
}

TEST(PlannerFileTest, BlankDaySavedIsWrittenButListsNothingAndRemindsOfNothing) {
  TempDataDir dir;
  ASSERT_TRUE(planner::writeDay({2026, 12, 13}, texts({{2, "9:00 AM"}}), {}));
  const auto day = planner::readDay({2026, 12, 13});
  ASSERT_TRUE(day.has_value());
  EXPECT_TRUE(day->written);
  // Slot 2 has a time but no activity.
  EXPECT_FALSE(day->hasActivity());  // a time alone is no activity
  EXPECT_TRUE(planner::listMonth(2026, 12).empty());
  EXPECT_FALSE(planner::hasReminder({2026, 12, 13, 8, 0, 0, 0}));

  // Empty arrays still mark the day as written.
  ASSERT_TRUE(planner::writeDay({2026, 12, 14}, {}, {}));
  const auto blank = planner::readDay({2026, 12, 14});
  EXPECT_TRUE(blank->written);
  EXPECT_TRUE(blank->allTextsEmpty());
}

TEST(PlannerFileTest, MissingFileIsCreatedEmptyAndEveryDayReadsEmpty) {
  TempDataDir dir;
  // Reading a year without a file creates that file, empty, under the name with the leading blank.
  const auto day = planner::readDay({2031, 7, 4});
  ASSERT_TRUE(day.has_value());
  EXPECT_FALSE(day->written);
  EXPECT_TRUE(day->allTextsEmpty());
  EXPECT_TRUE(std::filesystem::exists(dir.path() / " 2031.Cal"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "2031.Cal"));
  // The read has closed the file it opened.
  EXPECT_FALSE(core::anyDataFileOpen());

  // Listing a month also creates the missing year file.
  EXPECT_TRUE(planner::listMonth(2032, 2).empty());
  EXPECT_TRUE(std::filesystem::exists(dir.path() / " 2032.Cal"));
}

// A record that does not say "Full" is an empty day, whatever else it holds.
TEST(PlannerFileTest, DamagedYearFilesReadAsEmptyDays) {
  TempDataDir dir;
  const std::string fullDay = recordBytes(texts({{0, "8:00 AM"}}), texts({{0, "Bus"}}));
  struct Damage {
    const char* what;
    std::string bytes;
  };
  std::string shortFile;
  putRecord(shortFile, 53, fullDay);
  // The status starts at byte 840 of the record (140 + 700), so 845 cuts it after 5 bytes.
  shortFile.resize(52 * kRecord + 845);  // ends inside the status
  std::string zeroStatus;
  putRecord(zeroStatus, 53, recordBytes(texts({{0, "8:00 AM"}}), texts({{0, "Bus"}}), std::string(10, '\0')));
  std::string lowerCase;
  putRecord(lowerCase, 53, recordBytes({}, texts({{0, "Bus"}}), "full"));
  // Sixty records of random bytes, seeded so every run sees the same junk.
  std::string junk(60 * kRecord, '\0');
  std::mt19937 random(7);
  for (char& c : junk) c = static_cast<char>(random() & 0xFF);
  const std::vector<Damage> damages = {{"empty file", ""},
                                       {"short file", shortFile},
                                       {"status of zero bytes", zeroStatus},
                                       {"status in other case", lowerCase},
                                       {"junk bytes", junk}};
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    // Each case replaces the whole year file before record 53 (5 March) is read.
    dir.writeBytes(" 1999.Cal", damage.bytes);
    const auto day = planner::readDay({1999, 3, 5});
    ASSERT_TRUE(day.has_value());
    EXPECT_FALSE(day->written);
    EXPECT_TRUE(day->allTextsEmpty());
    EXPECT_TRUE(planner::listMonth(1999, 3).empty());
    EXPECT_FALSE(planner::hasReminder({1999, 3, 5, 9, 0, 0, 0}));
  }

  // A folder where the year file should be: nothing to read, nothing written.
  std::filesystem::remove(dir.path() / " 1999.Cal");
  // A folder in place of the year file makes the read return no value and the write fail. Listing
  // and reminder find nothing, and no file is left open.
  std::filesystem::create_directory(dir.path() / " 1999.Cal");
  EXPECT_FALSE(planner::readDay({1999, 3, 5}).has_value());
  EXPECT_FALSE(planner::writeDay({1999, 3, 5}, {}, texts({{0, "Lost"}})));
  EXPECT_TRUE(planner::listMonth(1999, 3).empty());
  EXPECT_FALSE(planner::hasReminder({1999, 3, 5, 9, 0, 0, 0}));
  EXPECT_FALSE(core::anyDataFileOpen());
}

TEST(PlannerFileTest, ReadOnlyYearFileRefusesTheWriteAndKeepsTheOldDay) {
  TempDataDir dir;
  ASSERT_TRUE(planner::writeDay({2025, 6, 1}, {}, texts({{0, "Old"}})));
  // With only owner read left, the write has to be made by an ordinary user, since root passes
  // permission checks anyway.
  std::filesystem::permissions(dir.path() / " 2025.Cal", std::filesystem::perms::owner_read);
  testing_support::giveToOrdinaryUser(dir.path());
  EXPECT_EQ(testing_support::asOrdinaryUser([] {
              return std::string(planner::writeDay({2025, 6, 1}, {}, texts({{0, "New"}})) ? "written" : "refused");
            }),
            "refused");
  // The refused write left the old text in place.
  EXPECT_EQ(planner::readDay({2025, 6, 1})->activities[0], "Old");
}

// ---- the month listing ----

TEST(PlannerFileTest, MonthListingLabelsTheFirstRowOfEachDayAndSkipsBlankActivities) {
  TempDataDir dir;
  ASSERT_TRUE(planner::writeDay({2030, 10, 1}, texts({{0, "8:00 AM"}, {1, "9:00 AM"}}),
                                texts({{1, "Vet"}, {9, "Choir"}})));  // slot 1 has a time only
  ASSERT_TRUE(planner::writeDay({2030, 10, 2}, {}, texts({{13, "Library"}})));
  ASSERT_TRUE(planner::writeDay({2030, 10, 3}, texts({{0, "1:00 PM"}}), texts({{0, "Lunch"}})));
  ASSERT_TRUE(planner::writeDay({2030, 10, 11}, {}, {}));  // written, blank
  ASSERT_TRUE(planner::writeDay({2030, 10, 22}, {}, texts({{4, " Yoga"}})));
  ASSERT_TRUE(planner::writeDay({2030, 10, 31}, {}, texts({{0, "Pumpkins"}})));
  ASSERT_TRUE(planner::writeDay({2030, 11, 1}, {}, texts({{0, "Not October"}})));
  ASSERT_TRUE(planner::writeDay({2030, 1, 11}, {}, texts({{0, "Skating"}})));

  // Slot 0 has a time but no activity, so it is skipped. Only the first row of a day gets its
  // label. The blank day 11 gives no row. The leading blank of " Yoga" stays. The 1 November entry
  // does not show in October.
  EXPECT_EQ(planner::listMonth(2030, 10), (std::vector<MonthRow>{{" 1st", "9:00 AM", "Vet"},
                                                                 {"", "", "Choir"},
                                                                 {" 2nd", "", "Library"},
                                                                 {" 3rd", "1:00 PM", "Lunch"},
                                                                 {" 22nd", "", " Yoga"},
                                                                 {" 31st", "", "Pumpkins"}}));
  EXPECT_EQ(planner::listMonth(2030, 1), (std::vector<MonthRow>{{" 11th", "", "Skating"}}));
  EXPECT_TRUE(planner::listMonth(2030, 2).empty());
  EXPECT_FALSE(core::anyDataFileOpen());
}

TEST(PlannerFileTest, DayLabels) {
  // 11, 12 and 13 take "th", unlike 1, 2, 3, 21, 22 and 23.
  const std::vector<std::pair<int, const char*>> cases = {{1, " 1st"},   {2, " 2nd"},   {3, " 3rd"},  {4, " 4th"},
                                                          {11, " 11th"}, {12, " 12th"}, {13, " 13th"}, {21, " 21st"},
                                                          {22, " 22nd"}, {23, " 23rd"}, {30, " 30th"}, {31, " 31st"}};
  for (const auto& [day, label] : cases) EXPECT_EQ(planner::dayLabel(day), label);
}

// ---- the reminder ----

TEST(PlannerFileTest, ReminderNeedsAWrittenDayWithAnActivity) {
  TempDataDir dir;
  // 15 October is record 320 + 15 = 335.
  const core::ClockTime today{2026, 10, 15, 7, 30, 0, 0};
  EXPECT_FALSE(planner::hasReminder(today));  // no file
  // The check creates the missing year file, just as a read does.
  EXPECT_TRUE(std::filesystem::exists(dir.path() / " 2026.Cal"));

  // Record 335, written by hand: the 14th activity alone is enough.
  std::string file;
  putRecord(file, 335, recordBytes(texts({{0, "9:00 AM"}}), texts({{13, "Pay the gas bill"}})));
  dir.writeBytes(" 2026.Cal", file);
  EXPECT_TRUE(planner::hasReminder(today));
  // Nothing is written for the 16th, so there is no reminder.
  EXPECT_FALSE(planner::hasReminder({2026, 10, 16, 7, 30, 0, 0}));

  // "Full" with times but blank activities.
  file.clear();
  // The record is "Full" and has a time, but a field of blanks is no activity.
  putRecord(file, 335, recordBytes(texts({{0, "9:00 AM"}}), texts({{2, "   "}})));
  dir.writeBytes(" 2026.Cal", file);
  EXPECT_FALSE(planner::hasReminder(today));

  // Activities but a status never written.
  file.clear();
  // Activities with a zero status count as never written.
  putRecord(file, 335, recordBytes({}, texts({{0, "Pay the gas bill"}}), std::string(10, '\0')));
  dir.writeBytes(" 2026.Cal", file);
  EXPECT_FALSE(planner::hasReminder(today));
}

TEST(PlannerFileTest, StartupReminderChecksOncePerRun) {
  TempDataDir dir;
  ASSERT_TRUE(planner::writeDay({2027, 9, 1}, {}, texts({{5, "School starts"}})));
  planner::StartupReminder reminder;
  // The first check reports the day's date as text. Every later check returns nothing.
  EXPECT_EQ(reminder.check({2027, 9, 1, 8, 0, 0, 0}), std::optional<std::string>("September 1, 2027"));
  EXPECT_TRUE(reminder.done());
  // The start-up sequence again, after a change of display mode.
  EXPECT_EQ(reminder.check({2027, 9, 1, 8, 5, 0, 0}), std::nullopt);

  planner::StartupReminder nothingToday;
  EXPECT_EQ(nothingToday.check({2027, 1, 31, 8, 0, 0, 0}), std::nullopt);
  // The reminder counts as done even when today has nothing.
  EXPECT_TRUE(nothingToday.done());
}

// ---- a save killed at random moments ----

// A child process saves the same day over and over, alternating between two
// pages that differ in every byte of every text; it is killed at a random
// moment. The record read back afterwards must be one page or the other,
// whole.
TEST(PlannerFileTest, SaveKilledAtRandomMomentsLeavesAWholeDay) {
  TempDataDir dir;
  SlotTexts timesA, timesB, activitiesA, activitiesB;
  for (int i = 0; i < planner::kSlotCount; ++i) {
    timesA[i] = std::string(8, 'a');
    timesB[i] = std::string(8, 'b');
    activitiesA[i] = std::string(45, 'A');
    activitiesB[i] = std::string(45, 'B');
  }
  // 17 March: record 173, which crosses a 4096-byte page of the file.
  const CalendarDate date{2028, 3, 17};
  ASSERT_TRUE(planner::writeDay(date, timesA, activitiesA));

  // A fixed seed makes the kill delays the same on every run.
  std::mt19937 random(20280317);
  // A save takes a few milliseconds (most of it the flush): the child gets
  // through several before it is killed.
  std::uniform_int_distribution<int> delayMicroseconds(0, 25000);
  int kills = 0;
  int sawA = 0;
  int sawB = 0;
  // 220 rounds, each with a fresh child.
  for (; kills < 220; ++kills) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child saves in a loop until it is killed. kills % 2 decides which page it writes
      // first.
      for (bool a = kills % 2 == 1;; a = !a) planner::writeDay(date, a ? timesA : timesB, a ? activitiesA : activitiesB);
    }
    ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Confirms the child died from the kill rather than exiting on its own.
    ASSERT_TRUE(WIFSIGNALED(status));

    const auto day = planner::readDay(date);
    ASSERT_TRUE(day.has_value());
    // The day was written before any kill, so a broken status would show up here.
    ASSERT_TRUE(day->written) << "after kill " << kills;
    const bool isA = day->times == timesA && day->activities == activitiesA;
    const bool isB = day->times == timesB && day->activities == activitiesB;
    // A record mixing the two pages would match neither one.
    ASSERT_TRUE(isA || isB) << "a mixed record after kill " << kills;
    (isA ? sawA : sawB)++;
  }
  EXPECT_GE(kills, 200);
  // Both pages turned up, so the kills did land in the middle of saving.
  EXPECT_GT(sawA, 0);
  EXPECT_GT(sawB, 0);
}

}  // namespace
