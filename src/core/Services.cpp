/*
 * Converts ClockTime to and from a count of milliseconds from the start of 2000, using the chrono
 * calendar types. It also builds two helpers on Services: a random whole number from 1 to n, and a
 * pause that waits until now plus the given milliseconds.
 */
#include "core/Services.h"

#include <chrono>

namespace core {

std::int64_t ClockTime::totalMilliseconds() const {
  using namespace std::chrono;
  // The date becomes a day count from 2000-01-01: 2000-01-02 10:00 gives (1*24+10)*60*60000 =
  // 122400000.
  auto days = sys_days{year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                      std::chrono::day{static_cast<unsigned>(day)}}};
  auto epoch = sys_days{std::chrono::year{2000} / January / 1};
  std::int64_t dayCount = (days - epoch).count();
  return ((dayCount * 24 + hour) * 60 + minute) * 60000LL + second * 1000LL + millisecond;
}

ClockTime ClockTime::fromTotalMilliseconds(std::int64_t ms) {
  using namespace std::chrono;
  std::int64_t dayCount = ms / 86400000LL;
  std::int64_t rest = ms % 86400000LL;
  // Division truncates toward zero, so a negative remainder is moved into the previous day: -1 ms
  // gives day -1 and rest 86399999, which is 1999-12-31 23:59:59.999.
  if (rest < 0) {
    rest += 86400000LL;
    --dayCount;
  }
  year_month_day ymd{sys_days{std::chrono::year{2000} / January / 1} + days{dayCount}};
  ClockTime t;
  t.year = static_cast<int>(ymd.year());
  t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  t.hour = static_cast<int>(rest / 3600000);
  t.minute = static_cast<int>(rest / 60000 % 60);
  t.second = static_cast<int>(rest / 1000 % 60);
  t.millisecond = static_cast<int>(rest % 1000);
  return t;
}

int randomFrom1To(Services& services, int n) {
  if (n < 1) return 1;
  // n = 6 with random 0.5 gives int(3.0)+1 = 4; any n below 1 gives 1.
  int value = static_cast<int>(n * services.random()) + 1;
  return value > n ? n : value;  // guards a random source that returns 1.0
}

void waitMilliseconds(Services& services, int milliseconds) {
  auto start = services.now().totalMilliseconds();
  // The deadline is absolute, so time spent before waitUntil starts counts toward the pause.
  services.waitUntil(ClockTime::fromTotalMilliseconds(start + milliseconds));
}

}  // namespace core
