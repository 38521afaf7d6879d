#include "core/Pause.h"

namespace core {

ClockTime pauseEnd(const ClockTime& start, int seconds) {
  ClockTime wholeSecond = start;
  wholeSecond.millisecond = 0;
  return ClockTime::fromTotalMilliseconds(wholeSecond.totalMilliseconds() + seconds * 1000LL);
}

void pauseOneSecond(Services& services) { services.waitUntil(pauseEnd(services.now(), 1)); }

void pauseTwoSeconds(Services& services) { services.waitUntil(pauseEnd(services.now(), 2)); }

}  // namespace core
