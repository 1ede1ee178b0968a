// Tweens. One plays as soon as it is made, from the value that its target has when it first advances; set it up by
// chaining: `MoveX(plate, 0, 250ms).SetEase(Ease::OutBack).SetTiming(Timing::Physics)`. The defaults are OutQuad and
// game time. It goes on while its owner is inactive, and ends when the owner is destroyed or when it completes.
// `co_await tween` waits until it completes or is killed. Ready-made tweens of scene objects are in moves.h.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/color.h"
#include "base/vec2.h"
#include "engine/tasks/waits.h"
#include "engine/tween/ease.h"

namespace scrapline {

class Timeline;

enum class LoopMode { Restart, Yoyo };
inline constexpr int kLoopForever = -1;

// Units of the tweened value a second.
struct Speed {
  float perSecond;
};

// How long a tween takes: a length of time, or a speed. Inside a sequence, give a length of time.
struct Pace {
  template <class Rep, class Period>
  Pace(std::chrono::duration<Rep, Period> length) : length(length) {}
  Pace(Speed speed) : speed(speed.perSecond) {}

  Seconds length{};
  float speed = 0;
};

// A shared reference to a tween. Calls on a default or ended one do nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}

  Tween SetEase(Ease ease) const;
  Tween SetEase(Curve curve) const;
  Tween SetDelay(Seconds delay) const;
  Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
  Tween SetTiming(Timing timing) const;
  Tween InRealTime() const { return SetTiming(Timing::Real); }
  Tween SetId(std::string id) const;
  // Keeps it after it completes, for Restart.
  Tween KeepWhenComplete() const;

  Tween OnStart(std::function<void()> action) const;
  Tween OnUpdate(std::function<void()> action) const;
  Tween OnComplete(std::function<void()> action) const;

  // Not yet killed or ended.
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  std::string Id() const;

  void Play() const;
  void Pause() const;
  // Puts the values back to their start, calls nothing, and pauses.
  void Rewind() const;
  void Restart() const;
  // Jumps to the end, calling what is due on the way. An endless tween has none.
  void Complete() const;
  // Stops it where it is.
  void Kill() const;

  WaitUntil operator co_await() const;

 protected:
  friend class Sequence;

  std::shared_ptr<Timeline> timeline_;
};

// Tweens, pauses and calls on one time line, whose timing holds for them all. A tween that is added belongs to the
// sequence from then on. Calls are made only while it runs forward.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Tether owner);

  Sequence Append(const Tween& tween) const;
  // Starts together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(Seconds at, const Tween& tween) const;
  Sequence AppendInterval(Seconds length) const;
  Sequence AppendCallback(std::function<void()> action) const;
};

// Kills the tweens and sequences of this very owner. Those of moves.h belong to the object that they move.
void KillTweens(const Owner& owner);
bool IsTweening(const Owner& owner);

// The general form. `begin` runs as the tween starts and answers the distance to go, which a speed needs; `show`
// gets the eased progress.
Tween TweenProgress(Tether owner, Pace pace, std::function<float()> begin, std::function<void(float)> show);

namespace detail {

inline float Gap(float a, float b) { return std::abs(a - b); }
inline float Gap(Vec2 a, Vec2 b) { return Distance(a, b); }
inline float Gap(Color a, Color b) { return std::max({Gap(a.r, b.r), Gap(a.g, b.g), Gap(a.b, b.b), Gap(a.a, b.a)}); }

// TweenProgress, for `begin` and `show` that refer to `held`, which the tween keeps for as long as it lasts.
Tween TweenProgress(std::shared_ptr<const void> held, Tether owner, Pace pace, std::function<float()> begin,
                    std::function<void(float)> show);

template <class T, class Ends, class Set>
Tween TweenBetween(Tether owner, Pace pace, Ends ends, Set set) {
  // Both calls and the span between the ends lie in one block, which the tween holds. The calls that it is given only
  // point there, so that they are small enough to be kept without a block each.
  struct Between {
    Ends ends;
    Set set;
    std::pair<T, T> span{};
  };
  const auto between = std::make_shared<Between>(Between{std::move(ends), std::move(set)});
  Between* const at = between.get();
  return TweenProgress(
      between, owner, pace,
      [at] {
        at->span = at->ends();
        return Gap(at->span.first, at->span.second);
      },
      [at](float t) { at->set(t == 1 ? at->span.second : Lerp(at->span.first, at->span.second, t)); });
}

}  // namespace detail

// A float, Vec2 or Color, through a getter and a setter. Neither is called once the owner is gone, so they may
// capture it by reference.
template <class T, class Get, class Set>
Tween TweenTo(Tether owner, Get get, Set set, T to, Pace pace) {
  return detail::TweenBetween<T>(
      owner, pace, [get, to] { return std::pair<T, T>(get(), to); }, std::move(set));
}

template <class T, class Set>
Tween TweenValue(Tether owner, T from, T to, Pace pace, Set set) {
  return detail::TweenBetween<T>(
      owner, pace, [from, to] { return std::pair(from, to); }, std::move(set));
}

}  // namespace scrapline
