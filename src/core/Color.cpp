#include "core/Color.h"

#include <charconv>

namespace core {

std::optional<Color> parseColorNumber(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < 0 || value > 0xFFFFFF) return std::nullopt;
  return static_cast<Color>(value);
}

}  // namespace core
