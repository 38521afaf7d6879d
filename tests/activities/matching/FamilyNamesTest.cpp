// The family names file and the Family Names Entry rules: reading a missing,
// short or damaged file, the save rules and their messages, and the bytes
// written to disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "FakeServices.h"
#include "FileWritesFail.h"
#include "TempDataDir.h"
#include "activities/matching/FamilyNamesEntry.h"
#include "activities/matching/FamilyNamesFile.h"

using matching::FamilyNamesEntry;
using matching::NameProblem;
using testing_support::FakeServices;
using testing_support::TempDataDir;

namespace {

const char* const kNames[18] = {"ANN", "BOB", "CARL", "DAWN", "EVE",  "FRED", "GAIL", "HAL",  "IDA",
                                "JOE", "KIM", "LEE",  "MAX",  "NELL", "OTTO", "PAM",  "QUIN", "ROSALIND"};

// One 128-byte record holding a length-prefixed text.
std::string record(const std::string& bytes) {
  std::string r(128, '\0');
  r[0] = static_cast<char>(bytes.size() & 0xFF);
  r[1] = static_cast<char>(bytes.size() >> 8);
  r.replace(2, bytes.size(), bytes);
  return r;
}

std::string fileOf(const std::vector<std::string>& names) {
  std::string bytes;
  for (const auto& n : names) bytes += record(n);
  return bytes;
}

std::vector<std::string> allNames() { return {std::begin(kNames), std::end(kNames)}; }

class FamilyNamesTest : public ::testing::Test {
 protected:
  void SetUp() override { services.strict = true; }
  // Types the eighteen names, leaving out the boxes in `empty`.
  void typeNames(std::initializer_list<int> empty = {}) {
    for (int box = 0; box < 18; ++box) {
      bool skip = std::find(empty.begin(), empty.end(), box) != empty.end();
      entry.setName(box, skip ? "" : kNames[box]);
    }
  }

  TempDataDir dir;
  FakeServices services;
  FamilyNamesEntry entry{services};
};

TEST_F(FamilyNamesTest, AMissingFileShowsEmptyBoxesAndIsLeftBehindEmpty) {
  entry.open();
  for (const auto& name : entry.view().names) EXPECT_EQ(name, "");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "FNames.Fil"));
  EXPECT_EQ(dir.bytesOf("FNames.Fil"), "");
  EXPECT_FALSE(matching::familyNamesSaved());
}

TEST_F(FamilyNamesTest, SavingWritesAllEighteenRecordsByteExact) {
  entry.open();
  typeNames();
  EXPECT_TRUE(entry.saveAndExit());
  EXPECT_EQ(dir.bytesOf("FNames.Fil"), fileOf(allNames()));
  EXPECT_TRUE(services.messages.empty());
  EXPECT_TRUE(matching::familyNamesSaved());
  EXPECT_EQ(matching::readFamilyNames(18), allNames());
}

TEST_F(FamilyNamesTest, AnEmptyBoxBlocksSavingWithABeepAndTheFocusGoesToTheFirstEmptyBox) {
  dir.writeBytes("FNames.Fil", fileOf({"OLD"}));
  entry.open();
  EXPECT_EQ(entry.view().names[0], "OLD");
  typeNames({6, 12});
  const int focusBefore = entry.view().focus.serial;

  EXPECT_FALSE(entry.saveAndExit());
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Save and Exit Command");
  EXPECT_EQ(services.messages[0].text, "All Names must be Entered\rin Order to Save.");
  EXPECT_EQ(services.messages[0].icon, core::MessageIcon::Information);
  EXPECT_EQ(services.messages[0].buttons, core::MessageButtons::Ok);
  EXPECT_EQ(services.events.front(), "beep");
  EXPECT_EQ(entry.view().focus.serial, focusBefore + 1);
  EXPECT_EQ(entry.view().focus.target, 6);
  EXPECT_EQ(dir.bytesOf("FNames.Fil"), fileOf({"OLD"}));
  EXPECT_EQ(entry.view().names[0], "ANN");  // what was typed stays in the boxes
}

