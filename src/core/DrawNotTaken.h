#pragma once
// Drawing a number from 1 to n that is not taken yet: Int(n * r) + 1 is drawn
// again while it hits a taken number. A random source that keeps returning
// taken numbers (a broken generator, or a test that scripted too few values)
// must not hang the program, so after kMostDrawMisses misses in a row one
// more draw picks among the free numbers only (the k-th free one, for
// k = Int(free * r) + 1).
//
// The cap: a fair generator reaches it only when very few numbers are free
// (one free in 100: a chance below one in 20000), and then the last draw is
// just as fair, so every free number stays equally likely either way.
#include <functional>
#include <vector>

#include "core/Services.h"

namespace core {

inline constexpr int kMostDrawMisses = 1000;

// Requires n >= 1. When every number is taken, returns the last draw.
int drawNotTaken(Services& services, int n, const std::function<bool(int)>& isTaken);

// The same over flags for 1..n; an index past the flags counts as free.
int drawNotTaken(Services& services, int n, const std::vector<bool>& taken);

}  // namespace core
