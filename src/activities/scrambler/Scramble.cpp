#include "activities/scrambler/Scramble.h"

#include <algorithm>
#include <vector>

namespace scrambler {
namespace {

// A fair random source practically never reaches these bounds (1000 misses
// of the last free place of a 30-letter word: about 2e-15; 100 shuffles
// that all give back the word: at most 2^-100); they only keep a scripted or
// broken source from hanging the game.
constexpr int kMaxMissesPerPosition = 1000;
constexpr int kMaxShuffles = 100;

// L times: a random position not taken yet, drawn again while taken.
std::u32string shuffleOnce(const std::u32string& word, core::Services& services) {
  const int length = static_cast<int>(word.size());
  std::vector<bool> taken(word.size(), false);
  std::u32string result;
  for (int i = 0; i < length; ++i) {
    int position = 0;
    for (int miss = 0; miss < kMaxMissesPerPosition && position == 0; ++miss) {
      int candidate = core::randomFrom1To(services, length);
      if (!taken[candidate - 1]) position = candidate;
    }
    if (position == 0) position = static_cast<int>(std::find(taken.begin(), taken.end(), false) - taken.begin()) + 1;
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
