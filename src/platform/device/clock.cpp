#include "platform/device/clock.h"

#include <ctime>

namespace scrapline {

// The standard steady clock stops while a laptop sleeps, and the daily resets would come late.
Seconds Clock::SinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

Seconds Clock::SinceStart() const { return virtualStartUtc_ ? advanced_ : SinceBoot() - realStart_; }

DateTime Clock::UtcNow() const {
  return virtualStartUtc_ ? *virtualStartUtc_ + advanced_ : DateTime::Utc(std::chrono::system_clock::now());
}

}  // namespace scrapline
