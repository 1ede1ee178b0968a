/*
 * Carries objects into Box2D before a step and the outcome back after it. Sync brings type, shapes
 * and the place of a dynamic body up to date, BeforeStep hands over mass and velocities, AfterStep
 * restrains the result and writes it to the object, and UndoParentMove repairs children that a
 * parent's write has shifted. position_ and rotation_ hold the place last agreed on, so a
 * difference from the object means that it has been placed since. massIsStale_ collects reasons to
 * recompute the mass until BeforeStep clears it.
 */
#include "engine/physics/solver_body.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/tasks/time.h"

namespace scrapline {
namespace {

// A body caught between two that cannot give way would be shot out at any speed, so contacts may speed a body up only
// this far. Gravity, forces and impulses are not limited.
constexpr float kMaxShoveSpeed = 7;   // units per second
constexpr float kMaxShoveSpin = 540;  // degrees per second

// Inertia per unit of mass. The solver aborts on none, and a speck with too little spins wildly.
constexpr float kMinGyration = 0.01F;

b2Vec2 ToSolver(Vec2 v) { return {v.x, v.y}; }
Vec2 FromSolver(b2Vec2 v) { return {v.x, v.y}; }

Vec2 FreeAxes(const Constraints& constraints) {
  return {constraints.freezeX ? 0.0F : 1, constraints.freezeY ? 0.0F : 1};
}

}  // namespace

SolverBody::SolverBody(b2World& world, std::uint64_t order, GameObject& source, RigidBody* component)
    : serial(order), object(source), rigidBody(component), objectHandle(source), rigidBodyHandle(component) {
  NotePlace();
  b2BodyDef definition;
  definition.type = b2_kinematicBody;  // a wall too, since it may be moved
  definition.position = ToSolver(position_);
  definition.angle = rotation_ * kRadiansPerDegree;
  body_ = world.CreateBody(&definition);
  if (rigidBody) rigidBody->solverBody_ = this;
}

SolverBody::~SolverBody() {
  if (rigidBody) rigidBody->solverBody_ = nullptr;
  // The attachments were made with this b2Body, so they go before it; as members they would
  // otherwise outlive it.
  attachments_.clear();
  body_->GetWorld()->DestroyBody(body_);
}

void SolverBody::Attach(Collider& collider, std::uint64_t order) {
  // A body without shapes has touched nothing, so wherever it has been put since is a start and not a move.
  if (attachments_.empty() && WasPlaced()) {
    NotePlace();
    body_->SetTransform(ToSolver(position_), rotation_ * kRadiansPerDegree);
  }
  attachments_.push_back(std::make_unique<Attachment>(collider, order, *this, *body_));
  CountStrayable();
}

bool SolverBody::Detach(const Collider& collider) {
  const bool found = std::erase_if(attachments_, [&](const auto& each) { return each->collider == &collider; }) > 0;
  massIsStale_ |= found;
  CountStrayable();
  return found;
}

void SolverBody::ReleaseStrays(std::vector<Collider*>& released) {
  if (strayable_ == 0) return;
  const auto release = [&](const auto& attachment) {
    if (!MayStray(*attachment) || !attachment->HasStrayed(object)) return false;
    released.push_back(attachment->collider);
    return true;
  };
  massIsStale_ |= std::erase_if(attachments_, release) > 0;
  CountStrayable();
}

void SolverBody::ReleaseAll(std::vector<Collider*>& released) {
  for (const auto& attachment : attachments_) released.push_back(attachment->collider);
  attachments_.clear();
  CountStrayable();
}

// The colliders of a body's own object stay with it wherever the object goes.
bool SolverBody::MayStray(const Attachment& attachment) const {
  return !rigidBody || &attachment.collider->Object() != &object;
}

void SolverBody::CountStrayable() {
  strayable_ =
      std::count_if(attachments_.begin(), attachments_.end(), [this](const auto& each) { return MayStray(*each); });
}

void SolverBody::Sync(LayerMatrix& layers) {
  SyncType();
  // Only a dynamic body is put in place here. For other kinds PrepareKinematic turns the
  // difference into a velocity, so position_ must stay as it is until then.
  if (IsDynamic() && WasPlaced()) {
    NotePlace();
    body_->SetTransform(ToSolver(position_), rotation_ * kRadiansPerDegree);
    body_->SetAwake(true);
  }
  const PhysicsMaterial material = rigidBody ? rigidBody->material : PhysicsMaterial{};
  for (const auto& attachment : attachments_) {
    // With |= each attachment is refreshed even when the mass is already stale; a short-circuiting
    // || could skip the rest.
    massIsStale_ |= attachment->Refresh(object, material, layers);
    // Box2D does not update a contact while both bodies sleep, so a surface with a speed keeps its
    // body awake to go on acting.
    if (attachment->collider->surfaceSpeed != 0) body_->SetAwake(true);
  }
}

void SolverBody::BeforeStep() {
  if (massIsStale_) body_->SetAwake(true);
  if (IsDynamic()) {
    PrepareDynamic();
  } else {
    PrepareKinematic();
  }
  massIsStale_ = false;
}

void SolverBody::AfterStep() {
  if (IsDynamic()) {
    movedByStep_ = body_->IsAwake();
    // Comes before WritePlace, since it needs position_ and rotation_ as they were before the
    // step.
    RestrainDynamic();
  }
  if (movedByStep_) WritePlace();
}

void SolverBody::UndoParentMove() {
  // A body that the step did not move goes along with its parent instead, and the next WasPlaced
  // sees that as a placement.
  if (movedByStep_ && object.Position() != position_) WritePlace();
}

bool SolverBody::IsSleeping() const { return !body_->IsAwake(); }

template <class Visit>
void SolverBody::ForEachTouching(const Visit& visit) const {
  for (b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) {
    b2Contact& contact = *edge->contact;
    // Box2D lists a contact as soon as the bounding boxes overlap, so the shapes may still be
    // apart.
    if (!contact.IsTouching()) continue;
    b2Fixture* const other = contact.GetFixtureA()->GetBody() == body_ ? contact.GetFixtureB() : contact.GetFixtureA();
    if (!visit(*Attachment::Of(*other).collider)) return;
  }
}

void SolverBody::CollectContacts(const QueryFilter& filter, ColliderList& results) const {
  ForEachTouching([&](Collider& collider) {
    if (filter.Accepts(collider) && std::find(results.begin(), results.end(), &collider) == results.end()) {
      results.push_back(&collider);
    }
    return true;
  });
}

bool SolverBody::Touches(const QueryFilter& filter) const {
  bool touches = false;
  ForEachTouching([&](const Collider& collider) { return !(touches = filter.Accepts(collider)); });
  return touches;
}

bool SolverBody::WasPlaced() const { return object.Position() != position_ || object.Rotation() != rotation_; }

void SolverBody::NotePlace() {
  position_ = object.Position();
  rotation_ = object.Rotation();
}

void SolverBody::WritePlace() {
  object.SetPosition(FromSolver(body_->GetPosition()));
  object.SetRotation(body_->GetAngle() / kRadiansPerDegree);
  // The place is read back from the object, not taken from the solver: storing it may round it,
  // and even a tiny difference would count as a placement.
  NotePlace();
}

void SolverBody::SyncType() {
  const b2BodyType type = IsDynamic() ? b2_dynamicBody : b2_kinematicBody;
  if (type == body_->GetType()) return;
  body_->SetType(type);
  // SetType makes Box2D recompute the mass from the shapes, which overwrites the component's.
  massIsStale_ = true;
}

// The mass is the component's; the shapes only say how it is spread.
void SolverBody::ApplyMass() {
  float area = 0;
  float inertia = 0;
  Vec2 moment;
  for (const b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    b2MassData part;
    fixture->GetShape()->ComputeMass(&part, 1);
    area += part.mass;
    inertia += part.I;
    moment += FromSolver(part.center) * part.mass;
  }
  const Vec2 center = area > 0 ? moment / area : Vec2{};
  const float offset = center.LengthSquared();
  // Moves the inertia from the body's origin to the centre of mass. A 2 by 2 box centred on (3, 0)
  // has 9.67 per unit of area about the origin; less the offset of 9, that leaves 0.67. Far out
  // this subtracts large, nearly equal floats, so the lower limit grows as well: 0.04 at an offset
  // of 400.
  const float gyration = std::max(area > 0 ? inertia / area - offset : 0, kMinGyration * std::max(1.0F, offset / 100));

  const float mass = std::max(rigidBody->mass, kMinMass);
  // SetMassData expects the inertia about the origin and subtracts the offset again itself, so a
  // mass of 2 passes 2 * (0.67 + 9) here.
  const b2MassData data{mass, ToSolver(center), mass * (gyration + offset)};
  body_->SetMassData(&data);
  appliedMass_ = rigidBody->mass;
}

void SolverBody::PrepareDynamic() {
  RigidBody& state = *rigidBody;
  if (state.constraints.freezeRotation != body_->IsFixedRotation()) {
    body_->SetFixedRotation(state.constraints.freezeRotation);
    massIsStale_ = true;
  }
  if (massIsStale_ || state.mass != appliedMass_) ApplyMass();

  const float gravityScale = state.constraints.freezeY ? 0 : state.gravityScale;
  if (gravityScale != body_->GetGravityScale()) body_->SetAwake(true);
  body_->SetGravityScale(gravityScale);
  body_->SetLinearDamping(state.linearDamping);
  body_->SetAngularDamping(state.angularDamping);
  body_->SetSleepingAllowed(state.canSleep);

  // A force becomes the impulse of one step and is cleared. This comes before the frozen axes are
  // masked, so that its part along them is dropped.
  state.AddImpulse(std::exchange(state.force_, {}) * Time::kFixedDelta);
  state.velocity = state.velocity * FreeAxes(state.constraints);
  if (state.constraints.freezeRotation) state.angularVelocity = 0;
  // Only when they differ: setting a velocity restarts the wait for sleep.
  if (state.velocity != FromSolver(body_->GetLinearVelocity())) {
    body_->SetLinearVelocity(ToSolver(state.velocity));
  }
  if (state.angularVelocity != body_->GetAngularVelocity() / kRadiansPerDegree) {
    body_->SetAngularVelocity(state.angularVelocity * kRadiansPerDegree);
  }
}

void SolverBody::PrepareKinematic() {
  const bool hasVelocity = rigidBody && rigidBody->type == BodyType::Kinematic;
  Vec2 velocity = hasVelocity ? rigidBody->velocity : Vec2{};
  float spin = hasVelocity ? rigidBody->angularVelocity : 0;
  // Taken from the body's own velocity, before any travel is added: an object that was merely
  // placed is already where the step brings its body, so nothing needs writing back.
  movedByStep_ = velocity != Vec2{} || spin != 0;

  if (WasPlaced()) {
    NotePlace();
    const Vec2 from = FromSolver(body_->GetPosition());
    // The velocity that covers the distance in one step. If a step were 0.02 s, a move of 0.1
    // would give 5 and be carried, while 0.5 would give 25, above the limit of 12, and be a jump.
    const Vec2 travel = (position_ - from) / Time::kFixedDelta;
    const float turn = DeltaAngle(body_->GetAngle() / kRadiansPerDegree, rotation_) / Time::kFixedDelta;
    const bool travels = travel.Length() <= RigidBody::kMaxCarrySpeed;
    const bool turns = std::abs(turn) <= RigidBody::kMaxCarrySpin;
    if (travels) velocity += travel;
    if (turns) spin += turn;
    if (!travels || !turns) {
      body_->SetTransform(ToSolver(travels ? from : position_),
                          turns ? body_->GetAngle() : rotation_ * kRadiansPerDegree);
    }
    body_->SetAwake(true);
  }
  // Set in each step, so that the travel of one placement does not go on into the next step.
  body_->SetLinearVelocity(ToSolver(velocity));
  body_->SetAngularVelocity(spin * kRadiansPerDegree);
}

// The solver cannot freeze a single axis, so what a step did along one is taken back. It is the centre of mass
// that is held: what is left of a cut object may lie far from its origin, and would swing around that.
void SolverBody::RestrainDynamic() {
  RigidBody& state = *rigidBody;
  const Vec2 free = FreeAxes(state.constraints);
  if (movedByStep_ && free != Vec2{1, 1}) {
    const Vec2 centerBefore = position_ + FromSolver(body_->GetLocalCenter()).Rotated(rotation_);
    // With freezeX, a centre that went from (2, 5) to (2.5, 4) has strayed by (0.5, 0), so the
    // body goes back 0.5 in x and keeps its new y.
    const Vec2 strayed = (FromSolver(body_->GetWorldCenter()) - centerBefore) * (Vec2{1, 1} - free);
    body_->SetTransform(ToSolver(FromSolver(body_->GetPosition()) - strayed), body_->GetAngle());
  }

  const Vec2 falling = state.velocity + Physics::kGravity * (body_->GetGravityScale() * Time::kFixedDelta);
  // The limit is the speed that the body would have without contacts, but at least 7. Gravity
  // aside, a body at 3 may be shoved up to 7, and one at 10 is held to 10. PrepareDynamic passes
  // the limited velocity on to the solver.
  const float maxSpeed = std::max(falling.Length(), kMaxShoveSpeed);
  const float maxSpin = std::max(std::abs(state.angularVelocity), kMaxShoveSpin);
  state.velocity = MoveTowards(Vec2{}, FromSolver(body_->GetLinearVelocity()) * free, maxSpeed);
  state.angularVelocity = std::clamp(body_->GetAngularVelocity() / kRadiansPerDegree, -maxSpin, maxSpin);
}

}  // namespace scrapline
