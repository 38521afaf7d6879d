#pragma once
// The Matching Game's nine built-in word lists, numbered 1 to 9. Each list is
// written as its words between asterisks, eighteen words to a list; a game
// uses the first ten (Level 1) or all eighteen (Level 2). The lists are kept
// exactly as written, repeated words and spellings included: list 3 holds
// DANIEL twice, so a Level 2 game on it deals four DANIEL cards.
#include <string>
#include <string_view>
#include <vector>

namespace content {

inline constexpr int kMatchingListCount = 9;
inline constexpr int kMatchingListWords = 18;

// List `number` (1 to 9) as written; empty for any other number.
std::string_view matchingListText(int number);

// The words of a list text, read from the left: the text between one
// asterisk and the next is a word.
std::vector<std::string> splitMatchingList(std::string_view text);

// The first `count` words of list `number`.
std::vector<std::string> matchingListWords(int number, int count);

}  // namespace content
