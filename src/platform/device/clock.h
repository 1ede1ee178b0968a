#pragma once

#include <optional>

#include "base/date_time.h"
#include "base/seconds.h"

namespace scrapline {

// The device's own time, which the player can set. The game's dates come from `TimeSystem` instead.
class Clock {
 public:
  // The real one.
  Clock() = default;
  // A virtual one, which shows that local time and stands still until it is advanced.
  explicit Clock(DateTime localStart) : virtualStartUtc_(localStart.ToUtc()) {}

  // Since the program started, a sleep of the machine included. Setting the device's time does not move it.
  Seconds SinceStart() const;
  DateTime UtcNow() const;
  // In the device's time zone.
  DateTime LocalNow() const { return UtcNow().ToLocal(); }

  // Moves a virtual clock on. The real one moves by itself, and ignores this.
  void Advance(Seconds time) { advanced_ += time; }

 private:
  static Seconds SinceBoot();

  Seconds realStart_ = SinceBoot();
  std::optional<DateTime> virtualStartUtc_;
  Seconds advanced_{};
};

}  // namespace scrapline
