/*
 * Ends runs by a win, a loss or an exit and checks what is paid, saved, reported and shown. Each
 * case brings a run to some point, calls EndGame and mostly waits for the result popup, whose
 * reward is compared with the balancing rules or the player's coins. Coins must be read before the
 * run ends, since the payment is part of ending it.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "core/rules/balancing.h"
#include "core/time_system.h"
#include "gameplay/gears/gear_root.h"
#include "support/run_test.h"

namespace scrapline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct EndingTest : RunTest {
  // Needs the result to be the popup in front; another one on top would make the component lookup
  // fail.
  static FakeResultSummary& AwaitResult() {
    StepUntil([] { return Popups().IsShowDialog(ResultSummary::kPopupKey); });
    StepFrames();
    return Popups().GetFrontPopup().RequireComponent<FakeResultSummary>();
  }

  static BigNumber Coins() { return Player().GetItemCount(E_ItemType::Coin_A); }
};

TEST_F(EndingTest, AWinPaysOnceWhateverFollows) {
  StartEmptyRun();
  const BigNumber before = Coins();
  Run().EndGame(true, false);
  // The run has already been won, so this loss by quitting must change neither the outcome nor the
  // payment.
  Run().EndGame(false, true);

  const FakeResultSummary& result = AwaitResult();
  // Leaves time for a second popup or payment to turn up late.
  StepFor(5s);
  EXPECT_THAT(PopupNames(), ElementsAre("PopupResult"));
  EXPECT_TRUE(result.isClear);
  EXPECT_TRUE(result.offersAd);
  EXPECT_EQ(result.reward, Balancing::GetStageRewardAmount(1));
  EXPECT_EQ(Coins(), before + result.reward);
  EXPECT_FALSE(Run().IsQuit());
}

TEST_F(EndingTest, TheFirstGameOffersNoAdAndEndsWithItsResult) {
  // Set before the run starts and read after its result shows, by which time ending the run has
  // cleared it.
  Record().IsFirstGame = true;
  StartEmptyRun();
  Run().EndGame(true, false);
  EXPECT_FALSE(AwaitResult().offersAd);
  EXPECT_FALSE(Record().IsFirstGame);
}

// As on a full disk: the run is paid all the same, and its result shows, so that the player can go on.
TEST_F(EndingTest, ASaveThatFailsAtTheEndStillLeadsToTheResult) {
  StartEmptyRun();
  const BigNumber before = Coins();
  const std::filesystem::path file = device.Folder() / "save.dat";
  std::filesystem::remove(file);
  // A folder that is not empty now bears the save file's name, so the file cannot be written
  // there.
  std::filesystem::create_directories(file / "in the way");
  Run().EndGame(true, false);

  const FakeResultSummary& result = AwaitResult();
  EXPECT_EQ(Coins(), before + result.reward);
  EXPECT_THAT(std::exchange(log.errors, {}),
              ElementsAre(HasSubstr("saving a run's result"), HasSubstr("saving a run's report")));
  // Clears the way again for later saves.
  std::filesystem::remove_all(file);
}

// The run is paid as it ends, but reported only once its banner shows, with the seconds of the fall.
TEST_F(EndingTest, ALossIsReportedOnceItsBannerShows) {
  StartEmptyRun();
  // The reported time is counted from these dates, so they are set to the moment at which the test
  // begins to wait.
  Record().LevelStartDate = Record().StageStartDate = TimeSystem::GetCurTime();
  StepFor(10s);
  Run().EndGame(false, false);
  StepFor(1s);
  EXPECT_THAT(events, testing::Not(testing::Contains("m_lv_fail")));
  EXPECT_EQ(Record().TotalLevelClearSecond, 0);

  StepUntil([] { return Popups().IsShowDialog(ResultBanner::kPopupKey); });
  // Ten seconds of play and the fall up to the banner make 11; a time taken at EndGame would have
  // been 10.
  EXPECT_THAT(eventLines, testing::Contains(HasSubstr("m_lv_fail types=1 chapter=0 stage=0 lv=0 time=11 ")));
  EXPECT_EQ(Record().TotalLevelClearSecond, 11);
}

TEST_F(EndingTest, AnExitBehindTheTransitionIsFinalAndPaysNothing) {
  // The run is only loaded, not started, so the exit comes before the first wave, and no wave may
  // begin afterwards.
  LoadRun();
  Run().EndGame(false, true);
  EXPECT_EQ(AwaitResult().reward, 0);
  EXPECT_EQ(Run().GetGameState(), E_GameState::End);
  EXPECT_EQ(Run().GetWave(), 0);
  EXPECT_TRUE(Run().IsQuit());
}

TEST_F(EndingTest, ALossPaysForTheWavesSurvivedAndDropsAllButTheClaws) {
  StartRun();
  // With a claw and a drone added, the loop below has both a gear that stays and one that falls.
  TakeCard(E_SkillType::Hand_Add);
  TakeCard(E_SkillType::Drone_Add);
  StepUntil([] { return Run().GetWave() == 2; });
  Run().EndGame(false, false);

  // Losing in wave 2 means that one wave was survived, so the share is 1 divided by the number of
  // waves.
  EXPECT_EQ(AwaitResult().reward, Balancing::GetStageRewardAmount(1.0F / static_cast<float>(Balancing::GetMaxWave())));
  EXPECT_LT(Run().GetPlayer().Object().Position().y, -10);
  for (const GearData& kind : GearData::GearDataList) {
    for (const auto& gear : Run().GetGearList(kind.index)) {
      // Kinds that the run does not own have an empty list and are passed over.
      EXPECT_EQ(gear->Object().Position().y > 0, kind.type == E_GearType::Hand) << kind.addr_key;
    }
  }
  StepFor(3s);  // the last one spawned has the furthest to fall
  EXPECT_TRUE(Run().GetDestructibleObjectList().empty());
}

TEST_F(EndingTest, AStageWithoutARowNeverStarts) {
  // No stage row fits this progress, so the run logs one error and stays in its ready state.
  SetProgress(0, 77, 0);
  LoadRun();
  StepFor(3s);
  EXPECT_EQ(Run().GetGameState(), E_GameState::Ready);
  EXPECT_EQ(std::exchange(log.errors, {}).size(), 1U);
}

}  // namespace
}  // namespace scrapline
