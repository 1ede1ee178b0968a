/*
 * Runs the press through its cycle, from Stop through Pressing, Crushing, Waiting and Restore back
 * to Stop, and checks what happens to the objects on the belt in each part. The tests load the
 * belt by dropping objects at random places, start the press and step until a state is reached.
 * Damage is measured in full hits of the press, and a frozen y axis marks the objects that it
 * holds. Several tests kill an object or replace the press in mid-cycle, because the press keeps
 * objects in mind over many frames.
 */
#include "gameplay/gears/press_machine.h"

#include "base/random.h"
#include "engine/destructible/destructible_sprite.h"
#include "gameplay/gears/press_machine_parts.h"
#include "support/gear_test.h"

namespace scrapline {
namespace {

using enum E_PressState;

class PressTest : public GearTest {
 protected:
  static PressMacine& Press() { return GearOf<PressMacine>(E_GearType::PressMachine); }
  static float Gap() { return Press().right->Object().Position().x - Press().left->Object().Position().x; }

  static void StepUntilState(E_PressState state) {
    // A press that never gets to the state runs into this limit of 15 s.
    StepUntil([state] { return Press().GetState() == state; }, 15s);
  }

  static ObjectRef DropAnywhere() {
    return Drop({Random::Play().Range(-4.5F, 4.5F), 9}, kToaster + Random::Play().Int(0, 7));
  }

  static std::vector<ObjectRef> LoadBelt(int count) {
    std::vector<ObjectRef> load;
    for (int i = 0; i < count; ++i) {
      load.push_back(DropAnywhere());
      StepFor(200ms);
    }
    // The last objects need time to land and come to rest before the press starts.
    StepFor(3s);
    return load;
  }

  static Rect WallBounds(std::string_view name) {
    return Run().wallArea->FindChild(name)->RequireComponent<Collider>().Bounds();
  }

  // Looks at all active objects and not at a test's own load, so one that was forgotten in a
  // frozen state is found wherever it is.
  static int CountFrozen() {
    const auto isFrozen = [](const DestructibleObject* object) { return object->GetRigidbody()->constraints.freezeY; };
    return static_cast<int>(std::ranges::count_if(Active<DestructibleObject>(), isFrozen));
  }

