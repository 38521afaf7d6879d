#pragma once
// The scrambler works on characters, not bytes: a word's length, its
// shuffle and the typing limit all count characters. Texts reach the window
// as UTF-8; inside the game a word is a sequence of code points.
#include <string>
#include <string_view>

#include "core/Utf8.h"

namespace scrambler {

// Malformed UTF-8 bytes become U+FFFD, one per byte, so nothing is lost silently.
inline std::u32string toCharacters(std::string_view utf8) { return core::toCodePoints(utf8); }
using core::toUtf8;

// The capital form of a typed character, as the 8-bit code page knows it
// (a-z, the accented small letters, and the few extra letters of Windows-1252).
char32_t capitalOf(char32_t c);
std::u32string capitalsOf(std::u32string_view text);

// True when every character is the same (also for an empty or one-character
// text): no shuffle of such a word can ever differ from it.
bool allCharactersSame(std::u32string_view text);

}  // namespace scrambler
