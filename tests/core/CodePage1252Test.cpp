#include <gtest/gtest.h>

#include "core/CodePage1252.h"

namespace {

TEST(CodePage1252Test, EveryByteRoundTrips) {
  for (int b = 0; b < 256; ++b) {
    std::string one(1, static_cast<char>(b));
    EXPECT_EQ(core::toCodePage1252(core::fromCodePage1252(one)), one) << "byte " << b;
  }
}

TEST(CodePage1252Test, SpecialCharactersMapToTheirBytes) {
  EXPECT_EQ(core::toCodePage1252("\xE2\x82\xAC"), "\x80");   // euro sign
  EXPECT_EQ(core::toCodePage1252("\xE2\x80\x9C"), "\x93");   // left double quote
  EXPECT_EQ(core::fromCodePage1252("\x99"), "\xE2\x84\xA2");  // trade mark
}

TEST(CodePage1252Test, UnrepresentableAndMalformedBecomeQuestionMarks) {
  EXPECT_EQ(core::toCodePage1252("\xE4\xB8\xAD"), "?");         // a CJK character
  EXPECT_EQ(core::toCodePage1252("\xF0\x9F\x98\x80"), "?");     // an emoji
  EXPECT_EQ(core::toCodePage1252("a\xC3"), "a?");               // cut in the middle
  EXPECT_EQ(core::toCodePage1252("\xFFz"), "?z");               // not UTF-8
}

}  // namespace
