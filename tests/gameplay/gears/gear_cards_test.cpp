// Every card that a level-up can offer for a gear does what its text says.
#include "support/gear_test.h"

namespace scrapline {
namespace {

class GearCardsTest : public GearTest {
 protected:
  // Starts from the level-up offers and not from the card table, so a card whose offer is switched
  // off is left out. The kind of card is told by the end of its enum name.
  static std::vector<SkillData> OfferedCards(std::string_view typeEnding) {
    std::vector<SkillData> cards;
    for (const SkillSelectData& offer : SkillSelectData::SkillSelectDataList) {
      const SkillData& card = SkillData::SkillDataMap[offer.skill_idx];
      if (offer.enable && EnumName(card.skill_type).ends_with(typeEnding)) cards.push_back(card);
    }
    return cards;
  }

  static void StartWithEveryGear() {
    StartEmptyRun();
    for (const E_SkillType card : {Drone_Add, Slicer_Add, UFO_Add, Hand_Add}) TakeCard(card);
  }

  // Goes by the card's own index, so that the value checked afterwards belongs to the card that
  // was added.
  static void Take(const SkillData& card) {
    Run().AddSkill(card.index);
    StepFrames(2);
  }

  static E_GearType GearTypeOf(const SkillData& card) { return GearData::GearDataMap[card.gear_idx].type; }
};

TEST_F(GearCardsTest, PowerCardsAddTheirShareOfTheBaseDamageToGearsThatDealAny) {
  StartWithEveryGear();
  for (const SkillData& card : OfferedCards("_Power_Up")) {
    if (card.skill_type == UFO_Power_Up) continue;  // adds pulls
    SCOPED_TRACE(card.index);
    const GearData& gear = GearData::GearDataMap[card.gear_idx];
    EXPECT_NE(gear.type, E_GearType::Hand);
    EXPECT_NE(gear.type, E_GearType::Bomb);
    const BigNumber before = Balancing::GetGearDamage(gear);
    Take(card);
    // The gain is a share of the base of 100 and not of the damage reached so far: with an
    // atk_mult of 2 and a value of 0.1 a card adds 20, however many came before it.
    EXPECT_NEAR((Balancing::GetGearDamage(gear) - before).ToDouble(), 100 * gear.atk_mult * card.value, 0.01);
  }
}

TEST_F(GearCardsTest, SpeedCardsTakeTheirShareOffTheDelayOfGearsThatHaveOne) {
  StartWithEveryGear();
  for (const char* typeEnding : {"_Upgrade_A", "_Dec_Delay"}) {
    for (const SkillData& card : OfferedCards(typeEnding)) {
      SCOPED_TRACE(card.index);
      const float before = GearOf<GearRoot>(GearTypeOf(card)).GetAttackDelay();
      Take(card);
      // Shares multiply: two cards of 0.1 leave 0.9 * 0.9 = 0.81 of the delay. The gear is looked
      // up again because a card can replace it, and a reference from before would then show the
      // old one.
      EXPECT_FLOAT_EQ(GearOf<GearRoot>(GearTypeOf(card)).GetAttackDelay(), before * (1 - card.value));
    }
  }
}

}  // namespace
}  // namespace scrapline
