/*
 * Wears health down and takes the unit out of play when none is left. A gear's hit becomes damage
 * in OnHit, and ApplyDmg subtracts it and calls Die at zero. Kill reaches Die without passing
 * through ApplyDmg.
 */
#include "gameplay/objects/unit_root.h"

#include "core/rules/balancing.h"
#include "gameplay/gears/gear_root.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/layers.h"

namespace scrapline {

void UnitRoot::Awake() {
  sortingGroup_ = Object().GetOrAddComponent<SortingGroup>();
  sortingGroup_->sortingOrder = DrawOrder::kObjects;
}

void UnitRoot::Init(const UnitData& data) {
  unitData_ = &data;
  InitHp();
}

void UnitRoot::OnHit(GearRoot& from, Vec2 hitPoint) {
  if (Run().IsPlaying()) ApplyDmg(Balancing::GetGearDamage(from.GetData()), true, hitPoint);
}

void UnitRoot::ApplyDmg(BigNumber damage, bool showDmg, Vec2 hitPoint) {
  if (!IsInPlay()) return;
  leftHp_ = std::max<BigNumber>(leftHp_ - damage, 0);
  if (leftHp_ <= 0) Die();
  // Shows the full blow, even where it exceeds the health that was left.
  if (showDmg) Run().ShowDmg(damage, hitPoint);
}

void UnitRoot::Die() { Object().SetActive(false); }

void UnitRoot::Kill() {
  if (!IsInPlay()) return;
  leftHp_ = 0;
  Die();
}

}  // namespace scrapline
