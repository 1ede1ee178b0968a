/*
 * Follows the claw from choosing an object, through the grab, to the silver bar that the catch
 * becomes. Objects are pinned within or out of its reach, the hand's card is taken, and time is
 * stepped until the object hangs in the claw or is gone. Many checks rest on ObjectRef, which
 * turns false when its object dies and stays so when the pool hands the same object out again.
 */
#include "gameplay/gears/hand.h"

#include "gameplay/objects/bars.h"
#include "gameplay/objects/tossed_bodies.h"
#include "support/gear_test.h"

namespace scrapline {
namespace {

class HandTest : public GearTest {
 protected:
  static Hand& FirstHand() { return GearOf<Hand>(E_GearType::Hand); }
  static bool IsHeld(ObjectRef object) { return object && object->Object().IsInside(*FirstHand().hand); }
};

TEST_F(HandTest, TurnsTheHealthiestObjectInReachIntoSilverAndCountsItsDelayFromThere) {
  StartWithoutSaw();
  const ObjectRef toaster = Pin({-1, 3.2F});
  // This pot should be chosen: it has more health than the toaster at the same height, the other
  // pot is out of reach and the fridge is too heavy.
  const ObjectRef pot = Pin({1, 3.2F}, kPot);
  const ObjectRef tooFar = Pin({3.6F, 5}, kPot);
  const ObjectRef tooHeavy = Pin({-3, 7}, kFridge);
  TakeCard(Hand_Add);

  StepUntil([&] { return IsHeld(pot); }, 4s);
  EXPECT_LT(Distance(FirstHand().hand->Position(), pot->Object().Position()), 1.6F);
  StepUntil([&] { return !pot; }, 4s);
  ASSERT_EQ(Active<SilverBar>().size(), 1U);
  EXPECT_GT(Active<SilverBar>().front()->Object().Position().y, 6);
  // The catch pays with its bar alone and throws no chunks.
  EXPECT_TRUE(Active<Debris>().empty());
  EXPECT_TRUE(toaster && tooFar && tooHeavy);

  StepFor(3s);
  EXPECT_NEAR(FirstHand().Object().Position().x, -2, 0.01);
  EXPECT_NEAR(FirstHand().handRope->size.y, 7.4, 0.01);
  // The rope rests at 7.4, so passing 7.41 marks the next way down. The 3 s already stepped since
  // the bar appeared are added to the wait to get the whole delay.
  const double wait = TimeUntil([&] { return FirstHand().handRope->size.y > 7.41F; });
  EXPECT_NEAR(3 + wait, FirstHand().GetAttackDelay(), 0.05);
}

TEST_F(HandTest, HandsThatFireTogetherTakeDifferentObjects) {
  StartWithoutSaw();
  Pin({-1, 3.2F});
  Pin({1, 3.2F}, kPot);
  TakeCard(Hand_Upgrade_B);
  StepUntil([] { return Active<SilverBar>().size() == 2; }, 8s);
}

TEST_F(HandTest, SawsSpareItsTarget) {
  StartEmptyRun();
  const ObjectRef target = Pin({0, 5});
  TakeCard(Hand_Add);
  // Moved onto the saw after the hand has claimed it; full health at the grab shows that the saw
  // passed it over.
  target->Object().SetPosition({0, 3.3F});
  StepUntil([&] { return IsHeld(target); }, 4s);
  EXPECT_EQ(target->GetHpRatio(), 1);
}

// When the target dies: while the claw goes down, while it closes, and while it goes up.
class HandLossTest : public HandTest, public testing::WithParamInterface<int> {};

TEST_P(HandLossTest, ATargetThatDiesLeavesNoSilverAndItsSuccessorIsLeftAlone) {
  StartWithoutSaw();
  DestructibleObject& pooled = Pin({-2, 3.2F});
  TakeCard(Hand_Add);
  if (GetParam() > 0) StepUntil([&] { return IsHeld(pooled); }, 4s);
  StepFrames(GetParam());
  pooled.Kill();
  // The pool gives the same object out again at once, so a hand that kept a plain pointer would
  // take the successor for its old target.
  ASSERT_EQ(&Drop({-2, 4}), &pooled);
  const ObjectRef successor = pooled;

  StepFor(5s);
  ASSERT_TRUE(successor);
  EXPECT_LT(successor->Object().Position().y, 4);
  EXPECT_TRUE(Active<SilverBar>().empty());
  // The hand must not be stuck after its loss: it goes on to catch something later.
  StepUntil([] { return !Active<SilverBar>().empty(); }, 20s);
}

INSTANTIATE_TEST_SUITE_P(FramesAfterTheGrab, HandLossTest, testing::Values(0, 10, 50));

TEST_F(HandTest, ADisabledHandGivesUpItsTarget) {
  StartEmptyRun();
  const ObjectRef target = Pin({0, 5});
  TakeCard(Hand_Add);
  // Serves as a rival in the claim calls and is switched off so that it grabs nothing itself.
  auto& other = Templates::Instantiate("Hand").RequireComponent<Hand>();
  other.Object().SetActive(false);
  EXPECT_FALSE(Hand::TryClaim(target, other));

  FirstHand().Object().SetActive(false);
  // The claim ends with the switching off itself, before any frame has run.
  EXPECT_FALSE(Hand::IsClaimedByOther(target, other));
  StepFrames(2);
  target->Object().SetPosition({0, 3.3F});
  StepFrames(2);
  // With the claim gone the saw no longer spares the object.
  EXPECT_LT(target->GetHpRatio(), 1);
}

}  // namespace
}  // namespace scrapline
