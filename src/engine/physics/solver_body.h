// Internal to the physics folder.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/attachment.h"
#include "engine/physics/rigid_body.h"

class b2World;

namespace scrapline {

// An object as the solver has it, for one stay in the simulation. The components hold the truth: it is copied in before
// each step and the results are copied back after it.
class SolverBody {
 public:
  static constexpr float kMinMass = 1e-4F;

  // `component` is null for an object that only has colliders.
  SolverBody(b2World& world, std::uint64_t order, GameObject& source, RigidBody* component);
  ~SolverBody();
  SolverBody(const SolverBody&) = delete;
  SolverBody& operator=(const SolverBody&) = delete;

  void Attach(Collider& collider, std::uint64_t order);
  // False when the collider is not on this body.
  bool Detach(const Collider& collider);
  // Detaches the colliders that have moved to another place in the hierarchy, or all of them, and appends them.
  void ReleaseStrays(std::vector<Collider*>& released);
  void ReleaseAll(std::vector<Collider*>& released);
  bool IsUnused() const { return !rigidBody && attachments_.empty(); }

  // What queries need: the shapes, and the place of a dynamic body.
  void Sync(LayerMatrix& layers);
  void BeforeStep();
  void AfterStep();
  // Puts the object back if writing a parent's result has moved it.
  void UndoParentMove();

  bool IsSleeping() const;
  void CollectContacts(const QueryFilter& filter, ColliderList& results) const;
  bool Touches(const QueryFilter& filter) const;

  const std::uint64_t serial;
  GameObject& object;
  RigidBody* const rigidBody;
  // The same two as handles, made once, since the contacts of every step hand them on.
  const Handle<GameObject> objectHandle;
  const Handle<RigidBody> rigidBodyHandle;

 private:
  bool IsDynamic() const { return rigidBody && rigidBody->type == BodyType::Dynamic; }
  bool MayStray(const Attachment& attachment) const;
  void CountStrayable();
  // Calls `visit` with each collider that touches this body, once a piece, while it returns true.
  template <class Visit>
  void ForEachTouching(const Visit& visit) const;
  bool WasPlaced() const;
  void NotePlace();
  void WritePlace();
  void SyncType();
  void ApplyMass();
  void PrepareDynamic();
  void PrepareKinematic();
  void RestrainDynamic();

  b2Body* body_ = nullptr;
  std::vector<std::unique_ptr<Attachment>> attachments_;
  std::ptrdiff_t strayable_ = 0;  // of the attachments, those that a move in the hierarchy may take away
  Vec2 position_;                 // the object's place when the two last agreed
  float rotation_ = 0;
  float appliedMass_ = 0;
  bool massIsStale_ = true;
  bool movedByStep_ = false;
};

}  // namespace scrapline
