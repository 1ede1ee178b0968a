/*
 * Works a claw that picks the object with the most health within reach, hauls it up and puts a
 * silver bar in its place. Fire chooses and claims a target, and the claim list keeps two hands
 * from going for the same one. StartClawMachineSequence then awaits tracking, grip, haul, release
 * and the way home in turn. isGrabbing_ bars a second grab meanwhile, and aborted_, set when the
 * hand is disabled, is checked between steps. A grab that fails goes home through
 * CleanupAndReturn.
 */
#include "gameplay/gears/hand.h"

#include "base/log.h"
#include "engine/drawing/camera.h"
#include "gameplay/debris/effects.h"
#include "gameplay/objects/object_templates.h"
#include "gameplay/pool/pool_manager.h"
#include "gameplay/run/game_manager.h"

namespace scrapline {
namespace {

constexpr float kReach = 3.5F;  // to each side of the middle of the view
constexpr float kTooHeavy = 25;
constexpr float kGripHeight = 0.5F;  // of the claw over its object
constexpr float kShortestRope = 1;
constexpr double kMaxMoveSeconds = 10;

// How near is near enough: to stop moving sideways, to grab, and to be back at rest.
constexpr float kSidewaysSlack = 0.1F;
constexpr float kGrabSlack = 0.25F;
constexpr float kRestSlack = 0.1F;

// The rope runs faster than its rated speed on the way down to an object, and when it hauls in.
constexpr float kDiveHaste = 1.2F;
constexpr float kHaulHaste = 1.3F;

constexpr Vec2 kSilverBarImpulse{0, -2};
constexpr Vec2 kSmokeOffset{0, -1.35F};

}  // namespace

// --- Claims

const Hand* Hand::ClaimantOf(ObjectRef obj) {
  const auto claim = std::ranges::find(s_Claims, obj, &Claim::object);
  return obj && claim != s_Claims.end() ? claim->hand.Get() : nullptr;
}

bool Hand::TryClaim(ObjectRef obj, Hand& hand) {
  // ClaimantOf looks at the first match only, so a claim whose hand is gone would hide a new one
  // behind it.
  std::erase_if(s_Claims, [](const Claim& claim) { return !claim.object || !claim.hand; });
  if (obj && !ClaimantOf(obj)) s_Claims.push_back({obj, hand});
  // False for an empty reference, so Fire comes to rest when nothing was chosen; true when this
  // hand already held the claim.
  return ClaimantOf(obj) == &hand;
}

void Hand::ReleaseClaim(ObjectRef obj, const Hand& hand) {
  std::erase_if(s_Claims, [&](const Claim& claim) { return claim.object == obj && claim.hand.Get() == &hand; });
}

bool Hand::IsClaimedByOther(ObjectRef obj, const Hand& hand) {
  const Hand* const claimant = ClaimantOf(obj);
  return claimant && claimant != &hand;
}

void Hand::ReleaseAllClaims() const {
  std::erase_if(s_Claims, [this](const Claim& claim) { return claim.hand.Get() == this; });
}

// --- At rest

void Hand::SetOriginalPosition(Vec2 position) {
  Object().SetPosition(position);
  originalPosition_ = position;
  // The current length becomes the length at rest, so the rope must have it when this is called.
  originalRopeLength_ = RopeLength();
}

void Hand::SetRopeLength(float length) const {
  handRope->size.y = length;
  // The claw hangs at the rope's end, so both change together; whatever is parented to the claw
  // moves along.
  hand->SetLocalPosition({0, -length});
}

void Hand::ComeToRest() {
  isGrabbing_ = false;
  SetIsUpdateCooldown(true);
}

void Hand::OnDisable() {
  KillTweens(*this);
  // Ends the loops of the dive and the way back at their next check; the next sequence clears it.
  aborted_ = true;
  ComeToRest();
  ReleaseAllClaims();
}

// --- The choice

void Hand::Fire() {
  // The timer runs again before the hand is home, so a shot can fall due during a grab; it is
  // dropped.
  if (isGrabbing_) return;
  isGrabbing_ = true;
  KillTweens(*this);
  SetIsUpdateCooldown(false);
  // Starts from home even if the last way back was cut short.
  Object().SetPosition(originalPosition_);

  const Camera* const camera = Camera::Main();
  const ObjectRef target = camera ? ChooseTarget(camera->Object().Position().x) : ObjectRef();
  if (TryClaim(target, *this)) {
    StartGrab(*target);
  } else {
    ComeToRest();
  }
}

ObjectRef Hand::ChooseTarget(float viewCenterX) const {
  ObjectRef best;
  BigNumber mostHp;
  for (const Handle<DestructibleObject>& object : Run().GetDestructibleObjectList()) {
    const bool isFree = !IsClaimedByOther(*object, *this) && !object->IsDragging() && object->IsStable();
    const bool isInReach = std::abs(object->Object().Position().x - viewCenterX) <= kReach;
    // The reach includes its ends: with the view's middle at 10, objects from 6.5 to 13.5 count.
    // Equal health keeps the earlier one: of 30, 50 and 50 the second wins.
    if (isFree && isInReach && object->GetMass() < kTooHeavy && object->GetLeftHp() > mostHp) {
      best = *object;
      mostHp = object->GetLeftHp();
    }
  }
  return best;
}

void Hand::StartGrab(DestructibleObject& target) {
  target.SetInvincible(true);
  if (!target.HasColliders()) {
    ComeToRest();
  } else {
    StartClawMachineSequence(target);
  }
}

// --- The grab

Task<> Hand::StartClawMachineSequence(ObjectRef target) {
  aborted_ = false;
  try {
    if (co_await TakeObject(target)) co_return;
  } catch (const std::exception& error) {
    LogError("[Hand] StartClawMachineSequence error: {0}", error.what());
  }
  // Left invincible, it would keep the belt from ever being clear.
  if (target) target->SetInvincible(false);
  // Stands after the try block because C++ allows no co_await in a handler, and because a false
  // result needs it too.
  co_await CleanupAndReturn();
}

Task<bool> Hand::TakeObject(ObjectRef target) {
  co_await MoveAndExtendWithTracking(target);
  // The object may vanish or the hand be disabled during any wait, so both are checked again
  // before the next step.
  if (aborted_ || !target) co_return false;
  co_await GrabObject(target);
  if (aborted_ || !target) co_return false;
  co_await RetractRope();

  ReleaseObject(target);
  // The cooldown runs from the release, not from the return; isGrabbing_ stays set until the hand
  // is home.
  SetIsUpdateCooldown(true);
  co_await DelayReal(1000ms);
  co_await ReturnToOriginalPosition();
  isGrabbing_ = false;
  co_return true;
}

// When the time is up, the object is grabbed wherever it is.
Task<> Hand::MoveAndExtendWithTracking(ObjectRef target) {
  const double deadline = Time::Now() + kMaxMoveSeconds;
  while (Time::Now() < deadline && !aborted_) {
    if (!target) {
      LogWarning("[Hand] Target object became inactive during tracking");
      co_return;
    }
    // The aim is taken afresh in each frame, since the object may still be moving.
    if (StepToward(GetTopCenterOfColliders(*target))) co_return;
    co_await NextFrame();
  }
}

bool Hand::StepToward(Vec2 point) {
  Vec2 position = Object().Position();
  if (std::abs(point.x - position.x) > kSidewaysSlack) {
    position.x = MoveTowards(position.x, point.x, HorizontalSpeed * Time::Delta());
  }
  Object().SetPosition(position);

  // The hand keeps its height and the rope does the reaching: from 6 down to 2.5 it needs 3.5, but
  // for 5.5 it stays at 1.
  const float wanted = std::max(std::abs(position.y - point.y), kShortestRope);
  const float ropeSpeed = RopeLength() < wanted ? RopeExtendSpeed * kDiveHaste : RopeRetractSpeed;
  SetRopeLength(MoveTowards(RopeLength(), wanted, ropeSpeed * Time::Delta()));
  // The hand stops sideways within 0.1, which is inside the 0.25 asked here, so stopping early
  // never prevents a grab.
  return std::abs(position.x - point.x) < kGrabSlack && std::abs(RopeLength() - wanted) < kGrabSlack;
}

// Asked in every frame of a dive, so it takes in the boxes' corners as it goes, as BoundsOf would, without a list.
Vec2 Hand::GetTopCenterOfColliders(const DestructibleObject& target) {
  std::optional<Rect> all;
  const auto takeIn = [&all](Vec2 corner) {
    // Starts from the first corner, so that the box is not stretched to the origin.
    if (!all) all = Rect{corner, corner};
    all->min = {std::min(all->min.x, corner.x), std::min(all->min.y, corner.y)};
    all->max = {std::max(all->max.x, corner.x), std::max(all->max.y, corner.y)};
  };
  target.ForEachCollider([&takeIn](const Collider& collider) {
    if (!collider.Enabled()) return;
    const Rect bounds = collider.Bounds();
    takeIn(bounds.min);
    takeIn(bounds.max);
  });
  if (!all) return target.Object().Position();
  // Boxes from (0, 0) to (2, 1) and from (1, 0) to (4, 3) give (2, 3.5).
  return {all->Center().x, all->max.y + kGripHeight};
}

Task<> Hand::GrabObject(ObjectRef target) {
  // Or the pointer would go on moving it under the claw.
  if (target->IsDragging()) target->CancelDragging();
  if (const Handle<RigidBody> body = target->GetRigidbody()) {
    // Takes the body out of the simulation, so that physics does not pull it from the claw;
    // ReleaseObject puts it back.
    body->type = BodyType::Kinematic;
    body->velocity = {};
    body->angularVelocity = 0;
    body->SetSimulated(false);
  }
  Animate("Attack");
  AttachObjectToHand(*target);
  co_await DelayReal(500ms);
}

void Hand::AttachObjectToHand(DestructibleObject& target) const {
  // Ends the protection that StartGrab gave the object for the dive.
  target.SetInvincible(false);
  target.Object().SetParent(hand.Get());
}

Task<> Hand::RetractRope() {
  const auto setLength = [this](float length) { SetRopeLength(length); };
  co_await TweenValue(this, RopeLength(), originalRopeLength_, Speed{RopeRetractSpeed * kHaulHaste}, setLength)
      .SetEase(Ease::Linear);
  Animate("Idle");
}

// A task of its own, so that its failure is logged and the hand still goes back.
Task<> Hand::ReleaseObject(ObjectRef target) {
  // Given up before the check below, so the claim goes even if the object cannot be released.
  ReleaseClaim(target, *this);
  if (!target || !target->GetRigidbody()) co_return;

  // Measured while the object still hangs in the claw; the smoke and the bar both take their place
  // from it.
  const Vec2 top = GetTopCenterOfColliders(*target);
  ShowEffect(kHandSmokeEffect, top + kSmokeOffset);
  GameObject& bar = Pool().Get(kSilverBarKey, &Run().GetObjArea());
  bar.SetPosition(top);
  bar.SetActive(true);

  // Undoes the grip before the kill: off the claw, and back in the simulation.
  target->Object().SetParent(nullptr);
  target->GetRigidbody()->type = BodyType::Dynamic;
  target->GetRigidbody()->SetSimulated(true);
  target->Kill();

  auto& silver = bar.RequireComponent<DestructibleObject>();
  silver.InitObject(DestObjData::DestObjDataMap[DestObjData::kSilverBar]);
  silver.GetRigidbody()->AddImpulse(kSilverBarImpulse);
}

// --- The way back

Task<> Hand::ReturnToOriginalPosition() {
  const double deadline = Time::Now() + kMaxMoveSeconds;
  while (Time::Now() < deadline && !aborted_) {
    // Sideways the hand is home at the first step; only the rope takes time. After a complete
    // RetractRope that first step also ends the loop.
    Object().SetPosition({originalPosition_.x, Object().Position().y});
    SetRopeLength(MoveTowards(RopeLength(), originalRopeLength_, ReturnSpeed * Time::Delta()));
    if (std::abs(RopeLength() - originalRopeLength_) < kRestSlack) {
      Object().SetPosition(originalPosition_);
      SetRopeLength(originalRopeLength_);
      co_return;
    }
    co_await NextFrame();
  }
}

Task<> Hand::CleanupAndReturn() {
  // Other hands may claim the object while this one is still going home.
  ReleaseAllClaims();
  co_await RetractRope();
  co_await ReturnToOriginalPosition();
  ComeToRest();
}

}  // namespace scrapline
