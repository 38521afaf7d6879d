#include "activities/planner/EntryText.h"

#include <string_view>

#include "core/CodePage1252.h"
#include "core/Utf8.h"

namespace planner {
namespace {

// U+0100 to U+017F (Latin Extended-A), each as its plain letter. U+0132 and
// U+0133 (the IJ ligature) are handled apart; U+0152 and U+0153 are in the
// code page.
constexpr std::u32string_view kLatinExtendedA =
    U"AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi"
    U"??JjKkkLlLlLlLlLlNnNnNnnNnOoOoOo"
    U"OoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
static_assert(kLatinExtendedA.size() == 0x80);

bool validUtf8(std::string_view bytes) {
  for (char32_t c : core::toCodePoints(bytes)) {
    if (c == core::kReplacementCharacter) return bytes.find("\xEF\xBF\xBD") != std::string_view::npos;
  }
  return true;
}

bool inCodePage(char32_t c) {
  if (c < 0x80) return true;
  if (c >= 0xA0 && c <= 0xFF) return true;
  const std::string one = core::toUtf8(std::u32string(1, c));
  return core::toCodePage1252(one) != "?";
}

// What a character outside the code page becomes; empty to drop it.
std::u32string folded(char32_t c) {
  if (c >= 0x100 && c <= 0x17F) {
    if (c == 0x132) return U"IJ";
    if (c == 0x133) return U"ij";
    return std::u32string(1, kLatinExtendedA[c - 0x100]);
  }
  switch (c) {
    case 0x218: return U"S";  // Romanian S and T with comma below
    case 0x219: return U"s";
    case 0x21A: return U"T";
    case 0x21B: return U"t";
    case 0x2010: case 0x2011: case 0x2012: case 0x2015: case 0x2212: return U"-";
    case 0x2032: return U"'";
    case 0x2033: return U"\"";
    case 0x200B: case 0x200C: case 0x200D: case 0x2060: case 0xFEFF: return U"";
    default: break;
  }
  if ((c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000) return U" ";
  return U"?";
}

bool isControl(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0); }

}  // namespace

std::string foldForYearFile(std::string_view text) {
  const std::string utf8 = validUtf8(text) ? std::string(text) : core::fromCodePage1252(text);
  std::u32string out;
  for (char32_t c : core::toCodePoints(utf8)) {
    std::u32string piece = isControl(c) ? U" " : (inCodePage(c) ? std::u32string(1, c) : folded(c));
    for (char32_t p : piece) {
      if (p == U' ' && (out.empty() || out.back() == U' ')) continue;
      out += p;
    }
  }
  while (!out.empty() && out.back() == U' ') out.pop_back();
  return core::toUtf8(out);
}

std::string cutAtWord(std::string_view text, std::size_t limit) {
  std::u32string chars = core::toCodePoints(text);
  if (chars.size() <= limit) return std::string(text);
  static constexpr std::u32string_view kEllipsis = U"...";
  if (limit <= kEllipsis.size()) return core::toUtf8(chars.substr(0, limit));
  std::u32string kept = chars.substr(0, limit - kEllipsis.size());
  // Cut before the word that does not fit whole.
  if (chars[kept.size()] != U' ') {
    const std::size_t lastBlank = kept.rfind(U' ');
    if (lastBlank != std::u32string::npos && lastBlank > 0) kept.resize(lastBlank);
  }
  while (!kept.empty() && (kept.back() == U' ' || kept.back() == U',' || kept.back() == U';' || kept.back() == U'-')) {
    kept.pop_back();
  }
  return core::toUtf8(kept + std::u32string(kEllipsis));
}

}  // namespace planner
