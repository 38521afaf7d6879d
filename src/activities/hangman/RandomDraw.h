#pragma once
// Drawing a number from 1 to n that is not yet taken, by repeating a random
// draw until it hits a free one. A random source that keeps returning a taken
// number (a broken generator, or a test that scripted too few values) must
// not hang the program, so after very many misses the next free number after
// the last draw is taken instead.
#include <functional>

#include "core/Services.h"

namespace hangman {

// Requires at least one free number in 1..n.
int drawUntilFree(core::Services& services, int n, const std::function<bool(int)>& isTaken);

}  // namespace hangman
