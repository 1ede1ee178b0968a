/*
 * Gives all gears their start-up, their attack delay and their way to a target. Physics steps
 * reach LateFixedUpdate only while the run is moving, and a hit on an object ends in OnHit of its
 * UnitRoot, if it has one.
 */
#include "gameplay/gears/gear_root.h"

#include <stdexcept>

#include "core/component_extensions.h"
#include "core/rules/balancing.h"
#include "gameplay/objects/unit_root.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/layers.h"

namespace scrapline {

void GearRoot::Awake() {
  sortingGroup_ = Object().AddComponent<SortingGroup>();
  sortingGroup_->sortingOrder = DrawOrder::kGears;
  ComponentExtensions::ChangeLayersRecursively(Object(), kPlayerLayer);
}

void GearRoot::Init(const GearData& data) {
  // Comes first, because RefreshAttackDelay reads the row through GetData, which throws without
  // it.
  gearData_ = &data;
  RefreshAttackDelay();
  AfterInit();
  CheckUpgrade();
}

void GearRoot::AfterInit() {
  if (hasDestructible) destructibleShape.Prepare();
}

const GearData& GearRoot::GetData() const {
  if (!gearData_) throw std::logic_error(Object().Name() + " has not been given its row");
  return *gearData_;
}

void GearRoot::RefreshAttackDelay() { attackDelay_ = Balancing::GetGearDelay(GetData()); }

void GearRoot::SetForceDelay(float delay) {
  forceDelay_ = delay;
  // A flag of its own, so that a forced delay of zero or below counts too. RefreshAttackDelay does
  // not touch it.
  isForceDelay_ = true;
}

bool GearRoot::IsRunMoving() { return Time::Scale() != 0 && Run().IsPlaying(); }

void GearRoot::FixedUpdate() {
  if (IsRunMoving()) LateFixedUpdate();
}

void GearRoot::Attack(GameObject& target, Vec2 hitPoint) {
  if (auto* const unit = target.GetComponent<UnitRoot>()) Attack(*unit, hitPoint);
}

void GearRoot::Attack(UnitRoot& target, Vec2 hitPoint) { target.OnHit(*this, hitPoint); }

}  // namespace scrapline