  // A full hit is the gear's damage times the stage's multiplier plus one: with a multiplier of 1,
  // a loss of 4 plain hits counts as 2 full ones.
  static double FullHitsTaken(const DestructibleObject& object) {
    return HitsTaken(object, E_GearType::PressMachine) / (Balancing::GetStageMult() + 1);
  }
};

TEST_F(PressTest, WaitsForItsButtonAndGoesThroughTheMotionsOnAnEmptyBelt) {
  StartWithoutSaw();
  StepFor(30s);
  ASSERT_EQ(Press().GetState(), Stop);
  const float restGap = Gap();
  // At rest the plates stand 11.25 - 0.7 = 10.55 apart.
  EXPECT_NEAR(restGap, 11.25 - 2 * 0.35, 0.01);

  Press().StartPress();
  StepFrames();
  EXPECT_EQ(Press().GetState(), Crushing);
  // A second start during the cycle must change nothing, or the time measured next would be off.
  Press().StartPress();
  // Eight part hits have seven pauses of 0.25 s between them, which makes 1.75 s.
  EXPECT_NEAR(TimeUntil([] { return Press().GetState() == Waiting; }), 7 * 0.25, 0.02);
  StepUntilState(Restore);
  EXPECT_NEAR(Gap(), 0, 0.06);
  StepUntilState(Stop);
  EXPECT_FLOAT_EQ(Gap(), restGap);
}

TEST_F(PressTest, SqueezesUntilPackedThenDealsOneFullHitInEighthsAndOneForEachSlam) {
  ScaleHealth(100);
  StartWithoutSaw();
  const std::vector<ObjectRef> load = LoadBelt(10);
  double before = 0;
  for (const int slams : {1, 2}) {
    // The second round adds a slam. Counted in full hits, the first round goes from 0 to 1 to 2,
    // the second from 2 to 3 to 5, and the variable before carries the sum over.
    if (slams == 2) TakeCard(PressMachine_Upgrade_B);
    Press().StartPress();
    StepUntilState(Crushing);
    EXPECT_NEAR(Gap(), 3, 1);
    StepUntilState(Waiting);
    for (const ObjectRef& object : load) EXPECT_NEAR(FullHitsTaken(*object) - before, 1, 0.01);
    StepUntilState(Stop);
    for (const ObjectRef& object : load) EXPECT_NEAR(FullHitsTaken(*object) - before, 1 + slams, 0.01);
    before += 1 + slams;
  }
}

TEST_F(PressTest, ClearsAFullBeltAndEachObjectChargesItOnce) {
  // Deaths charge the press only once its tutorial is over.
  Record().IsFirstPressMachine = false;
  StartWithoutSaw();
  const std::vector<ObjectRef> load = LoadBelt(35);
  Press().StartPress();
  StepUntilState(Stop);
  // The reference to a dead object equals an empty one, so this counts the losses, and the next
  // checks want one charge for each of them.
  const auto crushed = std::ranges::count(load, ObjectRef());
  EXPECT_GE(crushed, 32);
  EXPECT_EQ(std::ssize(hud->pressPoints), crushed);
}

class PressLoadTest : public PressTest, public testing::WithParamInterface<int> {};

TEST_P(PressLoadTest, NothingIsShotOutOrLeftHangingWhileMoreKeepsFalling) {
  ScaleHealth(100);
  StartWithoutSaw();
  std::vector<ObjectRef> load = LoadBelt(GetParam());
  Press().StartPress();
  for (int frame = 0; Press().GetState() != Stop; ++frame) {
    // Makes a stuck press fail the test, where the loop alone would go on for ever.
    ASSERT_LT(frame, 15 * 60);
    // Adds eight more objects, at frames 0, 30 and so on up to 210, while the plates are moving.
    if (frame % 30 == 0 && frame < 240) load.push_back(DropAnywhere());
    StepFrames();
    for (const ObjectRef& object : load) {
      // An object must still be alive before its position can be read; the hundredfold health sees
      // to that.
      ASSERT_TRUE(object);
      const Vec2 position = object->Object().Position();
      ASSERT_GT(position.x, WallBounds("LeftWall").max.x);
      ASSERT_LT(position.x, WallBounds("RightWall").min.x);
      ASSERT_GT(position.y, Run().GetConveyorY());
      ASSERT_LT(position.y, 11);
    }
  }
  EXPECT_EQ(CountFrozen(), 0);
}

INSTANTIATE_TEST_SUITE_P(Objects, PressLoadTest, testing::Values(2, 12, 45));

TEST_F(PressTest, FrozenObjectsRiseWithTheBeltEvenOutsideThePlates) {
  ScaleHealth(100);
  StartWithoutSaw();
  const std::vector<ObjectRef> load = LoadBelt(20);
  Press().StartPress();
  StepUntilState(Crushing);
  const float beltY = Run().GetConveyorY();
  // Lifts one frozen object out from between the plates, to show that rising with the belt does
  // not depend on touching them.
  load.front()->Object().SetPosition({0, 9});
  const float objectY = load.front()->Object().Position().y;
  for (const ObjectRef& object : load) object->SetHaveMass(false);
  StepFor(1500ms);
  // Without a clear rise of the belt the comparison below would prove little.
  ASSERT_GT(Run().GetConveyorY() - beltY, 0.5F);
  EXPECT_NEAR(load.front()->Object().Position().y - objectY, Run().GetConveyorY() - beltY, 0.05);
}

TEST_F(PressTest, ALoneSmallObjectCaughtInTheAirFallsOntoTheSawAndThePressGoesOn) {
  StartEmptyRun();
  DestructibleObject& small = Drop({0, 5.5F});
  small.Object().SetLocalScale(0.5F);
  // Marked as having come to rest though it is still in the air, so that the press counts it in.
  small.SetStabled(true);
  Press().StartPress();
  StepFor(1500ms);
  // After 1.5 s the press is still closing; it reaches Crushing later, when the object no longer
  // hangs between the plates.
  ASSERT_EQ(Press().GetState(), Pressing);
  StepUntilState(Crushing);
}

TEST_F(PressTest, ASmallObjectThatLandsOnTheClosedPlatesDoesNotHoldUpThePress) {
  StartWithoutSaw();
  DestructibleObject& between = Drop({0, 3.5F});
  between.Object().SetLocalScale(0.3F);
  Press().StartPress();
  StepFor(1500ms);
  Drop({0, 7}).Object().SetLocalScale(0.4F);
  StepFor(1500ms);
  ASSERT_EQ(Press().GetState(), Pressing);
  // Now just the object on top of the plates is left, and it must not keep the press from
  // finishing.
  between.Kill();
  StepUntilState(Stop);
}

TEST_F(PressTest, AFrozenRemnantTurnsAboutItselfAndNotDownIntoTheBelt) {
  StartWithoutSaw();
  DestructibleObject& remnant = Drop({0, 5}, kFridge);
  // The circle has a radius of 4.5 around y = 1.5 and so removes what lies below about y = 6 in
  // the middle. What stays is the top of the fridge, well above the object's own position at y =
  // 5.
  remnant.Object().RequireComponent<DestructibleSprite>().Stamp(StampShape::Circle(0.5F),
                                                                StampMatrix({0, 1.5F}, {9, 9}));
  remnant.GetRigidbody()->constraints.freezeY = true;
  remnant.GetRigidbody()->angularVelocity = 180;
  remnant.SetHaveMass(false);
  StepFor(1s);
  // At 180 degrees a second it has made half a turn. About the object's position that would have
  // swung the remnant down below 5; about its own middle it stays up.
  EXPECT_GT(remnant.GetColliders().at(0)->Bounds().Center().y, 6);
}

TEST_F(PressTest, TheSlamSparesAnObjectThatThePoolHasHandedOutAgain) {
  ScaleHealth(100);
  StartWithoutSaw();
  DestructibleObject& first = *LoadBelt(4).front();
  Press().StartPress();
  StepUntilState(Waiting);
  first.Kill();
  // The press still remembers this object from the crushing, and its address is the same again, so
  // the slam has to tell the new life from the old.
  ASSERT_EQ(&Drop({0, 9}), &first);
  StepUntilState(Stop);
  EXPECT_EQ(first.GetHpRatio(), 1);
}

TEST_F(PressTest, BeingReplacedInMidPressFreesWhatItHadFrozen) {
  ScaleHealth(100);
  StartWithoutSaw();
  const std::vector<ObjectRef> load = LoadBelt(8);
  for (const E_PressState state : {Crushing, Waiting}) {
    Press().StartPress();
    StepUntilState(state);
    // The objects are held during Crushing and are free again by the time of Waiting.
    EXPECT_EQ(CountFrozen(), state == Crushing ? 8 : 0);
    const BigNumber health = load.front()->GetLeftHp();
    TakeCard(PressMachine_Upgrade_A);
    EXPECT_EQ(CountFrozen(), 0);
    StepFor(5s);
    // The replaced press must not finish its cycle: 5 s later no hit of it has arrived.
    EXPECT_EQ(load.front()->GetLeftHp(), health);
  }
}

}  // namespace
}  // namespace scrapline
