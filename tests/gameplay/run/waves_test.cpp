/*
 * Runs whole stages with edited tables and checks when waves start, how much they drop, how the
 * boss decides the stage and when the drag hint appears. Tables and progress are changed before
 * StartRun, since the run is built from them. After that a test steps time, and clears the belt
 * itself when it wants the next wave early.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/rules/balancing.h"
#include "shell/sound/sound_manager.h"
#include "support/run_test.h"

namespace scrapline {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct WavesTest : RunTest {
  // The saw does no harm, so that what falls stays.
  WavesTest() {
    // The table is copied, changed and published as a whole, before a test starts its run.
    std::vector<GearData> gears = GearData::GearDataList;
    for (GearData& gear : gears) gear.atk_mult = 0;
    GearData::Publish(std::move(gears));
  }

  static void SetWaves(int count, float weight, float delay) {
    EditStages([&](StageData& stage) {
      stage.max_wave = count;
      stage.weight = weight;
      // Later waves grow by half the base weight: with 160 the third wave aims at 160 * 1.5 = 240.
      stage.wave_weight_mult = 0.5F;
      stage.delay = delay;
    });
  }

  static float MassInPlay() {
    float mass = 0;
    for (const auto& object : Run().GetDestructibleObjectList()) mass += object->GetOriginalMass();
    return mass;
  }

  static void ClearBelt() {
    for (const auto& object : Run().GetDestructibleObjectList()) object->Kill();
  }

  static bool IsHintOpen() { return Popups().IsShowDialog(GameManager::kDragHintPopup); }
};

TEST_F(WavesTest, EachWaveStopsJustShortOfItsTarget) {
  SetWaves(9, 160, 100);
  StartRun();
  for (const float target : {160.0F, 160.0F, 240.0F}) {
    // The delay is 100 s, so within these twelve seconds only the clearing at the end of the round
    // can bring on the next wave.
    StepFor(12s);
    EXPECT_LE(MassInPlay(), target);
    // The lower bound catches a wave that gives up long before its target.
    EXPECT_GT(MassInPlay(), target * 0.5F);
    ClearBelt();
  }
  EXPECT_THAT(eventLines, Contains("m_lv_step try=0 step=2 chapter=0 stage=0 lv=0"));
}

TEST_F(WavesTest, AWaveWaitsForItsDelayUnlessTheBeltIsCleared) {
  SetWaves(9, 80, 10);
  StartRun();
  StepUntil([] { return Run().GetWave() == 3; });
  StepFor(6s);
  // Six seconds into the third wave its delay is still running, so the fourth start can only come
  // from the empty belt.
  ClearBelt();
  StepFor(200ms);

  const std::vector<double>& starts = hud->waveStarts;
  ASSERT_EQ(starts.size(), 4U);
  EXPECT_NEAR(starts[1] - starts[0], 10, 0.15);
  // The wait grows by a second from one wave to the next: 10, then 11.
  EXPECT_NEAR(starts[2] - starts[1], 11, 0.15);
}

TEST_F(WavesTest, ALevelDrawsFromItsOwnPairOfGroups) {
  EditStages([](StageData& stage) { stage.obj_group_list = {4, 5, 6}; });
  SetProgress(0, 0, 1);
  StartRun();
  StepFor(6s);

  std::set<int> groups;
  for (const auto& object : Run().GetDestructibleObjectList()) {
    groups.insert(object->GetObjData().group);
    EXPECT_LE(object->GetOriginalMass(), 20);
  }
  // Level 1 takes the first and third groups of the list; 5 must not turn up.
  EXPECT_THAT(groups, ElementsAre(4, 6));
}

TEST_F(WavesTest, AListOfHeavyObjectsGivesNoneInTheFirstWaveAndTwoLater) {
  std::vector<DestObjData> looks = DestObjData::DestObjDataList;
  std::erase_if(looks, [](const DestObjData& look) { return !look.is_big; });
  // The flag has done its work in picking the looks. Clearing it earlier would have emptied the
  // list; now the heavy objects are no longer marked as big.
  for (DestObjData& look : looks) look.is_big = false;
  DestObjData::Publish(std::move(looks));
  // The target is far out of reach, so the counts below do not come from a wave that was full.
  SetWaves(9, 5000, 100);

  StartRun();
  EXPECT_TRUE(Run().GetDestructibleObjectList().empty());
  StepUntil([] { return Run().GetWave() == 3; });
  EXPECT_EQ(Run().GetDestructibleObjectList().size(), 3U);  // two, and the first of the third wave
}

TEST_F(WavesTest, TheBossEndsTheStageAndMustBeClearedToWin) {
  SetWaves(1, 40, 10);
  SetProgress(1, 0, 0);
  StartRun();
  StepFor(500ms);
  EXPECT_THAT(PopupNames(), ElementsAre("PopupWarning"));
  EXPECT_EQ(SoundManager::Instance()->GetCurrentBgm(), "bgm_boss");

  StepFor(1s);
  // The boss comes alone; the other objects follow during the next ten seconds.
  ASSERT_EQ(Run().GetDestructibleObjectList().size(), 1U);
  EXPECT_EQ(Run().GetDestructibleObjectList().front()->GetOriginalMass(), Balancing::GetMaxWeight());

  StepFor(10s);
  EXPECT_GT(Run().GetDestructibleObjectList().size(), 1U);
  EXPECT_TRUE(PopupNames().empty());
  // The only wave has long been dropped, yet the stage stays open until the belt is clear.
  EXPECT_TRUE(Run().IsPlaying());

  ClearBelt();
  StepFor(200ms);
  EXPECT_TRUE(Run().IsWon());
}

struct DragHintTest : WavesTest {
  void PlayToTheHintWave() {
    // Must be set before the run starts, because the hint belongs to the first game.
    Record().IsFirstGame = true;
    SetWaves(9, 30, 5);
    StartRun();
    StepUntil([] { return Run().GetWave() == 3; });
  }
};

TEST_F(DragHintTest, StopsTimeUntilItIsDismissed) {
  PlayToTheHintWave();
  StepFor(3500ms);
  ASSERT_TRUE(IsHintOpen());
  EXPECT_EQ(Time::Scale(), 0);
  Tap(kCloseButtonTag);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DragHintTest, StaysAwayFromARunThatHasEnded) {
  PlayToTheHintWave();
  Run().EndGame(true, false);
  // Longer than the 3.5 s within which the hint opens in the test above, so a hint still pending
  // would have shown itself and stopped time.
  StepFor(4s);
  EXPECT_THAT(PopupNames(), ElementsAre("PopupResult"));
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace scrapline
