#pragma once

#include <utility>
#include <vector>

#include "engine/drawing/sprite_renderer.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "gameplay/objects/unit_root.h"

namespace scrapline {

class DestructibleCollider;
class DestructibleMass;
class DestructibleSplitter;
class DestructibleSprite;
struct DestObjData;

// A piece of scrap. Hits cut it as it loses health, each fifth of that throws out experience, a heavy one falls apart,
// the player can drag it, and its death charges the press machine.
//
// Take one from the pool, place it, activate it and call InitObject. The same component then serves many objects in
// turn, so hold one across a wait by ObjectRef, not by Handle. Its code is divided over destructible_object*.cpp.
class DestructibleObject : public UnitRoot {
 public:
  // Makes it the row's object, whole and spinning. Whatever its last use left behind, it starts under the run's
  // object area, dynamic, simulated and unconstrained.
  virtual void InitObject(const DestObjData& data);

  // --- Health

  void InitHp() override;
  void OnHit(GearRoot& from, Vec2 hitPoint) override;
  void ApplyDmg(BigNumber damage, bool showDmg, Vec2 hitPoint) override;
  void Die() override;
  // Called for each fifth of health lost.
  virtual void DropExp(Vec2 hitPoint);
  // Against gear hits only.
  void SetInvincible(bool invincible) { isInvincible_ = invincible; }
  // The health lost for each chunk, and the health at which the last one was thrown.
  BigNumber GetCoinDropThreshold() const { return coinDropThreshold_; }
  BigNumber GetLastCoinDropHp() const { return lastCoinDropHp_; }

  // --- Cutting and splitting

  // Cuts the gear's shape out, unless the picture has already lost more than the health has.
  void TryDestruct(GearRoot& from, Vec2 hitPoint);
  // Ends when the object leaves play.
  void SetSplittable(bool splittable);
  // The most frequent colour of its picture; white without one.
  Color GetSpriteMainColor() const;
  bool IsPiece() const { return isPiece_; }

  // --- Mass and rest

  // The body's mass, which follows the pixels; and its weight on the belt, which follows the health too.
  float GetOriginalMass() const;
  float GetMass() const { return GetOriginalMass() * GetHpRatio(); }
  void SetHaveMass(bool haveMass) { isHaveMass_ = haveMass; }
  // Whether it rests on the belt, a gear or a resting object; and whether it ever has.
  bool IsStable() const { return isStable_; }
  bool IsStableOnce() const { return isStableOnce_; }
  void SetStabled(bool stable);

  // --- Dragging

  bool IsDragging() const { return isDragging_; }
  // Leaves it at rest where it is.
  void CancelDragging();

  // --- Its parts

  // Throws before InitObject.
  const DestObjData& GetObjData() const;
  // Empty before InitObject.
  Handle<SpriteRenderer> GetSpriteRenderer() const { return sr_; }
  Handle<RigidBody> GetRigidbody() const { return rb_; }
  // Those of its active children too.
  std::vector<Collider*> GetColliders() const { return Object().GetComponentsInChildren<Collider>(); }
  // Whether GetColliders would list any, without making the list.
  bool HasColliders() const { return Object().GetComponentInChildren<Collider>() != nullptr; }
  // Visits those of GetColliders, in its order, without making a list: some ask in every step.
  template <class Visit>
  void ForEachCollider(const Visit& visit) const {
    Object().ForEachInTree(false, [&visit](const GameObject& part) {
      for (const auto& component : part.Components()) {
        if (const Collider* collider = CastComponent<Collider>(*component)) visit(*collider);
      }
    });
  }
  bool IsMyCollider(const Collider& collider) const { return collider.Object().IsInside(Object()); }

  PhysicsMaterial physicMaterial;

 protected:
  void FixedUpdate() override;
  void Update() override;
  void OnDisable() override;

 private:
  friend class ObjectRef;

  void SetUpDestructible();
  void SetUpBody();
  void CheckExpDrops(Vec2 hitPoint);
  void ChargePress() const;

  bool TakeCutTurn(GearRoot& from);
  void CreateDebrisEffect(Vec2 hitPoint) const;

  void EnableSplitter();
  void DisableSplitter();
  Task<> CheckSplitPeriodically();
  void CheckAndTrySplit();
  Task<> TrySplitWithTimeoutAsync();
  void OnSplitEndCallback(const std::vector<Handle<DestructibleSprite>>& pieces);
  void ShareHealth(const std::vector<Handle<DestructibleSprite>>& pieces);
  void SetupSplitPiece(DestructibleObject& piece) const;

  void ListenForContacts();
  void OnContactBegan(const Contact& contact);
  void OnContactEnded();

  void InitializeDragAndDrop();
  void ResetDragging();
  void OnPointerPressed();
  void OnPointerReleased();
  Task<> StartHoldAnimation();
  void StartDragging();
  void StopDragging(Vec2 velocity);
  void FollowPointer();
  Vec2 ClampPositionToBounds(Vec2 target) const;
  Rect GetCombinedBounds(Vec2 target) const;
  void ScaleTo(float factor);

  Handle<SpriteRenderer> sr_;
  Handle<DestructibleSprite> d2dSprite_;
  Handle<DestructibleCollider> d2dCollider_;
  Handle<DestructibleMass> d2dMass_;
  Handle<DestructibleSplitter> d2dSplitter_;
  Handle<RigidBody> rb_;

  const DestObjData* objData_ = nullptr;
  int life_ = 0;  // counts the times it has left play
  float initialMass_ = 0;
  bool isHaveMass_ = false;
  bool isStable_ = false;
  bool isStableOnce_ = false;
  bool isInvincible_ = false;
  bool isPiece_ = false;
  BigNumber lastCoinDropHp_;
  BigNumber coinDropThreshold_;

  std::vector<std::pair<Handle<GearRoot>, double>> lastDestructTimeByFrom_;
  bool isSplittable_ = false;
  bool isSplitting_ = false;
  Task<> splitCheck_;
  Subscription splitEnd_;

  bool isDragging_ = false;
  bool isPointerDown_ = false;
  Vec2 originalScale_{1, 1};
  Vec2 dragOffset_;
  Handle<class Camera> mainCamera_;
  BodyType originalBodyType_ = BodyType::Dynamic;
  bool originalGravityUseGravity_ = false;
  bool originalFreezeRotation_ = false;
  Tween scaleTween_;
  Task<> hold_;
};

// Refers to an object for as long as it stays in play. It tests false once that has died or fallen out, and stays
// false when the pool hands the same component out again.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(DestructibleObject& object) : object_(object), life_(object.life_) {}

  // Null when it is gone.
  DestructibleObject* Get() const {
    return object_ && object_->life_ == life_ && object_->IsInPlay() ? object_.Get() : nullptr;
  }
  explicit operator bool() const { return Get() != nullptr; }
  // These throw when it is gone.
  DestructibleObject& operator*() const { return *Handle(Get()); }
  DestructibleObject* operator->() const { return &**this; }

  // All that are gone are equal.
  friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.Get() == b.Get(); }

 private:
  Handle<DestructibleObject> object_;
  int life_ = 0;
};

}  // namespace scrapline
