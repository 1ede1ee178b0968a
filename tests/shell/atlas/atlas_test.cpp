/*
 * Checks that the atlas manager and the template cache load on request, answer repeated requests
 * without a new load, and report what they lack.
 */
#include <gmock/gmock.h>

#include "shell/atlas/cache_manager.h"
#include "support/shell_test.h"

namespace scrapline {
namespace {

using AtlasManagerTest = ShellTest;

TEST_F(AtlasManagerTest, AMissIsRememberedOnlyOnceItsAtlasIsHeld) {
  AtlasManager& atlases = *AtlasManager::Instance();
  const Task<> loading = atlases.LoadAtlas("Atlas_Object_Common");
  // The first load is still under way, and a second request returns finished instead of starting
  // another.
  EXPECT_FALSE(atlases.LoadAtlas("Atlas_Object_Common").IsRunning());
  // A miss before the atlas is held must not be remembered, or the lookup after loading would fail
  // too.
  EXPECT_FALSE(atlases.GetSprite("Atlas_Object_Common", "Piece_1"));
  Finish(loading);
  EXPECT_TRUE(atlases.GetSprite("Atlas_Object_Common", "Piece_1"));
  for (int ask = 0; ask < 2; ++ask) EXPECT_FALSE(atlases.GetSprite(E_AtlasType::Item, "Unicorn"));
  // Unicorn was asked for twice but logged once, since its miss was remembered.
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Piece_1 is not loaded", "Unicorn is not loaded"));
  EXPECT_ANY_THROW(Finish(atlases.LoadAtlas("Atlas_Nowhere")));
}

TEST_F(AtlasManagerTest, TheTemplateCacheHoldsOnlyWhatLoaded) {
  CacheManager& cache = *CacheManager::Instance();
  EXPECT_THROW(cache.Get("Nowhere", nullptr), std::out_of_range);
  EXPECT_FALSE(cache.IsLoaded("Nowhere"));
  EXPECT_EQ(Finish(cache.GetAsync("PopupLoading", {}))->Name(), "PopupLoading");
  EXPECT_FALSE(cache.GetAsync("PopupLoading", {}).IsRunning());
  cache.Release("PopupLoading");
  EXPECT_FALSE(cache.IsLoaded("PopupLoading"));
}

}  // namespace
}  // namespace scrapline
