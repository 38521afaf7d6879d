#include "activities/hangman/HangmanWordTable.h"

#include <stdexcept>

#include "core/DrawNotTaken.h"
#include "content/HangmanWords.h"

namespace hangman {
namespace {

// The length text of each level's description, index 0 for level 1.
constexpr const char* kLengthTexts[kLevelCount] = {"4", "5", "6 or 7", "8 or 9", "10 or more"};

std::string levelName(int level) { return "Level " + std::to_string(level); }

}  // namespace

LevelChoice levelChoiceFromIndex(int index) {
  if (index < 0 || index > 5) return LevelChoice::Level1;
  return static_cast<LevelChoice>(index + 1);
}

int indexOfLevelChoice(LevelChoice choice) { return static_cast<int>(choice) - 1; }

void HangmanWordTable::build() {
  levels_.assign(kLevelCount, {});
  for (int number = 1; number <= kLevelCount; ++number) {
    Level& l = levels_[number - 1];
    for (auto word : content::hangmanWords(number)) l.words.emplace_back(word);
    l.used.assign(l.words.size(), false);
  }
}

void HangmanWordTable::clear() { levels_.clear(); }

const HangmanWordTable::Level& HangmanWordTable::level(int number) const {
  if (number < 1 || number > static_cast<int>(levels_.size())) throw std::out_of_range("no such hangman level");
  return levels_[number - 1];
}

HangmanWordTable::Level& HangmanWordTable::level(int number) {
  return const_cast<Level&>(static_cast<const HangmanWordTable&>(*this).level(number));
}

int HangmanWordTable::count(int number) const { return static_cast<int>(level(number).words.size()); }

int HangmanWordTable::usedCount(int number) const { return level(number).usedCount; }

const std::string& HangmanWordTable::entry(int number, int index) const {
  return level(number).words.at(static_cast<std::size_t>(index - 1));
}

std::string HangmanWordTable::levelDescription(LevelChoice choice) {
  if (choice == LevelChoice::ComputerSelects) return "Computer Randomly Selects from All Words";
  int k = static_cast<int>(choice);
  return levelName(k) + " Word Level = " + kLengthTexts[k - 1] + " Letter Words";
}

int HangmanWordTable::pickLevel(LevelChoice choice, core::Services& services) {
  if (choice == LevelChoice::ComputerSelects) return core::randomFrom1To(services, kLevelCount);
  return static_cast<int>(choice);
}

DrawnWord HangmanWordTable::drawWord(int number, core::Services& services) {
  Level& l = level(number);
  const int n = static_cast<int>(l.words.size());
  DrawnWord result;
  if (l.usedCount >= n) {
    result.newCycleBegan = true;
    l.used.assign(l.words.size(), false);
    l.usedCount = 0;
  }
  int i = core::drawNotTaken(services, n, [&l](int index) { return static_cast<bool>(l.used[index - 1]); });
  l.used[i - 1] = true;
  ++l.usedCount;
  result.word = l.words[i - 1];
  return result;
}

std::string HangmanWordTable::cycleMessage(int level) {
  return "All " + levelName(level) + " Words have been used!\rThe program will begin using " + levelName(level) +
         " Words again.";
}

}  // namespace hangman
