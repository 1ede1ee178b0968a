/*
 * Throws chunks and coins into the air with a random spin, and deactivates them once they have
 * dropped below kFallOutY. Both kinds of Drop end in the shared Toss and differ in their
 * strengths; a chunk first picks a picture from its object's row. Awake has to run before a throw,
 * since it fetches the body that Toss pushes.
 */
#include "gameplay/objects/tossed_bodies.h"

#include <fmt/core.h>

#include "base/random.h"
#include "data/tables.h"
#include "gameplay/objects/destructible_object.h"
#include "gameplay/run/layers.h"
#include "shell/atlas/atlas_manager.h"

namespace scrapline {
namespace {

constexpr float kMaxSpin = 360;  // degrees per second
constexpr float kChunkGravityScale = 2.75F;

constexpr std::string_view kCommonAtlas = DestObjData::kCommonAtlas;
constexpr float kCommonPieceChance = 0.25F;
constexpr int kCommonPieces = 3;
constexpr int kDustsPerGroup = DestObjData::kDustsPerGroup;

SpriteRef PickChunkSprite(const DestObjData& row) {
  AtlasManager& atlases = *AtlasManager::Instance();
  Random& random = Random::Cosmetic();
  // The row's own picture wins; otherwise about a quarter of the chunks take a common piece and
  // the rest a dust of the row's group.
  if (!row.debris_key.empty()) return atlases.GetSprite(kCommonAtlas, row.debris_key);
  if (random.Value() <= kCommonPieceChance) {
    return atlases.GetSprite(kCommonAtlas, fmt::format("Piece_{}", random.Int(1, kCommonPieces + 1)));
  }
  return atlases.GetSprite(row.atlas_key, fmt::format("Dust_{}_{}", row.group, random.Int(1, kDustsPerGroup + 1)));
}

}  // namespace

void TossedBody::Awake() {
  rb_ = Object().RequireComponent<RigidBody>();
  Object().GetOrAddComponent<SortingGroup>().sortingOrder = DrawOrder::kChunks;
}

void TossedBody::Toss(const Throw& strength, Vec2 direction, bool ignoreRandomX) {
  // Only the sign of x counts, and zero goes right.
  const float side = direction.x < 0 ? -strength.sideways : strength.sideways;
  const auto upward = static_cast<float>(Random::Play().Int(strength.minUpward, strength.maxUpward + 1));
  // The body's mass divides the impulse: a coin of mass 2, pushed with 8 to 13, leaves rest at 4
  // to 6.5 units per second.
  rb_->AddImpulse({ignoreRandomX ? 0 : side, upward});
  rb_->angularVelocity = Random::Cosmetic().Range(-kMaxSpin, kMaxSpin);
}

void TossedBody::FixedUpdate() {
  if (Object().Position().y < kFallOutY) Object().SetActive(false);
}

void Debris::Awake() {
  // Has to come first, since it fetches rb_.
  TossedBody::Awake();
  rb_->gravityScale = kChunkGravityScale;
}

void Debris::Drop(const DestructibleObject& from, Vec2 direction, bool ignoreRandomX) {
  auto& renderer = Object().RequireComponent<SpriteRenderer>();
  renderer.sprite = PickChunkSprite(from.GetObjData());
  renderer.SetEnabled(true);  // the last throw may have hidden it in the hopper
  Toss({.sideways = 4.5F, .minUpward = 24, .maxUpward = 45}, direction, ignoreRandomX);
}

void Coin::Drop(Vec2 direction, bool ignoreRandomX) {
  Toss({.sideways = 2.5F, .minUpward = 8, .maxUpward = 13}, direction, ignoreRandomX);
}

}  // namespace scrapline
