/*
 * Gives a run experience and skill cards and checks what the player gets: choices, coins, gears
 * and summed values. Experience raises the level and opens a door on the HUD for each choice, one
 * at a time, until the test closes it. Gear cards are checked by the template and the x position
 * of each gear, so a wrong look and a wrong place both show.
 */
#include <gmock/gmock.h>

#include "core/rules/balancing.h"
#include "gameplay/gears/gear_root.h"
#include "gameplay/objects/bars.h"
#include "support/run_test.h"

namespace scrapline {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using enum E_SkillType;

struct SkillsTest : RunTest {
  SkillsTest() { StartEmptyRun(); }

  // Each as "template x".
  static std::vector<std::string> Placed(E_GearType type) {
    // The places keep the order of the run's gear list, which matters to the checks that use
    // ElementsAre.
    std::vector<std::string> places;
    for (const auto& gear :
         Run().GetGearList(std::ranges::find(GearData::GearDataList, type, &GearData::type)->index)) {
      places.push_back(fmt::format("{} {:g}", gear->Object().TemplateKey(), gear->Object().Position().x));
    }
    return places;
  }

  void CloseDoor() const {
    // The run takes the cleared flag as a finished choice; the frame after it gives the run the
    // chance to open the next door.
    hud->isOpenDoor = false;
    StepFrames();
  }
};

TEST_F(SkillsTest, ExperienceWorthThreeLevelsGivesThreeChoicesInTurn) {
  // Two levels come in one call and the third in another. Together they are worth exactly three
  // levels, so the run ends at level 4 with nothing left over.
  Run().AddExp(Balancing::GetMaxExp(1) + Balancing::GetMaxExp(2));
  Run().AddExp(Balancing::GetMaxExp(3));
  for (int choice = 1; choice <= 3; ++choice) {
    StepFor(1s);
    // The count grows by one for each closed door; opening all three at once would fail in the
    // first round.
    EXPECT_EQ(hud->doorsOpened, choice);
    CloseDoor();
  }
  EXPECT_FALSE(hud->isOpenDoor);
  EXPECT_EQ(Run().GetMyLevel(), 4);
  EXPECT_EQ(Run().GetMyCoin(), 0);
}

TEST_F(SkillsTest, NoChoiceOpensOnceTheRunHasEnded) {
  Run().AddExp(10'000);
  Run().EndGame(true, false);
  const BigNumber atTheEnd = Run().GetMyCoin();
  CloseDoor();
  // Experience gained after the end is dropped, so the coins stay as they were.
  Run().AddExp(5);
  EXPECT_EQ(hud->doorsOpened, 1);
  EXPECT_EQ(Run().GetMyCoin(), atTheEnd);
}

TEST_F(SkillsTest, AChunkPaysOnceWhenItReachesTheCan) {
  TakeCard(Inc_Coin);
  Run().ShowCoin(Drop({4, 9}), {1, 3}, false);
  // After half a second the chunk is still on its way, and nothing may be paid before it arrives.
  StepFor(500ms);
  EXPECT_EQ(Run().GetMyCoin(), 0);
  StepFor(1500ms);
  EXPECT_GT(hud->shownExp, 5);
  // Equal to the worth of a single hit, so the chunk was not paid twice.
  EXPECT_EQ(hud->shownExp, Balancing::GetCoinPerHit());
}

TEST_F(SkillsTest, AnUpgradeRebuildsItsGearsInTheirPlaces) {
  for (const E_SkillType card : {Saw_Add, Saw_Add, Slicer_Add, Slicer_Add}) TakeCard(card);
  // The run begins with one saw at 0, so two cards make three.
  EXPECT_THAT(Placed(E_GearType::Saw), ElementsAre("CircularSaw 0", "CircularSaw -2", "CircularSaw 2"));

  // The last saw is added after the upgrade: it comes in the new look and takes the next place,
  // -4.
  for (const E_SkillType card : {Saw_Upgrade_A, Slicer_Upgrade_A, Saw_Add}) TakeCard(card);
  EXPECT_THAT(Placed(E_GearType::Saw), ElementsAre("CircularSaw_Upgrade_A 0", "CircularSaw_Upgrade_A -2",
                                                   "CircularSaw_Upgrade_A 2", "CircularSaw_Upgrade_A -4"));
  EXPECT_THAT(Placed(E_GearType::Slicer), ElementsAre("Slicer_Upgrade_A -4.25", "Slicer_Upgrade_A 4.25"));
  // Just the four saws are counted here; old ones left behind by the rebuild would raise the
  // number.
  EXPECT_EQ(Run().conveyorArea->GetComponentsInChildren<GearRoot>().size(), 4U);
}

TEST_F(SkillsTest, AGearTakenTogetherWithItsUpgradeComesInTheNewLook) {
  // The upgrade follows at once, so the new saw must not appear in the old look.
  Run().AddSkill(std::ranges::find(SkillData::SkillDataList, Saw_Add, &SkillData::skill_type)->index);
  TakeCard(Saw_Upgrade_A);
  EXPECT_THAT(Placed(E_GearType::Saw), UnorderedElementsAre("CircularSaw_Upgrade_A 0", "CircularSaw_Upgrade_A -2"));
}

TEST_F(SkillsTest, ClawsFillTheirSlotsAndThenTheMiddle) {
  for (const E_SkillType card : {Hand_Add, Hand_Upgrade_B, Hand_Add, Hand_Add}) TakeCard(card);
  // Pairs fill up from the inside outward, and the middle is used only when all four slots are
  // taken.
  EXPECT_THAT(Placed(E_GearType::Hand), ElementsAre("Hand -2", "Hand 2", "Hand -4", "Hand 4", "Hand 0"));
}

TEST_F(SkillsTest, ThePressCardGivesPressesAndNoSecondMachine) {
  const int before = Player().GetGearItemCount(E_GearType::PressMachine);
  TakeCard(PressMachine_Add);
  EXPECT_EQ(hud->shownPresses, before + 3);
  EXPECT_EQ(Placed(E_GearType::PressMachine).size(), 1U);
}

TEST_F(SkillsTest, GoldRainDropsTenBars) {
  // A running saw could destroy bars before they are counted.
  GameObject::Find("CircularSaw")->SetActive(false);
  TakeCard(Gold_Rain);
  StepFor(6s);
  EXPECT_EQ(Run().GetObjArea().GetComponentsInChildren<GoldBar>().size(), 10U);
}

TEST_F(SkillsTest, ValuesAddUpOverTheRowsAndTakesOfAType) {
  const SkillData& weak = SkillData::SkillDataMap[2];
  const SkillData& strong = SkillData::SkillDataMap[3];
  for (const SkillData* card : {&weak, &strong, &weak}) Run().AddSkill(card->index);
  // The unknown index throws without being counted: the number of selections below is still 3.
  EXPECT_THROW(Run().AddSkill(-1), std::out_of_range);

  // Two rows share this type. The weak one was taken twice, so its own level is 2, while the
  // type's level is 3.
  EXPECT_FLOAT_EQ(Run().GetSkillValue(Saw_Power_Up), 2 * weak.value + strong.value);
  EXPECT_EQ(Run().GetSkillLevel(weak.index), 2);
  EXPECT_EQ(Run().GetSkillLevelByType(Saw_Power_Up), 3);
  EXPECT_EQ(Run().GetSkillSelectCount(), 3);
}

}  // namespace
}  // namespace scrapline
