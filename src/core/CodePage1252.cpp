#include "core/CodePage1252.h"

#include <array>
#include <cstdint>

#include "core/Utf8.h"

namespace core {
namespace {

// Unicode code points of the bytes 0x80..0x9F; 0 marks an undefined byte.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t byteToCodePoint(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) {
    char32_t mapped = kHighControls[b - 0x80];
    return mapped != 0 ? mapped : b;
  }
  return b;
}

char codePointToByte(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    char32_t mapped = kHighControls[i];
    if (mapped == cp || (mapped == 0 && cp == 0x80 + i)) return static_cast<char>(0x80 + i);
  }
  return '?';
}

}  // namespace

std::string fromCodePage1252(std::string_view bytes) {
  std::u32string codePoints;
  codePoints.reserve(bytes.size());
  for (unsigned char b : bytes) codePoints += byteToCodePoint(b);
  return toUtf8(codePoints);
}

std::string toCodePage1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  // Malformed bytes decode to U+FFFD, which the code page has not: '?'.
  for (char32_t cp : toCodePoints(utf8)) out += codePointToByte(cp);
  return out;
}

}  // namespace core
