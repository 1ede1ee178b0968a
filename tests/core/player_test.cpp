/*
 * Follows the player's stored data through play: items, refills, stage progress, upgrades and ad
 * counts. The fixture publishes a small campaign, Play runs one try against the fake run, and
 * ChargeBlocks then spends what a win earned to move on. Dates decide much of this, so the tests
 * move the clock with SkipTime or write stamps straight into the record before they ask Player for
 * a count.
 */
#include <gmock/gmock.h>

#include "support/fake_run.h"
#include "support/game_test.h"

namespace scrapline {
namespace {

using testing::ElementsAre;
using enum E_ItemType;

// Two chapters: stages of 3 and 2 levels, then one of 2.
class PlayerData : public GameTest {
 protected:
  PlayerData() {
    const auto stage = [](int index, int chapter, int number, int levels) {
      return StageData{.index = index,
                       .mode = E_GameMode::Stage,
                       .chapter = chapter,
                       .stage = number,
                       .max_level = levels,
                       .reward_list = {index}};
    };
    // Stage points count levels across the stages: 0 to 2, then 3 and 4, then 5 and 6. The dungeon
    // row must not add to them. Each stage's reward carries the stage's own index, which tells the
    // cleared stages apart.
    StageData::Publish({stage(1, 0, 0, 3),
                        stage(2, 0, 1, 2),
                        stage(3, 1, 0, 2),
                        {.index = 4, .mode = E_GameMode::Dungeon_A, .stage = 5, .max_level = 9}});
  }

  static std::int64_t Count(E_ItemType type) { return Player().GetItemCount(type).ToInt64(); }

  // Plays one paid try of 90 seconds at the current stage and returns what it cleared. The events
  // are emptied just before the end, so eventLines then holds the result without the entry. A win
  // alone leaves the stage point where it was; ChargeBlocks moves it.
  E_ClearType Play(bool wins) {
    const int stage = Player().GetGameRecord(E_GameMode::Stage).Stage;
    Player().EnterGame(E_GameMode::Stage, stage, false);
    run.stage = &StageData::Get(E_GameMode::Stage, Player().GetChapter(), stage);
    SkipTime(90s);
    eventLines.clear();
    const E_ClearType cleared = Player().ClearGame(wins);
    Player().ReportClear(wins);
    StepFrames(6);
    return cleared;
  }

  // Moves the earned blocks over one at a time and checks after each, so the level is completed by
  // the block that fills it.
  static void ChargeBlocks() {
    for (; Record().HaveStageBlockCount > 0; --Record().HaveStageBlockCount) {
      ++Record().SavedStageBlockCount;
      Player().CheckStageComplete();
    }
  }

