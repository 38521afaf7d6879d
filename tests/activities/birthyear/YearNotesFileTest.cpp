// The notes file's bytes: where each year's record lies, how the two notes
// are padded, cut and read back, and that a failed write is reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempDataDir.h"
#include "activities/birthyear/YearNotesFile.h"

using birthyear::readYearNotes;
using birthyear::writeYearNotes;
using birthyear::YearNotes;
using testing_support::TempDataDir;

namespace {

constexpr std::size_t kRecord = 1100;

class YearNotesFileTest : public ::testing::Test {
 protected:
  std::string file() const { return dir.bytesOf("Bhday1.FIL"); }
  TempDataDir dir;
};

TEST_F(YearNotesFileTest, FirstAndLastYearUseRecordsOneAnd126) {
  ASSERT_TRUE(writeYearNotes(1900, {"Serious 1900", "Lighter 1900"}));
  std::string bytes = file();
  ASSERT_EQ(bytes.size(), kRecord);
  EXPECT_EQ(bytes.substr(0, 500), "Serious 1900" + std::string(488, ' '));
  EXPECT_EQ(bytes.substr(500, 500), "Lighter 1900" + std::string(488, ' '));
  EXPECT_EQ(bytes.substr(1000), std::string(100, '\0'));

  ASSERT_TRUE(writeYearNotes(2025, {"S", "L"}));
  bytes = file();
  ASSERT_EQ(bytes.size(), 126 * kRecord);
  EXPECT_EQ(bytes.substr(125 * kRecord, 2), "S ");
  EXPECT_EQ(bytes.substr(125 * kRecord + 500, 2), "L ");
  // The records between read as never written: two empty notes.
  EXPECT_EQ(readYearNotes(1960), YearNotes{});
  EXPECT_EQ(readYearNotes(1900), (YearNotes{"Serious 1900", "Lighter 1900"}));
  EXPECT_EQ(readYearNotes(2025), (YearNotes{"S", "L"}));
}

TEST_F(YearNotesFileTest, MissingFileOrRecordReadsAsTwoEmptyNotes) {
  EXPECT_EQ(readYearNotes(1950), YearNotes{});
  dir.writeBytes("Bhday1.FIL", std::string(700, 'x'));  // a damaged, short file
  EXPECT_EQ(readYearNotes(1901), YearNotes{});
}

TEST_F(YearNotesFileTest, FiveHundredCharactersRoundTripWholeAndLongerNotesAreCut) {
  const std::string full(499, 'a');
  ASSERT_TRUE(writeYearNotes(1977, {full + "Z", full + "YX"}));
  EXPECT_EQ(readYearNotes(1977), (YearNotes{full + "Z", full + "Y"}));
}

TEST_F(YearNotesFileTest, TrailingSpacesAreLostOnReadingButInnerOnesStay) {
  ASSERT_TRUE(writeYearNotes(1950, {"  two  words   ", "line one\r\nline two\r\n"}));
  EXPECT_EQ(readYearNotes(1950), (YearNotes{"  two  words", "line one\r\nline two\r\n"}));
}

TEST_F(YearNotesFileTest, NotesAreStoredOneByteEachInWindows1252) {
  ASSERT_TRUE(writeYearNotes(1900, {"caf\xC3\xA9 \xE2\x82\xAC" "5", ""}));  // "café €5"
  EXPECT_EQ(file().substr(0, 8), "caf\xE9 \x80" "5 ");
  EXPECT_EQ(readYearNotes(1900).serious, "caf\xC3\xA9 \xE2\x82\xAC" "5");
}

TEST_F(YearNotesFileTest, RewritingAYearLeavesTheOtherRecordsAlone) {
  ASSERT_TRUE(writeYearNotes(1901, {"one", "two"}));
  ASSERT_TRUE(writeYearNotes(1902, {"three", "four"}));
  ASSERT_TRUE(writeYearNotes(1901, {"five", ""}));
  EXPECT_EQ(file().size(), 3 * kRecord);  // 1902 is record 3
  EXPECT_EQ(readYearNotes(1901), (YearNotes{"five", ""}));
  EXPECT_EQ(readYearNotes(1902), (YearNotes{"three", "four"}));
}

TEST_F(YearNotesFileTest, YearsOutsideTheFileAreNeverWritten) {
  ASSERT_TRUE(writeYearNotes(1900, {"kept", "kept"}));
  const std::string before = file();
  for (int year : {0, 1899, 2026, -5}) {
    EXPECT_FALSE(writeYearNotes(year, {"x", "y"})) << year;
    EXPECT_EQ(readYearNotes(year), YearNotes{}) << year;
  }
  EXPECT_EQ(file(), before);
}

TEST_F(YearNotesFileTest, AWriteThatCannotBeDoneIsReported) {
  // A directory in the file's place cannot be opened at all, even by root.
  std::filesystem::create_directory(dir.path() / "Bhday1.FIL");
  EXPECT_FALSE(writeYearNotes(1950, {"lost", "lost"}));
  EXPECT_EQ(readYearNotes(1950), YearNotes{});
}

}  // namespace
