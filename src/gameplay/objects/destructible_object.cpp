// Set-up, health, experience and death.
#include "gameplay/objects/destructible_object.h"

#include "base/random.h"
#include "core/game_root.h"
#include "core/rules/balancing.h"
#include "engine/destructible/destructible_collider.h"
#include "engine/destructible/destructible_mass.h"
#include "engine/destructible/destructible_sprite.h"
#include "gameplay/gears/press_machine.h"
#include "gameplay/objects/tossed_bodies.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/layers.h"
#include "platform/device/device.h"
#include "shell/atlas/atlas_manager.h"

namespace scrapline {
namespace {

constexpr float kMassPerPixel = 0.001F;
constexpr int kOptimiseCount = 2;
constexpr float kMaxStartSpin = 360;  // degrees per second

// In single precision this is a hair over a fifth, so an object that is worn down to nothing throws four chunks.
constexpr float kHealthSharePerChunk = 0.2F;

constexpr float kMinMassForCharge = 2;
constexpr int kMaxPressesForCharge = 4;
constexpr float kChargePerMass = 15;
constexpr int kMinCharge = 250;
constexpr int kMaxCharge = 1000;
constexpr int kChargeDivisorWhilePressing = 5;

bool IsPressAtWork() {
  // Looks at the first press only. With no press the test stops before its state is read.
  const auto press = Run().GetFirstGear<PressMacine>(E_GearType::PressMachine);
  return press && (press->GetState() == E_PressState::Pressing || press->GetState() == E_PressState::Crushing);
}

}  // namespace

// Runs at every use of a pooled object, so it resets whatever an earlier life may have changed.
// Only the address of the data is kept, so the row must outlive the object.
void DestructibleObject::InitObject(const DestObjData& data) {
  objData_ = &data;
  isPiece_ = false;
  isHaveMass_ = true;
  isStable_ = false;
  isStableOnce_ = false;
  isInvincible_ = false;
  Object().SetParent(&Run().GetObjArea());

  sr_ = Object().RequireComponent<SpriteRenderer>();
  sr_->sprite = AtlasManager::Instance()->GetSprite(data.atlas_key, data.sprite_key);
  SetUpBody();
  SetUpDestructible();

  // Comes after the body and its mass are set up, because health is worked out from the mass.
  Init(UnitData::UnitDataMap[data.unit_idx]);
  // Kept from before any cut, so that ChargePress counts what the object weighed at the start and
  // not what was left of it.
  initialMass_ = GetMass();
  Object().SetLayerRecursively(kEnemyLayer);
  InitializeDragAndDrop();
}

// The body is added once and then reused. The lines after the check run each time: UFO::BeamUp,
// for one, switches the simulation off, and the object would come back frozen.
void DestructibleObject::SetUpBody() {
  if (!rb_) {
    rb_ = Object().AddComponent<RigidBody>();
    rb_->material = physicMaterial;
    ListenForContacts();
  }
  rb_->type = BodyType::Dynamic;
  rb_->constraints = {};
  rb_->angularVelocity = Random::Play().Range(-kMaxStartSpin, kMaxStartSpin);
  rb_->SetSimulated(true);
}

void DestructibleObject::SetUpDestructible() {
  if (!d2dSprite_) {
    d2dSprite_ = Object().AddComponent<DestructibleSprite>();
    d2dCollider_ = Object().AddComponent<DestructibleCollider>();
    d2dMass_ = Object().AddComponent<DestructibleMass>(kMassPerPixel);
  }
  d2dSprite_->Rebuild(kOptimiseCount);
}

void DestructibleObject::InitHp() {
  if (!unitData_) throw std::logic_error(Object().Name() + " has no unit row");
  maxHp_ = Balancing::GetObjMaxHp(*unitData_, GetOriginalMass());
  coinDropThreshold_ = maxHp_ * kHealthSharePerChunk;
  leftHp_ = maxHp_;
  lastCoinDropHp_ = maxHp_;
}

void DestructibleObject::OnHit(GearRoot& from, Vec2 hitPoint) {
  if (isInvincible_ || !IsInPlay()) return;
  UnitRoot::OnHit(from, hitPoint);
  // The last blow makes no cut, but the object should not just blink out.
  if (!IsInPlay()) CreateDebrisEffect(Object().Position());
  TryDestruct(from, hitPoint);
  if (isDragging_) Device::Current().GetHaptics().Play(Haptic::MediumImpact);
}

void DestructibleObject::ApplyDmg(BigNumber damage, bool showDmg, Vec2 hitPoint) {
  if (!IsInPlay()) return;
  UnitRoot::ApplyDmg(damage, showDmg, hitPoint);
  // Checked even if this blow was the last, so that it too pays for the thresholds it crossed.
  CheckExpDrops(hitPoint);
}

void DestructibleObject::CheckExpDrops(Vec2 hitPoint) {
  // A threshold of 0 would keep the loop below running for ever.
  if (coinDropThreshold_ <= 0) return;
  // With 100 health and a threshold of 20, a fall to 45 throws two chunks and moves the mark to
  // 60. The 15 left over count towards the next hit, or towards what UFO::PourExperience pays.
  while (lastCoinDropHp_ - leftHp_ >= coinDropThreshold_) {
    DropExp(hitPoint);
    lastCoinDropHp_ -= coinDropThreshold_;
  }
}

void DestructibleObject::DropExp(Vec2 hitPoint) { Run().ShowCoin(this, hitPoint, false); }

void DestructibleObject::Die() {
  if (!IsInPlay()) return;
  UnitRoot::Die();
  ChargePress();
}

void DestructibleObject::ChargePress() const {
  const UserDataSystem& player = GameRoot::UDS();
  if (player.IsFirstPressMachine() || isPiece_ || initialMass_ < kMinMassForCharge ||
      player.GetGearItemCount(E_GearType::PressMachine) > kMaxPressesForCharge) {
    return;
  }
  // A mass of 40 gives 600 points; anything up to about 16 gives the minimum of 250. The division
  // comes after the clamp, so a working press gets 50 to 200.
  int points = std::clamp(static_cast<int>(initialMass_ * kChargePerMass), kMinCharge, kMaxCharge);
  if (IsPressAtWork()) points /= kChargeDivisorWhilePressing;
  Run().GetUI().ShowPressParticle(points, Object().Position());
}

// Reads the body's mass at the moment of the call, and gives 0 for an object that is set to have
// none.
float DestructibleObject::GetOriginalMass() const { return isHaveMass_ && rb_ ? rb_->mass : 0; }

const DestObjData& DestructibleObject::GetObjData() const {
  if (!objData_) throw std::logic_error(Object().Name() + " has not been initialised");
  return *objData_;
}

void DestructibleObject::FixedUpdate() {
  // Falling out is not a death: it pays no experience and charges no press.
  if (Object().Position().y < kFallOutY) Object().SetActive(false);
}

void DestructibleObject::OnDisable() {
  // A number taken earlier no longer matches once the object has been put away, even if it is in
  // use again.
  ++life_;
  ResetDragging();
  SetSplittable(false);
}

}  // namespace scrapline