  FakeRun run;
};

TEST_F(PlayerData, CountsStayWholeAndReachTheNewestListener) {
  std::vector<std::int64_t> heard;
  // The second listener takes the first one's place, and removing the first by its old handle must
  // leave the second at work.
  const auto replaced = Player().ICAMng.SetOnItemChangedAction(Coin_B, [](BigNumber) { FAIL(); });
  const auto listener =
      Player().ICAMng.SetOnItemChangedAction(Coin_B, [&](BigNumber n) { heard.push_back(n.ToInt64()); });
  Player().ICAMng.RemoveOnItemChangedAction(Coin_B, replaced);

  Player().AddItem(Coin_B, 1001.7);
  Player().SubItem(Coin_B, 1000);
  // Counts are cut to whole numbers: 1001.7 is kept as 1001, and 1 less 0.5 becomes 0. Taking 2
  // more gives -2, so this count may go below zero.
  Player().AddItem(Coin_B, -0.5);
  Player().SubItem(Coin_B, 2);
  Player().ICAMng.RemoveOnItemChangedAction(Coin_B, listener);
  Player().AddItem(Coin_B, 1);
  EXPECT_THAT(heard, ElementsAre(1001, 1, 0, -2));

  Player().SubItem(None, 5);
  EXPECT_FALSE(Record().Inventory.contains(None));
}

TEST_F(PlayerData, EnergyAndKeysRefillAtNine) {
  Record().Inventory[Energy] = 60;
  // Before the first entry the count is the day's 50, whatever the inventory holds.
  EXPECT_EQ(Count(Energy), 50);
  Player().EnterGame(E_GameMode::Stage, 0, false);
  Player().EnterGame(E_GameMode::Dungeon_B, 0, false);
  EXPECT_EQ(Record().StageTryCount, 1);

  // The clock starts at noon, so 21 hours lead to nine exactly, which still belongs to the old
  // day. One second more brings the refill.
  SkipTime(21h);
  EXPECT_THAT((std::vector{Count(Energy), Count(Key_A), Count(Key_B)}), ElementsAre(45, 3, 2));
  SkipTime(1s);
  EXPECT_THAT((std::vector{Count(Energy), Count(Key_B)}), ElementsAre(50, 3));

  Player().EnterGame(E_GameMode::Stage, 0, false);
  EXPECT_EQ(Count(Energy), 45);
  // The refill lifts a count to 50 but does not lower one that is above it, such as 45 + 25.
  Player().AddItem(Energy, 25);
  SkipTime(48h);
  EXPECT_EQ(Count(Energy), 70);
}

// Stamped while the clock read the calendar's last day. A clock a little behind, as after a flight west, still counts
// what was done today.
TEST_F(PlayerData, DatesFarAheadOfTheClockHoldNoRefillBack) {
  const DateTime now = TimeSystem::GetCurTime();
  const DateTime farAhead(9999, 12, 31, 23, 59, 59);
  Record().Inventory[Energy] = 4;
  Record().Inventory[Key_A] = 0;
  Player().GetGameRecord(E_GameMode::Stage).EnterDate = farAhead;
  // A stamp 23 hours ahead still counts as today's, so the key stays at 0. The one 25 hours ahead
  // is disregarded, so its 9 ads read as 0.
  Player().GetGameRecord(E_GameMode::Dungeon_A).EnterDate = now + 23h;
  Record().AdWatchRecord = {.rewardAdCount = 9, .interstitialAdCount = 9, .watchDate = now + 25h};
  Record().AdRewardRecordMap[E_AdReward::Charge_Press] = {1, E_AdReward::Charge_Press, farAhead};
  EXPECT_THAT((std::vector{Count(Energy), Count(Key_A)}), ElementsAre(50, 0));
  EXPECT_EQ(Player().GetTodayAdWatchCount(E_AdType::Reward), 0);
  EXPECT_EQ(Player().GetAdRewardCount(E_AdReward::Charge_Press, E_ResetType::Daily), 0);

  // New stamps replace the distant ones, and counting goes on from the present: 50 less 5 is 45,
  // and the ad count becomes 1 rather than 10.
  Player().EnterGame(E_GameMode::Stage, 0, false);
  Player().AddAdWatchCount(E_AdType::Interstitial);
  EXPECT_EQ(Count(Energy), 45);
  EXPECT_EQ(Player().GetTodayAdWatchCount(E_AdType::Interstitial), 1);
}

TEST_F(PlayerData, AFreeEntryKeepsTheDaysRefill) {
  // A free entry takes no energy, so the count stays at 50 instead of falling to 45.
  Player().EnterGame(E_GameMode::Stage, 0, true);
  EXPECT_EQ(Count(Energy), 50);
}

TEST_F(PlayerData, ChargedWinsLeadThroughTheStagesAndStopAtTheLastLevel) {
  using enum E_ClearType;
  // There are seven levels and eight wins. The third win ends the first stage and the fifth the
  // first chapter. The eighth plays the last level again, so its result repeats and the point
  // stays at 6.
  const std::pair<E_ClearType, int> resultsAndPoints[] = {{Level, 1},   {Level, 2}, {Stage, 3},   {Level, 4},
                                                          {Chapter, 5}, {Level, 6}, {Chapter, 6}, {Chapter, 6}};
  for (const auto& [result, stagePoint] : resultsAndPoints) {
    const int before = Player().GetStagePoint();
    EXPECT_EQ(Play(true), result);
    EXPECT_EQ(Player().GetStagePoint(), before);
    ChargeBlocks();
    EXPECT_EQ(Player().GetStagePoint(), stagePoint);
    EXPECT_EQ(Record().SavedStageBlockCount, 0);
  }
  // The last stage is won twice, yet its reward is listed once.
  EXPECT_THAT(Record().StageClearRewards, ElementsAre(1, 2, 3));
}

TEST_F(PlayerData, ResultsAreReportedWithTheirTriesAndTimes) {
  SetProgress(0, 1, 0);
  run.quit = true;
  EXPECT_EQ(Play(false), E_ClearType::None);
  EXPECT_THAT(eventLines, ElementsAre("m_lv_fail types=0 chapter=0 stage=1 lv=0 time=90 try=1"));
  EXPECT_EQ(Record().HaveStageBlockCount, 0);

  Play(true);
  // time_all adds the lost try to the won one, 90 + 90.
  EXPECT_THAT(eventLines, ElementsAre("m_lv_clear chapter=0 stage=1 lv=0 time=90 time_all=180 try=2", "m_clear_0_1_0"));

  ChargeBlocks();
  Play(true);
  // The time and the level's try count started again after the last clear, while try=3 still
  // counts the three entries into the stage.
  EXPECT_THAT(eventLines, ElementsAre("m_chapter_clear chapter=0 time=90 time_all=90 try=3",
                                      "m_stage_clear chapter=0 stage=1 time=90 time_all=90 try=3",
                                      "m_lv_clear chapter=0 stage=1 lv=1 time=90 time_all=90 try=1",
                                      "m_chapter_clear_0", "m_stage_clear_0_1", "m_clear_0_1_1"));
  EXPECT_EQ(Record().StageTryCount, 0);
  EXPECT_EQ(Record().StageStartDateBefroeClear, DateTime::Min());
}

TEST_F(PlayerData, ChipsAndCopiesRaiseOneLevelAtATime) {
  // The first level costs 6 chips and the second 7, so the 6th and the 13th chip raise the level.
  for (int chip = 1; chip <= 13; ++chip) EXPECT_EQ(Player().AddGearChip(E_GearType::UFO), chip == 6 || chip == 13);
  EXPECT_FLOAT_EQ(Player().GetGearValue(E_GearType::UFO), 0.02F);

  // The first gift makes the card at level 1 with no spare copies. One copy is short of the cost
  // of 2; nine more make 10, and the level takes 2. The 8 left would pay for another level, but
  // one call raises a single level.
  EXPECT_FALSE(Player().AddAbilityCard(3, 9));
  EXPECT_FALSE(Player().AddAbilityCard(3, 1));
  EXPECT_TRUE(Player().AddAbilityCard(3, 9));
  EXPECT_THAT(*Player().GetAbilityCard(3), testing::FieldsAre(3, 2, 8));
}

TEST_F(PlayerData, ChargeTurnsIntoPresses) {
  std::vector<int> heard;
  Player().OnPressChargePointChanged({}, [&](int added) { heard.push_back(added); });
  // A new player has 3 presses, so taking 5 stops at 0. Then 9800 + 300 passes 10,000, which gives
  // one press and leaves 100 points.
  Player().SubGearItemCount(E_GearType::PressMachine, 5);
  Player().AddPressChargePoint(9800);
  Player().AddPressChargePoint(300);
  EXPECT_THAT(heard, ElementsAre(9800, 300));
  EXPECT_EQ(Player().GetPressChargePoint(), 100);
  EXPECT_EQ(Player().GetGearItemCount(E_GearType::PressMachine), 1);
}

TEST_F(PlayerData, AdCountsStartAgainWithTheDay) {
  const auto watch = [](E_AdType type) {
    Player().AddAdWatchCount(type);
    Player().AddAdRewardRecord(E_AdReward::Charge_Press, E_ResetType::Daily);
    Player().AddAdRewardRecord(E_AdReward::Gold_Rain, E_ResetType::Never);
  };
  watch(E_AdType::Interstitial);
  watch(E_AdType::Interstitial);
  EXPECT_EQ(Player().GetTodayAdWatchCount(E_AdType::Interstitial), 2);

  // Both ad counts share one date, so a reward ad on the next day also ends yesterday's
  // interstitial count. The record that is not reset runs on to 3.
  SkipTime(24h);
  watch(E_AdType::Reward);
  EXPECT_EQ(Player().GetTodayAdWatchCount(E_AdType::Reward), 1);
  EXPECT_EQ(Player().GetTodayAdWatchCount(E_AdType::Interstitial), 0);
  EXPECT_EQ(Player().GetAdRewardCount(E_AdReward::Charge_Press, E_ResetType::Daily), 1);
  EXPECT_EQ(Player().GetAdRewardCount(E_AdReward::Gold_Rain, E_ResetType::Never), 3);
  // A reward ad puts off the next interstitial too: this one was watched at noon, and four minutes
  // are added.
  EXPECT_EQ(Record().AdWatchRecord.nextInterstitalAdTime, DateTime(2030, 1, 2, 12, 4));
}

}  // namespace
}  // namespace scrapline
