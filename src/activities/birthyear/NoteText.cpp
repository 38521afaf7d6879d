#include "activities/birthyear/NoteText.h"

#include <algorithm>
#include <cstddef>

#include "core/CodePage1252.h"

namespace birthyear {
namespace {

// Decodes UTF-8; a malformed byte becomes U+FFFD (which no note can hold).
std::u32string decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    char32_t c = b;
    if ((b & 0xE0) == 0xC0) {
      extra = 1;
      c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2;
      c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3;
      c = b & 0x07;
    } else if (b >= 0x80) {
      extra = s.size();  // a stray continuation byte or an invalid lead byte
    }
    bool ok = i + extra < s.size();
    for (std::size_t k = 1; ok && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(s[i + k]);
      ok = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(c);
    i += extra + 1;
  }
  return out;
}

std::string encode(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace

int noteLength(std::string_view utf8) { return static_cast<int>(decode(utf8).size()); }

std::string withCrLfBreaks(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] == '\r') {
      out += "\r\n";
      if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
    } else if (utf8[i] == '\n') {
      out += "\r\n";
    } else {
      out += utf8[i];
    }
  }
  return out;
}

std::string leadingCharacters(std::string_view utf8, int count) {
  std::u32string chars = decode(utf8);
  chars.resize(std::min<std::size_t>(chars.size(), static_cast<std::size_t>(std::max(count, 0))));
  return encode(chars);
}

bool storableInNotes(char32_t c) {
  if (c == '\t' || c == '\r' || c == '\n') return true;
  if (c < 0x20 || c == 0x7F || c == 0xFFFD) return false;
  if (c == '?') return true;
  const std::string bytes = core::toCodePage1252(encode(std::u32string(1, c)));
  // Unmapped characters come back as '?'; the five bytes Windows-1252 leaves
  // undefined come back as C1 controls, which a note cannot hold either.
  if (bytes.size() != 1 || bytes[0] == '?') return false;
  const auto byte = static_cast<unsigned char>(bytes[0]);
  return !(byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D);
}

FittedEdit fitEdit(std::string_view before, std::string_view after, int limit) {
  const std::u32string old = decode(before);
  const std::u32string now = decode(after);
  // The unchanged head and tail; between them lies what was typed or pasted.
  std::size_t head = 0;
  while (head < old.size() && head < now.size() && old[head] == now[head]) ++head;
  std::size_t tail = 0;
  while (tail < old.size() - head && tail < now.size() - head &&
         old[old.size() - 1 - tail] == now[now.size() - 1 - tail]) {
    ++tail;
  }
  FittedEdit fitted;
  std::u32string inserted;
  for (std::size_t i = head; i < now.size() - tail; ++i) {
    if (storableInNotes(now[i])) {
      inserted += now[i];
    } else {
      fitted.refusedCharacters = true;
    }
  }
  const std::size_t kept = head + tail;
  const std::size_t room = limit > static_cast<int>(kept) ? static_cast<std::size_t>(limit) - kept : 0;
  if (inserted.size() > room) {
    inserted.resize(room);
    // A line break is CR LF: never keep its CR alone.
    if (!inserted.empty() && inserted.back() == '\r') inserted.pop_back();
  }
  std::u32string result = old.substr(0, head) + inserted + old.substr(old.size() - tail);
  fitted.cursor = static_cast<int>(head + inserted.size());
  fitted.changed = result != old;
  fitted.text = encode(result);
  return fitted;
}

}  // namespace birthyear
