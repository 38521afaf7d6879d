// The year file as the calendar file import and export use it, read and
// written whole: a year file the user may not write is refused, never
// replaced; temporary files an earlier import left behind never stop the
// next one; a file larger than a year's days can make it is refused as
// damaged before it is read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "FakeServices.h"
#include "OrdinaryUser.h"
#include "TempDataDir.h"
#include "activities/planner/CalendarFileCommands.h"
#include "activities/planner/PlannerFile.h"
#include "activities/planner/YearImage.h"

using planner::CalendarDate;
using planner::ImportPlan;
using testing_support::TempDataDir;

namespace {

constexpr CalendarDate kOldDay{2026, 3, 2};

// Answers the import's and export's dialogs: the file to read or write, the
// year as the export's range, OK in the preview.
struct ScriptedDesk : planner::CalendarFileDesk {
  std::string path;
  std::optional<planner::ExportRange> chooseExportRange(const CalendarDate&, bool) override {
    return planner::ExportRange::Year;
  }
  std::optional<std::string> chooseFileToWrite(const std::string&) override { return path; }
  std::optional<std::string> chooseFileToRead() override { return path; }
  bool confirmImport(const ImportPlan& plan, const std::string&) override {
    for (const planner::SkippedEntry& entry : plan.skipped()) previewedReasons.push_back(entry.reason);
    return true;
  }
  std::vector<std::string> previewedReasons;
};

class WholeYearFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    planner::SlotTexts activities{};
    activities[0] = "Old entry";
    ASSERT_TRUE(planner::writeDay(kOldDay, {}, activities));
    std::ofstream(dir.path() / "in.ics", std::ios::binary)
        << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example//Calendar 1.0//EN\r\n"
           "BEGIN:VEVENT\r\nUID:1\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20260310\r\n"
           "SUMMARY:School trip\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    desk.path = (dir.path() / "in.ics").string();
  }
  std::string yearFile() const { return dir.bytesOf(" 2026.Cal"); }
  mode_t yearFileMode() const {
    struct stat st {};
    ::stat((dir.path() / " 2026.Cal").c_str(), &st);
    return st.st_mode & 07777;
  }
  // Imports in.ics as the ordinary user; what the last message said.
  std::string importAsOrdinaryUser() {
    testing_support::giveToOrdinaryUser(dir.path());
    return testing_support::asOrdinaryUser([this] {
      planner::importFromCalendarFile(services, desk, 2026);
      return services.messages.empty() ? std::string("no message") : services.messages.back().text;
    });
  }

  TempDataDir dir;
  testing_support::FakeServices services;
  ScriptedDesk desk;
};

TEST_F(WholeYearFileTest, anImportRefusesAYearFileTheUserMayNotWriteAndSaysWhy) {
  ::chmod((dir.path() / " 2026.Cal").c_str(), 0444);
  const std::string before = yearFile();
  const std::string message = importAsOrdinaryUser();
  EXPECT_EQ(message.find("Added"), std::string::npos) << message;
  EXPECT_NE(message.find("could not be written: Permission denied"), std::string::npos) << message;
  EXPECT_EQ(yearFile(), before);
  EXPECT_EQ(yearFileMode(), 0444u);
  EXPECT_TRUE(dir.hiddenFiles().empty());
}

TEST_F(WholeYearFileTest, readOnlyTemporaryFilesLeftByAnEarlierImportDoNotStopTheNextOne) {
  // Under the names earlier versions used for every save of a year file.
  for (const char* leftover : {". 2026.Cal.saving", ". 2026.Cal.partial"}) {
    dir.writeBytes(leftover, "half a year file");
    ::chmod((dir.path() / leftover).c_str(), 0444);
  }
  ::chmod((dir.path() / " 2026.Cal").c_str(), 0600);
  const std::string message = importAsOrdinaryUser();
  EXPECT_EQ(message.rfind("Added 1 entry", 0), 0u) << message;
  EXPECT_EQ(planner::readDay({2026, 3, 10})->activities[0], "School trip");
  EXPECT_EQ(planner::readDay(kOldDay)->activities[0], "Old entry");
  EXPECT_EQ(yearFileMode(), 0600u);
}

TEST_F(WholeYearFileTest, aYearFileLargerThanItsDaysCanMakeItIsRefusedAsDamaged) {
  // The last day's record ends the largest year file the planner writes.
  const auto largest = static_cast<std::uintmax_t>(planner::dayRecordNumber(31, 12)) * planner::kRecordLength;
  std::filesystem::resize_file(dir.path() / " 2026.Cal", largest);
  EXPECT_TRUE(planner::YearImage::load(2026).has_value());

  // Sparse: 64 GiB that take no disk, and must never be read into memory.
  std::filesystem::resize_file(dir.path() / " 2026.Cal", 64ull << 30);
  std::string problem;
  EXPECT_FALSE(planner::YearImage::load(2026, &problem).has_value());
  EXPECT_EQ(problem, planner::kDamagedYearFileProblem);

  desk.path = (dir.path() / "out.ics").string();
  planner::exportToCalendarFile(services, desk, {2026, 3, 2});
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text,
            std::string("The planner's file for 2026 cannot be read: ") + planner::kDamagedYearFileProblem + ".");
  EXPECT_FALSE(std::filesystem::exists(desk.path));

  desk.path = (dir.path() / "in.ics").string();
  planner::importFromCalendarFile(services, desk, 2026);
  EXPECT_EQ(desk.previewedReasons, (std::vector<std::string>{std::string("the planner's file for 2026 cannot be read (") +
                                                             planner::kDamagedYearFileProblem + ")"}));
  EXPECT_EQ(std::filesystem::file_size(dir.path() / " 2026.Cal"), 64ull << 30);
}

// The calendar file an export writes is saved the same way as the year
// files: a read-only one is refused and kept, a read-only leftover of a
// killed export under the name earlier versions used stops nothing.
TEST_F(WholeYearFileTest, anExportRefusesAReadOnlyCalendarFileAndStepsPastLeftovers) {
  desk.path = (dir.path() / "out.ics").string();
  dir.writeBytes("out.ics", "kept");
  ::chmod(desk.path.c_str(), 0444);
  dir.writeBytes(".out.ics.saving", "half a calendar file");
  ::chmod((dir.path() / ".out.ics.saving").c_str(), 0444);
  testing_support::giveToOrdinaryUser(dir.path());
  const auto exportAsOrdinaryUser = [this] {
    return testing_support::asOrdinaryUser([this] {
      planner::exportToCalendarFile(services, desk, kOldDay);
      return services.messages.empty() ? std::string("no message") : services.messages.back().text;
    });
  };
  EXPECT_NE(exportAsOrdinaryUser().find("could not be written: " + desk.path + "\rPermission denied"),
            std::string::npos);
  EXPECT_EQ(dir.bytesOf("out.ics"), "kept");

  ::chmod(desk.path.c_str(), 0644);
  EXPECT_EQ(exportAsOrdinaryUser(), "Exported 1 entry of 2026 to out.ics.");
  EXPECT_NE(dir.bytesOf("out.ics").find("SUMMARY:Old entry"), std::string::npos);
}

}  // namespace
