#include "gameplay/objects/object_templates.h"

#include "engine/assets/asset_store.h"
#include "engine/scene/templates.h"
#include "gameplay/debris/effects.h"
#include "gameplay/objects/bars.h"
#include "gameplay/objects/tossed_bodies.h"
#include "gameplay/run/layers.h"

namespace scrapline {
namespace {

// Slippery enough that a pile does not arch over a saw for long, with a small hop on landing.
constexpr PhysicsMaterial kScrapMaterial{.friction = 0.15F, .bounciness = 0.12F};

// Turns a chunk's throw into a hop of one to two units.
constexpr float kChunkMass = 4;

template <class Kind>
void BuildFallingObject(GameObject& object) {
  object.AddComponent<SpriteRenderer>();
  object.AddComponent<Kind>().physicMaterial = kScrapMaterial;
}

void BuildChunk(GameObject& chunk) {
  chunk.SetLayer(kEtcLayer);
  chunk.AddComponent<SpriteRenderer>();
  chunk.AddComponent<RigidBody>().mass = kChunkMass;
  chunk.AddComponent<Debris>();
}

void BuildCoin(GameObject& coin) {
  coin.SetLayer(kEtcLayer);
  coin.AddComponent<SpriteRenderer>(FindSprite("Atlas_World", "Coin"));
  coin.AddComponent<RigidBody>().mass = 2;
  coin.AddComponent<Coin>();
}

}  // namespace

void RegisterObjectTemplates() {
  Templates::Register(kDestructibleObjectKey, BuildFallingObject<DestructibleObject>);
  Templates::Register(kGoldBarKey, BuildFallingObject<GoldBar>);
  Templates::Register(kSilverBarKey, BuildFallingObject<SilverBar>);
  Templates::Register(kDebrisKey, BuildChunk);
  Templates::Register("Coin", BuildCoin);
  RegisterEffectTemplates();
}

}  // namespace scrapline
