// Byte layouts of the record files: these bytes are what existing data
// files hold, so every rule is checked against literal bytes.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "FileWritesFail.h"
#include "OrdinaryUser.h"
#include "TempDataDir.h"
#include "core/RecordFile.h"

using core::RecordFile;
using core::StoredValue;
using testing_support::TempDataDir;

namespace {

std::string bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

class RecordFileTest : public ::testing::Test {
 protected:
  TempDataDir dir;
};

TEST_F(RecordFileTest, MissingFileIsCreatedEmptyAndReadsEmpty) {
  RecordFile file;
  ASSERT_TRUE(file.open("GColor1.Fil", 20));
  EXPECT_EQ(file.readText(55), "");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "GColor1.Fil"));
  EXPECT_EQ(std::filesystem::file_size(dir.path() / "GColor1.Fil"), 0u);
}

TEST_F(RecordFileTest, ReadingBeyondTheEndGivesEmptyValue) {
  dir.writeBytes("HINV3.Fil", std::string(20, '\0'));
  RecordFile file;
  file.open("HINV3.Fil", 10);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(file.readValue(3)));
}

TEST_F(RecordFileTest, WritingRecord35ExtendsFileWithEmptyRecords) {
  RecordFile file;
  file.open("GColor3.Fil", 20);
  ASSERT_TRUE(file.writeText(35, "Yes"));
  file.close();
  std::string content = dir.bytesOf("GColor3.Fil");
  ASSERT_EQ(content.size(), 700u);
  EXPECT_EQ(content.substr(680), bytes({3, 0, 'Y', 'e', 's'}) + std::string(15, '\0'));
  file.open("GColor3.Fil", 20);
  for (int n = 1; n <= 34; ++n) EXPECT_EQ(file.readText(n), "") << "record " << n;
  EXPECT_EQ(file.readText(35), "Yes");
}

TEST_F(RecordFileTest, TextOfEighteenFitsAndNineteenIsRefused) {
  RecordFile file;
  file.open("GColor2.Fil", 20);
  const std::string eighteen = "ABCDEFGHIJKLMNOPQR";
  ASSERT_TRUE(file.writeText(3, eighteen));
  EXPECT_EQ(file.readText(3), eighteen);
  EXPECT_FALSE(file.writeText(3, eighteen + "S"));
  EXPECT_EQ(file.readText(3), eighteen);
}

TEST_F(RecordFileTest, StoredValueLayouts) {
  RecordFile file;
  file.open("HINV3.Fil", 10);
  ASSERT_TRUE(file.writeValue(1, std::int32_t{16711680}));
  ASSERT_TRUE(file.writeValue(2, std::string("Def")));
  ASSERT_TRUE(file.writeValue(3, StoredValue{}));
  file.close();
  EXPECT_EQ(dir.bytesOf("HINV3.Fil"), bytes({3, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0}) +
                                          bytes({8, 0, 3, 0, 'D', 'e', 'f', 0, 0, 0}) + std::string(10, '\0'));
  file.open("HINV3.Fil", 10);
  EXPECT_EQ(std::get<std::int32_t>(file.readValue(1)), 16711680);
  EXPECT_EQ(std::get<std::string>(file.readValue(2)), "Def");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(file.readValue(3)));
  // A text value keeps 4 bytes for its code and length.
  EXPECT_TRUE(file.writeValue(4, std::string("123456")));
  EXPECT_FALSE(file.writeValue(4, std::string("1234567")));
}

TEST_F(RecordFileTest, NegativeIntegerRoundTrips) {
  RecordFile file;
  file.open("HINV3.Fil", 10);
  file.writeValue(1, std::int32_t{-766});
  EXPECT_EQ(std::get<std::int32_t>(file.readValue(1)), -766);
}

// Damaged files must read as empty records, never crash or read out of bounds.
struct DamagedCase {
  const char* name;
  std::string content;
  int recordLength;
  int record;
  bool taggedValue;  // read as a StoredValue rather than a text
};

