#include "core/DrawNotTaken.h"

namespace core {

int drawNotTaken(Services& services, int n, const std::function<bool(int)>& isTaken) {
  int drawn = 1;
  for (int miss = 0; miss < kMostDrawMisses; ++miss) {
    drawn = randomFrom1To(services, n);
    if (!isTaken(drawn)) return drawn;
  }
  for (int step = 1; step <= n; ++step) {
    const int candidate = (drawn - 1 + step) % n + 1;
    if (!isTaken(candidate)) return candidate;
  }
  return drawn;
}

int drawNotTaken(Services& services, int n, const std::vector<bool>& taken) {
  return drawNotTaken(services, n, [&taken](int number) {
    return static_cast<std::size_t>(number - 1) < taken.size() && taken[static_cast<std::size_t>(number - 1)];
  });
}

}  // namespace core
