#include "engine/tasks/time.h"

#include <algorithm>

namespace scrapline {
namespace {

// After a stall the game slows down for a frame instead of leaping ahead.
constexpr Seconds kLongestFrame = 100ms;
constexpr double kFixedStep = 1.0 / 60;
constexpr double kRoundingSlack = 1e-6;

}  // namespace

void Time::BeginFrame(Seconds elapsed) {
  const double played = std::min(elapsed, kLongestFrame).count();
  const double scaled = played * Scale();
  ++state_.frame;
  state_.realNow += elapsed.count();
  state_.realDelta = static_cast<float>(played);
  state_.now += scaled;
  state_.delta = static_cast<float>(scaled);
  state_.unstepped += scaled;
}

bool Time::NextFixedStep() {
  state_.inFixedStep = state_.unstepped + kRoundingSlack >= kFixedStep;
  if (state_.inFixedStep) state_.unstepped -= kFixedStep;
  return state_.inFixedStep;
}

}  // namespace scrapline
