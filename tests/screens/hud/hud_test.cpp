/*
 * Plays runs through the in-game display, stepping time by hand, and reads the gauges, buttons,
 * popups and the player's record. Time stands still while an exit question, a choice of cards, the
 * press tutorial or the recharge popup waits for the player, and may run again only when nothing
 * else is waiting. Several tests therefore make two of these overlap and check the time scale
 * after each is closed. Others follow press charge points and rewards, which must be paid exactly
 * once.
 */
#include "support/hud_test.h"

#include <gmock/gmock.h>

#include "base/format.h"
#include "core/rules/balancing.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "screens/hud/in_game_hp_bar.h"
#include "screens/hud/press_machine_button.h"
#include "screens/popups/stage_result_popup.h"

namespace scrapline {
namespace {

TEST_F(HudTest, TheGaugesFollowTheRun) {
  StartEmptyRun();
  const int waves = Balancing::GetMaxWave();
  EXPECT_TRUE(Shows(Format("Wave 1/{0}", waves)));
  // The run's start has already built the bar, so another update must not add its cells a second
  // time.
  Hud().UpdateStageProgress();
  EXPECT_EQ(Hud().stageLineContainer->ChildCount(), waves);

  // 75 points fill half of level 1, which therefore takes 150. The next 75 complete it, and the 30
  // after them are a tenth of the 300 for level 2.
  Run().AddExp(75);
  EXPECT_EQ(Hud().skillLoadProgress->Value(), 0) << "a gain slides";
  StepFor(200ms);
  EXPECT_FLOAT_EQ(Hud().skillLoadProgress->Value(), 0.5F);
  Run().AddExp(75);
  Run().AddExp(30);
  EXPECT_FLOAT_EQ(Hud().skillLoadProgress->Value(), 0.1F) << "a new level jumps";
  EXPECT_TRUE(Shows("Lv.2"));

  Run().GetPlayer().Hit();
  const auto bar = Run().GetPlayer().hpBar.As<InGame_HpBar>();
  EXPECT_FLOAT_EQ(bar->hpProgress->Value(), 0.9F);
  EXPECT_NEAR(bar->Object().Position().y, Run().GetPlayer().Object().Position().y - 2.25F, 0.01);
}

// One cell a wave for an ordinary stage; a longer one gets no more cells, each of several waves.
TEST_F(HudTest, TheWaveBarKeepsToAFewCellsHoweverLongTheStage) {
  struct Case {
    int maxWave, cells, wavesPerCell, wavesOfLastCell;
  };
  Templates::Register("NoRun", [](GameObject&) {});
  // Up to 20 waves get a cell each. With 21 a cell stands for 2, which makes 11 cells, the last
  // with a single wave; 100000 makes 20 cells of 5000.
  for (const auto [maxWave, cells, wavesPerCell, wavesOfLastCell] :
       {Case{2, 2, 1, 1}, Case{10, 10, 1, 1}, Case{20, 20, 1, 1}, Case{21, 11, 2, 1}, Case{100000, 20, 5000, 5000}}) {
    // A run holds on to its stage row, so the rows change only between runs.
    if (GameManager::Instance()) {
      Scene::Current().Load("NoRun");
      StepUntil([] { return !GameManager::Instance(); });
    }
    EditStages([maxWave](StageData& stage) { stage.max_wave = maxWave; });
    StartEmptyRun();
    const GameObject& bar = *Hud().stageLineContainer;
    ASSERT_EQ(bar.ChildCount(), cells) << maxWave;
    // With two waves or fewer the bar has its cells but stays hidden.
    EXPECT_EQ(bar.ActiveSelf(), maxWave > 2);
    std::vector<float> widths;
    // The flexible width is a share of the row, so a last cell with fewer waves is drawn narrower
    // in proportion.
    for (const GameObject* cell : bar.Children()) widths.push_back(cell->GetComponent<LayoutElement>()->flexibleSize.x);
    EXPECT_EQ(widths.back(), static_cast<float>(wavesOfLastCell)) << maxWave;
    widths.pop_back();
    EXPECT_THAT(widths, testing::Each(static_cast<float>(wavesPerCell))) << maxWave;
    EXPECT_TRUE(Shows(Format("Wave 1/{0}", maxWave)));
  }
}

TEST_F(HudTest, CancellingTheExitRestartsTimeUnlessAChoiceIsOpen) {
  StartEmptyRun();
  Tap("exitBtn");
  EXPECT_EQ(Time::Scale(), 0);
  TapWhenReady("P_NegativeBtn");
  EXPECT_EQ(Time::Scale(), 1);
  StepFor(1s);

  // Here the question opens above a choice. Cancelling it must leave time at 0, because the choice
  // still waits.
  OpenChoice();
  Hud().OnClickExit();
  TapWhenReady("P_NegativeBtn");
  EXPECT_EQ(Time::Scale(), 0);

  // Now the other way round: the choice is already closing when the question opens, and its end
  // must not start time under the question.
  TapWhenReady("card0");
  Hud().OnClickExit();
  StepFor(2s);
  EXPECT_EQ(Time::Scale(), 0) << "the choice has closed under the question";
  TapWhenReady("P_NegativeBtn");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HudTest, LeavingFromAnOpenChoiceReachesTheResult) {
  StartEmptyRun();
  OpenChoice();
  Hud().ShowWarningAlert(true);
  Hud().OnClickExit();
  TapWhenReady("P_PositiveBtn");
  StepFor(500ms);
  // Leaving is already under way, so another click must not open the question again and stop time.
  Hud().OnClickExit();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Hud().IsOpenDoor());
  EXPECT_FALSE(Hud().warningAlert->ActiveSelf());

