#include "activities/scrambler/ScramblerWordTable.h"

#include <algorithm>
#include <stdexcept>

#include "core/DrawNotTaken.h"

namespace scrambler {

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
  const int number = core::drawNotTaken(services, count(), used_);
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
