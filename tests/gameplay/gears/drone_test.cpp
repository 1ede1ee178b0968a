/*
 * Plays the drone inside a started run and reads its flight, its rhythm of fire and the damage of
 * its lasers from the world. Two tests get the drone by taking its card and let it act by itself;
 * the damage test hangs one at a fixed place and fires it by hand, so that the number of shots is
 * known. A short check of the bombs closes the set.
 */
#include "gameplay/gears/drone.h"

#include "gameplay/gears/bomb.h"
#include "support/gear_test.h"

namespace scrapline {
namespace {

class DroneTest : public GearTest {
 protected:
  // It hovers at (0, 7), and fires only when told to.
  static Drone& AddStillDrone() {
    auto& drone = Templates::Instantiate("Drone", &Run().GetGearArea()).RequireComponent<Drone>();
    // No card made this drone, so it is given its gear data here, before anything else is set.
    drone.Init(GearData::GearDataMap[static_cast<int>(E_GearType::Drone)]);
    drone.Object().SetPosition({0, 7});
    drone.SetIsUpdateCooldown(false);
    return drone;
  }
};

TEST_F(DroneTest, FliesItsFigureFacingForwardUntilTheRunEnds) {
  StartWithoutSaw();
  TakeCard(Drone_Add);
  const GameObject& drone = GearOf<Drone>(E_GearType::Drone).Object();
  StepFor(1500ms);

  Polygon path{drone.Position()};
  for (int frame = 0; frame < 150; ++frame) {
    StepFrames();
    // A step to the right needs a negative x scale and a step to the left a positive one; a frame
    // without sideways movement passes with either.
    EXPECT_LE((drone.Position().x - path.back().x) * drone.LocalScale().x, 0);
    path.push_back(drone.Position());
  }
  const Rect figure = BoundsOf(path);
  EXPECT_NEAR(Distance(figure.Center(), {0, 7}), 0, 0.05);
  EXPECT_NEAR(figure.Size().x, 4, 1.2);
  EXPECT_NEAR(figure.Size().y, 2, 0.6);

  Run().EndGame(true, false);
  StepFor(3s);
  EXPECT_EQ(drone.Position(), path.back());
  EXPECT_TRUE(Active<Drone_Laser>().empty());
}

TEST_F(DroneTest, FiresAfterEveryDelayOfGameTimeAndMissesGoBackToThePool) {
  StartWithoutSaw();
  TakeCard(Drone_Add);
  const float delay = GearOf<Drone>(E_GearType::Drone).GetAttackDelay();
  Time::SetScale(0);
  StepFor(5s);
  Time::SetScale(1);
  // The 5 s at time scale 0 must not count towards the delay, or the first laser would come too
  // early.
  EXPECT_NEAR(TimeUntil([] { return !Active<Drone_Laser>().empty(); }), delay, 0.06);
  EXPECT_NEAR(TimeUntil([] { return Active<Drone_Laser>().size() == 2; }), delay, 0.02);

  StepFor(20s);
  // Passing true counts the lasers that are switched off as well, so a miss that was not reused
  // would show up here.
  EXPECT_LE(Run().GetGearArea().GetComponentsInChildren<Drone_Laser>(true).size(), 3U);
}

TEST_F(DroneTest, EveryLaserHurtsTheFirstObjectOnlyEvenWhenItHasHitThatOneBefore) {
  ScaleHealth(100);
  StartWithoutSaw();
  // Both hang below the drone at y = 7, the upper one in the way of the lower.
  const DestructibleObject& upper = Pin({0, 5.5F});
  const DestructibleObject& lower = Pin({0, 3.5F});
  Drone& drone = AddStillDrone();
  for (int shot = 0; shot < 2; ++shot) {
    drone.Fire();
    // The laser has to be back before the next shot, so that the second shot can be the same
    // laser, which must have forgotten whom it hit.
    StepUntil([] { return Active<Drone_Laser>().empty(); }, 300ms);
  }
  EXPECT_TRUE(GameObject::Find("FX_Grinder_Drone"));
  EXPECT_NEAR(HitsTaken(upper, E_GearType::Drone), 2, 0.01);

  TakeCard(Drone_Upgrade_B);
  drone.Fire();
  EXPECT_TRUE(GameObject::Find("Drone_Laser_Upgrade_B"));
  StepFor(1s);
  // Two plain shots made 2 hits; the upgraded one adds 3 more, all to the upper object.
  EXPECT_NEAR(HitsTaken(upper, E_GearType::Drone), 5, 0.01);
  EXPECT_EQ(lower.GetHpRatio(), 1);
}

using BombTest = GearTest;

TEST_F(BombTest, BombsPileUpAndHarmNothing) {
  StartWithoutSaw();
  TakeCard(Bomb_Add);
  // The object hangs right on the first bomb, where any harm would reach it.
  const DestructibleObject& object = Pin(Active<Bomb>().at(0)->Object().Position());
  StepFor(Seconds(GearOf<BombCaller>(E_GearType::Bomb).GetAttackDelay()) + 100ms);
  EXPECT_EQ(Active<Bomb>().size(), 2U);
  EXPECT_EQ(object.GetHpRatio(), 1);
}

}  // namespace
}  // namespace scrapline
