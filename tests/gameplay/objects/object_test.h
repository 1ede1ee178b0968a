#pragma once

#include "engine/destructible/destructible_sprite.h"
#include "gameplay/gears/gear_root.h"
#include "gameplay/objects/tossed_bodies.h"
#include "support/run_test.h"

namespace scrapline {

// A run with an empty belt and without its saw, so that only the test does damage.
class ObjectTest : public RunTest {
 protected:
  struct Blade : GearRoot {
    void CheckUpgrade() override {}
  };

  static constexpr int kBoss = 109;
  static constexpr Vec2 kMidAir{-3, 7};

  ObjectTest() {
    StartEmptyRun();
    for (const auto& saw : Run().GetGearList(kSawIndex)) saw->Object().SetActive(false);
  }

  // Does the saw's damage, and cuts whatever shape it is given.
  static GearRoot& MakeBlade(StampShape shape = StampShape::Circle(0.1F)) {
    auto& blade = GameObject::Create("Blade").AddComponent<Blade>();
    blade.hasDestructible = true;
    blade.destructibleShape = std::move(shape);
    blade.Init(GearData::GearDataMap[kSawIndex]);
    return blade;
  }

  // An object that stays where it is put.
  static DestructibleObject& Hang(Vec2 position = kMidAir, int look = 101) {
    DestructibleObject& object = Drop(position, look);
    object.GetRigidbody()->gravityScale = 0;
    return object;
  }

  static void Hurt(DestructibleObject& object, float shareOfMaxHp) {
    object.ApplyDmg(object.GetMaxHp() * shareOfMaxHp, false, object.Object().Position());
  }

  static DestructibleSprite& PixelsOf(const DestructibleObject& object) {
    return object.Object().RequireComponent<DestructibleSprite>();
  }

  static std::vector<Debris*> Chunks() { return Run().GetEffectArea().GetComponentsInChildren<Debris>(); }

 private:
  static constexpr int kSawIndex = static_cast<int>(E_GearType::Saw);
};

}  // namespace scrapline
