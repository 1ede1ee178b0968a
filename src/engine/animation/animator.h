// Named animation states, one playing at a time. A builder describes them:
//
//   auto& animator = popup.AddComponent<Animator>(Timing::Real);
//   animator.State("Show", 250ms).Scale(panel, {{0, 0.7F}, {1, 1, Ease::OutBack}}).Then("Idle");
//   animator.State("Hide", 150ms).Scale(panel, {{0, 1}, {1, 0}}).AtEnd([self] { self->HideAnimDone(); });
//
// Times inside a state run from 0 to 1. A state writes only what it has tracks for; the rest stays as it was left.
#pragma once

#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/tasks/time.h"
#include "engine/tween/ease.h"

namespace scrapline {

class AnimationState {
 public:
  AnimationState(std::string name, Seconds length) : name_(std::move(name)), length_(length) {}

  // Anything at all: gets the time at every frame, the first and the last included.
  AnimationState& Pose(std::function<void(float time)> pose);
  AnimationState& Track(Curve curve, std::function<void(float value)> set);

  AnimationState& Scale(Handle<GameObject> object, Curve curve);
  AnimationState& ScaleX(Handle<GameObject> object, Curve curve);
  AnimationState& ScaleY(Handle<GameObject> object, Curve curve);
  // Of the anchored position, which outside the UI is the local position.
  AnimationState& X(Handle<GameObject> object, Curve curve);
  AnimationState& Y(Handle<GameObject> object, Curve curve);
  AnimationState& Rotation(Handle<GameObject> object, Curve curve);
  // The object is active from `from` to `to`, both included, and inactive for the rest of the state.
  AnimationState& Active(Handle<GameObject> object, float from, float to = 1);
  AnimationState& Inactive(Handle<GameObject> object);

  // Called once in each pass, in the frame that reaches the time. Add them in order of time.
  AnimationState& Event(float time, std::function<void()> action);
  AnimationState& AtEnd(std::function<void()> action) { return Event(1, std::move(action)); }

  // Without one of these, the state holds its last pose.
  AnimationState& Loop();
  AnimationState& Then(std::string nextState);

 private:
  friend class Animator;

  struct TimedEvent {
    float time;
    std::function<void()> action;
  };

  std::string name_;
  Seconds length_;
  std::string next_;
  bool loops_ = false;
  std::vector<std::function<void(float)>> poses_;
  std::vector<TimedEvent> events_;
};

class Animator : public Component {
 public:
  explicit Animator(Timing timing = Timing::Game) : timing(timing) {}

  AnimationState& State(std::string name, Seconds length);
  bool HasState(std::string_view name) const;

  // Starts the state from its beginning and shows its first pose at once. An unknown name throws.
  void Play(std::string_view name);
  // Shows the last pose of the current state and raises the events that are still to come.
  void SkipToEnd();
  // Empty when none has been played. A state that holds its last pose is still the current one.
  std::string_view CurrentState() const { return state_ ? std::string_view(state_->name_) : std::string_view(); }
  bool IsFinished() const { return !state_ || finished_; }

  // A parameter that plays one state on becoming true and another on becoming false. It starts false.
  void DefineBool(std::string parameter, std::string whenTrue, std::string whenFalse);
  // A parameter that was not defined is ignored.
  void SetBool(std::string_view parameter, bool value);

  Timing timing;
  float speed = 1;
  // Plays whenever the animator is enabled with no current state.
  std::string defaultState;
  // Being disabled otherwise forgets the current state and the parameters.
  bool keepStateWhenDisabled = false;

 private:
  struct BoolParameter {
    std::string name;
    std::string whenTrue;
    std::string whenFalse;
    bool value = false;
  };

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void Advance(double share);
  void ShowPose(float time) const;
  bool AdvanceTo(float time);

  std::list<AnimationState> states_;
  std::vector<BoolParameter> parameters_;
  const AnimationState* state_ = nullptr;
  double time_ = 0;
  std::size_t nextEvent_ = 0;
  int plays_ = 0;
  bool finished_ = false;
};

}  // namespace scrapline
