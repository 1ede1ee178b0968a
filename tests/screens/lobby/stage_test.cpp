/*
 * Checks the stage tab, where blocks won in play are charged into a robot's parts, finished stages
 * pay rewards and energy buys entry to a stage. Charging moves blocks from HaveStageBlockCount to
 * SavedStageBlockCount, and 20 of them make a level, which moves the progress on. While this runs,
 * a cover keeps the lobby from being touched. Many of the cases ask for one thing above others:
 * whatever fails on the way, the cover must come off again and nothing owed may be lost.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset_store.h"
#include "screens/lobby/welcome/welcome_pack.h"
#include "support/lobby_test.h"

namespace scrapline {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StageTabTest : public LobbySceneTest {
 protected:
  // With its rewards claimed, the welcome pack does not open and upset the exact popup lists
  // below.
  StageTabTest() { Record().WelcomePackRewardIdx = welcome_pack::kDays; }

  static std::vector<float> PartFills() {
    std::vector<float> fills;
    for (const auto& part : StageTab().partsList) fills.push_back(part->slider->Value());
    return fills;
  }

  static BigNumber Count(E_ItemType type) { return Player().GetItemCount(type); }
};

TEST_F(StageTabTest, BlocksFillThePartOneByOneBehindTheBlocker) {
  SetProgress(0, 1, 0);
  Record().HaveStageBlockCount = 20;
  // The state that the restart at the end returns to, with the blocks not yet charged.
  Player().SaveWithoutFail();
  OpenLobby();
  EXPECT_FALSE(CanTap("enterBtn"));

  Tap("chargeButton");
  StepFor(1200ms);
  EXPECT_FALSE(CanTap("tabUpgrade"));
  // Part of the way through, some blocks have moved and some have not, and the two counts still
  // add up to 20.
  EXPECT_THAT(Record().SavedStageBlockCount, testing::AllOf(testing::Gt(0), testing::Lt(20)));
  EXPECT_EQ(Record().SavedStageBlockCount + Record().HaveStageBlockCount, 20);

  StepFor(2s);
  EXPECT_THAT(Progress(), ElementsAre(0, 1, 1));
  // The first stage's part is full, and the second has one of its three levels: 20 of 60 blocks.
  EXPECT_THAT(PartFills(), ElementsAre(1, testing::FloatEq(1.0F / 3), 0, 0, 0));
  EXPECT_EQ(StageTab().partProgressText->ShownText(), "20/60");
  EXPECT_EQ(StageTab().robotProgressText->ShownText(), "24% built");  // 4 levels of 17
  EXPECT_THAT(PopupNames(), IsEmpty());
  EXPECT_TRUE(CanTap("enterBtn"));
  Restart();
  EXPECT_THAT(Progress(), ElementsAre(0, 1, 0)) << "a charge without rewards waits for the next save";
  EXPECT_EQ(Record().HaveStageBlockCount, 20);
}

TEST_F(StageTabTest, TwoWinsAcrossAChapterPayOnceAndBringTheNextRobot) {
  SetProgress(0, 4, 3);
  // Two wins of 20: the first completes the chapter's last stage and pays its reward, the second
  // is the first level of the next chapter.
  Record().HaveStageBlockCount = 40;
  OpenLobby();
  Charge();

  EXPECT_THAT(Progress(), ElementsAre(1, 0, 1));
  EXPECT_THAT(PopupNames(), ElementsAre("PopupReward"));
  EXPECT_EQ(StageTab().partIcon->sprite, FindSprite("Atlas_Lobby", "robot_1_0"));
  EXPECT_EQ(StageTab().partsList[4]->GetState(), E_StageSate::None);
  Restart();
  // The coins and the emptied list are both read after a restart, so the payment was saved and
  // will not be made again.
  EXPECT_EQ(Count(E_ItemType::Coin_B), RewardData::RewardDataMap[1041].amount);
  EXPECT_THAT(Record().StageClearRewards, IsEmpty());
}

TEST_F(StageTabTest, AFailingRewardNeitherLocksTheLobbyNorCostsTheOthers) {
  // A single block is enough to allow a charge, and the charge also pays the rewards that are
  // waiting.
  Record().HaveStageBlockCount = 1;
  // The first has no row in the tables and fails; the one behind it must still be paid.
  Record().StageClearRewards = {987654, 1001};
  OpenLobby();
  Charge();

  EXPECT_THAT(std::exchange(log.errors, {}), testing::Not(IsEmpty()));
  EXPECT_EQ(Count(E_ItemType::Coin_B), RewardData::RewardDataMap[1001].amount);
  EXPECT_FALSE(Lobby().preventTouch->ActiveSelf());
}

TEST_F(StageTabTest, RewardsWhoseSaveFailsAreStillShownAndLockNothing) {
  Record().HaveStageBlockCount = 1;
  Record().StageClearRewards = {1001};
  OpenLobby();
  {
    // Only the charge runs with failing writes; the coins are in the record and the popup opens
    // even so.
    const FailingWrites fullDisk(device.Folder());
    Charge();
  }
  EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(testing::HasSubstr("saving a stage's rewards")));
  EXPECT_THAT(PopupNames(), testing::Contains("PopupReward"));
  EXPECT_EQ(Count(E_ItemType::Coin_B), RewardData::RewardDataMap[1001].amount);
  EXPECT_FALSE(Lobby().preventTouch->ActiveSelf());
}

// No play leaves such a count, but a save may hold one, and each press must end and give the lobby back.
TEST_F(StageTabTest, AnEnormousStoredCountIsChargedAFewWinsAPress) {
  constexpr int kStored = 5'000'000;
  constexpr int kOnePress = 100;
  Record().HaveStageBlockCount = kStored;
  OpenLobby();
  for (int press = 1; press <= 2; ++press) {
    Charge();
    // A press takes 100 blocks, five levels of 20, so the count goes to 4,999,900 and then to
    // 4,999,800.
    EXPECT_EQ(Record().HaveStageBlockCount, kStored - press * kOnePress);
    EXPECT_FALSE(Lobby().preventTouch->ActiveSelf());
    EXPECT_THAT(PopupNames(), ElementsAre("PopupReward"));  // five levels charged at a time complete a stage
    Press("P_CloseBtn");
    EXPECT_TRUE(CanTap("chargeButton"));
  }
}

TEST_F(StageTabTest, AStageThatTheTablesLackIsKeptAndLocksNothing) {
  // A stage beyond the chapter's last, a chapter that does not exist, and negative numbers.
  for (const auto [chapter, stage] : {std::array{0, 99}, {7, 0}, {-1, -3}}) {
    SetProgress(chapter, stage, 1);
    // The record lives on from pass to pass, so the blocks saved by the one before are cleared.
    Record().SavedStageBlockCount = 0;
    Record().HaveStageBlockCount = 20;
    OpenLobby();
    Charge();
    Press("enterBtn");
    EXPECT_THAT(PopupNames(), ElementsAre("PopupAlert"));
    Press("P_PositiveBtn");

    EXPECT_TRUE(CanTap("tabUpgrade"));
    EXPECT_THAT(Progress(), ElementsAre(chapter, stage, 1));
    // The blocks are kept but make no level, and the refused entry costs no energy.
    EXPECT_EQ(Record().SavedStageBlockCount, 20);
    EXPECT_EQ(Count(E_ItemType::Energy), 50);
  }
}

TEST_F(StageTabTest, EnteringCostsEnergyAndReportsTheSecondStageOnlyOnce) {
  const auto enter = [this](int chapter) {
    SetProgress(chapter, 1, 0);
    OpenLobby();
    // Drops what opening the lobby reported, so only the events of the press are returned.
    events.clear();
    Press("enterBtn");
    EXPECT_EQ(Scene::Current().Name(), kInGameScene);
    return events;
  };
  EXPECT_THAT(enter(0), ElementsAre("m_start", "m_lv_start"));
  EXPECT_THAT(enter(1), ElementsAre("m_lv_start"));
  // Both entries are counted, but m_start goes out only with the first. Each costs 5 energy, which
  // takes 50 down to 40.
  EXPECT_EQ(device->GetPreferences().GetInt("enter_stage_1_count"), 2);
  EXPECT_EQ(Count(E_ItemType::Energy), 40);

  // Leaves 4, one short of an entry: a popup opens, and the energy stays as it is.
  Player().SubItem(E_ItemType::Energy, 36);
  OpenLobby();
  Press("enterBtn");
  EXPECT_THAT(PopupNames(), ElementsAre("PopupItemView"));
  EXPECT_EQ(Count(E_ItemType::Energy), 4);
}

}  // namespace
}  // namespace scrapline
