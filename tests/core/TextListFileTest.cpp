/*
 * Checks how TextListFile reads comma-separated list files from the data directory. Each test
 * first creates a TempDataDir so that the files it writes can be opened by bare name. A reader is
 * opened on a whole file with open, or on only its first bytes with openBeginning. It is then read
 * one field at a time with readField or readFieldBeginning while atEnd is false. fieldEndedLine
 * reports whether the last field closed its line, and closeAllFiles closes every open reader.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TempDataDir.h"
#include "core/TextListFile.h"

using core::TextListFile;
using testing_support::TempDataDir;

namespace {

// Reads every field of the content. The cap of 100 ends the loop if atEnd never becomes true. The
// directory is local, so the file exists only during this call.
std::vector<std::string> allFields(const std::string& content) {
  TempDataDir dir;
  dir.writeBytes("list.Fil", content);
  TextListFile file;
  EXPECT_TRUE(file.open("list.Fil"));
  std::vector<std::string> fields;
  while (!file.atEnd() && fields.size() < 100) fields.push_back(file.readField());
  return fields;
}

struct FieldCase {
  const char* name;
  std::string content;
  std::vector<std::string> fields;
};

class TextListFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(TextListFieldTest, ReadsFields) { EXPECT_EQ(allFields(GetParam().content), GetParam().fields); }

// Quoted fields keep their commas, carriage returns and blanks. Plain fields are trimmed of blanks
// and tabs. Text after a closing quote, up to the next comma or line end, is skipped. Blank lines
// at the end give no fields, but a comma before a line end or the file end gives one more empty
// field. Single-byte text is converted as Windows1252Converted shows.
INSTANTIATE_TEST_SUITE_P(
    Rules, TextListFieldTest,
    ::testing::Values(
        FieldCase{"QuotedWithComma", "\"a, b\",next\r\n", {"a, b", "next"}},
        FieldCase{"PlainTrimmed", "   plain text   ,\tx  \r\n", {"plain text", "x"}},
        FieldCase{"TwoCommasGiveEmptyField", "a,,b\r\n", {"a", "", "b"}},
        FieldCase{"LineEndSeparates", "one\r\ntwo\r\n", {"one", "two"}},
        FieldCase{"JunkAfterQuoteSkipped", "\"word\" junk,after\r\n", {"word", "after"}},
        FieldCase{"QuotedThenLineEnd", "\"x\"\r\n\"y\"\r\n", {"x", "y"}},
        FieldCase{"CarriageReturnInsideQuotes", "\"line1\rline2\"\r\n", {"line1\rline2"}},
        FieldCase{"NoFinalLineEnd", "\"last\"", {"last"}},
        FieldCase{"UnixLineEnds", "a\nb\n", {"a", "b"}},
        FieldCase{"UnterminatedQuoteRunsToEnd", "\"open", {"open"}},
        FieldCase{"TrailingEmptyLinesAreTheEnd", "a\r\n\r\n\r\n", {"a"}},
        FieldCase{"CommaBeforeLineEndGivesEmptyLastField", "a,\r\n", {"a", ""}},
        FieldCase{"CommaAfterQuotedFieldGivesEmptyLastField", "\"a\",\r\n\r\n", {"a", ""}},
        FieldCase{"CommaAtEndOfFileGivesEmptyLastField", "a,b,", {"a", "b", ""}},
        FieldCase{"Windows1252Converted", "caf\xE9\r\n", {"caf\xC3\xA9"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A failed open leaves the reader at its end, so a loop over atEnd stops at once and readField
// gives an empty string.
TEST(TextListFileTest, MissingFileFailsToOpen) {
  TempDataDir dir;
  TextListFile file;
  EXPECT_FALSE(file.open("absent.Fil"));
  EXPECT_TRUE(file.atEnd());
  EXPECT_EQ(file.readField(), "");
}

// A folder with the file's name must also count as a failed open.
TEST(TextListFileTest, FolderFailsToOpen) {
  TempDataDir dir;
  std::filesystem::create_directory(dir.path() / "HelpM.Fil");
  TextListFile file;
  EXPECT_FALSE(file.open("HelpM.Fil"));
}

TEST(TextListFileTest, ReadingPastTheEndGivesEmptyFields) {
  TempDataDir dir;
  dir.writeBytes("one.Fil", "only\r\n");
  TextListFile file;
  file.open("one.Fil");
  EXPECT_EQ(file.readField(), "only");
  EXPECT_TRUE(file.atEnd());
  EXPECT_EQ(file.readField(), "");
}

// fieldEndedLine is true after a field that ends at a line end or at the end of the file. It is
// also true after reading past the end, where the field is empty.
TEST(TextListFileTest, TellsWhetherAFieldEndedItsLine) {
  TempDataDir dir;
  dir.writeBytes("rec.Fil", "a,\"b, c\"\r\nd,\"e\"\r\nf");
  TextListFile file;
  file.open("rec.Fil");
  std::vector<std::pair<std::string, bool>> seen;
  for (int i = 0; i < 6; ++i) {
    std::string field = file.readField();
    seen.emplace_back(field, file.fieldEndedLine());
  }
  const std::vector<std::pair<std::string, bool>> expected = {
      {"a", false}, {"b, c", true}, {"d", false}, {"e", true}, {"f", true}, {"", true}};
  EXPECT_EQ(seen, expected);
}

// closeAllFiles reaches a reader it is not given, leaving it closed and at its end before any
// field is read.
TEST(TextListFileTest, CloseAllFilesEndsTheList) {
  TempDataDir dir;
  dir.writeBytes("two.Fil", "a,b\r\n");
  TextListFile file;
  file.open("two.Fil");
  core::closeAllFiles();
  EXPECT_FALSE(file.isOpen());
  EXPECT_TRUE(file.atEnd());
}

}  // namespace

// readFieldBeginning(n, cut) returns at most the first n characters and sets cut when the field
// was longer. It skips the rest, so the next read starts at the following field. The 10 counts the
// file's single-byte characters: the converted result is longer than ten bytes.
TEST(TextListFileTest, TheBeginningOfALongFieldIsReadAndTheNextFieldFollows) {
  TempDataDir dir;
  const std::string longQuoted = "caf\xE9, and on" + std::string(3000, '.');
  const std::string longPlain = std::string(3000, 'p') + "  ";
  dir.writeBytes("long.Fil", "\"" + longQuoted + "\",short\r\n" + longPlain + ",\"exact\"\r\nlast\r\n");
  TextListFile file;
  ASSERT_TRUE(file.open("long.Fil"));
  bool cut = false;
  EXPECT_EQ(file.readFieldBeginning(10, cut), "caf\xC3\xA9, and ");
  EXPECT_TRUE(cut);
  EXPECT_EQ(file.readFieldBeginning(10, cut), "short");
  EXPECT_FALSE(cut);
  // The plain field is 3000 letters plus two blanks. Asking for 2999 cuts it, and the blanks are
  // trimmed rather than counted.
  EXPECT_EQ(file.readFieldBeginning(2999, cut), std::string(2999, 'p'));
  EXPECT_TRUE(cut);
  // A field of exactly the length asked for is whole; trailing blanks never count.
  EXPECT_EQ(file.readFieldBeginning(5, cut), "exact");
  EXPECT_FALSE(cut);
  EXPECT_TRUE(file.fieldEndedLine());
  EXPECT_EQ(file.readField(), "last");
  EXPECT_TRUE(file.atEnd());
}

// openBeginning() reads only the first bytes of a file: a field that reaches
// the end of what was read counts as cut while more of the file is left, and
// a field that ends within it does not.
TEST(TextListFileTest, OpeningTheBeginningCutsOnlyAFieldThatRunsPastIt) {
  struct Case {
    const char* name;
    std::string content;
    std::size_t bytes;
    std::string field;
    bool cut;
  };
  // QuotedRunsPast reads five bytes, the quote and abcd, so abcd comes back cut. In
  // ClosingQuoteIsTheLastByteRead, the fifth byte is the closing quote, so the field is whole. In
  // BlanksRunPast, five blanks give an empty field that is still cut.
  const std::vector<Case> cases = {
      {"QuotedRunsPast", "\"abcdefgh\",next\r\n", 5, "abcd", true},
      {"PlainRunsPast", "abcdefgh,next\r\n", 5, "abcde", true},
      {"ClosingQuoteIsTheLastByteRead", "\"abc\",next\r\n", 5, "abc", false},
      {"EndsWellWithin", "\"ab\"\r\n\"second field\"\r\n", 8, "ab", false},
      {"BlanksRunPast", "       \"late\"\r\n", 5, "", true},
      {"WholeFileRead", "\"abc\"", 100, "abc", false},
      {"UnclosedQuoteAtTheRealEnd", "\"abc", 100, "abc", false},
  };
  TempDataDir dir;
  for (const Case& c : cases) {
    dir.writeBytes("first.Fil", c.content);
    TextListFile file;
    ASSERT_TRUE(file.openBeginning("first.Fil", c.bytes)) << c.name;
    // cut starts at the opposite of the expected value, so the check passes only if
    // readFieldBeginning writes it.
    bool cut = !c.cut;
    EXPECT_EQ(file.readFieldBeginning(1000, cut), c.field) << c.name;
    EXPECT_EQ(cut, c.cut) << c.name;
  }
}
