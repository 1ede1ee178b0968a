/*
 * Each motion is a single state named Idle, the default of its own animator, with keys that run
 * from 0 to 1 over the state's length. The looping ones end with the look they began with, so the
 * jump back to the start is not seen.
 */
#include "shell/kit/motion.h"

#include "shell/kit/kit.h"

namespace scrapline {
namespace {

AnimationState& AddOnlyState(GameObject& object, Seconds length) {
  auto& animator = object.AddComponent<Animator>(Timing::Real);
  animator.defaultState = "Idle";
  return animator.State("Idle", length);
}

}  // namespace

void AddPulse(GameObject& object, float strength, Seconds period) {
  AddOnlyState(object, period).Scale(object, {{0, 1}, {0.5F, 1 + strength}, {1, 1}}).Loop();
}

void AddBob(GameObject& object, float height, Seconds period) {
  // Read once, so the object must be in its place before this call.
  const float rest = object.AnchoredPosition().y;
  AddOnlyState(object, period).Y(object, {{0, rest}, {0.5F, rest + height}, {1, rest}}).Loop();
}

void AddSpin(GameObject& object, Seconds period) {
  AddOnlyState(object, period).Rotation(object, {{0, 0}, {1, -360, Ease::Linear}}).Loop();
}

void AddPopIn(GameObject& object, Seconds delay) {
  // The delay is part of the state: 120 ms makes it 400 ms long, with the growth starting at 0.3.
  const Seconds length = delay + 280ms;
  AddOnlyState(object, length).Scale(object, {{static_cast<float>(delay / length), 0}, {1, 1, Ease::OutBack}});
}

Image& AddRays(GameObject& parent, Vec2 center, float size, Color color) {
  Image& rays = AddDecoration(parent, "Rays", Placement::Centered(center, {size, size}), "rays", color);
  AddSpin(rays.Object(), 18s);
  return rays;
}

}  // namespace scrapline
