/*
 * Builds the belt saw, the slicer and the flying saw, each in a plain and an upgraded look. Both
 * saws are given a stamp, which their hits cut; the slicer gets none and has firing states
 * instead. The belt saw wears its picture on its own object, while the other two keep theirs on
 * children that can move or be squashed separately.
 */
#include "gameplay/gears/circular_saw.h"
#include "gameplay/gears/slicer.h"
#include "gameplay/gears/templates/gear_kit.h"

namespace scrapline {
namespace {

constexpr Color kYellow = Color::Hex(0xffc739);
constexpr Color kOrange = Color::Hex(0xff8a2b);
constexpr Color kViolet = Color::Hex(0xa56bff);
constexpr Color kIce = Color::Hex(0xbff1ff);

void AddEmbers(GameObject& saw) {
  const ParticleSettings embers{.perSecond = 14,
                                .loops = true,
                                .radius = 0.75F,
                                .speed = {0.5F, 1.5F},
                                .lifetime = {0.4F, 0.7F},
                                .size = {0.14F, 0.26F},
                                .colors = {kYellow, kOrange},
                                .sprites = {GearSprite("Fx_Ember")},
                                .gravityScale = -0.7F,
                                .sizeOverLife = {{0.5F, 1}, {1, 0}}};
  // At 14 a second and at most 0.7 seconds of life, about ten embers glow at once, drawn behind
  // the saw.
  saw.AddChild("Embers").AddComponent<ParticleSystem>(embers, -1);
}

void BuildBeltSaw(GameObject& object, const GearLook& look) {
  object.AddComponent<SpriteRenderer>(GearSprite(look.Of("Saw")));
  if (look.IsUpgraded()) AddEmbers(object);
  SetStamp(object.AddComponent<CircularSaw>(), kSawStamp);
}

void BuildSlicer(GameObject& object, const GearLook& look) {
  GameObject& looks = AddPoppingChild(object);
  AddGearPicture(looks, "Slicer_Mount", {-0.2F, 0}, -1);
  GameObject& barrel = AddGearPicture(looks, look.Of("Slicer")).Object();
  // The flash and the mount are siblings of the barrel, not its children, so the recoil moves the
  // barrel alone.
  GameObject& flash = AddGearPicture(looks, "Fx_Flash", {1.15F, 0}, 1).Object();

  auto& animator = object.AddComponent<Animator>();
  animator.State("Idle", 1200ms).X(barrel, {{0, 0}, {0.5F, -0.05F}, {1, 0}}).Inactive(flash).Loop();
  // The barrel is fully back and shortened at 0.12 of 450 ms, 54 ms in. It has its length again at
  // 315 ms, but reaches its place only at the end.
  animator.State("Attack", 450ms)
      .X(barrel, {{0, 0}, {0.12F, -0.5F, Ease::OutQuad}, {1, 0, Ease::OutBack}})
      .ScaleX(barrel, {{0, 1}, {0.12F, 0.82F, Ease::OutQuad}, {0.7F, 1, Ease::OutBack}})
      .Active(flash, 0, 0.3F)
      .Scale(flash, {{0, 0.6F}, {0.1F, 1.1F}, {0.3F, 0.2F}})
      .Then("Idle");
  animator.defaultState = "Idle";
  object.AddComponent<Slicer>().animator = animator;
}

// A disc seen at a slant. The collider is measured on its underside, which does not spin.
void BuildFlyingSaw(GameObject& object, const GearLook& look) {
  GameObject& slant = object.AddChild("Slant");
  // The squash belongs to the parent of the blade. On the blade itself it would turn along with
  // the spin, and the disc would seem to tumble.
  slant.SetLocalScale({1.4F, 0.8F});
  SpriteRenderer& underside = AddGearPicture(slant, look.Of("Slicer_CircularSaw"));
  underside.color = kWhite.WithAlpha(0.45F);
  GameObject& blade = AddGearPicture(slant, look.Of("Slicer_CircularSaw"), {}, 1).Object();
  // Linear, and 360 degrees looks the same as 0, so the loop shows no seam.
  AddEndlessAnimation(blade, 330ms).Rotation(blade, {{0, 0}, {1, 360, Ease::Linear}});
  AddTrail(object, {kWhite, look.IsUpgraded() ? kIce : kViolet}, 90, 0.55F);

  auto& saw = object.AddComponent<Slicer_CircularSaw>();
  saw.separatedSprite = true;
  saw.sprite = underside;
  SetStamp(saw, kSlicerStamp);
}

}  // namespace

void RegisterSawTemplates() {
  RegisterWithUpgrade("CircularSaw", "_Upgrade_A", BuildBeltSaw);
  RegisterWithUpgrade("Slicer", "_Upgrade_A", BuildSlicer);
  RegisterWithUpgrade("Slicer_CircularSaw", "_Upgrade_B", BuildFlyingSaw);
}

}  // namespace scrapline
