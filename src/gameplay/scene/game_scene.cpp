#include "gameplay/scene/game_scene.h"

#include "core/game_root.h"
#include "engine/drawing/camera.h"
#include "engine/particles/floating_numbers.h"
#include "engine/scene/templates.h"
#include "gameplay/gears/gear_templates.h"
#include "gameplay/objects/object_templates.h"
#include "gameplay/pool/pool_manager.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/layers.h"
#include "gameplay/scene/scene_parts.h"
#include "shell/kit/style.h"

namespace scrapline {
namespace {

// Much lower, and a sunk belt would carry its load out of the box that weighs it.
constexpr float kDeadLineY = -1.8F;

void BuildCamera(GameObject& object, int chapter) {
  auto& camera = object.AddComponent<Camera>();
  camera.sideBars = BackdropSky(chapter);
  camera.shakePresets[kBossShake] = {.strength = {0.22F, 0.3F}, .duration = 450ms};
  camera.shakePresets[kBurnShake] = {.strength = {0.12F, 0.06F}, .duration = 250ms};
}

FloatingNumbers& AddNumbers(GameObject& parent, std::string name, float size, Color color) {
  auto& numbers = parent.AddChild(std::move(name)).AddComponent<FloatingNumbers>();
  numbers.sortingOrder = DrawOrder::kNumbers;
  numbers.style.size = size;
  numbers.style.color = color;
  return numbers;
}

void BuildNumbers(GameObject& numbers, GameManager& run) {
  // Hits come by the dozen, so their numbers are small and hurry away from the bite that they would hide.
  run.defaultDmg = AddNumbers(numbers, "DefaultDmg", 3.2F, kWhite);
  run.defaultDmg->offset = {0, 0.5F};
  run.defaultDmg->rise = 2;
  run.defaultDmg->scatter = 1.1F;
  run.defaultDmg->lifetime = 520ms;
  run.defaultDmg->capacity = 18;
  run.itemDmg = AddNumbers(numbers, "ItemDmg", 4, palette::kYellow);
  run.itemDmg->lifetime = 500ms;
  run.itemDmg->capacity = 12;  // the press hits a whole pile at once
  run.playerDmg = AddNumbers(numbers, "PlayerDmg", 6.5F, palette::kRed);
  run.playerDmg->lifetime = 1s;
  run.playerDmg->rise = 1.8F;
  run.expAmount = AddNumbers(numbers, "ExpAmount", 4, palette::kGreen);
  run.expAmount->offset = {0, 2.2F};  // from the foot of the can to just above its rim
  run.expAmount->rise = 0.8F;
  run.expAmount->capacity = 12;
  // The chunks of a bar land 50 ms apart, and a fading label would frame the next one as "EExp+55".
  run.expAmount->coveredFade = 0s;
}

}  // namespace

GameManager& BuildGameScene(GameObject& root) {
  // The belts reach into the walls and the saws into the belts, which must not matter when they all start to fall.
  Physics::SetLayersCollide(kPlayerLayer, kPlayerLayer, false);

  BuildCamera(root.AddChild("GameCamera"), GameRoot::UDS().GetChapter());
  BuildBackdrop(root.AddChild("Backdrop"), GameRoot::UDS().GetChapter());
  BuildFurnace(root.AddChild("Furnace"));
  root.AddChild("PoolManager").AddComponent<PoolManager>();

  auto& run = root.AddChild("GameManager").AddComponent<GameManager>();
  run.preparedStamps = PrepareGearStamps();
  run.wallArea = root.AddChild("WallArea");
  run.objArea = root.AddChild("ObjArea");
  run.conveyorArea = root.AddChild("ConveyorArea");
  run.gearArea = root.AddChild("GearArea");
  run.effectArea = root.AddChild("EffectArea");
  run.deadLine = root.AddChild("DeadLine");
  run.deadLine->SetPosition({0, kDeadLineY});
  BuildPlatform(*run.conveyorArea, run);
  BuildNumbers(root.AddChild("Numbers"), run);
  return run;
}

void RegisterGameplayTemplates() {
  RegisterObjectTemplates();
  RegisterGearTemplates();
  Templates::Register(GameManager::kBossWarningPopup, BuildBossWarning);
  Templates::Register(GameManager::kDragHintPopup, BuildDragHint);
}

}  // namespace scrapline
