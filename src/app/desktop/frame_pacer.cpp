/*
 * Turns clock readings into sleeps and frame lengths: due_ paces the sleeps, and counted_ sums the
 * lengths handed out.
 */
#include "app/desktop/frame_pacer.h"

#include <algorithm>

namespace scrapline {

constexpr double kSnapWithinFrames = 0.5;

Seconds FramePacer::TimeToSleep(Seconds now, int frameRate) {
  due_ = std::max(due_ + Seconds(1.0 / frameRate), now);
  return due_ - now;
}

Seconds FramePacer::BeginFrame(Seconds now, int frameRate) {
  const Seconds nominal(1.0 / frameRate);
  const Seconds owed = std::max(now - counted_, Seconds{});
  // At 60 frames a second, 20 ms owed counts as 16.7 and leaves 3.3 for later, while 30 ms counts
  // as 30.
  const Seconds length = std::chrono::abs(owed - nominal) < nominal * kSnapWithinFrames ? nominal : owed;
  counted_ += length;
  return length;
}

}  // namespace scrapline
