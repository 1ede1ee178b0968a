/*
 * Checks which skill cards Balancing deals at a given point of a run. SkillChoice publishes a pool
 * of eleven cards, small enough to know what may come, and Take moves a FakeRun on to the choice
 * under test. Rules about chance are checked over a hundred deals at the same point. ShippedCards
 * then plays whole runs without that pool, to see that a choice of three is never short.
 */
#include <gmock/gmock.h>

#include "core/const.h"
#include "core/rules/skill_selector.h"
#include "support/fake_run.h"
#include "support/game_test.h"

namespace scrapline {
namespace {

using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using enum E_SkillType;
using Types = std::vector<E_SkillType>;

Types TypesOf(const Balancing::Cards& cards) {
  Types types;
  for (const SkillSelectData* card : cards) types.push_back(SkillTypeOf(*card));
  return types;
}

// A small pool, in which a row's index is its skill type's number.
class SkillChoice : public GameTest {
 protected:
  // Each pair becomes one skill and one card with the same index. Exactly three cards of rarity 2
  // add a gear, so the opening deal is known, and Drone_Upgrade_A is the one card of rarity 3.
  SkillChoice() {
    const std::pair<E_SkillType, int> rarities[] = {{Conveyor_Speed_Up, 1}, {Inc_Coin, 1},       {All_Power_Up, 1},
                                                    {Saw_Power_Up, 1},      {Heal_Hp, 1},        {Saw_Add, 2},
                                                    {Drone_Add, 2},         {UFO_Add, 2},        {Gold_Rain, 2},
                                                    {PressMachine_Add, 1},  {Drone_Upgrade_A, 3}};
    std::vector<SkillData> skills;
    std::vector<SkillSelectData> cards;
    for (const auto& [type, rarity] : rarities) {
      const int index = static_cast<int>(type);
      // The enum's order matters here: types before Gear_End get gear 1, the others none. One
      // level for Drone_Upgrade_A lets a single take use up the rare cards.
      skills.push_back({.index = index,
                        .gear_idx = type < Gear_End ? 1 : 0,
                        .skill_category = E_SkillCategory::InGame,
                        .skill_type = type,
                        .max_level = type == Drone_Upgrade_A ? 1 : 9,
                        .value = 1});
      cards.push_back({.index = index,
                       .skill_idx = index,
                       .rarity = rarity,
                       .is_item = type == Gold_Rain || type == PressMachine_Add,
                       .enable = type != PressMachine_Add});
    }
    SkillData::Publish(skills);
    SkillSelectData::Publish(cards);
    // A first game follows a script, which would override the rules tested here.
    Record().IsFirstGame = false;
  }

  // Both steps are needed: the list tells what the run owns, the counter which choice comes next.
  // After n takes the next deal is choice n + 1.
  void Take(E_SkillType type, int times = 1) {
    for (int i = 0; i < times; ++i) {
      run.taken.push_back(static_cast<int>(type));
      run.IncRefreshSkillStack();
    }
  }

  static Types Deal() { return TypesOf(Balancing::GetSkillChoice(3)); }

  // Repeats one choice, as only Take moves the counter. What a deal itself notes in the run, such
  // as the rest after Gold_Rain, does carry over to the next deal.
  static Types DealMany() {
    Types all;
    for (int i = 0; i < 100; ++i) {
      for (const E_SkillType type : Deal()) all.push_back(type);
    }
    return all;
  }

