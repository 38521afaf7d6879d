#pragma once
// Shuffling a word: a uniformly random ordering of its characters that is
// never the word itself.
#include <string>

#include "core/Services.h"

namespace scrambler {

// The word must hold at least two different characters (the word file
// reader refuses any other); for such a word the result always differs.
std::u32string scrambleWord(const std::u32string& word, core::Services& services);

}  // namespace scrambler
