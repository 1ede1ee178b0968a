/*
 * Checks that the pacer evens out small jitter without drifting from the real clock, and that a
 * long stall is counted once, in full, and not made up for by hurried frames.
 */
#include "app/desktop/frame_pacer.h"

#include <gtest/gtest.h>

namespace scrapline {
namespace {

constexpr Seconds kFrame{1.0 / 60};

TEST(FramePacer, SnapsJitterAwayAndStillKeepsToTheClock) {
  FramePacer pacer(0s);
  Seconds counted{};
  int uneven = 0;
  constexpr int kFrames = 6000;
  constexpr Seconds kDisplayFrame{1 / 59.94};
  for (int frame = 1; frame <= kFrames; ++frame) {
    // The display runs at 59.94 Hz, with 1 ms of jitter either way, against a target of 60.
    const Seconds length = pacer.BeginFrame(kDisplayFrame * frame + (frame % 2 == 0 ? 1ms : -1ms), 60);
    counted += length;
    uneven += length != kFrame;
  }
  // Some uneven frames have to occur: 6000 frames last about 100.1 s here, but 100 s at 60 a
  // second, a gap of six frames.
  EXPECT_LT(uneven, kFrames / 200);
  EXPECT_LT(std::chrono::abs(counted - kDisplayFrame * kFrames), kFrame);
}

TEST(FramePacer, DoesNotHurryAfterAStall) {
  FramePacer pacer(0s);
  EXPECT_EQ(pacer.TimeToSleep(5s, 60), 0s);
  EXPECT_EQ(pacer.BeginFrame(5s, 60), 5s);
  // The next frame is due 1/60 s after the stall's end, and 2 ms of that have passed.
  EXPECT_NEAR(pacer.TimeToSleep(5s + 2ms, 60).count(), Seconds(kFrame - 2ms).count(), 1e-9);
}

}  // namespace
}  // namespace scrapline
