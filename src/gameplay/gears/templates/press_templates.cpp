#include "gameplay/gears/press_machine.h"
#include "gameplay/gears/press_machine_parts.h"
#include "gameplay/gears/templates/gear_kit.h"
#include "gameplay/run/game_manager.h"

namespace scrapline {
namespace {

constexpr float kHalfHeight = 1.75F;  // of a plate, which stands on the belt
constexpr float kFaceX = 0.15F;       // inward of the plate's position
// A plate is solid out to beyond the wall and down through the belt, so that nothing gets behind or under it.
constexpr Rect kLeftPlateBlock{{-10, -kHalfHeight - 2}, {kFaceX, kHalfHeight}};
constexpr float kRamShare = 0.17F;  // of the way to the middle
constexpr float kRodY = 1.45F;      // what lands on top of the block seems to lie on the upper rod

// The machine does not ride on the platform, but keeps to its height.
class PlatformFollower : public Component {
 protected:
  void Start() override { Follow(); }
  void FixedUpdate() override { Follow(); }

 private:
  void Follow() const {
    if (Run().GetGameState() == E_GameState::End) return;  // after a loss it falls, like everything else
    Object().SetPosition({Object().Position().x, Run().GetConveyorY() + kHalfHeight});
  }
};

// The slam overshoots the middle, where the plates would pass through each other. Their pictures rebound instead.
class Rebound : public Component {
 protected:
  void LateUpdate() override {
    constexpr float kBounciness = 0.35F;
    const float inward = Object().LocalScale().x;
    const float overshoot = std::max(Object().Parent()->LocalPosition().x * inward + kFaceX, 0.0F);
    Object().SetLocalPosition({-inward * overshoot * (1 + kBounciness), 0});
  }
};

// Drawn as the left plate; the right one is its mirror image.
void AddPlatePicture(GameObject& plate, const GearLook& look, PressMacine& machine, float mirror) {
  GameObject& mirrored = plate.AddChild("Looks");
  mirrored.SetLocalScale({mirror, 1});
  mirrored.AddComponent<Rebound>();
  GameObject& picture = AddGearPicture(mirrored, look.Of("Press_Plate")).Object();
  for (const float y : {kRodY, -kRodY + 0.5F}) AddGearPicture(picture, look.Of("Press_Rod"), {-0.6F, y}, -1);

  const Handle<Animator> animator = picture.AddComponent<Animator>();
  // On a full belt the plates hardly move, so each small hit shows as a ram, as deep as there is room for.
  animator->State("Ram", 230ms)
      .Track({{0, 0}, {0.2F, 1, Ease::OutQuad}, {1, 0}}, [ram = Handle(picture), plate = Handle(plate)](float depth) {
        ram->SetLocalPosition({depth * kRamShare * std::abs(plate->LocalPosition().x), 0});
      });
  machine.crushed.Connect(animator, [animator] { animator->Play("Ram"); });
}

PressMachineParts& AddPlate(PressMacine& machine, const GearLook& look, E_Direction side) {
  const float mirror = side == E_Direction::Left ? 1 : -1;
  GameObject& plate = machine.Object().AddChild(side == E_Direction::Left ? "Left" : "Right");
  plate.SetLocalPosition({-5.275F * mirror, 0});
  AddPlatePicture(plate, look, machine, mirror);
  // Smooth, or it would drag what lies on top of it into the walls.
  plate.AddComponent<RigidBody>(BodyType::Kinematic).material.friction = 0;
  plate.AddComponent<BoxCollider>(kLeftPlateBlock.Size(), kLeftPlateBlock.Center() * Vec2{mirror, 1});
  auto& parts = plate.AddComponent<PressMachineParts>();
  parts.direction = side;
  return parts;
}

void AddSlamSparks(PressMacine& machine) {
  const ParticleSettings settings{.burst = 48,
                                  .playsOnEnable = false,
                                  .box = {0.2F, 2 * kHalfHeight},
                                  .speed = {7, 16},
                                  .lifetime = {0.25F, 0.55F},
                                  .size = {0.5F, 1},
                                  .colors = {Color::Hex(0xffc739), Color::Hex(0xff8a2b), kWhite},
                                  .sprites = {GearSprite("Fx_Spark")},
                                  .gravityScale = 1.5F,
                                  .drag = 2.5F,
                                  .facesVelocity = true,
                                  .sizeOverLife = {{0.4F, 1}, {1, 0.2F}}};
  const Handle<ParticleSystem> sparks = machine.Object().AddChild("Sparks").AddComponent<ParticleSystem>(settings, 1);
  machine.slammed.Connect(sparks, [sparks] { sparks->Play(); });
}

void BuildPressMachine(GameObject& object, const GearLook& look) {
  object.AddComponent<PlatformFollower>();
  auto& machine = object.AddComponent<PressMacine>();
  machine.left = AddPlate(machine, look, E_Direction::Left);
  machine.right = AddPlate(machine, look, E_Direction::Right);
  AddSlamSparks(machine);
}

}  // namespace

void RegisterPressTemplates() { RegisterWithUpgrade("PressMachine", "_Upgrade_A", BuildPressMachine); }

}  // namespace scrapline
