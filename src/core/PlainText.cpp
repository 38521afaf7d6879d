#include "core/PlainText.h"

namespace core {
namespace {

// The byte length of a C1 control (U+0080 to U+009F, 0xC2 0x80-0x9F) at `i`, else 0.
std::size_t c1ControlAt(std::string_view s, std::size_t i) {
  return static_cast<unsigned char>(s[i]) == 0xC2 && i + 1 < s.size() &&
                 static_cast<unsigned char>(s[i + 1]) >= 0x80 && static_cast<unsigned char>(s[i + 1]) <= 0x9F
             ? 2
             : 0;
}

bool isC0OrDelete(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

}  // namespace

std::string blankedControls(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (const std::size_t c1 = c1ControlAt(utf8, i); c1 > 0) {
      out += ' ';
      i += c1 - 1;
    } else {
      out += isC0OrDelete(utf8[i]) ? ' ' : utf8[i];
    }
  }
  return out;
}

std::string clipboardText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    if (c == '\r') {
      out += '\n';
      if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
    } else if (c == '\n' || c == '\t') {
      out += c;
    } else if (const std::size_t c1 = c1ControlAt(utf8, i); c1 > 0) {
      out += ' ';
      i += c1 - 1;
    } else {
      out += isC0OrDelete(c) ? ' ' : c;
    }
  }
  return out;
}

}  // namespace core
