/*
 * Checks the balance formulas against small tables published by the tests instead of the shipped
 * ones. Each test sets the player's record, the progress or the fake run, then asks Balancing for
 * a cost, a health, a damage, a delay or a draw. The expected numbers rest on those tables, so a
 * change to the fixture's rows moves the results below.
 */
#include "core/rules/balancing.h"

#include <gmock/gmock.h>

#include "core/rules/conditions.h"
#include "core/scene_names.h"
#include "support/fake_run.h"
#include "support/game_test.h"

namespace scrapline {
namespace {

using testing::ElementsAre;
using enum E_SkillType;

class Formulas : public GameTest {
 protected:
  Formulas() {
    SkillData::Publish({{.index = 1, .skill_type = All_Power_Up, .value = 0.1F},
                        {.index = 2, .skill_type = Saw_Power_Up, .value = 0.25F},
                        {.index = 3, .skill_type = UFO_Dec_Delay, .value = 0.5F},
                        {.index = 4, .skill_type = UFO_Upgrade_A, .value = 0.2F}});
    std::vector<AbilityCardData> cards;
    // Index equals rarity here, so a drawn card's index can be counted as its rarity. Card 1
    // points to skill 1, the others to skill 2.
    for (int i = 1; i <= 5; ++i) cards.push_back({.index = i, .skill_idx = std::min(i, 2), .rarity = i});
    AbilityCardData::Publish(cards);
  }

  static std::vector<int> Series(int (*cost)(int)) {
    std::vector<int> values;
    for (int level = 0; level <= 12; ++level) values.push_back(cost(level));
    return values;
  }

  FakeRun run;
};

TEST_F(Formulas, CostsGrowWithTheLevel) {
  EXPECT_THAT(Series(Balancing::GetMaxExp),
              ElementsAre(150, 150, 300, 440, 570, 690, 800, 900, 990, 1070, 1150, 1230, 1310));
  EXPECT_THAT(Series(Balancing::GetAbilityLevelUpCost), ElementsAre(2, 2, 2, 3, 3, 4, 5, 5, 6, 7, 7, 8, 9));
  EXPECT_THAT(Series(Balancing::GetGearLevelUpCost), ElementsAre(6, 7, 8, 10, 12, 14, 16, 19, 21, 23, 26, 29, 31));
}

TEST_F(Formulas, ProgressRaisesHealthWavesAndRewards) {
  StageData::Publish({{.index = 1, .mode = E_GameMode::Stage, .max_level = 3},
                      {.index = 2, .mode = E_GameMode::Stage, .stage = 1, .max_level = 4, .max_wave = 5}});
  RewardData::Publish({{.index = 1, .amount = 100}});
  EXPECT_EQ(Balancing::GetStageRewardAmount(0.2F).ToInt64(), 20);

  // Stage 0 has three levels, so level 2 of stage 1 is the sixth level of the chapter. There the 5
  // waves of the row become 6 and the reward of 100 becomes 150.
  SetProgress(0, 1, 2);
  run.wave = 3;
  EXPECT_NEAR(Balancing::GetObjMaxHp({.hp = 100}, 10).ToDouble(), 2425, 0.01);
  EXPECT_EQ(Balancing::GetMaxWave(), 6);
  EXPECT_EQ(Balancing::GetStageRewardAmount(1).ToInt64(), 150);

  EXPECT_FALSE(Conditions::Menu_IsAbilityCardOpen());
  SetProgress(1, 0, 0);
  EXPECT_TRUE(Conditions::Menu_IsAbilityCardOpen());
}

TEST_F(Formulas, DamageCountsTheRunsCardsOnlyInTheGameScene) {
  GearData::Publish({{.index = 1, .type = E_GearType::Saw, .atk_mult = 2}});
  Record().Gears[E_GearType::Saw].Level = 2;
  Record().AbilityCardList = {{1, 3}, {2, 1}};
  run.taken = {2, 2};
  // Card 1 at level 3 adds 3 times 0.1, and card 2 at level 1 adds 0.25. The two copies of skill 2
  // taken in the run add nothing yet; in the game scene they add 2 times 0.25, which turns 330
  // into 430.
  EXPECT_NEAR(Balancing::GetGearDamage(E_GearType::Saw).ToDouble(), 200 * (1 + 0.1 + 0.3 + 0.25), 0.01);

  Templates::Register(kInGameScene, [](GameObject&) {});
  Scene::Current().Load(kInGameScene);
  StepFrames(2);
  EXPECT_NEAR(Balancing::GetGearDamage(E_GearType::Saw).ToDouble(), 430, 0.01);
}

TEST_F(Formulas, DelaysShrinkToATenthAtMost) {
  const GearData ufo{.type = E_GearType::UFO, .attack_delay = 10};
  run.taken = {3, 4};
  Record().Gears[E_GearType::UFO].Level = 50;
  EXPECT_FLOAT_EQ(Balancing::GetGearDelay(ufo), 2);
  Record().Gears[E_GearType::UFO].Level = 100;
  // The delay may not fall below a tenth of its base, here 1 of 10.
  EXPECT_FLOAT_EQ(Balancing::GetGearDelay(ufo), 1);
  // A negative delay is handed back unchanged.
  EXPECT_EQ(Balancing::GetGearDelay({.type = E_GearType::UFO, .attack_delay = -1}), -1);
}

TEST_F(Formulas, DrawsFollowTheScriptThenTheStoredSeedsAndKeepTheirOdds) {
  Record().AbilityCardPull = {46};
  Player().CheckRandomSeed();
  // A scripted draw is handed out as it stands, though the fixture has no card 46.
  EXPECT_EQ(Balancing::GetAbilityCardGacha(), 46);

  // Both runs start from the same saved seeds, so they must draw alike. A card and a grade are
  // packed into one number, such as 42 for card 4 and grade 2.
  const auto drawTen = [seeds = Record().RandomSeeds] {
    Record().RandomSeeds = seeds;
    std::vector<int> drawn;
    for (int i = 0; i < 10; ++i) drawn.push_back(Balancing::GetAbilityCardGacha() * 10 + Balancing::GetUpgradeGacha());
    return drawn;
  };
  EXPECT_EQ(drawTen(), drawTen());
  EXPECT_TRUE(Record().RandomSeeds.empty());

  std::map<int, int> rarities;
  std::map<int, int> grades;
  for (int i = 0; i < 10000; ++i) {
    ++rarities[Balancing::GetAbilityCardGacha()];
    ++grades[Balancing::GetUpgradeGacha()];
  }
  // The margins are about four standard deviations: for a chance of 1 percent in 10,000 draws one
  // deviation is about 10, and 40 is allowed.
  EXPECT_NEAR(rarities[1], 5000, 200);
  EXPECT_NEAR(rarities[5], 100, 40);
  EXPECT_NEAR(grades[3], 500, 90);
}

}  // namespace
}  // namespace scrapline
