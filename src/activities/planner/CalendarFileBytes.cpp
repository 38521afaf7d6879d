/*
 * Turns a calendar file's raw bytes into UTF-8 text. calendarFileText recognises UTF-16 or UTF-32
 * by a byte order mark, or by a leading "B" spelled in one of those encodings, and strips any
 * mark. decoded then walks the code units, joining surrogate pairs and replacing anything invalid.
 * unitAt assembles each unit from its bytes in the encoding's byte order. Bytes with no recognised
 * pattern, and bytes after a UTF-8 mark, are passed on unchanged as UTF-8.
 */
#include "activities/planner/CalendarFileBytes.h"

#include <cstdint>
#include <string_view>

#include "core/Utf8.h"

namespace planner {
namespace {

struct Encoding {
  const char* name;
  int unit;  // bytes per code unit: 2 or 4
  bool bigEndian;
};

constexpr Encoding kUtf16le{"UTF-16LE", 2, false};
constexpr Encoding kUtf16be{"UTF-16BE", 2, true};
constexpr Encoding kUtf32le{"UTF-32LE", 4, false};
constexpr Encoding kUtf32be{"UTF-32BE", 4, true};

bool startsWith(std::string_view bytes, std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; }

std::uint32_t unitAt(std::string_view bytes, std::size_t at, const Encoding& encoding) {
  std::uint32_t value = 0;
  for (int i = 0; i < encoding.unit; ++i) {
    // The most significant byte is read first: byte i for big-endian, byte unit-1-i for
    // little-endian; e.g. little-endian UTF-16 bytes 42 00 give 0x0042. Callers keep at + unit
    // within bytes.
    const auto byte = static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(encoding.bigEndian ? i : encoding.unit - 1 - i)]);
    value = (value << 8) | byte;
  }
  return value;
}

// Each unpaired surrogate, code point out of range or trailing odd byte becomes U+FFFD.
std::string decoded(std::string_view bytes, const Encoding& encoding) {
  std::u32string text;
  const auto unit = static_cast<std::size_t>(encoding.unit);
  std::size_t at = 0;
  for (; at + unit <= bytes.size(); at += unit) {
    const std::uint32_t value = unitAt(bytes, at, encoding);
    if (encoding.unit == 4) {
      // A UTF-32 unit is kept only if it is at most 0x10FFFF and not a surrogate.
      text += value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF) ? static_cast<char32_t>(value)
                                                                       : core::kReplacementCharacter;
      continue;
    }
    // A high surrogate is joined with the next unit when one is left and it is a low surrogate;
    // e.g. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and the extra unit is
    // skipped.
    if (value >= 0xD800 && value <= 0xDBFF && at + 2 * unit <= bytes.size()) {
      const std::uint32_t low = unitAt(bytes, at + unit, encoding);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        text += static_cast<char32_t>(0x10000 + ((value - 0xD800) << 10) + (low - 0xDC00));
        at += unit;
        continue;
      }
    }
    // A high surrogate without a low partner, or a stray low surrogate, becomes U+FFFD.
    text += value >= 0xD800 && value <= 0xDFFF ? core::kReplacementCharacter : static_cast<char32_t>(value);
  }
  if (at < bytes.size()) text += core::kReplacementCharacter;
  return core::toUtf8(text);
}

}  // namespace

CalendarFileText calendarFileText(const std::string& bytes) {
  const std::string_view all(bytes);
  using namespace std::string_view_literals;
  // UTF-32LE's mark begins with UTF-16LE's, so it is looked for first.
  if (startsWith(all, "\xFF\xFE\0\0"sv)) return {decoded(all.substr(4), kUtf32le), kUtf32le.name};
  if (startsWith(all, "\0\0\xFE\xFF"sv)) return {decoded(all.substr(4), kUtf32be), kUtf32be.name};
  if (startsWith(all, "\xFF\xFE"sv)) return {decoded(all.substr(2), kUtf16le), kUtf16le.name};
  if (startsWith(all, "\xFE\xFF"sv)) return {decoded(all.substr(2), kUtf16be), kUtf16be.name};
  // The rest is not checked as UTF-8 here.
  if (startsWith(all, "\xEF\xBB\xBF"sv)) return {bytes.substr(3), "UTF-8"};
  // Without a mark: "B" of BEGIN as the first code unit.
  if (startsWith(all, "B\0\0\0"sv)) return {decoded(all, kUtf32le), kUtf32le.name};
  if (startsWith(all, "\0\0\0B"sv)) return {decoded(all, kUtf32be), kUtf32be.name};
  // The UTF-32 patterns are tested before these, because "B\0\0\0" also begins with "B\0".
  if (startsWith(all, "B\0"sv)) return {decoded(all, kUtf16le), kUtf16le.name};
  if (startsWith(all, "\0B"sv)) return {decoded(all, kUtf16be), kUtf16be.name};
  return {bytes, "UTF-8"};
}

}  // namespace planner
