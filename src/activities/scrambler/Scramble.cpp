#include "activities/scrambler/Scramble.h"

#include <algorithm>
#include <vector>

#include "core/DrawNotTaken.h"

namespace scrambler {
namespace {

// A fair random source practically never gives back the word 100 times in
// a row (at most 2^-100); the bound only keeps a scripted or broken source
// from hanging the game.
constexpr int kMaxShuffles = 100;

// L times: a random position not taken yet, drawn again while taken.
std::u32string shuffleOnce(const std::u32string& word, core::Services& services) {
  const int length = static_cast<int>(word.size());
  std::vector<bool> taken(word.size(), false);
  std::u32string result;
  for (int i = 0; i < length; ++i) {
    const int position = core::drawNotTaken(services, length, taken);
    taken[position - 1] = true;
    result += word[position - 1];
  }
  return result;
}

}  // namespace

std::u32string scrambleWord(const std::u32string& word, core::Services& services) {
  for (int shuffle = 0; shuffle < kMaxShuffles; ++shuffle) {
    std::u32string result = shuffleOnce(word, services);
    if (result != word) return result;
  }
  // Moving the first character to the end changes every word that has two
  // different characters: only a word of one repeated character equals its rotation.
  std::u32string rotated = word;
  std::rotate(rotated.begin(), rotated.begin() + (rotated.empty() ? 0 : 1), rotated.end());
  return rotated;
}

}  // namespace scrambler