  FakeRun run;
};

TEST_F(SkillChoice, ARunOpensWithThreeGearsAndThenOffersOneEveryThirdChoice) {
  EXPECT_THAT(Deal(), testing::UnorderedElementsAre(Saw_Add, Drone_Add, UFO_Add));
  EXPECT_EQ(run.GetRareSkillStack(), 0);
  Take(Inc_Coin, 3);
  EXPECT_THAT(Deal(), ElementsAre(testing::AnyOf(Saw_Add, Drone_Add, UFO_Add), _, _));
}

TEST_F(SkillChoice, UpgradesWaitForTheirGearAndHealingForAWound) {
  // One take leaves the opening deal behind, which would hold nothing but gears.
  Take(Inc_Coin);
  run.hpRatio = 0.61F;
  EXPECT_THAT(DealMany(), Not(Contains(testing::AnyOf(Saw_Power_Up, Heal_Hp, PressMachine_Add))));
  Take(Saw_Add);
  EXPECT_THAT(DealMany(), Contains(Saw_Power_Up));
  // The limit is inclusive: at 0.61 healing stays away, at 0.6 it leads the deal.
  run.hpRatio = 0.6F;
  EXPECT_THAT(Deal(), ElementsAre(Heal_Hp, Not(Heal_Hp), Not(Heal_Hp)));
}

TEST_F(SkillChoice, TheSixthChoiceIsLedByARareCardAndEndsShortWithoutOne) {
  // Five takes lead to the sixth choice, and Drone_Add among them makes the drone's upgrade
  // available.
  Take(Inc_Coin, 4);
  Take(Drone_Add);
  EXPECT_THAT(Deal(), ElementsAre(Drone_Upgrade_A, _, _));
  EXPECT_EQ(run.GetRareSkillStack(), 2);
  // Overwriting an entry keeps the count at five but brings the upgrade to its highest level, so
  // no rare card is left.
  run.taken[0] = static_cast<int>(Drone_Upgrade_A);
  EXPECT_THAT(Deal(), ElementsAre());
}

TEST_F(SkillChoice, GoldRainIsForcedOnceAndThenRestsForFourChoices) {
  Take(Drone_Add, 8);
  EXPECT_THAT(Deal(), ElementsAre(Gold_Rain, _, _));
  EXPECT_EQ(run.GetItemSkillStack(), 1);
  // Four choices after the forced one Gold_Rain still rests. After the fifth it may come, and the
  // deal that shows it starts the rest again, hence once in a hundred deals.
  Take(Inc_Coin, 4);
  EXPECT_THAT(DealMany(), Not(Contains(Gold_Rain)));
  Take(Inc_Coin);
  EXPECT_THAT(DealMany(), Contains(Gold_Rain).Times(1));
}

TEST_F(SkillChoice, TheAdChoiceIsLedByThePressEvenWhenThatIsDisabled) {
  Take(Inc_Coin);
  EXPECT_THAT(TypesOf(Balancing::GetSkillChoiceForAds(3)),
              ElementsAre(PressMachine_Add, testing::AnyOf(Saw_Add, Drone_Add, UFO_Add), _));
  EXPECT_THAT(TypesOf(Balancing::GetPressMachineChoiceSkills(3, 1)),
              testing::AllOf(testing::SizeIs(3), Not(Contains(PressMachine_Add))));
}

using ShippedCards = GameTest;

TEST_F(ShippedCards, TheFirstGameIsScriptedAndNoChoiceComesUpShort) {
  for (int game = 0; game < 50; ++game) {
    // Games 0, 10, 20, 30 and 40 are first games.
    Record().IsFirstGame = game % 10 == 0;
    FakeRun run;
    for (std::size_t choice = 0; choice < 30; ++choice) {
      const Balancing::Cards cards = Balancing::GetSkillChoice(3);
      ASSERT_EQ(cards.size(), 3U) << "game " << game << ", choice " << choice;
      const SkillSelectData* pick = Random::Cosmetic().Pick(cards);
      if (Record().IsFirstGame && choice < Const::FIRST_GAME_SKILL_LIST.size()) {
        // The script also fixes which card is taken, since later scripted choices build on it;
        // at() throws if that position lies outside the deal.
        pick = cards.at(Const::FIRST_GAME_SKILL_SELECT_INDEX[choice]);
        EXPECT_EQ(cards[0]->index, Const::FIRST_GAME_SKILL_LIST[choice][0]);
        EXPECT_GE(pick->price, 0);
      }
      run.taken.push_back(pick->skill_idx);
      run.IncRefreshSkillStack();
    }
  }
}

}  // namespace
}  // namespace scrapline
