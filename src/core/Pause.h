#pragma once
// The one- and two-second pauses end when the clock's seconds field has
// moved on by one (two) from the second the pause started in; the pause
// therefore lasts between just over 0 and 1 (1 and 2) seconds. A pause ends
// once that second has been reached or passed, so a busy machine that skips
// the exact second never makes it wait a whole minute.
#include "core/Services.h"

namespace core {

// The moment a pause of `seconds` seconds started at `start` ends.
ClockTime pauseEnd(const ClockTime& start, int seconds);

void pauseOneSecond(Services& services);
void pauseTwoSeconds(Services& services);

}  // namespace core
