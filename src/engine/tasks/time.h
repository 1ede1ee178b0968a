#pragma once

#include <cstdint>

#include "base/seconds.h"

namespace scrapline {

// What a delay, timer, tween or animation counts.
enum class Timing {
  Game,    // follows the time scale, and stands still while that is 0
  Real,    // ignores the time scale
  Physics  // game time, in the physics step
};

// The frame's clocks, in seconds. They advance once a frame, so they read the same all through it.
class Time {
 public:
  static constexpr float kFixedDelta = 1.0F / 60;

  // Game time since the last frame; kFixedDelta during a physics step.
  static float Delta() { return state_.inFixedStep ? kFixedDelta : state_.delta; }
  static float RealDelta() { return state_.realDelta; }
  static float Delta(Timing timing) { return timing == Timing::Real ? RealDelta() : Delta(); }

  // Since the world was made.
  static double Now() { return state_.now; }
  static double RealNow() { return state_.realNow; }
  static double Now(Timing timing) { return timing == Timing::Real ? RealNow() : Now(); }

  static float Scale() { return state_.holds > 0 ? 0 : state_.scale; }
  static void SetScale(float scale) { state_.scale = scale > 0 ? scale : 0; }
  // While any hold lasts the scale is 0, whatever is set meanwhile: for what covers the game without its knowing.
  static void AddHold() { ++state_.holds; }
  static void RemoveHold() { --state_.holds; }

  static std::int64_t Frame() { return state_.frame; }
  static bool InFixedStep() { return state_.inFixedStep; }

 private:
  friend class World;

  struct State {
    double now;
    double realNow;
    double unstepped;  // game time that physics has yet to catch up with
    float delta;
    float realDelta;
    float scale;
    int holds;
    std::int64_t frame;
    bool inFixedStep;
  };

  static void Reset() { state_ = {.scale = 1}; }
  static void BeginFrame(Seconds elapsed);
  // Enters the next physics step, or leaves the last one and answers false.
  static bool NextFixedStep();

  static inline State state_{.scale = 1};
};

}  // namespace scrapline
