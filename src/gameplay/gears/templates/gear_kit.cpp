/*
 * Holds the building blocks from which the gears' templates are put together: registration in two
 * looks, pictures on child objects, ready-made animations, the trail and the stamp. The helpers
 * hand back the new renderer, child or animation state, so that a builder can go on setting it up.
 */
#include "gameplay/gears/templates/gear_kit.h"

#include "engine/assets/asset_store.h"
#include "engine/scene/templates.h"

namespace scrapline {

void RegisterWithUpgrade(std::string_view key, std::string suffix, void (*build)(GameObject&, const GearLook&)) {
  for (const GearLook& look : {GearLook{}, GearLook{std::move(suffix)}}) {
    // "Drone" with "_Upgrade_A" registers "Drone" and "Drone_Upgrade_A". The look is captured by
    // copy, because the loop's temporaries are gone by the time a template is built.
    Templates::Register(look.Of(key), [build, look](GameObject& object) { build(object, look); });
  }
}

SpriteRef GearSprite(std::string_view name) { return FindSprite("Atlas_World", name); }

SpriteRenderer& AddGearPicture(GameObject& parent, std::string_view sprite, Vec2 position, int order) {
  GameObject& child = parent.AddChild(std::string(sprite));
  child.SetLocalPosition(position);
  return child.AddComponent<SpriteRenderer>(GearSprite(sprite), order);
}

GameObject& AddPoppingChild(GameObject& gear) {
  GameObject& child = gear.AddChild("Looks");
  // Sits on the child, which leaves the gear's own object free for the animator that runs Idle and
  // Attack.
  auto& animator = child.AddComponent<Animator>();
  animator.State("Appear", 350ms).Scale(child, {{0, 0}, {1, 1, Ease::OutBack}});
  animator.defaultState = "Appear";
  return child;
}

AnimationState& AddEndlessAnimation(GameObject& object, Seconds length) {
  auto& animator = object.AddComponent<Animator>();
  animator.defaultState = "Loop";
  return animator.State("Loop", length).Loop();
}

void AddTrail(GameObject& object, std::vector<Color> colors, float perSecond, float size) {
  constexpr int kBehindThePicture = -1;
  // With a size of 0.3, specks measure 0.18 to 0.3 and start within 0.15 of the centre. At 30 a
  // second, living 0.3 seconds at the longest, about nine show at once.
  const ParticleSettings trail{.perSecond = perSecond,
                               .loops = true,
                               .radius = size / 2,
                               .speed = {0, 1},
                               .lifetime = {0.15F, 0.3F},
                               .size = {size * 0.6F, size},
                               .spin = {-300, 300},
                               .colors = std::move(colors),
                               .sprites = {GearSprite("Fx_Star")},
                               .sizeOverLife = {{0, 1}, {1, 0}}};
  object.AddChild("Trail").AddComponent<ParticleSystem>(trail, kBehindThePicture);
}

void SetStamp(GearRoot& gear, std::string_view sprite) {
  gear.hasDestructible = true;
  gear.destructibleShape = StampShape::FromSprite(GearSprite(sprite));
  // Here, where the gear is built, rather than in its first cut: preparing a shape costs frames, and a saw's own
  // AfterInit never gets to the gear's.
  gear.destructibleShape.Prepare();
}

}  // namespace scrapline
