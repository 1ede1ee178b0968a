/*
 * Weighs what lies on the belt and lowers the belt under it. GetWeight sums the objects that have
 * settled, and CheckWeight turns such a sum into a target height and may show the press tutorial.
 * FixedUpdate then moves the belt area toward that target in steps of game time, so a new weight
 * does not make it jump.
 */
#include <algorithm>

#include "core/game_root.h"
#include "core/rules/balancing.h"
#include "engine/drawing/camera.h"
#include "gameplay/objects/destructible_object.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/layers.h"

namespace scrapline {
namespace {

// What is weighed lies between these heights, from the camera's.
constexpr float kScaleBottom = -0.5F;
constexpr float kScaleTop = 11.5F;
constexpr float kFallenY = -2;

// With a limit of 200, the tutorial is due from a weight of 130.
constexpr float kPressTutorialLoad = 0.65F;
constexpr int kPressTutorialWave = 2;

}  // namespace

float GameManager::GetWeight() {
  const Camera* camera = Camera::Main();
  if (!camera) return 0;

  static const QueryFilter kObjectsOnly{.layers = {kEnemyLayer}};
  const Rect view = camera->View();
  const Rect weighed{{view.min.x - kOffScreenMargin, view.Center().y + kScaleBottom},
                     {view.max.x + kOffScreenMargin, view.Center().y + kScaleTop}};
  Physics::OverlapBox(weighed, kObjectsOnly, massResults_);
  processedObjects_.clear();

  float weight = 0;
  for (const Handle<Collider>& collider : massResults_) {
    // The height is that of the collider's own object, so a fallen part is passed over while a
    // higher part of the same object can still bring in its mass.
    if (collider->Object().Position().y <= kFallenY) continue;
    const auto* object = collider->Object().GetComponentInParent<DestructibleObject>();
    // An object with several colliders turns up once for each, but its mass may count only once.
    if (!object || std::ranges::find(processedObjects_, object) != processedObjects_.end()) continue;
    processedObjects_.push_back(object);
    if (object->IsStableOnce()) weight += object->GetMass();
  }
  return weight;
}

void GameManager::CheckWeight(float weight) {
  const float maxWeight = Balancing::GetMaxWeight();

  UserData& record = GameRoot::UDS().GetUD();
  const bool needsThePress = weight / maxWeight >= kPressTutorialLoad && currentWave_ >= kPressTutorialWave;
  if (needsThePress && record.IsFirstPressMachine && !record.IsFirstGame) {
    ui->ShowPressMachineTutorial();
    // Cleared in the player's record, so that later checks do not show the tutorial again.
    record.IsFirstPressMachine = false;
  }

  conveyorHeight_.UpdateConveyorTargetWithThreshold(weight, maxWeight, GetDeadLineY(), Time::Now());
}

void GameManager::FixedUpdate() {
  if (!IsPlaying()) return;
  conveyorHeight_.UpdateConveyorPosition(Time::Delta());
  conveyorArea->SetPosition({0, conveyorHeight_.Current()});
}

}  // namespace scrapline
