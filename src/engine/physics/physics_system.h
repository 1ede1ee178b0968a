// Internal to the physics folder; the game uses physics.h, rigid_body.h and collider.h.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/contact_tracker.h"
#include "engine/physics/solver_body.h"
#include "engine/scene/world.h"

namespace scrapline {

// Keeps the solver in step with the scene. No game code runs inside the solver's step, so components may come and go
// at any time.
//
// The solver changes outside its step only here, in Add, Remove and Sync, which first let the contact report under way
// take the points it still needs from it.
class PhysicsSystem : public FrameSystem {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;

  static PhysicsSystem& Get() { return World::System<PhysicsSystem>(); }

  void Add(RigidBody& body);
  void Remove(RigidBody& body);
  void Add(Collider& collider) {
    ++bodyChanges_;
    unbound_.push_back(&collider);
  }
  void Remove(Collider& collider);

  // The solver, brought up to date for a query. A query changes nothing, so queries in a row need one sync between
  // them only if some object has moved, changed its shapes or come or gone since the last.
  b2World& SyncedSolver();
  LayerMatrix& Layers() { return layers_; }
  Seconds SolverTime() const { return solverTime_; }

  void FixedStep() override;

 private:
  // What a query's view of the scene depends on.
  struct SceneState {
    std::uint64_t places = 0;
    std::uint64_t hierarchy = 0;
    std::uint64_t shapes = 0;
    std::uint64_t bodies = 0;

    friend bool operator==(const SceneState&, const SceneState&) = default;
  };

  SceneState StateNow() const;
  void Sync();

  std::uint64_t NextSerial();
  SolverBody& MakeBody(GameObject& object, RigidBody* component);
  // Null when the collider's body is not simulated.
  SolverBody* BodyFor(Collider& collider);
  void BindColliders();

  std::unique_ptr<b2World> solver_;
  std::vector<std::unique_ptr<SolverBody>> bodies_;  // in the order they were made
  std::vector<Collider*> unbound_;                   // enabled, and waiting to be given a body
  std::vector<Collider*> binding_;                   // those being given one
  LayerMatrix layers_;
  ContactTracker contacts_;
  std::uint64_t lastSerial_ = 0;
  std::uint64_t bodyChanges_ = 0;  // steps, and bodies or colliders that came or went
  SceneState synced_;
  std::uint64_t strayCheck_ = -1;  // the tree of the scene when colliders were last looked at for having strayed
  Seconds solverTime_{};
};

}  // namespace scrapline
