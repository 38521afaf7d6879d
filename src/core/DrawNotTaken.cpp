#include "core/DrawNotTaken.h"

namespace core {

int drawNotTaken(Services& services, int n, const std::function<bool(int)>& isTaken) {
  int drawn = 1;
  for (int miss = 0; miss < kMostDrawMisses; ++miss) {
    drawn = randomFrom1To(services, n);
    if (!isTaken(drawn)) return drawn;
  }
  int freeCount = 0;
  for (int number = 1; number <= n; ++number) freeCount += isTaken(number) ? 0 : 1;
  if (freeCount == 0) return drawn;
  int wanted = randomFrom1To(services, freeCount);
  for (int number = 1; number <= n; ++number) {
    if (!isTaken(number) && --wanted == 0) return number;
  }
  return drawn;
}

int drawNotTaken(Services& services, int n, const std::vector<bool>& taken) {
  return drawNotTaken(services, n, [&taken](int number) {
    return static_cast<std::size_t>(number - 1) < taken.size() && taken[static_cast<std::size_t>(number - 1)];
  });
}

}  // namespace core
