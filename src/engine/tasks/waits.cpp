#include "engine/tasks/waits.h"

#include <algorithm>

#include "engine/tasks/guard.h"

namespace scrapline {
namespace {

// So that 30 frames of 1/60 s are half a second, however their sum was rounded.
constexpr double kRoundingSlack = 1e-6;

bool HasCome(double moment, Timing timing) { return Time::Now(timing) + kRoundingSlack >= moment; }

}  // namespace

Delay::Delay(Seconds length, Timing timing)
    : Wait(timing == Timing::Physics ? WaitPhase::FixedStep : WaitPhase::Update),
      timing_(timing),
      end_(Time::Now(timing) + length.count()) {}

bool Delay::Ready() { return Time::Frame() > startFrame_ && HasCome(end_, timing_); }

WaitUntil WaitWhile(std::function<bool()> condition) {
  return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

WaitUntil WaitUntilOrTimeout(std::function<bool()> condition, Seconds cap, Timing timing) {
  const double end = Time::Now(timing) + cap.count();
  return WaitUntil([condition = std::move(condition), end, timing] { return condition() || HasCome(end, timing); });
}

Task<> After(Tether /*owner*/, Seconds delay, std::function<void()> action, Timing timing) {
  co_await Delay(delay, timing);
  action();
}

Task<> Every(Tether /*owner*/, Seconds interval, std::function<void()> action, Timing timing) {
  double due = Time::Now(timing);
  while (true) {
    // Counting from when the tick was due keeps the beat; ticks missed in a stall are not made up for.
    due = std::max(due + interval.count(), Time::Now(timing));
    co_await Delay(Seconds(due - Time::Now(timing)), timing);
    Guarded("a timer", action);
  }
}

}  // namespace scrapline
