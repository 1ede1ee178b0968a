/*
 * Runs tweens and sequences on one object by stepping the clock, then reads the object's position
 * and counts the calls made. A callback that must not come fails the test from inside, so its
 * absence needs no check afterwards.
 */
#include "engine/tween/moves.h"
#include "support/world_test.h"

namespace scrapline {
namespace {

class TweenTest : public WorldTest {
 protected:
  float X() const { return object->LocalPosition().x; }

  Handle<GameObject> object = GameObject::Create("object");
};

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
  // InOutBounce has to be the last ease, or those after it go unchecked.
  for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
    const auto ease = static_cast<Ease>(index);
    for (int step = 0; step < 1000; ++step) {
      const float t = static_cast<float>(step) / 1000;
      ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001F), 0.03F) << index << " at " << t;
    }
  }
  EXPECT_GT(Eased(Ease::OutBack, 0.6F), 1);
}

TEST_F(TweenTest, ASpeedIsMeasuredFromWhereTheTweenBegins) {
  const Tween tween = MoveX(*object, 6, Speed{4}).SetEase(Ease::Linear).SetDelay(1s).SetTiming(Timing::Physics);
  // Moved after the tween is made but before its delay ends: from 2 to 6 is 4 units, one second at
  // speed 4, so half a second after the delay x is 4.
  object->SetPosition({2, 0});
  StepFor(1500ms);
  EXPECT_NEAR(X(), 4, 1e-3);
  StepFor(500ms);
  EXPECT_EQ(X(), 6);
  EXPECT_TRUE(tween.IsComplete() && !tween.IsActive());
}

TEST_F(TweenTest, AKilledTweenOrSequenceMakesNoMoreCalls) {
  const Sequence sequence(*object);
  sequence.Kill();
  sequence.AppendCallback([] { ADD_FAILURE(); });
  const Tween move = MoveX(*object, 1, 0s).OnComplete([] { ADD_FAILURE(); });
  move.OnUpdate([&] { move.Kill(); });
  StepFrames(2);
}

TEST_F(TweenTest, ASequenceCallsInEveryLoopAndRewindsToItsStart) {
  int calls = 0;
  const Sequence sequence(*object);
  sequence.AppendCallback([&] { calls += 10; }).Append(MoveX(*object, 1, 500ms)).Append(MoveX(*object, 3, 500ms));
  sequence.AppendCallback([&] { ++calls; }).SetLoops(kLoopForever);
  StepFor(2500ms);
  // Three loops have begun and two have ended: 3 * 10 + 2 * 1 = 32.
  EXPECT_EQ(calls, 32);
  EXPECT_NEAR(X(), 1, 1e-3);
  StepFor(250ms);
  sequence.Rewind();
  StepFor(1s);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(calls, 32);
}

TEST_F(TweenTest, AYoyoRetracesItsSteps) {
  Sequence(*object).Append(MoveX(*object, 1, 1s)).Append(MoveX(*object, -1, 1s)).SetLoops(kLoopForever, LoopMode::Yoyo);
  // Forward to 1 and -1, then the same path backward through 1 to 0, then forward again.
  for (const float expected : {1.F, -1.F, 1.F, 0.F, 1.F, -1.F}) {
    StepFor(1s);
    EXPECT_NEAR(X(), expected, 1e-3);
  }
}

TEST_F(TweenTest, EndsWithItsOwnerAndOnlyRealTimeOnesMoveWhileTimeStands) {
  const Tween game = MoveX(*object, 1, 1s);
  const Tween real = MoveY(*object, 1, 1s).InRealTime().OnComplete([] { FAIL(); });
  Time::SetScale(0);
  StepFor(500ms);
  EXPECT_EQ(X(), 0);
  EXPECT_GT(object->Position().y, 0.5F);
  object->Destroy();
  StepFor(1s);
  EXPECT_FALSE(game.IsActive() || real.IsActive());
}

}  // namespace
}  // namespace scrapline
