#pragma once
// One difficulty level's words, with the used flags that make drawing go
// through every word once before any word comes again.
#include <array>
#include <string>
#include <vector>

#include "core/Services.h"

namespace scrambler {

inline constexpr int kLevelCount = 6;
// Room in the word tables, levels 1 to 6.
inline constexpr std::array<int, kLevelCount> kLevelCapacity = {39, 39, 40, 39, 39, 40};
inline constexpr std::size_t kLongestWord = 30;

struct ScramblerWordEntry {
  std::string word;  // in capitals, UTF-8
  std::string help;  // the clue shown after a wrong first attempt
};

class ScramblerWordTable {
 public:
  void add(ScramblerWordEntry entry);

  int count() const { return static_cast<int>(entries_.size()); }
  int usedCount() const { return usedCount_; }
  // 1-based, as the entries are numbered.
  const ScramblerWordEntry& entry(int number) const { return entries_.at(number - 1); }
  bool isUsed(int number) const { return used_.at(number - 1); }
  const std::vector<ScramblerWordEntry>& entries() const { return entries_; }

  void clearUsed();
  // Draws an entry not used in this cycle (starting a new cycle when all
  // were used), marks it used and returns its number. The table must not be empty.
  int draw(core::Services& services);

  // Share of the level's words drawn in this cycle, rounded, 0 for an empty level.
  int percentUsed() const;

 private:
  std::vector<ScramblerWordEntry> entries_;
  std::vector<bool> used_;
  int usedCount_ = 0;
};

}  // namespace scrambler
