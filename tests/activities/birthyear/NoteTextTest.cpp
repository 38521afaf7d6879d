// The text box rules: the length as the notes file counts it, the
// characters it can hold, and fitting an edit into 500 characters.
#include <gtest/gtest.h>

#include <string>

#include "activities/birthyear/NoteText.h"

using birthyear::fitEdit;
using birthyear::noteLength;
using birthyear::storableInNotes;

namespace {

TEST(NoteTextTest, LengthCountsCharactersWithALineBreakAsTwo) {
  EXPECT_EQ(noteLength(""), 0);
  EXPECT_EQ(noteLength("caf\xC3\xA9"), 4);
  EXPECT_EQ(noteLength("a\r\nb"), 4);
  EXPECT_EQ(birthyear::withCrLfBreaks("a\nb\rc\r\nd"), "a\r\nb\r\nc\r\nd");
}

TEST(NoteTextTest, OnlyCharactersOfTheOneByteFileAreStorable) {
  for (char32_t c : {U'a', U' ', U'\t', U'\r', U'\n', U'?', U'\u00E9', U'\u20AC', U'\u2019', U'\u00FF'})
    EXPECT_TRUE(storableInNotes(c)) << static_cast<unsigned>(c);
  // Outside Windows-1252, its five undefined bytes, control characters.
  for (char32_t c : {U'\u0100', U'\u4E2D', U'\U0001F600', U'\u0081', U'\u008D', U'\0', U'\x1B', U'\uFFFD'})
    EXPECT_FALSE(storableInNotes(c)) << static_cast<unsigned>(c);
}

struct FitCase {
  const char* name;
  std::string before;
  std::string after;
  std::string expected;
  int cursor;
  bool refused;
};

class FitEditTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitEditTest, KeepsWhatFits) {
  const FitCase& c = GetParam();
  auto fitted = fitEdit(c.before, c.after, 10);
  EXPECT_EQ(fitted.text, c.expected);
  EXPECT_EQ(fitted.cursor, c.cursor);
  EXPECT_EQ(fitted.refusedCharacters, c.refused);
  EXPECT_EQ(fitted.changed, c.expected != c.before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitEditTest,
    ::testing::Values(FitCase{"TypingWithinTheLimit", "abc", "abXc", "abXc", 3, false},
                      FitCase{"TheTenthCharacterFits", "123456789", "1234567890", "1234567890", 10, false},
                      FitCase{"TheEleventhIsRefused", "1234567890", "12345X67890", "1234567890", 5, false},
                      FitCase{"APasteIsCutToTheRoomLeft", "abc", "aXXXXXXXXXXbc", "aXXXXXXXbc", 8, false},
                      FitCase{"AReplacedSelectionFreesRoom", "1234567890", "12ab90", "12ab90", 4, false},
                      FitCase{"DeletingIsAlwaysAllowed", "1234567890", "1290", "1290", 2, false},
                      FitCase{"ALineBreakIsNeverCutInHalf", "123456789", "123456789\r\n", "123456789", 9, false},
                      FitCase{"ALineBreakThatFits", "12345678", "12345678\r\n", "12345678\r\n", 10, false},
                      FitCase{"UnstorableCharactersAreLeftOut", "ab", "a\xE4\xB8\xAD\xC3\xA9" "b",
                              "a\xC3\xA9" "b", 2, true},
                      FitCase{"ATextAlreadyTooLongMayOnlyShrink", "12345678901", "12345678901X", "12345678901",
                              11, false}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

}  // namespace
