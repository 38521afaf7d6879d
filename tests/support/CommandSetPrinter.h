#pragma once
// Lets GoogleTest name the commands of a set that differs from the expected
// one ("{0, 3}": the enumerators' numbers) instead of dumping its bytes.
#include <ostream>

#include "core/PhaseCommands.h"

namespace core {

template <typename Command>
void PrintTo(const CommandSet<Command>& set, std::ostream* out) {
  *out << '{';
  const char* separator = "";
  for (unsigned number = 0; number < 64; ++number) {
    if ((set.bits() >> number & 1U) == 0) continue;
    *out << separator << number;
    separator = ", ";
  }
  *out << '}';
}

}  // namespace core
