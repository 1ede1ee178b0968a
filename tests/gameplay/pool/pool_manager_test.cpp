/*
 * Checks how the pool picks an instance to hand out, how it treats unknown keys and how a second
 * pool is settled. Most cases use an empty "Bolt" template and tell instances apart by address.
 * Getting an instance does not activate it, so one that stays inactive can be handed out again by
 * the next request.
 */
#include "gameplay/pool/pool_manager.h"

#include "engine/scene/templates.h"
#include "gameplay/debris/effects.h"
#include "support/world_test.h"

namespace scrapline {
namespace {

class PoolManagerTest : public WorldTest {
 protected:
  PoolManagerTest() {
    Templates::Register("Bolt", [](GameObject&) {});
    GameObject::Create("Pool").AddComponent<PoolManager>();
  }
};

TEST_F(PoolManagerTest, HandsOutTheFirstFreeInstanceAsItWasLeft) {
  GameObject& area = GameObject::Create("Area");
  GameObject& first = *Pool().GetAsync("Bolt", area).Result();
  GameObject& second = Pool().Get("Bolt");
  ASSERT_NE(&first, &second);

  // Freed in reverse order, so that getting the first shows that the order of release does not
  // matter.
  second.SetActive(false);
  first.SetActive(false);
  EXPECT_EQ(&Pool().Get("Bolt"), &first);
  EXPECT_FALSE(first.ActiveSelf());
  EXPECT_EQ(first.Parent(), &area);

  // The first is still inactive here; its new name alone takes it out of the choice, which leaves
  // the second.
  first.SetName("DoNotUse");
  EXPECT_EQ(&Pool().Get("Bolt"), &second);
  // The second is inactive too and would be handed out again if the pool still kept it.
  Pool().ReleaseAll();
  EXPECT_NE(&Pool().Get("Bolt"), &second);
}

TEST_F(PoolManagerTest, AnUnknownKeyFailsForTheCallerAndIsLoggedByLoad) {
  EXPECT_THROW(Pool().GetAsync("Nut").Result(), std::out_of_range);
  Pool().Load("");
  Pool().Load("Nut");
  EXPECT_EQ(std::exchange(log.errors, {}).size(), 1U);

  Pool().Load("Bolt", true);
  EXPECT_FALSE(Pool().Get("Bolt").ActiveSelf());
}

TEST_F(PoolManagerTest, ASecondPoolGivesWayOnlyToALiveOne) {
  const Handle<PoolManager> first = PoolManager::Instance();
  const Handle<PoolManager> second = GameObject::Create("Pool").AddComponent<PoolManager>();
  StepFrames();
  EXPECT_FALSE(second);

  // The next pool is made before a frame has passed since the destruction, and must not give way
  // to the dying one.
  first->Object().Destroy();
  const Handle<PoolManager> next = GameObject::Create("Pool").AddComponent<PoolManager>();
  StepFrames();
  EXPECT_EQ(&Pool(), next.Get());
}

TEST_F(PoolManagerTest, EffectsComeBackByThemselves) {
  RegisterEffectTemplates();
  for (const auto key : {kSawSparkEffect, kLaserHitEffect, kHandSmokeEffect, kMachineSmokeEffect, kBoomEffect}) {
    // The second use shows that an effect can be shown again after it has gone.
    for (int use = 0; use < 2; ++use) {
      ShowEffect(key, {1, 2});
      StepFrames(3);
      EXPECT_TRUE(GameObject::Find(key)) << key;
      StepFor(1s);
      EXPECT_FALSE(GameObject::Find(key)) << key;
    }
  }
}

}  // namespace
}  // namespace scrapline
