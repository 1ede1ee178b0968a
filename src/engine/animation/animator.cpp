/*
 * Plays named states by turning elapsed time into a share of the state's length and handing it to
 * the state's pose functions. Builder calls fill a state; after that, LateUpdate passes a share to
 * Advance, which shows the pose, raises the events that are due, and at the end loops, starts the
 * next state or finishes. A callback may itself call Play or disable the animator, so plays_
 * counts such changes and is checked before the old state is used again.
 */
#include "engine/animation/animator.h"

#include <fmt/core.h>

#include "engine/tasks/guard.h"

namespace scrapline {
namespace {

// Shares add up with rounding errors: ten steps of 0.1 come to 0.9999999999999999. The slack
// counts that as the end instead of costing another frame.
constexpr double kRoundingSlack = 1e-5;

}  // namespace

AnimationState& AnimationState::Pose(std::function<void(float)> pose) {
  poses_.push_back(std::move(pose));
  return *this;
}

AnimationState& AnimationState::Track(Curve curve, std::function<void(float)> set) {
  return Pose([curve = std::move(curve), set = std::move(set)](float time) { set(curve.Evaluate(time)); });
}

AnimationState& AnimationState::Scale(Handle<GameObject> object, Curve curve) {
  return Track(std::move(curve), [object](float scale) { object->SetLocalScale(scale); });
}

AnimationState& AnimationState::ScaleX(Handle<GameObject> object, Curve curve) {
  // Reads the other axis back each time, so ScaleX and ScaleY tracks can run on one object without
  // undoing each other.
  return Track(std::move(curve), [object](float x) { object->SetLocalScale({x, object->LocalScale().y}); });
}

AnimationState& AnimationState::ScaleY(Handle<GameObject> object, Curve curve) {
  return Track(std::move(curve), [object](float y) { object->SetLocalScale({object->LocalScale().x, y}); });
}

AnimationState& AnimationState::X(Handle<GameObject> object, Curve curve) {
  return Track(std::move(curve), [object](float x) { object->SetAnchoredPosition({x, object->AnchoredPosition().y}); });
}

AnimationState& AnimationState::Y(Handle<GameObject> object, Curve curve) {
  return Track(std::move(curve), [object](float y) { object->SetAnchoredPosition({object->AnchoredPosition().x, y}); });
}

AnimationState& AnimationState::Rotation(Handle<GameObject> object, Curve curve) {
  return Track(std::move(curve), [object](float degrees) { object->SetLocalRotation(degrees); });
}

AnimationState& AnimationState::Active(Handle<GameObject> object, float from, float to) {
  return Pose([object, from, to](float time) { object->SetActive(time >= from && time <= to); });
}

AnimationState& AnimationState::Inactive(Handle<GameObject> object) {
  return Pose([object](float /*time*/) { object->SetActive(false); });
}

AnimationState& AnimationState::Event(float time, std::function<void()> action) {
  events_.push_back({time, std::move(action)});
  return *this;
}

AnimationState& AnimationState::Loop() {
  loops_ = true;
  return *this;
}

AnimationState& AnimationState::Then(std::string nextState) {
  next_ = std::move(nextState);
  return *this;
}

AnimationState& Animator::State(std::string name, Seconds length) {
  // The list never moves its elements, so this reference and state_ stay valid as more states are
  // added. Of two states with the same name, Play finds the first.
  return states_.emplace_back(std::move(name), length);
}

bool Animator::HasState(std::string_view name) const {
  return std::ranges::find(states_, name, &AnimationState::name_) != states_.end();
}

void Animator::Play(std::string_view name) {
  const auto state = std::ranges::find(states_, name, &AnimationState::name_);
  if (state == states_.end()) {
    throw std::out_of_range(fmt::format("{} has no animation state \"{}\"", Object().Name(), name));
  }
  state_ = &*state;
  time_ = 0;
  nextEvent_ = 0;
  finished_ = false;
  // Also counted when the same state starts again, so that AdvanceTo notices an event that replays
  // its own state.
  ++plays_;
  // Shows the pose only; an event at time 0 waits for the next Advance.
  ShowPose(0);
}

void Animator::DefineBool(std::string parameter, std::string whenTrue, std::string whenFalse) {
  parameters_.push_back({std::move(parameter), std::move(whenTrue), std::move(whenFalse)});
}

void Animator::SetBool(std::string_view parameter, bool value) {
  const auto found = std::ranges::find(parameters_, parameter, &BoolParameter::name);
  // The exchange stores the new value and gives back the old one, so setting true twice does not
  // restart whenTrue.
  if (found == parameters_.end() || std::exchange(found->value, value) == value) return;
  Play(value ? found->whenTrue : found->whenFalse);
}

void Animator::OnEnable() {
  if (!state_ && !defaultState.empty()) Play(defaultState);
}

void Animator::OnDisable() {
  if (keepStateWhenDisabled) return;
  state_ = nullptr;
  // Stops an Advance whose callback has disabled the animator before it reads the state_ that is
  // now null.
  ++plays_;
  for (BoolParameter& parameter : parameters_) parameter.value = false;
}

void Animator::LateUpdate() {
  const double delta = Time::Delta(timing) * speed;
  if (IsFinished() || delta <= 0) return;
  // A frame of 16 ms in a state of 250 ms adds 0.064. A state without length gets the whole share
  // at once, which also avoids dividing by zero.
  Advance(state_->length_ > 0s ? delta / state_->length_.count() : 1);
}

void Animator::SkipToEnd() {
  // Goes through Advance, so a state with a follow-up moves on to it, and a looping one starts its
  // next pass.
  if (!IsFinished()) Advance(1 - time_);
}

void Animator::Advance(double share) {
  time_ += share;
  const bool atEnd = time_ + kRoundingSlack >= 1;
  const float time = atEnd ? 1 : static_cast<float>(time_);
  if (!AdvanceTo(time) || !atEnd) return;

  if (state_->loops_) {
    // Keeps the overshoot, so 1.25 goes on from 0.25. With the slack, 0.999995 wraps as well; that
    // gives a value just below 0, which max lifts to 0. A step across several passes still raises
    // each event once.
    time_ = std::max(std::fmod(time_ + kRoundingSlack, 1.0) - kRoundingSlack, 0.0);
    nextEvent_ = 0;
    ShowPose(static_cast<float>(time_));
  } else if (!state_->next_.empty()) {
    Play(state_->next_);
  } else {
    finished_ = true;
  }
}

void Animator::ShowPose(float time) const {
  for (const auto& pose : state_->poses_) pose(time);
}

// False when the pose or an event has started another state or stopped the animator.
bool Animator::AdvanceTo(float time) {
  const int play = plays_;
  ShowPose(time);
  // plays_ is compared first, because state_ may be null after an action. An event added out of
  // order waits behind the later one before it.
  while (plays_ == play && nextEvent_ < state_->events_.size() && state_->events_[nextEvent_].time <= time) {
    // nextEvent_ moves on before the action runs, so a Play inside the action can set it to 0 and
    // it stays there.
    Guarded("an animation event", state_->events_[nextEvent_++].action);
  }
  return plays_ == play;
}

}  // namespace scrapline
