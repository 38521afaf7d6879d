#include "activities/scrambler/ScramblerText.h"

#include <algorithm>

namespace scrambler {


char32_t capitalOf(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;  // à..þ except ÷
  switch (c) {
    case 0xFF: return 0x178;   // ÿ -> Ÿ
    case 0x161: return 0x160;  // š -> Š
    case 0x153: return 0x152;  // œ -> Œ
    case 0x17E: return 0x17D;  // ž -> Ž
    default: return c;
  }
}

std::u32string capitalsOf(std::u32string_view text) {
  std::u32string out(text);
  std::transform(out.begin(), out.end(), out.begin(), capitalOf);
  return out;
}

bool allCharactersSame(std::u32string_view text) {
  return std::all_of(text.begin(), text.end(), [&](char32_t c) { return c == text.front(); });
}

}  // namespace scrambler
