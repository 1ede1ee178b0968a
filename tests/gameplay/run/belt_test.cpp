/*
 * Drops objects of chosen weight on the belt of a running game and follows what comes of it: they
 * ride to the middle, the platform sinks, and a full belt burns the player's health. The fixture
 * starts a run without waves and switches the saw off, so the load stays as the test set it.
 * Results are read from the run, the HUD and the health bar after stepping game time.
 */
#include <algorithm>

#include "core/rules/balancing.h"
#include "engine/drawing/camera.h"
#include "support/run_test.h"

namespace scrapline {
namespace {

struct BeltTest : RunTest {
  BeltTest() {
    StartEmptyRun();
    GameObject::Find("CircularSaw")->SetActive(false);
  }

  // The mass is set by hand, so the weight on the belt does not depend on the look that was
  // dropped.
  static DestructibleObject& Load(float mass) {
    DestructibleObject& object = Drop({0, 4});
    object.GetRigidbody()->mass = mass;
    return object;
  }

  static float Hp() { return Run().GetPlayer().GetLeftHp().ToFloat(); }

  // Lets half a second pass and doubles the distance to get units per second; a move to the left
  // comes out negative.
  static float SpeedOf(const DestructibleObject& object) {
    const float before = object.Object().Position().x;
    StepFor(500ms);
    return (object.Object().Position().x - before) * 2;
  }
};

TEST_F(BeltTest, BothHalvesCarryTowardTheMiddleAndFasterWithTheCard) {
  const DestructibleObject& left = Drop({-5.3F, 3.4F});
  const DestructibleObject& right = Drop({5.3F, 3.4F});
  StepFor(1500ms);
  EXPECT_NEAR(SpeedOf(left), 1, 0.05);
  TakeCard(E_SkillType::Conveyor_Speed_Up);
  EXPECT_NEAR(SpeedOf(right), -Balancing::GetConveyorBeltSpeed(), 0.05);
}

// Their inner faces stand a unit and a half beyond the sides of the view, and sway a unit to either side.
TEST_F(BeltTest, TheWallsStandBeyondTheSidesOfTheViewAndSway) {
  const Rect view = Camera::MainView();
  const auto wall = [](std::string_view name) {
    return Run().wallArea->FindChild(name)->RequireComponent<Collider>().Bounds();
  };
  // The extremes are kept because walls that never moved would pass every check inside the loop.
  float least = 0;
  float most = 0;
  for (int look = 0; look < 70; ++look) {  // longer than a sway there and back
    const float sway = Run().wallArea->LocalPosition().x;
    least = std::min(least, sway);
    most = std::max(most, sway);
    ASSERT_NEAR(wall("LeftWall").max.x, view.min.x - 1.5F + sway, 0.05F);
    ASSERT_NEAR(wall("RightWall").min.x, view.max.x + 1.5F + sway, 0.05F);
    StepFor(100ms);
  }
  EXPECT_NEAR(least, -1, 0.05F);
  EXPECT_NEAR(most, 1, 0.05F);
}

TEST_F(BeltTest, OnlyWhatHasLandedWeighsAndItRidesDownWithThePlatform) {
  const DestructibleObject& load = Load(100);
  // After two frames the object is still falling, so it must not count yet.
  StepFrames(2);
  EXPECT_EQ(Run().GetWeight(), 0);

  StepFor(8s);
  EXPECT_FLOAT_EQ(Run().GetWeight(), 100);
  // A weight of 265 would lower the belt by 3.6 from its empty height of 2.5; 100 lowers it by
  // about 1.36, to about 1.14.
  EXPECT_NEAR(Run().GetConveyorY(), 2.5F - 3.6F * 100 / 265, 1e-3);
  EXPECT_NEAR(load.GetColliders().front()->Bounds().min.y, Run().GetConveyorY(), 0.05);
  EXPECT_FALSE(hud->isWarning);
}

TEST_F(BeltTest, AQueueThatIsHeldUpKeepsItsPlaceOnTheRunningBelt) {
  // Stands in the way at the middle, so the three objects back up behind it while the belt keeps
  // pulling.
  GameObject& stop = GameObject::Create("Stop");
  stop.SetPosition({0, 3});
  stop.AddComponent<BoxCollider>(Vec2{1, 4});
  Drop({1.5F, 3.4F}, 102);
  Drop({3.3F, 3.4F}, 103);
  const DestructibleObject& load = Drop({5.2F, 3.4F});
  StepFor(10s);
  const Vec2 rest = load.Object().Position();
  // Looked at in each frame for a second, since a jitter that returns to its start would escape a
  // single check at the end.
  for (int frame = 0; frame < 60; ++frame) {
    StepFrames();
    ASSERT_LT(Distance(load.Object().Position(), rest), 0.045F);  // three canvas units
  }
}

TEST_F(BeltTest, AFullBeltBurnsThePlayerEveryTwoSecondsUntilTheRunIsLost) {
  Load(265);
  StepUntil([&] { return hud->isWarning; });
  // Each burn takes 10 of 100 points. Nine have fallen by 18 s, which leaves 10; the tenth, at 20
  // s, comes within the next step and ends the run.
  StepFor(19'900ms);
  EXPECT_EQ(Hp(), 10);
  EXPECT_FLOAT_EQ(healthBar->shown, 0.1F);

  StepFor(200ms);
  EXPECT_EQ(Run().GetGameState(), E_GameState::End);
  EXPECT_FALSE(Run().IsWon());
  EXPECT_FALSE(healthBar->Object().ActiveSelf());
  EXPECT_FALSE(hud->isWarning);
}

TEST_F(BeltTest, APauseBurnsNothingAndHealingStopsAtFullHealth) {
  Load(265);
  StepUntil([] { return Hp() < 100; });
  Time::SetScale(0);
  StepFor(10s);
  Time::SetScale(1);
  // Just short of the two seconds between burns, so 90 means that the ten paused seconds did not
  // count either.
  StepFor(1900ms);
  EXPECT_EQ(Hp(), 90);

  TakeCard(E_SkillType::Heal_Hp);
  EXPECT_EQ(Hp(), 100);
}

// Built on the plain run fixture, because the stage must be edited before the run starts and this
// run needs its waves.
TEST_F(RunTest, ThePressIsTaughtOnceOnAHeavyBeltFromTheSecondWaveOn) {
  EditStages([](StageData& stage) { stage.delay = 8; });
  StartRun();
  // The belt is heavy from the first wave on, so at 7 s only the wave can be holding the lesson
  // back; the second wave comes at about 8 s.
  Drop({3, 4}).GetRigidbody()->mass = 265;
  GameObject::Find("CircularSaw")->SetActive(false);
  StepFor(7s);
  EXPECT_EQ(hud->pressTutorials, 0);
  StepFor(3s);
  EXPECT_EQ(hud->pressTutorials, 1);
  EXPECT_FALSE(Record().IsFirstPressMachine);
}

}  // namespace
}  // namespace scrapline
