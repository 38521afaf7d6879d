#include "activities/scrambler/ScramblerWordTable.h"

#include <algorithm>
#include <stdexcept>

namespace scrambler {
namespace {

// A fair random source finds an unused entry long before this many misses
// (for one free entry in forty the odds of 1000 misses are about 1e-11, and
// the fallback then still takes an unused entry); a scripted or broken
// source must never hang the window.
constexpr int kMaxMisses = 1000;

}  // namespace

void ScramblerWordTable::add(ScramblerWordEntry entry) {
  entries_.push_back(std::move(entry));
  used_.push_back(false);
}

void ScramblerWordTable::clearUsed() {
  std::fill(used_.begin(), used_.end(), false);
  usedCount_ = 0;
}

int ScramblerWordTable::draw(core::Services& services) {
  if (entries_.empty()) throw std::logic_error("drawing from an empty word level");
  if (usedCount_ >= count()) clearUsed();
  int number = 0;
  for (int miss = 0; miss < kMaxMisses; ++miss) {
    int candidate = core::randomFrom1To(services, count());
    if (!used_[candidate - 1]) {
      number = candidate;
      break;
    }
  }
  if (number == 0) number = static_cast<int>(std::find(used_.begin(), used_.end(), false) - used_.begin()) + 1;
  used_[number - 1] = true;
  ++usedCount_;
  return number;
}

int ScramblerWordTable::percentUsed() const {
  if (entries_.empty()) return 0;
  // floor((used / count + 0.005) * 100), in whole numbers so 2 of 3 gives 67, not 66.
  return (200 * usedCount_ + count()) / (2 * count());
}

}  // namespace scrambler
