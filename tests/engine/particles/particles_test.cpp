/*
 * Steps particle effects and floating damage numbers through simulated time and checks how many
 * there are, where they are and how they are drawn. The particle tests build a ParticleSystem from
 * a settings value through one helper and then advance the world by frames or durations. Counts
 * are read from the components, while looks are read from the batches of a draw list.
 */
#include "base/random.h"
#include "engine/particles/floating_numbers.h"
#include "engine/particles/particle_system.h"
#include "support/picture.h"
#include "support/world_test.h"

namespace scrapline {
namespace {

class ParticlesTest : public WorldTest {
 protected:
  static ParticleSystem& Add(ParticleSettings settings, GameObject* parent = nullptr) {
    return GameObject::Create("effect", parent).AddComponent<ParticleSystem>(std::move(settings));
  }
};

TEST_F(ParticlesTest, APooledEffectBurstsWhereItIsPlacedAndLeavesWhenItsLastPartIsDone) {
  // A copy of the shared generator. Drawing the next number from both at the end shows that the
  // effects took none from it, so they cannot change the course of play.
  Random playBefore = Random::Play();
  ParticleSystem& sparks = Add({.burst = 5, .deactivatesWhenDone = true, .lifetime = 0.2F});
  GameObject& effect = sparks.Object();
  // This child outlives the sparks: at 400 ms their 0.2 s are over but its 0.5 s are not, so the
  // effect must stay active until the second check at about 600 ms.
  Add({.burst = 1, .lifetime = 0.5F}, &effect);

  for (const Vec2 place : {Vec2{1, 2}, Vec2{-3, 4}}) {
    effect.SetActive(true);
    effect.SetPosition(place);
    StepFrames();
    ASSERT_EQ(sparks.Particles().size(), 5U);
    EXPECT_EQ(sparks.Particles()[0].position, place);
    StepFor(400ms);
    EXPECT_TRUE(effect.ActiveSelf());
    StepFor(200ms);
    EXPECT_FALSE(effect.ActiveSelf());
  }
  EXPECT_EQ(Random::Play().Next(), playBefore.Next());
}

TEST_F(ParticlesTest, EmissionFollowsItsDurationLoopAndCapacity) {
  // In 500 ms, 21 a second makes 10.5, hence 10 whole particles. A looping burst of 2 every 400 ms
  // fires at 0, 400 and 800 ms, which makes 6 by 1050 ms.
  const std::pair<ParticleSettings, std::size_t> cases[] = {{{.perSecond = 21, .duration = 500ms}, 10},
                                                            {{.burst = 3, .perSecond = 10, .loops = true}, 13},
                                                            {{.burst = 2, .duration = 400ms, .loops = true}, 6},
                                                            {{.burst = 12, .capacity = 10}, 10},
                                                            {{.burst = 12, .playsOnEnable = false}, 0}};
  for (auto [settings, expected] : cases) {
    // Longer than the run, so nothing expires and the count equals what was emitted. The loop
    // takes its settings by value to allow this change.
    settings.lifetime = 9;
    const ParticleSystem& system = Add(settings);
    StepFor(1050ms);
    EXPECT_EQ(system.Particles().size(), expected);
  }
}

TEST_F(ParticlesTest, DebrisFallsShrinksAndFadesOnGameTime) {
  ParticleSystem& debris = Add({.gravityScale = 1,
                                .acceleration = {0, -5},
                                .sizeOverLife = {{0, 1}, {0.25F, 0.5F}},
                                .colorOverLife = {{0, kWhite}, {1, kWhite.WithAlpha(0)}}});
  debris.Emit(Particle{.velocity = {2, 0}, .size = 2, .lifetime = 1});
  StepFor(500ms);
  Time::SetScale(0);
  // Two more seconds would outlast the particle's life of 1 if it aged while the time scale is
  // zero.
  StepFor(2s);

  DrawList list;
  list.Begin({{-10, -10}, {10, 10}}, {-10, -10, 20, 20});
  debris.Draw(list);
  ASSERT_EQ(list.DrawCalls(), 1);
  const DrawList::Batch& drawn = list.Batches()[0];
  // Half a second at 2 a second gives x = 1. Gravity and the extra 5 add up to 14.81, and 14.81 *
  // 0.5 * 0.5 / 2 = 1.85 of fall, positive here because y points down in the draw list.
  EXPECT_LT(Distance(drawn.bounds.Center(), {1, 1.85F}), 0.1F);
  // Past a quarter of its life the size stays at half: 2 * 0.5 = 1. Alpha is halfway from 255 to
  // 0.
  EXPECT_NEAR(drawn.bounds.Size().x, 1, 1e-3F);
  EXPECT_NEAR(drawn.vertices[0].color.a, 128, 2);
}

TEST_F(ParticlesTest, FloatingNumbersAreCappedShareADrawCallAndExpire) {
  auto& numbers = GameObject::Create("damage").AddComponent<FloatingNumbers>();
  const int emptyWorld = CountDrawCalls();
  for (int hit = 0; hit < 100; ++hit) numbers.Show({}, "<size=3>Exp+</size>" + std::to_string(hit));
  EXPECT_EQ(numbers.Count(), numbers.capacity);
  EXPECT_EQ(CountDrawCalls(), emptyWorld + 1);
  StepFor(numbers.lifetime + 50ms);
  EXPECT_EQ(numbers.Count(), 0);
}

// Two far apart both stay; a third on top of one of them leaves one there, at once and afterwards.
TEST_F(ParticlesTest, FloatingNumbersThatGoWhenCoveredLeaveOneOfAPileReadable) {
  auto& numbers = GameObject::Create("experience").AddComponent<FloatingNumbers>();
  numbers.coveredFade = 0s;
  numbers.Show({-4, 0}, "<size=3>Exp+</size>5");
  numbers.Show({4, 0}, "<size=3>Exp+</size>5");
  EXPECT_EQ(numbers.Count(), 2);
  // Only 0.2 away from the second number, so it covers that one, which goes at once because the
  // fade takes no time.
  numbers.Show({4.2F, 0}, "<size=3>Exp+</size>5");
  EXPECT_EQ(numbers.Count(), 2);
  StepFrames(1);
  EXPECT_EQ(numbers.Count(), 2);
}

}  // namespace
}  // namespace scrapline
