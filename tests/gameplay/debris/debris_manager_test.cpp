/*
 * Fires bursts through the debris manager and counts the particle systems that are active below
 * it, so both the pool and the lifetime of a burst show in one list. The colour side is checked
 * from two directions: through the warnings that sampling leaves in the log, and by a direct call
 * on a painted bitmap. The manager tests need the fixture's world and its stepped clock, while the
 * last test needs neither.
 */
#include "gameplay/debris/debris_manager.h"

#include "gameplay/debris/debris_colors.h"
#include "support/world_test.h"

namespace scrapline {
namespace {

class DebrisManagerTest : public WorldTest {
 protected:
  std::vector<ParticleSystem*> ActiveSystems() { return debris.Object().GetComponentsInChildren<ParticleSystem>(); }

  DebrisManager& debris = *DebrisManager::Instance();
};

TEST_F(DebrisManagerTest, ABurstFansUpwardInDarkerShadesOfTheSprite) {
  const SpriteRef red = Sprite::FromBitmap("Red", Bitmap(8, 8, {240, 64, 64, 255}));
  debris.CreateDebrisEffectFromSprite({3, 1}, red, 2);
  debris.CreateDebrisEffectFromSprite({3, 1}, red, 20);

  ASSERT_EQ(ActiveSystems().size(), 2U);
  // Requests of 2 and 20 shards come out as 4 and 10, so the size of a burst is held between
  // limits.
  EXPECT_EQ(ActiveSystems()[0]->Particles().size(), 4U);
  EXPECT_EQ(ActiveSystems()[1]->Particles().size(), 10U);
  for (const Particle& shard : ActiveSystems()[1]->Particles()) {
    EXPECT_LE(Distance(shard.position, {3, 1}), 0.2F);
    EXPECT_NEAR(shard.velocity.Angle(), 90, 50);
    // Red 240 darkened by about a fifth gives 0.8 * 240 / 255 = 0.753; green starts at 64 / 255 =
    // 0.251 and has to end below that.
    EXPECT_NEAR(shard.color.r, 0.8 * 240 / 255, 0.1);
    EXPECT_FLOAT_EQ(shard.color.g, shard.color.b);
    EXPECT_LT(shard.color.g, 0.25F);
  }
  StepFor(1200ms);
  EXPECT_EQ(ActiveSystems().size(), 2U);
  StepFor(100ms);
  EXPECT_TRUE(ActiveSystems().empty());
}

TEST_F(DebrisManagerTest, ThePoolGrowsToThirtyAndClearingCancelsThePendingReturns) {
  for (int burst = 0; burst < 31; ++burst) debris.CreateDebrisEffect({}, kWhite, 4);
  EXPECT_EQ(ActiveSystems().size(), 30U);
  EXPECT_EQ(log.warnings.size(), 20U + 2);

  StepFor(1s);
  debris.ClearAllDebris();
  for (int burst = 0; burst < 30; ++burst) debris.CreateDebrisEffect({}, kWhite, 4);
  // The first bursts would have gone back between 1.2 and 1.3 s after their start, which falls
  // into this second. A return still pending would switch off a system that now belongs to a new
  // burst, and the count would drop below 30.
  StepFor(1s);
  EXPECT_EQ(ActiveSystems().size(), 30U);
  EXPECT_EQ(debris.Object().ChildCount(), 30);
}

TEST_F(DebrisManagerTest, AFullColourCacheReplacesItsFirstPlace) {
  // Sampling a sprite without colours warns, which shows each time that it happens.
  std::vector<SpriteRef> sprites;
  const auto isSampled = [&](std::size_t index) {
    log.warnings.clear();
    debris.CreateDebrisEffectFromSprite({}, sprites[index], 4);
    debris.ClearAllDebris();
    return !log.warnings.empty();
  };
  for (std::size_t i = 0; i < 52; ++i) {
    sprites.push_back(Sprite::FromBitmap("Clear", Bitmap(4, 4)));
    EXPECT_TRUE(isSampled(i));
  }
  // The order of these probes matters, since a miss samples again and takes the first place.
  // Sprite 51 has pushed 50 out of it, as 50 did with 0, so 51 must be asked for before 50 is
  // brought back.
  EXPECT_FALSE(isSampled(1));
  EXPECT_FALSE(isSampled(51));
  EXPECT_TRUE(isSampled(50));
  EXPECT_TRUE(isSampled(0));
}

TEST(DebrisColors, TheTopColoursAreReducedAndComeFromTheSpriteAlone) {
  Bitmap page(64, 64, {0, 200, 0, 255});
  // The bands are 34 wide but the sprite shows 32 columns, so the green beyond them must not be
  // counted.
  page.Fill({0, 0, 34, 64}, {255, 255, 255, 255});
  page.Fill({0, 0, 34, 8}, {0x9F, 0x12, 0x34, 200});
  page.Fill({0, 8, 34, 20}, {200, 200, 0, 100});
  page.Fill({0, 30, 34, 8}, {10, 10, 10, 255});
  page.Fill({0, 40, 34, 12}, {0x20, 0x40, 0xC8, 255});
  page.Fill({0, 54, 34, 10}, {0x1b, 0x1b, 0x2f, 255});
  Sprite left = *Sprite::FromBitmap("Left", page);
  left.texels = {0, 0, 32, 64};

  // Channels drop to a multiple of 16, as 0x9F to 0x90 and 0xC8 to 0xC0, and the alpha of 200
  // becomes 255. The band of 12 rows comes before that of 8; the white, faint and near-black ones
  // are left out, even the faint one with its 20 rows.
  EXPECT_EQ(GetTopColorsFast(std::make_shared<Sprite>(left), 32, 3),
            (std::vector<Rgba8>{{0x20, 0x40, 0xC0, 255}, {0x90, 0x10, 0x30, 255}}));
}

}  // namespace
}  // namespace scrapline
