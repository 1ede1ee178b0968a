/*
 * Builds the dish that calls the saucer, and the saucer with its beam. The saucer's animator and
 * its UFO component drive each other: StartMove plays Show, whose end calls StartVacuum; the last
 * pass plays Hide, whose end calls StartHide. The beam's length is worked out from the belt's
 * height, not fixed in the keys.
 */
#include "engine/tween/moves.h"
#include "gameplay/gears/templates/gear_kit.h"
#include "gameplay/gears/ufo.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/layers.h"

namespace scrapline {
namespace {

void BuildCaller(GameObject& object, const GearLook& look) {
  GameObject& dish = AddGearPicture(object, look.Of("UFO_Caller")).Object();
  GameObject& signal = AddGearPicture(dish, "UFO_Signal").Object();

  auto& animator = object.AddComponent<Animator>();
  animator.State("Idle", 200ms).Inactive(signal).Y(dish, {{0, 0}});
  // Loops with no state to follow, so the dish goes on signalling until UFOCaller::Withdraw asks
  // for Idle, which hides the signal and puts the dish back at 0.
  animator.State("Attack", 550ms)
      .Active(signal, 0)
      .X(signal, {{0, -0.7F}, {1, -1.3F, Ease::OutQuad}})
      .Y(signal, {{0, 0.7F}, {1, 1.3F, Ease::OutQuad}})
      .Scale(signal, {{0, 0.3F}, {0.7F, 1.2F, Ease::OutQuad}, {1, 0, Ease::InQuad}})
      .Y(dish, {{0, 0}, {0.15F, -0.06F}, {1, 0}})
      .Loop();
  animator.defaultState = "Idle";
  object.AddComponent<UFOCaller>().animator = animator;
}

// Gives the function that lets the beam down by a share of the way to the belt.
std::function<void(float)> BeamLowerer(Handle<SpriteRenderer> beam) {
  return [beam](float share) {
    constexpr float kFadedTip = 0.6F;  // reaches past the belt
    GameObject& object = beam->Object();
    const float length = object.Position().y - Run().GetConveyorY() + kFadedTip;
    // With the beam at y 7.8, the belt at -3 and a picture 4 high, the full length is 11.4, and a
    // share of 0.5 gives a scale of 1.425. The x scale is passed through, since the same states
    // animate the beam's width.
    object.SetLocalScale({object.LocalScale().x, share * length / beam->LocalBounds().Size().y});
  };
}

void AddGulp(UFO& saucer, Handle<GameObject> hull) {
  const ParticleSettings settings{.burst = 14,
                                  .playsOnEnable = false,
                                  .box = {2.2F, 0.3F},
                                  .direction = {190, 350},
                                  .speed = {3, 7},
                                  .lifetime = {0.35F, 0.65F},
                                  .size = {0.35F, 0.65F},
                                  .spin = {-200, 200},
                                  .colors = {kWhite, Color::Hex(0xffc739), Color::Hex(0x42d66b)},
                                  .sprites = {GearSprite("Fx_Star")},
                                  .drag = 3,
                                  .sizeOverLife = {{0.5F, 1}, {1, 0}}};
  const Handle<ParticleSystem> stars = saucer.Object().AddChild("Stars").AddComponent<ParticleSystem>(settings, 2);
  saucer.gulped.Connect(stars, [stars, hull] {
    stars->Play();
    // The hull's endless animation writes rotation and y but not scale, so the punch does not
    // fight it.
    PunchScale(*hull, 0.18F, 400ms);
  });
}

void BuildSaucer(GameObject& object, const GearLook& look) {
  object.AddComponent<SortingGroup>().sortingOrder = DrawOrder::kDrone;
  GameObject& hull = AddGearPicture(object, look.Of("UFO"), {}, 1).Object();
  // Sways once and bobs twice in each round. It moves the hull alone, since FindTarget and BeamUp
  // measure from the saucer's own position.
  AddEndlessAnimation(hull, 1600ms)
      .Rotation(hull, {{0, -4}, {0.5F, 4}, {1, -4}})
      .Y(hull, {{0, -0.2F}, {0.25F, -0.1F}, {0.5F, -0.2F}, {0.75F, -0.1F}, {1, -0.2F}});
  SpriteRenderer& beamPicture = AddGearPicture(object, look.Of("UFO_Beam"), {0, -0.7F});
  beamPicture.color = kWhite.WithAlpha(0.75F);  // the falling chunks show through
  GameObject& beam = beamPicture.Object();
  const auto lower = BeamLowerer(beamPicture);

  const Handle<UFO> saucer = object.AddComponent<UFO>();
  AddGulp(*saucer, hull);
  auto& animator = object.AddComponent<Animator>();
  animator.State("Idle", 100ms).Inactive(beam);
  // StartVacuum hangs on this state because it plays once. Each pass starts the next by itself, so
  // a call from the looping Beam state would begin another chain of passes every round.
  animator.State("Show", 300ms)
      .Active(beam, 0)
      .ScaleX(beam, {{0, 0.2F}, {1, 1, Ease::OutBack}})
      .Track({{0, 0}, {1, 1, Ease::OutQuad}}, lower)
      .AtEnd([saucer] { saucer->StartVacuum(); })
      .Then("Beam");
  // The track stays at 1, but it keeps calling the lowering function, so the beam still reaches
  // the belt when the belt's height changes.
  animator.State("Beam", 375ms).ScaleX(beam, {{0, 1}, {0.5F, 1.12F}, {1, 1}}).Track({{0, 1}}, lower).Loop();
  // The beam is drawn in before StartHide sends the saucer up.
  animator.State("Hide", 250ms)
      .ScaleX(beam, {{0, 1}, {1, 0.2F}})
      .Track({{0, 1}, {1, 0, Ease::InQuad}}, lower)
      .AtEnd([saucer] { saucer->StartHide(); })
      .Then("Idle");
  animator.defaultState = "Idle";
}

}  // namespace

void RegisterUfoTemplates() {
  RegisterWithUpgrade("UFOCaller", "_Upgrade_A", BuildCaller);
  // CallSaucer asks the pool for exactly these two names, "UFO" and "UFO_Upgrade_B".
  RegisterWithUpgrade("UFO", "_Upgrade_B", BuildSaucer);
}

}  // namespace scrapline
