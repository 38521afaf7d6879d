#pragma once
// Drawing a number from 1 to n that is not taken yet: Int(n * r) + 1 is drawn
// again while it hits a taken number. A random source that keeps returning
// taken numbers (a broken generator, or a test that scripted too few values)
// must not hang the program, so after kMostDrawMisses misses in a row the
// next free number after the last draw (wrapping from n to 1) is taken.
//
// The cap: a fair generator misses 50000 times in a row with one free number
// in 5000 with a chance below one in 10^4, and even then the fallback finds
// that one free number; with one free number in 100 the chance is below one
// in 10^200.
#include <functional>
#include <vector>

#include "core/Services.h"

namespace core {

inline constexpr int kMostDrawMisses = 50000;

// Requires n >= 1. When every number is taken, returns the last draw.
int drawNotTaken(Services& services, int n, const std::function<bool(int)>& isTaken);

// The same over flags for 1..n; an index past the flags counts as free.
int drawNotTaken(Services& services, int n, const std::vector<bool>& taken);

}  // namespace core