  StepFor(4s);
  EXPECT_EQ(PopupNames(), Names{"PopupResult"});
  EXPECT_TRUE(Run().IsQuit());
  EXPECT_EQ(Buttons(), Names{"exitButton"});
}

TEST_F(HudTest, ThePressTutorialWaitsForAnOpenChoiceAndEndsWithAPress) {
  Record().IsFirstPressMachine = true;
  StartEmptyRun();
  // Until the first press has been taught, the press button is not among those that can be tapped.
  EXPECT_EQ(Buttons(), Names{"exitBtn"});
  Hud().ShowPressMachineTutorial();
  StepFor(1900ms);
  PlayChoices(1);
  // The choice is over, but time is still at 0, because the tutorial that waited for it has taken
  // its place.
  EXPECT_EQ(Time::Scale(), 0);
  TapWhenReady("pressBtn");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Presses(), 4);

  StepFor(200ms);
  Tap("pressBtn");
  EXPECT_EQ(Presses(), 4) << "the press is still at work";
  EXPECT_TRUE(Shows("4/5"));
}

TEST_F(HudTest, ALevelGainedAsThePressTutorialBeginsWaitsForItsEnd) {
  Record().IsFirstPressMachine = true;
  StartEmptyRun();
  Hud().ShowPressMachineTutorial();
  // Time falling to 0 marks the start of the tutorial. The level is gained right after, so its
  // cards have to wait for the press.
  StepUntil([] { return Time::Scale() == 0; });
  Run().AddExp(Balancing::GetMaxExp(1));
  StepFor(1s);
  TapWhenReady("pressBtn");
  TapWhenReady("card0");
}

