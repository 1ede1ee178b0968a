// What a task can co_await, besides another task, and the timers made of that.
#pragma once

#include <functional>

#include "engine/tasks/task.h"
#include "engine/tasks/time.h"

namespace scrapline {

// Lasts at least until the next frame, even when the length is 0.
class Delay : public Wait {
 public:
  explicit Delay(Seconds length, Timing timing = Timing::Game);

 private:
  bool Ready() override;

  Timing timing_;
  double end_;
  std::int64_t startFrame_ = Time::Frame();
};

inline Delay DelayReal(Seconds length) { return Delay(length, Timing::Real); }

// Frames pass whatever the time scale.
class DelayFrames : public Wait {
 public:
  explicit DelayFrames(int count) : end_(Time::Frame() + count) {}

 private:
  bool Ready() override { return Time::Frame() >= end_; }

  std::int64_t end_;
};

inline DelayFrames NextFrame() { return DelayFrames(1); }

// Until the frame next comes to that point.
class WaitForPhase : public Wait {
 public:
  explicit WaitForPhase(WaitPhase phase) : Wait(phase) {}

 private:
  bool Ready() override { return std::exchange(suspended_, true); }

  bool suspended_ = false;
};

// Resumes after the physics step and its contacts.
inline WaitForPhase NextFixedStep() { return WaitForPhase(WaitPhase::FixedStep); }
// Resumes after the late updates, before anything is destroyed.
inline WaitForPhase EndOfFrame() { return WaitForPhase(WaitPhase::EndOfFrame); }

// Asks at once, without waiting when the condition already holds, and then once a frame.
class WaitUntil : public Wait {
 public:
  explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}

 private:
  bool Ready() override { return condition_(); }

  std::function<bool()> condition_;
};

WaitUntil WaitWhile(std::function<bool()> condition);

// Until the condition holds or `cap` has passed, whichever comes first.
WaitUntil WaitUntilOrTimeout(std::function<bool()> condition, Seconds cap, Timing timing = Timing::Real);

// Runs the action once, after the delay.
Task<> After(Tether owner, Seconds delay, std::function<void()> action, Timing timing = Timing::Game);

// Runs the action after every interval, at most once a frame, until it is cancelled or its owner is destroyed.
// A failing action is logged, and the timer goes on.
Task<> Every(Tether owner, Seconds interval, std::function<void()> action, Timing timing = Timing::Game);

}  // namespace scrapline
