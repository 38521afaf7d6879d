#pragma once
// UTF-8, the program's text encoding, as code points and back: the one
// decoder that every text conversion uses.
#include <string>
#include <string_view>

namespace core {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Each malformed byte becomes U+FFFD, one per byte, so nothing is lost silently.
std::u32string toCodePoints(std::string_view utf8);
std::string toUtf8(std::u32string_view codePoints);

}  // namespace core
