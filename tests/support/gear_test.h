// A fixture for the gears: the real game scene with an empty belt.
#pragma once

#include "core/rules/balancing.h"
#include "gameplay/gears/gear_root.h"
#include "support/run_test.h"

namespace scrapline {

class GearTest : public RunTest {
 protected:
  using enum E_SkillType;

  // Looks, by DestObjData index.
  static constexpr int kToaster = 101;
  static constexpr int kPot = 105;  // tougher than the toaster
  static constexpr int kFridge = 109;

  // Leaves only the press at work, so that the gear under test does all the harm.
  static void StartWithoutSaw() {
    StartEmptyRun();
    GearOf<GearRoot>(E_GearType::Saw).Object().SetActive(false);
  }

  // Multiplies the health of what is dropped from now on.
  static void ScaleHealth(float factor) {
    std::vector<UnitData> rows = UnitData::UnitDataList;
    for (UnitData& row : rows) row.hp *= factor;
    UnitData::Publish(std::move(rows));
  }

  template <class Gear>
  static Gear& GearOf(E_GearType type) {
    return dynamic_cast<Gear&>(*Run().GetGearList(static_cast<int>(type)).at(0));
  }

  // An object that counts as resting, and that nothing can push from its place.
  static DestructibleObject& Pin(Vec2 position, int look = kToaster) {
    DestructibleObject& object = Drop(position, look);
    object.GetRigidbody()->constraints = {.freezeX = true, .freezeY = true, .freezeRotation = true};
    object.SetStabled(true);
    return object;
  }

  // The health that it has lost, in hits of that gear.
  static double HitsTaken(const DestructibleObject& object, E_GearType from) {
    return ((object.GetMaxHp() - object.GetLeftHp()) / Balancing::GetGearDamage(from)).ToDouble();
  }

  template <class T>
  static std::vector<T*> Active() {
    return Scene::Current().Top().GetComponentsInChildren<T>();
  }

  // In seconds of game time.
  static double TimeUntil(const std::function<bool()>& condition) {
    const double start = Time::Now();
    StepUntil(condition);
    return Time::Now() - start;
  }
};

}  // namespace scrapline
