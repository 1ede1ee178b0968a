#include "platform/device/clock.h"

namespace scrapline {

Seconds Clock::SinceStart() const {
  return virtualStartUtc_ ? advanced_ : Seconds(std::chrono::steady_clock::now() - realStart_);
}

DateTime Clock::UtcNow() const {
  return virtualStartUtc_ ? *virtualStartUtc_ + advanced_ : DateTime::Utc(std::chrono::system_clock::now());
}

}  // namespace scrapline
