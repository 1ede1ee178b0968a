#pragma once

#include <vector>

#include "engine/tasks/task.h"
#include "gameplay/gears/gear_ranged.h"
#include "gameplay/objects/destructible_object.h"

namespace scrapline {

// A claw on a rope. It goes down for the resting object with the most health left, pulls it up and leaves a silver bar
// in its place. Its timer is held from the choice until the release. Hands claim their targets, so that no two go for
// the same one.
class Hand : public GearRanged {
 public:
  // True when the hand holds the claim afterwards. A claim ends when its object leaves play.
  static bool TryClaim(ObjectRef obj, Hand& hand);
  static void ReleaseClaim(ObjectRef obj, const Hand& hand);
  static bool IsClaimedByOther(ObjectRef obj, const Hand& hand);

  // Hangs it there, in the world, and takes the rope's present length as its length at rest.
  void SetOriginalPosition(Vec2 position);
  // The side of the screen on which it rests.
  E_Direction GetDirection() const { return originalPosition_.x < 0 ? E_Direction::Left : E_Direction::Right; }

  void CheckUpgrade() override { RefreshAttackDelay(); }
  // A shot is lost while the claw is out.
  void Fire() override;

  // Set by the template: the rope, whose drawn height is its length, and the claw that hangs at its end.
  Handle<SpriteRenderer> handRope;
  Handle<GameObject> hand;

 protected:
  void Start() override { Fire(); }
  void OnDisable() override;

 private:
  // Units per second.
  static constexpr float HorizontalSpeed = 1.5F;
  static constexpr float RopeExtendSpeed = 2;
  static constexpr float RopeRetractSpeed = 2;
  static constexpr float ReturnSpeed = 1.75F;

  struct Claim {
    ObjectRef object;
    Handle<Hand> hand;
  };

  static const Hand* ClaimantOf(ObjectRef obj);
  static Vec2 GetTopCenterOfColliders(const DestructibleObject& target);
  void ReleaseAllClaims() const;

  ObjectRef ChooseTarget(float viewCenterX) const;
  void StartGrab(DestructibleObject& target);
  Task<> StartClawMachineSequence(ObjectRef target);
  // False when it had to give up.
  Task<bool> TakeObject(ObjectRef target);
  Task<> MoveAndExtendWithTracking(ObjectRef target);
  // True once the claw is there.
  bool StepToward(Vec2 point);
  Task<> GrabObject(ObjectRef target);
  void AttachObjectToHand(DestructibleObject& target) const;
  Task<> RetractRope();
  Task<> ReleaseObject(ObjectRef target);
  Task<> ReturnToOriginalPosition();
  Task<> CleanupAndReturn();
  void ComeToRest();

  float RopeLength() const { return handRope->size.y; }
  void SetRopeLength(float length) const;

  static inline std::vector<Claim> s_Claims;

  Vec2 originalPosition_;
  float originalRopeLength_ = 0;
  bool isGrabbing_ = false;  // from the choice to the end of the return
  bool aborted_ = false;     // by being disabled
};

}  // namespace scrapline
