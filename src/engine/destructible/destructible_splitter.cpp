/*
 * Splits an object whose solid cells no longer hang together: the first island stays with the
 * original, and each further one becomes an object under the same parent. A callback gives each
 * new object its share of the picture, its place and its components. Once all are made, the
 * original finishes its cut and then announces the whole list, itself first.
 */
#include "engine/destructible/destructible_splitter.h"

#include "base/work_profile.h"
#include "engine/destructible/destructible_collider.h"
#include "engine/destructible/destructible_mass.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/templates.h"

namespace scrapline {
namespace {

const WorkKind kSplitWork("splits");

void CopyLook(const SpriteRenderer& from, SpriteRenderer& to) {
  to.color = from.color;
  to.blend = from.blend;
  to.sortingLayer = from.sortingLayer;
  to.sortingOrder = from.sortingOrder;
}

void CopyMotion(const RigidBody& from, RigidBody& to) {
  // Reads the piece's position, so the piece must be placed before its motion is copied.
  const Vec2 arm = to.Object().Position() - from.Object().Position();
  to.type = from.type;
  to.gravityScale = from.gravityScale;
  to.linearDamping = from.linearDamping;
  to.angularDamping = from.angularDamping;
  to.constraints = from.constraints;
  to.material = from.material;
  // A point on a turning body also moves at right angles to its arm: with an arm of {2, 0} and 90
  // degrees per second, the piece gains about {0, 3.14}.
  to.velocity = from.velocity + Vec2{-arm.y, arm.x} * (from.angularVelocity * kRadiansPerDegree);
  to.angularVelocity = from.angularVelocity;
  to.SetSimulated(from.IsSimulated());
}

}  // namespace

void DestructibleSplitter::TrySplit() {
  auto& whole = Object().RequireComponent<DestructibleSprite>();
  const std::vector<Region>& islands = whole.GetIslands();
  // With fewer than two islands, neither FinishCut nor splitEnded follows.
  if (!IsActiveAndEnabled() || islands.size() < 2) return;
  const WorkSpan span(kSplitWork);

  std::vector<Handle<DestructibleSprite>> pieces{whole};
  for (std::size_t i = 1; i < islands.size(); ++i) pieces.emplace_back(MakePiece(whole, islands[i]));
  whole.FinishCut();
  whole.splitEnded.Emit(pieces);
}

DestructibleSprite& DestructibleSplitter::MakePiece(DestructibleSprite& whole, const Region& island) const {
  const GameObject& source = Object();
  const auto fillIn = [&](GameObject& piece) {
    piece.SetName(source.Name());
    piece.SetTag(source.Tag());
    piece.SetLayerRecursively(source.Layer());
    CopyLook(source.RequireComponent<SpriteRenderer>(), piece.GetOrAddComponent<SpriteRenderer>());
    piece.SetPosition(source.ToWorld().Point(whole.HandOver(island, piece.GetOrAddComponent<DestructibleSprite>())));
    // Rotation and scale can be copied as local values because both objects share a parent; the
    // position above goes through world space.
    piece.SetLocalRotation(source.LocalRotation());
    piece.SetLocalScale(source.LocalScale());
    CopyComponents(piece);
  };
  const GameObject& piece = source.TemplateKey().empty()
                                ? GameObject::Build(source.Name(), source.Parent(), fillIn)
                                : Templates::Instantiate(source.TemplateKey(), source.Parent(), fillIn);
  return piece.RequireComponent<DestructibleSprite>();
}

void DestructibleSplitter::CopyComponents(GameObject& piece) const {
  piece.GetOrAddComponent<DestructibleSplitter>();
  if (const auto* body = Object().GetComponent<RigidBody>()) CopyMotion(*body, piece.GetOrAddComponent<RigidBody>());
  if (const auto* collider = Object().GetComponent<DestructibleCollider>()) {
    piece.GetOrAddComponent<DestructibleCollider>().tolerance = collider->tolerance;
  }
  const auto* mass = Object().GetComponent<DestructibleMass>();
  // The mass per pixel is set only on construction, so a component the piece already has keeps its
  // own.
  if (mass && !piece.GetComponent<DestructibleMass>()) piece.AddComponent<DestructibleMass>(mass->MassPerPixel());
}

}  // namespace scrapline
