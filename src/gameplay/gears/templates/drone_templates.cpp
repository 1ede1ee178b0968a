/*
 * Builds the drone and its laser bolt, with one builder for both looks of each: the GearLook it
 * gets picks the picture and, for the bolt, the trail's colour. The rotors and the flash hang
 * under the drone's body, so they lean and kick with it.
 */
#include "gameplay/gears/drone.h"
#include "gameplay/gears/templates/gear_kit.h"

namespace scrapline {
namespace {

void AddRotor(GameObject& body, float x) {
  GameObject& rotor = AddGearPicture(body, "Drone_Rotor", {x, 0.5F}, 1).Object();
  // The rotor has an animator of its own, so it keeps turning through both Idle and Attack.
  AddEndlessAnimation(rotor, 110ms).ScaleX(rotor, {{0, 1}, {0.5F, 0.2F}, {1, 1}});
}

void BuildDrone(GameObject& object, const GearLook& look) {
  GameObject& body = AddGearPicture(AddPoppingChild(object), look.Of("Drone")).Object();
  AddRotor(body, -0.62F);
  AddRotor(body, 0.62F);
  GameObject& flash = AddGearPicture(body, "Fx_Flash", {0, -0.75F}, -1).Object();

  auto& animator = object.AddComponent<Animator>();
  // It leans into its flight.
  animator.State("Idle", 900ms).Rotation(body, {{0, 4}, {0.5F, 10}, {1, 4}}).Inactive(flash).Loop();
  animator.State("Attack", 280ms)
      .Y(body, {{0, 0}, {0.2F, 0.22F, Ease::OutQuad}, {1, 0}})
      .Active(flash, 0, 0.4F)
      .Scale(flash, {{0, 0.7F}, {0.4F, 0.2F}})
      .Then("Idle");
  animator.defaultState = "Idle";
  object.AddComponent<Drone>().animator = animator;
}

void BuildLaser(GameObject& object, const GearLook& look) {
  constexpr float kHalfWidth = 0.15F;
  GameObject& bolt = AddGearPicture(object, look.Of("Drone_Laser"), {0, 0.45F}).Object();
  bolt.SetLocalScale(1.25F);
  AddEndlessAnimation(bolt, 100ms).ScaleX(bolt, {{0, 1.2F}, {0.5F, 1.55F}, {1, 1.2F}});
  AddTrail(object, {kWhite, Color::Hex(look.IsUpgraded() ? 0x5ff2c8 : 0xf0483e)}, 30, 0.3F);

  auto& laser = object.AddComponent<Drone_Laser>();
  // A square of 0.3 by 0.3 that starts at the object's origin. The picture's scale and pulse sit
  // on a child and leave it alone.
  laser.outline = {{-kHalfWidth, 0}, {kHalfWidth, 0}, {kHalfWidth, 0.3F}, {-kHalfWidth, 0.3F}};
  SetStamp(laser, kLaserStamp);
}

}  // namespace

void RegisterDroneTemplates() {
  RegisterWithUpgrade("Drone", "_Upgrade_A", BuildDrone);
  RegisterWithUpgrade("Drone_Laser", "_Upgrade_B", BuildLaser);
}

}  // namespace scrapline
