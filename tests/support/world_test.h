#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/world.h"
#include "support/log_capture.h"

namespace scrapline {

// Runs the current world at 60 frames a second.
inline void StepFrames(int count = 1) {
  for (int frame = 0; frame < count; ++frame) World::Current().Step();
}

inline void StepFor(Seconds length) { StepFrames(static_cast<int>(std::lround(length.count() * 60))); }

// A test with a world of its own. It fails on any line of the error log that it has not taken.
class WorldTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(log.errors, std::vector<std::string>{}); }

  LogCapture log;
  World world;
};

}  // namespace scrapline
