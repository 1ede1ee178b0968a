#pragma once

#include "data/enums.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"

namespace scrapline {

// One plate of the press machine: a kinematic body that rests at the edge of the screen. It is solid from StartPress
// until Bump. Each move replaces the one before, and advances with the physics step.
class PressMachineParts : public Component {
 public:
  // Closes in until the plates all but touch.
  void StartPress();
  bool IsClosed() const;
  void MoveIncremental(float distance);
  // Draws back for the slam, and pauses there.
  Task<> Back();
  // Slams into the middle, through whatever lies there.
  Task<> Bump();
  Task<> RestorePress();
  void StopPress();
  // Creeps on for a while, then draws back.
  Task<> Wait();

  // Left or Right; set by the template.
  E_Direction direction = E_Direction::Left;

 protected:
  void Awake() override;
  void Start() override;

 private:
  // The sign of x on the plate's side.
  float Outward() const { return direction == E_Direction::Left ? -1 : 1; }
  Tween SlideTo(float localX, Pace pace, Ease ease = Ease::Linear);

  Handle<RigidBody> rb_;
  Vec2 originalPosition_;  // local
};

}  // namespace scrapline
