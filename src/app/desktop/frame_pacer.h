#pragma once

#include "base/seconds.h"

namespace scrapline {

// Decides when frames start and how long they count as. Times are readings of one clock.
class FramePacer {
 public:
  explicit FramePacer(Seconds now) : counted_(now), due_(now) {}

  // How long to sleep before the next frame. A late frame is not made up for by hurrying the next ones.
  Seconds TimeToSleep(Seconds now, int frameRate);

  // The time that the frame starting now stands for. Near its nominal length it is exactly that, so that every frame
  // gets one physics step and motion is even; the difference is carried over, so the sum keeps to the clock.
  Seconds BeginFrame(Seconds now, int frameRate);

 private:
  Seconds counted_;
  Seconds due_;
};

}  // namespace scrapline
