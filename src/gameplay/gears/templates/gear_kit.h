// What the gears' templates share. Pictures move on child objects, so that a gear's own place stays the rules' affair.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/particles/particle_system.h"
#include "gameplay/gears/gear_root.h"

namespace scrapline {

// Which of its two pictures a template has.
struct GearLook {
  bool IsUpgraded() const { return !suffix.empty(); }
  std::string Of(std::string_view name) const { return std::string(name) + suffix; }

  std::string suffix;
};

// Registers the key with the plain look, and the key and the suffix with the upgraded one.
void RegisterWithUpgrade(std::string_view key, std::string suffix, void (*build)(GameObject&, const GearLook&));

void RegisterSawTemplates();
void RegisterDroneTemplates();
void RegisterBombTemplates();
void RegisterPressTemplates();
void RegisterHandTemplate();
void RegisterUfoTemplates();

SpriteRef GearSprite(std::string_view name);
// A child, named after the sprite, that shows it.
SpriteRenderer& AddGearPicture(GameObject& parent, std::string_view sprite, Vec2 position = {}, int order = 0);
// A child that pops up to its size when the gear appears.
GameObject& AddPoppingChild(GameObject& gear);
// A state that plays on the object for ever.
AnimationState& AddEndlessAnimation(GameObject& object, Seconds length);
// Specks that the object leaves behind as it moves.
void AddTrail(GameObject& object, std::vector<Color> colors, float perSecond, float size);

// The sprites whose outlines the gears' hits cut.
inline constexpr std::string_view kSawStamp = "Stamp_Saw";
inline constexpr std::string_view kSlicerStamp = "Stamp_Slicer";
inline constexpr std::string_view kLaserStamp = "Stamp_Laser";
inline constexpr std::array kStampSprites = {kSawStamp, kSlicerStamp, kLaserStamp};

// Makes the gear's hits cut the outline of that sprite.
void SetStamp(GearRoot& gear, std::string_view sprite);

}  // namespace scrapline
