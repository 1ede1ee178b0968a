#include "engine/physics/physics_system.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cstdlib>

#include "base/log.h"
#include "base/work_profile.h"

namespace scrapline {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

const WorkKind kSyncWork("physics sync");  // the scene into the solver and back
const WorkKind kSolverWork("solver");      // what the parts below leave: the broad phase at the start, and the rest
const WorkKind kNarrowPhaseWork("solver: narrow phase");
const WorkKind kIslandWork("solver: islands");  // with the broad phase that follows them
const WorkKind kContinuousWork("solver: continuous");
const WorkKind kContactWork("contacts");

class SurfaceDrive : public b2ContactListener {
  void PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) override {
    contact->SetTangentSpeed(Attachment::Of(*contact->GetFixtureA()).collider->surfaceSpeed +
                             Attachment::Of(*contact->GetFixtureB()).collider->surfaceSpeed);
  }
};

}  // namespace

PhysicsSystem::PhysicsSystem() : solver_(std::make_unique<b2World>(b2Vec2(Physics::kGravity.x, Physics::kGravity.y))) {
  static SurfaceDrive surfaceDrive;
  solver_->SetContactListener(&surfaceDrive);
}

PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::Add(RigidBody& body) {
  contacts_.SettlePoints();
  ++bodyChanges_;
  MakeBody(body.Object(), &body);
  // Without a list of the colliders: a body is added whenever a pooled object comes back into play.
  body.Object().ForEachInTree(false, [this, &body](const GameObject& part) {
    for (const auto& component : part.Components()) {
      Collider* const collider = CastComponent<Collider>(*component);
      if (!collider || !collider->IsActiveAndEnabled() || collider->Body() != &body) continue;
      Remove(*collider);
      Add(*collider);
    }
  });
}

void PhysicsSystem::Remove(RigidBody& body) {
  contacts_.SettlePoints();
  ++bodyChanges_;
  body.solverBody_->ReleaseAll(unbound_);
  std::erase_if(bodies_, [&body](const auto& each) { return each->rigidBody == &body; });
}

void PhysicsSystem::Remove(Collider& collider) {
  contacts_.SettlePoints();
  ++bodyChanges_;
  std::erase(unbound_, &collider);
  const auto holder = std::find_if(bodies_.begin(), bodies_.end(), [&](auto& body) { return body->Detach(collider); });
  if (holder != bodies_.end() && (*holder)->IsUnused()) bodies_.erase(holder);
}

b2World& PhysicsSystem::SyncedSolver() {
  if (StateNow() != synced_) {
    const WorkSpan span(kSyncWork);
    Sync();
  }
  return *solver_;
}

PhysicsSystem::SceneState PhysicsSystem::StateNow() const {
  return {GameObject::PlaceChanges(), Scene::Current().HierarchyVersion(), Collider::ShapeChanges(), bodyChanges_};
}

void PhysicsSystem::Sync() {
  contacts_.SettlePoints();
  BindColliders();
  for (const auto& body : bodies_) body->Sync(layers_);
  synced_ = StateNow();
}

void PhysicsSystem::FixedStep() {
  b2World& solver = [this]() -> b2World& {
    const WorkSpan span(kSyncWork);
    Sync();
    for (const auto& body : bodies_) body->BeforeStep();
    return *solver_;
  }();

  {
    const WorkSpan span(kSolverWork);
    const auto start = std::chrono::steady_clock::now();
    solver.Step(Time::kFixedDelta, kVelocityIterations, kPositionIterations);
    solverTime_ += std::chrono::steady_clock::now() - start;
    if (WorkProfile::IsEnabled()) {
      const b2Profile& parts = solver.GetProfile();
      WorkProfile::Attribute(kNarrowPhaseWork, parts.collide);
      WorkProfile::Attribute(kIslandWork, parts.solve);
      WorkProfile::Attribute(kContinuousWork, parts.solveTOI);
    }
  }

  ++bodyChanges_;
  {
    const WorkSpan span(kSyncWork);
    for (const auto& body : bodies_) body->AfterStep();
    for (const auto& body : bodies_) body->UndoParentMove();
  }
  const WorkSpan span(kContactWork);
  contacts_.Report(solver);
}

// Bodies and colliders count together. Even a thousand of them a second would take more than a month of play without a
// break to run out. Should that ever happen, the game ends at once: a body left half made would crash it later, in the
// middle of a run, and serials that came round again would mix up contacts.
std::uint64_t PhysicsSystem::NextSerial() {
  if (lastSerial_ == ContactTracker::kMaxSerial) {
    LogError("Ran out of serials for bodies and colliders");
    std::abort();
  }
  return ++lastSerial_;
}

SolverBody& PhysicsSystem::MakeBody(GameObject& object, RigidBody* component) {
  return *bodies_.emplace_back(std::make_unique<SolverBody>(*solver_, NextSerial(), object, component));
}

SolverBody* PhysicsSystem::BodyFor(Collider& collider) {
  if (const RigidBody* body = collider.Body()) return body->solverBody_;
  for (const auto& body : bodies_) {
    if (&body->object == &collider.Object()) return body.get();
  }
  return &MakeBody(collider.Object(), nullptr);
}

// Only a move in the hierarchy can take a collider away from its body.
void PhysicsSystem::BindColliders() {
  const std::uint64_t hierarchy = Scene::Current().Top().TreeVersion();
  if (std::exchange(strayCheck_, hierarchy) != hierarchy) {
    for (const auto& body : bodies_) body->ReleaseStrays(unbound_);
  }
  if (unbound_.empty()) return;
  // Swapped so that both keep their memory. What a failure left in the list is not bound later: it may be gone.
  binding_.clear();
  binding_.swap(unbound_);
  for (Collider* collider : binding_) {
    if (SolverBody* body = BodyFor(*collider)) body->Attach(*collider, NextSerial());
  }
  std::erase_if(bodies_, [](const auto& body) { return body->IsUnused(); });
}

}  // namespace scrapline
