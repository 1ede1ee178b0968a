/*
 * Tests the two gears that cut with round blades: the saw that sits above the belt, and the
 * slicer, which throws its blades across the world. Saw tests pin or drop objects at the saw and
 * compare the health they lost with the number of hits that the delay allows. Slicer tests watch
 * the active blades, whose return to the pool shows as being switched off. Objects often get a
 * hundredfold health, so that they outlive the hits being counted.
 */
#include "engine/destructible/destructible_sprite.h"
#include "gameplay/gears/circular_saw.h"
#include "gameplay/gears/slicer.h"
#include "gameplay/gears/templates/gear_kit.h"
#include "support/gear_test.h"

namespace scrapline {
namespace {

// An object pinned here touches the saw.
constexpr Vec2 kOnTheSaw{0, 3.3F};

class SawTest : public GearTest {
 protected:
  // Its hits leave no bite, so that a contact lasts.
  static void StartWithBluntSaw() {
    ScaleHealth(100);
    StartEmptyRun();
    GearOf<CircularSaw>(E_GearType::Saw).destructibleShape = {};
  }
};

TEST_F(SawTest, BitesIntoWhatTheBeltBringsUntilItIsGone) {
  StartEmptyRun();
  const ObjectRef toaster = Drop({-3, 4});
  StepUntil([&] { return toaster->GetHpRatio() < 1; });
  EXPECT_LT(toaster->Object().RequireComponent<DestructibleSprite>().AlphaRatio(), 0.95F);
  EXPECT_TRUE(GameObject::Find("FX_SawSpark"));

  EXPECT_LT(TimeUntil([&] { return !toaster; }), 10);
  StepFor(4s);
  // A toaster throws four chunks while it is worn down, and each pays the coins of one hit; the 4
  // s before give them time to arrive.
  EXPECT_EQ(Run().GetMyCoin(), Balancing::GetCoinPerHit() * 4);
}

TEST_F(SawTest, CutsBigObjectsToPiecesAndClearsThem) {
  StartEmptyRun();
  bool hasFallenApart = false;
  // One is sometimes ground down whole.
  for (int attempt = 0; attempt < 6 && !hasFallenApart; ++attempt) {
    // The place shifts by 0.3 with each attempt, so that the saw meets the fridge at another spot.
    Drop({0.3F * static_cast<float>(attempt), 7}, kFridge).SetSplittable(true);
    StepUntil(
        [&] {
          // Keeps the player's health up while the sawing goes on, which can take up to 240 s.
          Run().GetPlayer().AddHp(100);
          const std::size_t pieces = Run().GetDestructibleObjectList().size();
          hasFallenApart |= pieces > 1;
          return pieces == 0;
        },
        240s);
  }
  EXPECT_TRUE(hasFallenApart);
}

TEST_F(SawTest, HitsAtOnceAndThenAfterEveryDelayHoweverOftenItIsTouched) {
  StartWithBluntSaw();
  DestructibleObject& object = Pin(kOnTheSaw);
  StepFrames(2);
  EXPECT_NEAR(HitsTaken(object, E_GearType::Saw), 1, 0.01);

  object.Object().SetPosition({0, 7});
  StepFrames(2);
  object.Object().SetPosition(kOnTheSaw);
  StepFrames(2);
  // Leaving and coming back within the delay must not earn a second hit.
  EXPECT_NEAR(HitsTaken(object, E_GearType::Saw), 1, 0.01);

  StepFor(12s);  // through two clearings of what the saw remembers
  const float delay = GearOf<CircularSaw>(E_GearType::Saw).GetAttackDelay();
  // The 12.05 s are the 12 s plus the few frames since the first hit. With a delay of 0.5 s that
  // makes 1 + floor(24.1) = 25 hits.
  EXPECT_NEAR(HitsTaken(object, E_GearType::Saw), 1 + std::floor(12.05 / delay), 0.01);
}

TEST_F(SawTest, StopsWhenTheRunEnds) {
  StartWithBluntSaw();
  const GameObject& saw = GearOf<CircularSaw>(E_GearType::Saw).Object();
  const DestructibleObject& object = Pin(kOnTheSaw);
  // No frame has run since the object was pinned, so any lost health would come from after the
  // end.
  Run().EndGame(true, false);
  const float rotation = saw.Rotation();
  StepFor(1s);
  EXPECT_EQ(saw.Rotation(), rotation);
  EXPECT_EQ(object.GetHpRatio(), 1);
}

TEST_F(SawTest, UpgradesMakeItFasterAndLetItReachFarther) {
  StartWithBluntSaw();
  const float plainDelay = GearOf<CircularSaw>(E_GearType::Saw).GetAttackDelay();
  // Just out of reach of the saw until the second upgrade.
  const DestructibleObject& object = Pin({0, 4.35F});
  TakeCard(Saw_Upgrade_A);
  const auto& saw = GearOf<CircularSaw>(E_GearType::Saw);
  const float rotation = saw.Object().Rotation();
  StepFor(250ms);
  // A quarter of a second gives 120 degrees, or 480 a second. The step has to stay below half a
  // turn, beyond which the difference of two angles no longer tells how far the saw went.
  EXPECT_NEAR(DeltaAngle(rotation, saw.Object().Rotation()), 120, 0.1);
  EXPECT_FLOAT_EQ(saw.GetAttackDelay(), plainDelay * (1 - Run().GetSkillValue(Saw_Upgrade_A)));
  EXPECT_EQ(object.GetHpRatio(), 1);

  TakeCard(Saw_Upgrade_B);
  StepFor(250ms);
  EXPECT_LT(object.GetHpRatio(), 1);
}

TEST_F(SawTest, TeethAreAStarInsideThePicture) {
  StartEmptyRun();
  const auto& saw = GearOf<CircularSaw>(E_GearType::Saw);
  const float radius = saw.sprite->sprite->WorldSize().x / 2;
  const Polygon& teeth = saw.GetCollider().Path();
  // The 24 points lie 15 degrees apart and alternate between 0.9 and 0.7 of the picture's radius,
  // which gives 12 teeth.
  ASSERT_EQ(teeth.size(), 24U);
  EXPECT_NEAR(Distance(teeth[0], {0.9F * radius, 0}), 0, 1e-4);
  EXPECT_NEAR(Distance(teeth[1], Vec2::FromAngle(15) * 0.7F * radius), 0, 1e-4);
}

using SlicerTest = GearTest;

// Preparing a cut shape takes milliseconds, which a blade's or a laser's first shot must not pay in the middle of a
// run.
TEST_F(SlicerTest, EveryGearsCutShapeIsPreparedBeforeTheRunStarts) {
  StartEmptyRun();
  for (const std::string_view sprite : kStampSprites) {
    EXPECT_TRUE(StampShape::FromSprite(GearSprite(sprite)).IsPrepared()) << sprite;
  }
}

TEST_F(SlicerTest, EachThrowsABladeThroughTheFarSideAndOutOfTheWorld) {
  ScaleHealth(100);
  StartWithoutSaw();
  for (const float farSide : {1.0F, -1.0F}) {
    const DestructibleObject& object = Pin({farSide * 1.75F, 0.5F});
    TakeCard(Slicer_Add);
    // The card throws a blade at once, first to the right and, when taken again, to the left.
    // Finding a single active one also shows that the earlier blade has gone back.
    ASSERT_EQ(Active<Slicer_CircularSaw>().size(), 1U);
    const GameObject& blade = Active<Slicer_CircularSaw>().front()->Object();
    StepFor(1s);
    EXPECT_GE(HitsTaken(object, E_GearType::Slicer), 1.99) << "its own delay would allow only one hit";
    StepUntil([&] { return !blade.ActiveSelf(); }, 1s);
    // The blade can still be read after its flight, as the pool switches it off where it was.
    EXPECT_GT(blade.Position().x * farSide, 16);
  }
}

TEST_F(SlicerTest, ABladeThrownStraightUpComesBackToThePoolToo) {
  StartWithoutSaw();
  TakeCard(Slicer_Add);
  // Waits out the blade that the card threw, which would otherwise be taken for the one thrown
  // upward.
  StepFor(2s);
  GearOf<Slicer>(E_GearType::Slicer).Object().SetRotation(90);
  StepUntil([] { return !Active<Slicer_CircularSaw>().empty(); }, 2s);
  StepUntil([] { return Active<Slicer_CircularSaw>().empty(); }, 2500ms);
}

TEST_F(SlicerTest, UpgradedBladesTurnBackThreeTimesInEveryFlight) {
  StartWithoutSaw();
  // Taken before the slicer itself, so that its very first blade is already an upgraded one.
  TakeCard(Slicer_Upgrade_B);
  TakeCard(Slicer_Add);
  auto& slicer = GearOf<Slicer>(E_GearType::Slicer);
  slicer.SetIsUpdateCooldown(false);
  const GameObject& blade = Active<Slicer_CircularSaw>().at(0)->Object();
  for (int flight = 0; flight < 2; ++flight) {
    int borders = 0;
    StepUntil([&] {
      // Counts the frames at a border, one for each arrival: three where the blade turns back and
      // a fourth where it leaves. The final frame is counted too, because this runs before the
      // check for the end.
      borders += std::abs(blade.Position().x) >= 5.62F ? 1 : 0;
      return !blade.ActiveSelf();
    });
    EXPECT_EQ(borders, 4);
    // The second flight reuses the blade, whose count of turns must start again from zero.
    slicer.Fire();
  }
}

}  // namespace
}  // namespace scrapline