TEST_F(FamilyNamesTest, ASpaceCountsAsAName) {
  entry.open();
  typeNames();
  entry.setName(3, " ");
  EXPECT_TRUE(entry.saveAndExit());
  EXPECT_EQ(matching::readFamilyNames(4)[3], " ");
}

TEST_F(FamilyNamesTest, ANameThatCannotBeStoredAsTypedIsRefusedNeverChanged) {
  struct Case {
    const char* name;
    const char* message;
  };
  for (const Case& c : {Case{"ABCDEFGHI", "A Name can have at most 8 letters.\rPlease shorten the highlighted Name."},
                        Case{"Łukasz", "The highlighted Name holds a letter that cannot be saved.\rPlease use other letters."}}) {
    SCOPED_TRACE(c.name);
    services.messages.clear();
    entry.open();
    typeNames();
    entry.setName(9, c.name);
    EXPECT_FALSE(entry.saveAndExit());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, c.message);
    EXPECT_EQ(entry.view().highlighted, 9);
    EXPECT_EQ(entry.view().focus.target, 9);
    EXPECT_EQ(dir.bytesOf("FNames.Fil"), "");
  }
}

TEST_F(FamilyNamesTest, NameChecks) {
  EXPECT_EQ(matching::checkFamilyName(""), NameProblem::Empty);
  EXPECT_EQ(matching::checkFamilyName(" "), NameProblem::None);
  EXPECT_EQ(matching::checkFamilyName("ROSALIND"), NameProblem::None);
  EXPECT_EQ(matching::checkFamilyName("ROSALINDA"), NameProblem::TooLong);
  EXPECT_EQ(matching::checkFamilyName("Zoë Müll"), NameProblem::None);  // eight characters, ten UTF-8 bytes
  EXPECT_EQ(matching::checkFamilyName("€uro"), NameProblem::None);
  EXPECT_EQ(matching::checkFamilyName("Ōta"), NameProblem::NotStorable);
  EXPECT_EQ(matching::checkFamilyName("\xff"), NameProblem::NotStorable);  // not UTF-8 at all
}

// A save that fails leaves every old name in the file: a file that cannot
// be opened, and a disk that fills up after the first seven records (in
// place, those seven would be new and the rest old).
TEST_F(FamilyNamesTest, AFailedSaveTellsTheUserAndKeepsEveryOldName) {
  std::vector<std::string> old;
  for (int n = 1; n <= 18; ++n) old.push_back("OLD" + std::to_string(n));
  struct Case {
    const char* name;
    bool folderInTheWay;
    rlim_t fileSizeLimit;
  };
  for (const Case& c : {Case{"folder in the way", true, RLIM_INFINITY}, Case{"disk full part-way", false, 1000}}) {
    SCOPED_TRACE(c.name);
    services.messages.clear();
    std::filesystem::remove_all(dir.path() / "FNames.Fil");
    if (c.folderInTheWay) {
      std::filesystem::create_directory(dir.path() / "FNames.Fil");
    } else {
      dir.writeBytes("FNames.Fil", fileOf(old));
    }
    entry.open();
    typeNames();
    {
      testing_support::FileWritesFail limit(c.fileSizeLimit);
      EXPECT_FALSE(entry.saveAndExit());
    }
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              "The Family Names could not be saved.\rPlease check that the data folder can be written to.");
    EXPECT_EQ(services.messages[0].icon, core::MessageIcon::Exclamation);
    EXPECT_EQ(entry.view().names[17], "ROSALIND");  // what was typed stays in the boxes
    if (!c.folderInTheWay) {
      EXPECT_EQ(dir.bytesOf("FNames.Fil"), fileOf(old));
    }
    EXPECT_TRUE(dir.hiddenFiles().empty());
  }
}

