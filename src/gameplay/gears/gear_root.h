#pragma once

#include "data/tables.h"
#include "engine/destructible/stamp_shape.h"
#include "engine/drawing/drawable.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/time.h"

namespace scrapline {

class UnitRoot;

// The base of every gear, and of every projectile that a gear launches. GearMelee hurts by touch; GearRanged fires on
// a timer. Whoever makes one calls Init before its first frame: the run for a gear, the gear for its projectile.
class GearRoot : public Component {
 public:
  // The row must outlive the gear. A projectile takes its launcher's, and so does its launcher's damage.
  void Init(const GearData& data);
  // Takes up the cards of the run: at Init, and after each card.
  virtual void CheckUpgrade() = 0;

  // Seconds between two attacks.
  float GetAttackDelay() const { return isForceDelay_ ? forceDelay_ : attackDelay_; }
  // Overrules the row's delay for good.
  void SetForceDelay(float delay);

  // Throws before Init.
  const GearData& GetData() const;
  bool HasDestructible() const { return hasDestructible; }
  StampShape GetDestructibleShape() const { return destructibleShape; }
  SortingGroup& GetSortingGroup() const { return *sortingGroup_; }

  // Set by the template: whether its hits cut, and the shape of the cut.
  bool hasDestructible = false;
  StampShape destructibleShape;

 protected:
  // Whether gears may act: the run is playing, and time is not stopped.
  static bool IsRunMoving();

  void Awake() override;
  void FixedUpdate() override;

  virtual void AfterInit();
  // What is no unit takes no harm.
  void Attack(GameObject& target, Vec2 hitPoint);
  virtual void Attack(UnitRoot& target, Vec2 hitPoint);
  // The gear's part of a physics step in which the run is moving.
  virtual void LateFixedUpdate() {}

  void RefreshAttackDelay();

 private:
  const GearData* gearData_ = nullptr;
  Handle<SortingGroup> sortingGroup_;
  bool isForceDelay_ = false;
  float forceDelay_ = 0;
  float attackDelay_ = 0;
};

}  // namespace scrapline
