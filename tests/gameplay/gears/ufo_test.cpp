/*
 * Checks which objects the saucer pulls up, what it pays for them and when it comes again. Objects
 * are pinned in or beside its path, the card calls it, and the tests wait for an object to vanish
 * or for the saucer to leave. While an object is on its way up its body is out of the simulation,
 * which is how a test knows the right moment to interfere.
 */
#include "gameplay/gears/ufo.h"

#include "gameplay/objects/tossed_bodies.h"
#include "support/gear_test.h"

namespace scrapline {
namespace {

class UfoTest : public GearTest {
 protected:
  static void StepUntilSaucerHasLeft() {
    // Without first waiting for the saucer to appear, the second wait would end at once.
    StepUntil([] { return !Active<UFO>().empty(); });
    StepUntil([] { return Active<UFO>().empty(); });
  }

  static bool IsBeingPulled(ObjectRef object) { return object && !object->GetRigidbody()->IsSimulated(); }
};

TEST_F(UfoTest, BeamsUpTheNearestLightObjectsUnderItAndPoursWhatTheyHadLeft) {
  StartWithoutSaw();
  const ObjectRef farthest = Pin({0, 3.2F});
  const ObjectRef worn = Pin({0, 4.8F});
  const ObjectRef nearest = Pin({-1.5F, 6.5F});
  // Higher than the others but at x = 1.6, just outside the beam, which still takes the one at x =
  // -1.5.
  const ObjectRef beside = Pin({1.6F, 7});
  // A loss of 45 percent passes two of the four marks that throw a chunk, so two chunks are left
  // for the saucer to pour.
  worn->ApplyDmg(worn->GetMaxHp() * 0.45, false, {});
  StepFor(4s);
  TakeCard(UFO_Add);

  const auto isByTheSaucer = [](const Debris* chunk) { return chunk->Object().Position().y > 8; };
  for (const auto& [object, chunks] : {std::pair(nearest, 4), std::pair(worn, 2)}) {
    StepUntil([target = object] { return !target; }, 4s);
    StepFor(200ms);
    EXPECT_EQ(std::ranges::count_if(Active<Debris>(), isByTheSaucer), chunks);
  }
  StepUntilSaucerHasLeft();
  EXPECT_TRUE(farthest && beside);
}

TEST_F(UfoTest, LeavesHeavyAndFallingObjects) {
  StartWithoutSaw();
  const ObjectRef heavy = Pin({0, 5}, kFridge);
  const ObjectRef falling = Pin({0, 9.5F});
  // Pinned in place, yet marked as not at rest, which is what counts as falling.
  falling->SetStabled(false);
  TakeCard(UFO_Add);
  StepUntilSaucerHasLeft();
  EXPECT_TRUE(heavy && falling);
}

TEST_F(UfoTest, TheNextCallComesOneDelayAfterTheLastPass) {
  StartWithoutSaw();
  TakeCard(UFO_Add);
  const auto& caller = GearOf<UFOCaller>(E_GearType::UFO);
  const auto callerX = [&caller] { return caller.Object().Position().x; };
  StepUntil([&] { return callerX() == 5; });
  // The caller stands at x = 5 during the pass, slides out to 7 and leaves 7 for the next call.
  // The delay runs from the start of the slide, so the slide and the wait are added up.
  StepUntil([&] { return callerX() > 5; });
  const double sliding = TimeUntil([&] { return callerX() == 7; });
  EXPECT_NEAR(sliding + TimeUntil([&] { return callerX() < 7; }), caller.GetAttackDelay(), 0.05);
}

TEST_F(UfoTest, AnObjectThatDiesOnItsWayUpPaysNothingAndItsSuccessorIsLeftAlone) {
  StartWithoutSaw();
  DestructibleObject& pooled = Pin({0, 3.2F});
  TakeCard(UFO_Add);
  StepUntil([&] { return IsBeingPulled(pooled); });
  pooled.Kill();
  ASSERT_EQ(&Pin({4, 5}), &pooled);
  StepFor(1s);
  EXPECT_TRUE(pooled.IsInPlay());
  // The new object has the address of the one being pulled; it must neither be dragged along nor
  // taken.
  EXPECT_EQ(pooled.Object().Position().x, 4);
  EXPECT_TRUE(Active<Debris>().empty());
}

TEST_F(UfoTest, TwoSaucersPayForAnObjectOnce) {
  StartWithoutSaw();
  const ObjectRef object = Pin({0, 5});
  TakeCard(UFO_Add);
  StepFor(400ms);
  // Brings a second saucer while the first is at work, with a single object for both to go for.
  TakeCard(UFO_Upgrade_A);
  StepUntil([&] { return !object; });
  EXPECT_EQ(Active<UFO>().size(), 2U);
  StepFor(1s);
  // One payment makes four chunks; two would make eight.
  EXPECT_EQ(Active<Debris>().size(), 4U);
}

// The cards taken before the saucer is called, and the number of objects that should then be gone
// after one visit.
struct Visit {
  std::vector<E_SkillType> cards;
  int pulls;
};

class UfoVisitTest : public UfoTest, public testing::WithParamInterface<Visit> {};

TEST_P(UfoVisitTest, CardsAddPulls) {
  StartWithoutSaw();
  // Ten objects fall into one column, more than the largest number of pulls expected.
  for (int i = 0; i < 10; ++i) Drop({0, 3.2F + 1.5F * static_cast<float>(i)});
  for (const E_SkillType card : GetParam().cards) TakeCard(card);
  StepFor(4s);
  TakeCard(UFO_Add);
  StepUntilSaucerHasLeft();
  EXPECT_EQ(10 - std::ssize(Run().GetDestructibleObjectList()), GetParam().pulls);
}

using enum E_SkillType;
// Alone, the upgrade adds one pull and the two power cards add two; together they add five and not
// three.
INSTANTIATE_TEST_SUITE_P(Cards, UfoVisitTest,
                         testing::Values(Visit{{}, 2}, Visit{{UFO_Upgrade_B}, 3},
                                         Visit{{UFO_Power_Up, UFO_Power_Up}, 4},
                                         Visit{{UFO_Power_Up, UFO_Power_Up, UFO_Upgrade_B}, 7}));

}  // namespace
}  // namespace scrapline
