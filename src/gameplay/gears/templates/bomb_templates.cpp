/*
 * Builds the two objects of the bomb gear and registers their builders by key. In the caller the
 * entrance scales the middle child, while Idle and Attack stretch the mortar below it, so the two
 * never write to the same scale.
 */
#include "engine/scene/templates.h"
#include "gameplay/gears/bomb.h"
#include "gameplay/gears/templates/gear_kit.h"
#include "gameplay/run/layers.h"

namespace scrapline {
namespace {

void BuildBombCaller(GameObject& object) {
  GameObject& mortar = AddGearPicture(AddPoppingChild(object), "Bomb_Caller").Object();
  auto& animator = object.AddComponent<Animator>();
  animator.State("Idle", 1200ms).ScaleY(mortar, {{0, 1}, {0.5F, 1.04F}, {1, 1}}).Loop();
  // The squash is deepest at 0.15 of 400 ms, 60 ms in.
  animator.State("Attack", 400ms).ScaleY(mortar, {{0, 1}, {0.15F, 0.75F}, {1, 1, Ease::OutBack}}).Then("Idle");
  animator.defaultState = "Idle";
  object.AddComponent<BombCaller>().animator = animator;
}

// It lies beside its caller.
void BuildBomb(GameObject& object) {
  object.SetLocalPosition({3.5F, -1.7F});
  AddGearPicture(AddPoppingChild(object), "Bomb", {}, DrawOrder::kProjectiles);
  object.AddComponent<Bomb>();
}

}  // namespace

void RegisterBombTemplates() {
  Templates::Register("BombCaller", BuildBombCaller);
  Templates::Register("Bomb", BuildBomb);
}

}  // namespace scrapline