TEST_F(HudTest, ThePressTutorialAndTheDragHintTakeTurnsAfterAChoice) {
  Record().IsFirstGame = true;  // whose hint comes three seconds into the third wave
  EditStages([](StageData& stage) {
    stage.weight = -1;
    stage.delay = 5;
  });
  LoadRun();
  StepUntil([] { return Run().GetWave() == 3; });
  StepFor(1s);
  Hud().ShowPressMachineTutorial();
  StepFor(1900ms);
  OpenChoice();
  Tap(Buttons().at(0));
  // Both fall due while the choice is closing.
  Names tapped;
  // Which of the two comes first is left open. Each turn must offer exactly one button, and the
  // press must be one of the two tapped.
  for (int turn = 0; turn < 2; ++turn) {
    StepFor(2500ms);
    EXPECT_EQ(Time::Scale(), 0);
    ASSERT_EQ(Buttons().size(), 1U);
    Tap(tapped.emplace_back(Buttons().front()));
  }
  EXPECT_EQ(std::ranges::count(tapped, "pressBtn"), 1);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HudTest, NoRechargeIsOfferedBetweenTwoChoices) {
  SetPresses(0);
  StartEmptyRun();
  // Enough for two levels at once, so a second choice follows as soon as the first is closed.
  Run().AddExp(Balancing::GetMaxExp(1) + Balancing::GetMaxExp(2));
  TapWhenReady("card0");
  StepUntil([] { return Time::Scale() == 1; });
  // This falls into the short gap in which time runs between the choices. A recharge popup opened
  // now would lie over the second choice, and closing it could start time underneath.
  Hud().pressBtn->OnClick();
  StepFor(1500ms);
  Popups().CloseCurrentPopup(true);
  EXPECT_TRUE(Hud().IsOpenDoor());
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(HudTest, PressPointsArePaidAsTheyArriveAndMakeAPress) {
  SetPresses(3);
  Record().PressChargePoint = 9500;
  StartEmptyRun();
  const Slider& charge = *Hud().pressBtn->chargeProgress;
  StepFor(500ms);
  EXPECT_FLOAT_EQ(charge.Value(), 0.95F);

  Hud().ShowPressParticle(603, {});
  // The points are still flying, so the record has not changed yet.
  EXPECT_EQ(Record().PressChargePoint, 9500);
  StepFor(2500ms);
  // 9500 + 603 passes the 10,000 of a full charge: that makes the fourth press, and the gauge
  // starts again at about a hundredth.
  EXPECT_FLOAT_EQ(charge.Value(), 0.01F);
  EXPECT_TRUE(Shows("4/5"));

  // This completes the fifth press. At the full count the gauge stands at 1 and does not start
  // over.
  Hud().ShowPressParticle(9900, {});
  StepFor(2500ms);
  EXPECT_EQ(Presses(), 5);
  EXPECT_EQ(charge.Value(), 1);
  EXPECT_EQ(Hud().pressParticleContainerRt->ChildCount(), 1) << "the burst is reused";
}

// A run's end saves at once, so what is still flying is paid then, and only once.
TEST_F(HudTest, PressPointsStillFlyingWhenTheRunEndsArePaidAtOnce) {
  StartEmptyRun();
  Record().PressChargePoint = 1000;
  Hud().ShowPressParticle(600, {});
  StepFor(100ms);
  Hud().PayPressChargeInFlight();
  // The 600 in flight are added at once, 1000 + 600, and must not be added again when the burst
  // arrives.
  EXPECT_EQ(Record().PressChargePoint, 1600);
  StepFor(2500ms);
  EXPECT_EQ(Record().PressChargePoint, 1600);

  Hud().ShowPressParticle(300, {});
  StepFor(2500ms);
  EXPECT_EQ(Record().PressChargePoint, 1900) << "a reused burst pays on arrival again";
}

TEST_F(HudTest, PressesFromACardAboveTheFullCountAreStillCountedOutOfFive) {
  SetPresses(4);
  StartEmptyRun();
  const auto card = std::ranges::find(SkillData::SkillDataList, E_SkillType::PressMachine_Add, &SkillData::skill_type);
  Run().AddSkill(card->index);
  StepFor(100ms);
  // The card adds three to the four and is not cut off at the full count of five.
  EXPECT_EQ(Presses(), 7);
  EXPECT_TRUE(Shows("7/5"));

  SetPresses(5);
  // The label follows a change made directly in the record after a moment, so the test steps a
  // little over a second.
  StepFor(1100ms);
  EXPECT_TRUE(Shows("5/5"));
}

TEST_F(HudTest, AnAdRechargesThePressOnceADay) {
  SetPresses(0);
  StartEmptyRun();
  Tap("pressBtn");
  StepFor(500ms);
  EXPECT_TRUE(Shows("1/1"));
  EXPECT_EQ(Time::Scale(), 0);
  Tap("adBtn");
  WatchAd();
  EXPECT_EQ(Presses(), 5);
  EXPECT_EQ(PopupNames(), Names{});
  EXPECT_EQ(Time::Scale(), 1);

  SetPresses(0);
  StepFor(1100ms);
  // The day's one ad is used up and no press is left, so the button has nothing to offer until the
  // next day.
  EXPECT_FALSE(Hud().pressBtn->btn->IsInteractable());
  SkipTime(24h);
  StepFor(1100ms);
  EXPECT_TRUE(Hud().pressBtn->btn->IsInteractable());
}

TEST_F(HudTest, TheResultNamesTheLevelPlayedAndPaysTheBonusOnce) {
  SetProgress(0, 0, 1);
  StartEmptyRun();
  const BigNumber coinsBefore = Player().GetItemCount(E_ItemType::Coin_A);
  const BigNumber reward = Balancing::GetStageRewardAmount(1);
  Run().EndGame(true, false);
  TapWhenReady("adRewardButton");
  // The level with index 1 is shown as 2 of 3, even though the run has just been won.
  EXPECT_TRUE(Shows("STAGE\n2/3"));
  WatchAd();
  TapWhenReady("P_CloseBtn");
  StepFor(1s);

  // Six times the reward: once for the win and five times for the ad.
  EXPECT_EQ(Player().GetItemCount(E_ItemType::Coin_A), coinsBefore + reward * 6);
  EXPECT_TRUE(Shows(Format("{0:N0} + {1:N0}", reward.ToDouble(), reward.ToDouble() * 5)));
  EXPECT_EQ(Buttons(), Names{"exitButton"});

  // An empty scene stands in for the lobby, so that the exit can be followed without building the
  // real one.
  Templates::Register(kLobbyScene, [](GameObject&) {});
  Tap("exitButton");
  StepFor(2s);
  EXPECT_EQ(Scene::Current().Name(), kLobbyScene);
  EXPECT_EQ(PopupNames(), Names{});
}

}  // namespace
}  // namespace scrapline