TEST_F(FamilyNamesTest, AShortOrDamagedFileReadsWhatItCanAsText) {
  std::string bytes = record("ANN") + record("B\xE9" "A") + record("");
  // Record 4: a length larger than the record can hold.
  std::string damaged(128, 'x');
  damaged[0] = '\xFF';
  damaged[1] = '\xFF';
  bytes += damaged;
  // Record 5: a sane length over control bytes and zeros.
  bytes += record(std::string("\x01\x00Z", 3));
  bytes += "\x03";  // a record cut short after one byte
  dir.writeBytes("FNames.Fil", bytes);

  std::vector<std::string> names = matching::readFamilyNames(18);
  ASSERT_EQ(names.size(), 18u);
  EXPECT_EQ(names[0], "ANN");
  EXPECT_EQ(names[1], "B\u00e9A");
  EXPECT_EQ(names[2], "");
  EXPECT_EQ(names[3], "");
  EXPECT_EQ(names[4], "Z");  // the control bytes dropped
  EXPECT_EQ(names[5], "");   // length 3 read, the missing bytes zeros, and dropped
  for (int i = 6; i < 18; ++i) EXPECT_EQ(names[i], "") << i;
}

// A hand-made file: names longer than eight characters and control bytes
// reach neither the game nor the entry window's boxes.
TEST_F(FamilyNamesTest, LongNamesAreCutToEightAndControlBytesDropped) {
  struct Case {
    std::string stored;  // code page 1252 bytes
    const char* read;
  };
  const Case cases[] = {
      {"ABCDEFGHIJKL", "ABCDEFGH"},
      {"\tTAB\x7F", "TAB"},
      {"ROSA\r\nLIND", "ROSALIND"},
      {"A\x81\x8D\x9D" "B", "AB"},                // bytes code page 1252 leaves undefined
      {"Zo\xEB\x1FM\xFCllerin", "Zo\u00ebM\u00fclle"},  // eight characters, not eight bytes
      {std::string("\x01\x02\x00", 3), ""},
  };
  std::vector<std::string> stored;
  for (const Case& c : cases) stored.push_back(c.stored);
  dir.writeBytes("FNames.Fil", fileOf(stored));

  const std::vector<std::string> names = matching::readFamilyNames(6);
  entry.open();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(names[i], cases[i].read);
    EXPECT_EQ(entry.view().names[i], cases[i].read);
  }
}

TEST_F(FamilyNamesTest, ControlCharactersInAPastedNameAreDroppedBeforeSaving) {
  entry.open();
  typeNames();
  entry.setName(0, "A\tN\r\nN");
  entry.setName(1, "\x1b");
  EXPECT_EQ(entry.view().names[0], "ANN");
  EXPECT_EQ(entry.view().names[1], "");
  EXPECT_FALSE(entry.saveAndExit());  // nothing printable is left in box 1
  EXPECT_EQ(entry.view().focus.target, 1);
  entry.setName(1, "B\x7FOB");
  EXPECT_TRUE(entry.saveAndExit());
  EXPECT_EQ(dir.bytesOf("FNames.Fil").substr(0, 256), record("ANN") + record("BOB"));
}

TEST_F(FamilyNamesTest, LabelsNameTheLeftColumnBeforeAndTheRightColumnAfter) {
  EXPECT_EQ(matching::familyNameLabel(0), "1st Name:");
  EXPECT_EQ(matching::familyNameLabel(1), "2nd Name:");
  EXPECT_EQ(matching::familyNameLabel(2), "3rd Name:");
  EXPECT_EQ(matching::familyNameLabel(3), "4th Name:");
  EXPECT_EQ(matching::familyNameLabel(8), "9th Name:");
  EXPECT_EQ(matching::familyNameLabel(9), ":10th Name");
  EXPECT_EQ(matching::familyNameLabel(10), ":11th Name");
  EXPECT_EQ(matching::familyNameLabel(17), ":18th Name");
}

TEST_F(FamilyNamesTest, AfterHelpTheFocusReturnsToTheHighlightedBoxOrToSave) {
  entry.open();
  entry.returnFromHelp();
  EXPECT_EQ(entry.view().focus.target, matching::kSaveButtonFocus);
  entry.highlight(4);
  entry.returnFromHelp();
  EXPECT_EQ(entry.view().focus.target, 4);
  entry.clearHighlight();
  EXPECT_EQ(entry.view().highlighted, matching::kNoHighlight);
}

}  // namespace
