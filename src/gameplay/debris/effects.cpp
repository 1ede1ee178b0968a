/*
 * Composes the run's particle effects from a few layer recipes and plays them from the pool. The
 * helpers only fill in ParticleSettings; RegisterEffectTemplates ties each key to a function that
 * lists an effect's layers, and the template turns that list into one object with a ParticleSystem
 * per layer. ShowEffect then takes such an object from the pool by the same key, so a key must be
 * registered before it is shown.
 */
#include "gameplay/debris/effects.h"

#include "base/work_profile.h"
#include "engine/assets/asset_store.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/templates.h"
#include "engine/tasks/guard.h"
#include "gameplay/pool/pool_manager.h"
#include "gameplay/run/layers.h"

namespace scrapline {
namespace {

const WorkKind kEffectWork("effects");

constexpr Color kYellow = Color::Hex(0xffc739);
constexpr Color kOrange = Color::Hex(0xff8a2b);
constexpr Color kRed = Color::Hex(0xf0483e);
constexpr Color kIce = Color::Hex(0xbff1ff);

SpriteRef Art(std::string_view name) { return FindSprite("Atlas_World", name); }

// Times are shares of a particle's life: with 0.3 the fade runs from 0.3 to the end.
Ramp<Color> FadeFrom(float time) { return {{time, kWhite}, {1, kWhite.WithAlpha(0)}}; }

// One picture that pops and shrinks away.
ParticleSettings Flash(std::string_view sprite, float size, float seconds) {
  // The size varies by 15 percent either way: 3 gives 2.55 to 3.45.
  return {.burst = 1,
          .lifetime = seconds,
          .size = {size * 0.85F, size * 1.15F},
          .rotation = {0, 360},
          .sprites = {Art(sprite)},
          .sizeOverLife = {{0, 0.6F}, {0.3F, 1}, {1, 0.3F}}};
}

ParticleSettings Sparks(int count, std::vector<Color> colors) {
  // The fan spans 220 degrees centred on 90, so a few sparks start slightly downward.
  return {.burst = count,
          .direction = {-20, 200},
          .speed = {5, 11},
          .lifetime = {0.15F, 0.35F},
          .size = {0.3F, 0.55F},
          .colors = std::move(colors),
          .sprites = {Art("Fx_Spark")},
          .gravityScale = 1.5F,
          .drag = 2.5F,
          .facesVelocity = true,
          .sizeOverLife = {{0.4F, 1}, {1, 0.2F}}};
}

ParticleSettings Ring(float size, float seconds, Color color) {
  // Grows quickly, then slowly: a ring of size 5 starts at 1, is at 4 after 0.4 of its life and
  // ends at 5.
  return {.burst = 1,
          .lifetime = seconds,
          .size = size,
          .colors = {color},
          .sprites = {Art("Fx_Ring")},
          .sizeOverLife = {{0, 0.2F}, {0.4F, 0.8F}, {1, 1}},
          .colorOverLife = FadeFrom(0.3F)};
}

ParticleSettings Smoke(int count, float size, Color color) {
  // Spread and puff size both follow `size`: 1.6 gives a radius of 0.56 and puffs of 1.12 to 1.76.
  // The negative gravity scale lets them rise.
  return {.burst = count,
          .radius = size * 0.35F,
          .speed = {1.5F, 4},
          .lifetime = {0.45F, 0.75F},
          .size = {size * 0.7F, size * 1.1F},
          .rotation = {-30, 30},
          .spin = {-60, 60},
          .colors = {color},
          .sprites = {Art("Fx_Smoke_1"), Art("Fx_Smoke_2"), Art("Fx_Smoke_3")},
          .gravityScale = -0.3F,
          .drag = 4,
          .sizeOverLife = {{0, 0.5F}, {0.2F, 1}, {0.6F, 0.85F}, {1, 0}}};
}

ParticleSettings Twinkles(int count) {
  return {.burst = count,
          .radius = 0.3F,
          .speed = {3, 6},
          .lifetime = {0.4F, 0.7F},
          .size = {0.35F, 0.6F},
          .spin = {-200, 200},
          .colors = {kWhite, kIce, kYellow},
          .sprites = {Art("Fx_Star")},
          .drag = 3.5F,
          .sizeOverLife = {{0.5F, 1}, {1, 0}}};
}

// The layers go from back to front.
void RegisterEffect(std::string_view key, std::vector<ParticleSettings> (*makeLayers)()) {
  // Keeps only the function pointer, so the layers are made and their sprites looked up when an
  // object is built, not at registration.
  Templates::Register(std::string(key), [makeLayers](GameObject& effect) {
    bool isFirst = true;
    for (ParticleSettings& layer : makeLayers()) {
      // Must be read before the exchange below clears isFirst. The first layer sits on the effect
      // object itself, so that object is what gets deactivated; the others are its children.
      layer.deactivatesWhenDone = isFirst;
      GameObject& holder = std::exchange(isFirst, false) ? effect : effect.AddChild("Layer");
      holder.AddComponent<ParticleSystem>(std::move(layer), DrawOrder::kEffects);
    }
  });
}

}  // namespace

void RegisterEffectTemplates() {
  RegisterEffect(kSawSparkEffect, [] {
    return std::vector{Sparks(6, {kYellow, kYellow, kOrange, kWhite}), Flash("Fx_Flash", 1.1F, 0.14F)};
  });
  RegisterEffect(kLaserHitEffect, [] {
    return std::vector{Ring(1.6F, 0.25F, kRed), Sparks(8, {kRed, kOrange, kWhite}), Flash("Fx_Star", 1, 0.16F)};
  });
  RegisterEffect(kHandSmokeEffect, [] { return std::vector{Smoke(7, 1.3F, kWhite), Twinkles(8)}; });
  RegisterEffect(kMachineSmokeEffect, [] {
    return std::vector{Smoke(5, 1.2F, Color::Hex(0xb9c5de)), Sparks(8, {kYellow, kOrange})};
  });
  RegisterEffect(kBoomEffect, [] {
    return std::vector{Ring(5, 0.4F, kYellow), Smoke(8, 1.6F, Color::Hex(0x8fa3c7)), Sparks(16, {kYellow, kOrange}),
                       Flash("Fx_Boom", 3, 0.3F)};
  });
}

void ShowEffect(std::string_view key, Vec2 position, GameObject* parent) {
  const WorkSpan span(kEffectWork);
  Guarded(key, [&] {
    GameObject& effect = Pool().Get(key, parent);
    // Placed before it is activated, because activation starts the burst; the other way round it
    // could start where the pooled object was last used.
    effect.SetPosition(position);
    effect.SetActive(true);
  });
}

}  // namespace scrapline
