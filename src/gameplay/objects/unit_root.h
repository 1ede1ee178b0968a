#pragma once

#include "base/big_number.h"
#include "engine/drawing/drawable.h"

namespace scrapline {

class GearRoot;
struct UnitData;

// Something with health, which the gears wear down. It leaves play by deactivating its object, and from then on is
// beyond harm: damage and kills that come late do nothing.
class UnitRoot : public Component {
 public:
  virtual void Init(const UnitData& data);
  virtual void InitHp() = 0;

  // Does the gear's damage, but only while the run is playing.
  virtual void OnHit(GearRoot& from, Vec2 hitPoint);
  virtual void ApplyDmg(BigNumber damage, bool showDmg, Vec2 hitPoint);
  virtual void Die();
  // Death without damage, and so without experience.
  void Kill();

  bool IsInPlay() const { return IsActiveAndEnabled(); }
  BigNumber GetLeftHp() const { return leftHp_; }
  BigNumber GetMaxHp() const { return maxHp_; }
  float GetHpRatio() const { return (leftHp_ / maxHp_).ToFloat(); }
  // Null before Init.
  const UnitData* GetData() const { return unitData_; }
  SortingGroup& GetSortingGroup() const { return *sortingGroup_; }

 protected:
  void Awake() override;

  const UnitData* unitData_ = nullptr;
  Handle<SortingGroup> sortingGroup_;
  BigNumber maxHp_;
  BigNumber leftHp_;
};

}  // namespace scrapline