class DamagedRecordTest : public RecordFileTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedRecordTest, ReadsAsEmpty) {
  const auto& c = GetParam();
  dir.writeBytes("damaged.Fil", c.content);
  RecordFile file;
  file.open("damaged.Fil", c.recordLength);
  if (c.taggedValue) {
    EXPECT_TRUE(std::holds_alternative<std::monostate>(file.readValue(c.record)));
  } else {
    EXPECT_EQ(file.readText(c.record), "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedRecordTest,
    ::testing::Values(DamagedCase{"ShortRecordLengthHasNoRoomForInteger", bytes({3, 0, 1, 2}), 4, 1, true},
                      DamagedCase{"EmptyLengthPrefix", bytes({0, 0}) + std::string(18, 'x'), 20, 1, false},
                      DamagedCase{"LengthLargerThanRecord", bytes({200, 0, 'a', 'b'}), 20, 1, false},
                      DamagedCase{"UnknownTypeCode", bytes({7, 0, 1, 2, 3, 4, 5, 6, 7, 8}), 10, 1, true},
                      DamagedCase{"TextValueLengthTooLarge", bytes({8, 0, 9, 0, 'a', 'b', 'c', 'd', 'e', 'f'}), 10, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordFileTest, TruncatedRecordReadsMissingBytesAsZero) {
  // Length 5 but only three characters before the end of the file.
  dir.writeBytes("short.Fil", bytes({5, 0, 'a', 'b', 'c'}));
  RecordFile file;
  file.open("short.Fil", 20);
  EXPECT_EQ(file.readText(1), std::string("abc") + std::string(2, '\0'));
}

TEST_F(RecordFileTest, FileLongerThanWholeRecordsKeepsItsRecords) {
  // 2.5 records: the half record at the end reads, the rest as zeros.
  dir.writeBytes("odd.Fil", bytes({2, 0, 'o', 'k'}) + std::string(16, '\0') + bytes({2, 0, 'h', 'i'}) +
                                std::string(16, '\0') + bytes({1, 0, 'z'}));
  RecordFile file;
  file.open("odd.Fil", 20);
  EXPECT_EQ(file.readText(2), "hi");
  EXPECT_EQ(file.readText(3), "z");
  EXPECT_TRUE(file.writeText(4, "next"));
  EXPECT_EQ(file.readText(4), "next");
}

TEST_F(RecordFileTest, AFolderCannotBeOpenedAndEverythingReadsEmpty) {
  std::filesystem::create_directory(dir.path() / "GColor1.Fil");
  RecordFile file;
  EXPECT_FALSE(file.open("GColor1.Fil", 20));
  EXPECT_EQ(file.readText(1), "");
  EXPECT_FALSE(file.writeText(1, "x"));
  EXPECT_FALSE(core::anyDataFileOpen());
}

TEST_F(RecordFileTest, ReadOnlyFileStillReads) {
  {
    RecordFile file;
    file.open("GColor1.Fil", 20);
    file.writeText(1, "kept");
  }
  std::filesystem::permissions(dir.path() / "GColor1.Fil", std::filesystem::perms::owner_read);
  testing_support::giveToOrdinaryUser(dir.path());
  EXPECT_EQ(testing_support::asOrdinaryUser([] {
              RecordFile file;
              if (!file.open("GColor1.Fil", 20)) return std::string("not opened");
              return file.readText(1) + (file.writeText(1, "changed") ? ", written" : ", refused");
            }),
            "kept, refused");
  EXPECT_EQ(dir.bytesOf("GColor1.Fil").substr(2, 4), "kept");
}

TEST_F(RecordFileTest, TextsAreStoredInWindows1252) {
  RecordFile file;
  file.open("GColor2.Fil", 20);
  ASSERT_TRUE(file.writeText(1, "Café €5"));
  file.close();
  EXPECT_EQ(dir.bytesOf("GColor2.Fil").substr(0, 9), bytes({7, 0, 'C', 'a', 'f', 0xE9, ' ', 0x80, '5'}));
  file.open("GColor2.Fil", 20);
  EXPECT_EQ(file.readText(1), "Café €5");
}

TEST_F(RecordFileTest, StructuredRecordIsPackedInDeclarationOrder) {
  using core::FieldSpec;
  const core::RecordLayout layout = {{FieldSpec::Kind::FixedText, 4},
                                     {FieldSpec::Kind::Int16},
                                     {FieldSpec::Kind::Int32},
                                     {FieldSpec::Kind::FixedText, 2, 2}};
  EXPECT_EQ(core::layoutBytes(layout), 14);
  RecordFile file;
  file.open("rec.Fil", 16);
  ASSERT_TRUE(file.writeRecord(2, layout, {std::string("ab"), std::int32_t{-2}, std::int32_t{70000},
                                           std::string("xyz"), std::string("")}));
  file.close();
  EXPECT_EQ(dir.bytesOf("rec.Fil").substr(16),
            bytes({'a', 'b', ' ', ' ', 0xFE, 0xFF, 0x70, 0x11, 0x01, 0x00, 'x', 'y', ' ', ' ', 0, 0}));
  file.open("rec.Fil", 16);
  auto back = file.readRecord(2, layout);
  ASSERT_EQ(back.size(), 5u);
  EXPECT_EQ(std::get<std::string>(back[0]), "ab  ");
  EXPECT_EQ(std::get<std::int32_t>(back[1]), -2);
  EXPECT_EQ(std::get<std::int32_t>(back[2]), 70000);
  // A record never written: fixed texts are code-0 characters, not blanks.
  auto unwritten = file.readRecord(9, layout);
  EXPECT_EQ(std::get<std::string>(unwritten[0]), std::string(4, '\0'));
  // Values that do not match the layout are refused.
  EXPECT_FALSE(file.writeRecord(1, layout, {std::int32_t{1}}));
}

// Runs `write` in a child process that may not grow any file beyond
// `limitBytes`; SIGXFSZ is ignored there, so a write across the limit stops
// part-way and then fails, as on a full disk. Returns what `write` returned.
bool writeUnderFileSizeLimit(rlim_t limitBytes, const std::function<bool()>& write) {
  pid_t child = fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{limitBytes, limitBytes};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
    _exit(write() ? 0 : 1);
  }
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 2) << "could not set the file-size limit";
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct FailedWriteCase {
  const char* name;
  int recordsBefore;  // records of 100 bytes in the file before the write
  int recordWritten;
};

class FailedWriteTest : public ::testing::TestWithParam<FailedWriteCase> {};

// The limit lies half-way through the record written: the first 50 bytes go
// to disk, the rest fail. The file must be left exactly as it was.
TEST_P(FailedWriteTest, LeavesTheFileAsItWas) {
  TempDataDir dir;
  std::string before;
  for (int n = 1; n <= GetParam().recordsBefore; ++n) {
    std::string text = "old record " + std::to_string(n);
    before += bytes({static_cast<int>(text.size()), 0}) + text + std::string(98 - text.size(), '\0');
  }
  dir.writeBytes("days.Fil", before);
  const rlim_t limit = (GetParam().recordWritten - 1) * 100 + 50;

  bool written = writeUnderFileSizeLimit(limit, [&] {
    RecordFile file;
    return file.open("days.Fil", 100) && file.writeText(GetParam().recordWritten, std::string(90, 'N'));
  });

  EXPECT_FALSE(written) << "the caller learns that the write failed";
  EXPECT_EQ(dir.bytesOf("days.Fil"), before);
}

INSTANTIATE_TEST_SUITE_P(Faults, FailedWriteTest,
                         ::testing::Values(FailedWriteCase{"OverwritingARecord", 3, 3},
                                           FailedWriteCase{"AddingARecord", 2, 3},
                                           FailedWriteCase{"AddingARecordPastAGap", 1, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordFileTest, AtMostOneDataFileIsOpen) {
  RecordFile first;
  RecordFile second;
  first.open("a.Fil", 20);
  second.open("b.Fil", 20);
  EXPECT_FALSE(first.isOpen());
  EXPECT_TRUE(second.isOpen());
  core::closeAllFiles();
  EXPECT_FALSE(second.isOpen());
  EXPECT_FALSE(core::anyDataFileOpen());
}

// ---- saving several records as one whole file ----

// The same writes, in place and as a whole save, must give the same bytes:
// the whole save changes how the file reaches the disk, never its layout.
// Records the save does not touch (a hand-made fourth record, the gap
// before a new one) stay byte for byte.
TEST_F(RecordFileTest, AWholeSaveWritesTheBytesOfRecordByRecordWritesAndKeepsTheRest) {
  std::string before;
  for (int n = 1; n <= 4; ++n) before += bytes({3, 0}) + "r" + std::to_string(n) + "x" + std::string(15, 'z');
  dir.writeBytes("inplace.Fil", before);
  dir.writeBytes("whole.Fil", before);
  ::chmod((dir.path() / "whole.Fil").c_str(), 0600);
  const core::RecordLayout layout = {{core::FieldSpec::Kind::FixedText, 4}, {core::FieldSpec::Kind::Int16}};
  auto writeSome = [&](RecordFile& file) {
    EXPECT_TRUE(file.writeText(2, "new"));
    EXPECT_TRUE(file.writeValue(3, std::int32_t{16711680}));
    EXPECT_TRUE(file.writeRecord(7, layout, {std::string("ab"), std::int32_t{-2}}));
    EXPECT_FALSE(file.writeText(1, std::string(19, 'L')));  // refused: record 1 keeps its text
  };
  {
    RecordFile file;
    ASSERT_TRUE(file.open("inplace.Fil", 20));
    writeSome(file);
  }
  RecordFile file;
  ASSERT_TRUE(file.openForWholeSave("whole.Fil", 20));
  writeSome(file);
  EXPECT_EQ(file.readText(2), "new");               // the save reads its own writes
  EXPECT_EQ(dir.bytesOf("whole.Fil"), before);      // and the disk has none of them yet
  ASSERT_TRUE(file.commit());
  EXPECT_FALSE(file.isOpen());

  EXPECT_EQ(dir.bytesOf("whole.Fil"), dir.bytesOf("inplace.Fil"));
  EXPECT_EQ(dir.bytesOf("whole.Fil").size(), 140u);
  struct stat st {};
  ASSERT_EQ(::stat((dir.path() / "whole.Fil").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_TRUE(dir.hiddenFiles().empty());
}

TEST_F(RecordFileTest, AWholeSaveClosedWithoutCommitOrIntoAFolderChangesNothing) {
  dir.writeBytes("names.Fil", bytes({2, 0}) + "AB" + std::string(16, '\0'));
  const std::string before = dir.bytesOf("names.Fil");
  {
    RecordFile file;
    ASSERT_TRUE(file.openForWholeSave("names.Fil", 20));
    file.writeText(1, "CD");
    core::closeAllFiles();
    EXPECT_FALSE(file.commit());
  }
  EXPECT_EQ(dir.bytesOf("names.Fil"), before);

  std::filesystem::create_directory(dir.path() / "folder.Fil");
  RecordFile file;
  EXPECT_FALSE(file.openForWholeSave("folder.Fil", 20));
  EXPECT_FALSE(file.writeText(1, "CD"));
  EXPECT_FALSE(file.commit());
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "folder.Fil"));
}

// A disk that fills up part-way through the new file: in place, the first
// records would already be new and the rest old.
TEST_F(RecordFileTest, AWholeSaveCutShortLeavesTheOldFileWholeAndNoTemporaryFile) {
  std::string before;
  for (int n = 1; n <= 5; ++n) before += bytes({4, 0}) + "old" + std::to_string(n) + std::string(94, '\0');
  dir.writeBytes("names.Fil", before);
  RecordFile file;
  ASSERT_TRUE(file.openForWholeSave("names.Fil", 100));
  for (int n = 1; n <= 5; ++n) ASSERT_TRUE(file.writeText(n, "new" + std::to_string(n)));
  {
    testing_support::FileWritesFail diskFullAfter(250);
    EXPECT_FALSE(file.commit());
  }
  EXPECT_EQ(dir.bytesOf("names.Fil"), before);
  EXPECT_TRUE(dir.hiddenFiles().empty());
  EXPECT_FALSE(core::anyDataFileOpen());
}

// Records 1 to 3 of a file saved together, as the family names are.
std::string saveThreeRecords(const std::string& text) {
  RecordFile file;
  bool saved = file.openForWholeSave("names.Fil", 20);
  for (int n = 1; saved && n <= 3; ++n) saved = file.writeText(n, text);
  return saved && file.commit() ? "saved" : "refused";
}

// The rename needs only the folder to be writable: the save itself must
// refuse a file the user may not write, as a single record's save does.
TEST_F(RecordFileTest, AWholeSaveRefusesAFileTheUserMayNotWrite) {
  dir.writeBytes("names.Fil", bytes({3, 0}) + "old" + std::string(15, '\0'));
  const std::string before = dir.bytesOf("names.Fil");
  ::chmod((dir.path() / "names.Fil").c_str(), 0444);
  testing_support::giveToOrdinaryUser(dir.path());
  EXPECT_EQ(testing_support::asOrdinaryUser([] { return saveThreeRecords("new"); }), "refused");
  EXPECT_EQ(dir.bytesOf("names.Fil"), before);
  struct stat st {};
  ASSERT_EQ(::stat((dir.path() / "names.Fil").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0444u);
  EXPECT_TRUE(dir.hiddenFiles().empty());
}

// A save killed part-way leaves its temporary file behind; neither that
// file, made read-only, nor one under the name older versions used may
// stop the next save, and the next save clears away the killed one's file
// (its process is gone) but not one of a process that still runs.
TEST_F(RecordFileTest, AWholeSaveIsNotStoppedByTemporaryFilesLeftBehind) {
  dir.writeBytes("names.Fil", "");
  testing_support::giveToOrdinaryUser(dir.path());
  testing_support::asOrdinaryUser([] {
    // Killed by the file-size limit's signal halfway through the new file.
    const rlimit noCoreFile{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCoreFile);
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 30;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    return saveThreeRecords("killed");
  });
  ASSERT_EQ(dir.hiddenFiles().size(), 1u) << "the killed save left no temporary file";
  dir.writeBytes(".names.Fil.partial", "older leftover");
  const std::string stillSaving = ".names.Fil." + std::to_string(::getppid()) + "-0.partial";
  dir.writeBytes(stillSaving, "a save of a running program");
  for (const std::string& name : dir.hiddenFiles()) ::chmod((dir.path() / name).c_str(), 0444);
  testing_support::giveToOrdinaryUser(dir.path());

  EXPECT_EQ(testing_support::asOrdinaryUser([] { return saveThreeRecords("next"); }), "saved");
  RecordFile file;
  file.open("names.Fil", 20);
  EXPECT_EQ(file.readText(3), "next");
  auto left = dir.hiddenFiles();
  std::sort(left.begin(), left.end());
  std::vector<std::string> expected{".names.Fil.partial", stillSaving};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
}

TEST_F(RecordFileTest, AWholeSaveRefusesAFileFarLargerThanRecordsSavedTogether) {
  dir.writeBytes("names.Fil", "");
  // Sparse, so it takes no disk; the size is checked before anything is
  // read, so a file of many gigabytes takes the same way.
  std::filesystem::resize_file(dir.path() / "names.Fil", 8u << 20);
  RecordFile file;
  EXPECT_FALSE(file.openForWholeSave("names.Fil", 20));
  EXPECT_FALSE(file.commit());
  EXPECT_EQ(std::filesystem::file_size(dir.path() / "names.Fil"), 8u << 20);
}

}  // namespace
