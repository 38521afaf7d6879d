#include "activities/hangman/RandomDraw.h"

namespace hangman {
namespace {
// A fair generator misses this often in a row with only one free number in
// a list of 174 with a chance far below one in 10^100.
constexpr int kMostTries = 50000;
}  // namespace

int drawUntilFree(core::Services& services, int n, const std::function<bool(int)>& isTaken) {
  int drawn = 1;
  for (int tries = 0; tries < kMostTries; ++tries) {
    drawn = core::randomFrom1To(services, n);
    if (!isTaken(drawn)) return drawn;
  }
  for (int step = 1; step <= n; ++step) {
    int candidate = (drawn - 1 + step) % n + 1;
    if (!isTaken(candidate)) return candidate;
  }
  return drawn;
}

}  // namespace hangman
