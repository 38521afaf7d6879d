#pragma once
// The hangman's built-in word table: five levels by word length, in table
// order (index 1 first). Duplicates are intentional entries of their own.
#include <span>
#include <string_view>

namespace content {

inline constexpr int kHangmanLevelCount = 5;

// The entries of one level (1 to 5); empty for any other number.
std::span<const std::string_view> hangmanWords(int level);

}  // namespace content
