#pragma once

#include <vector>

#include "base/big_number.h"
#include "data/tables.h"

namespace scrapline {

// Every balance formula. They read the tables and the player's data, and throw when a row is missing.
class Balancing {
 public:
  // Rows of the SkillSelectData table, never null.
  using Cards = std::vector<const SkillSelectData*>;

  static int GetMaxEnergy();
  static BigNumber GetPlayerMaxHp() { return 100; }
  // Of one hit at the dead line.
  static BigNumber GetBurnDamage() { return 10; }
  // At which the belt is full.
  static float GetMaxWeight() { return 265; }
  static BigNumber GetGearAtk(const GearData& gearData);
  // Shown on a level-up card that needs no ad.
  static BigNumber GetSkillPrice(const SkillSelectData&) { return 0; }

  static int GetMaxWave();
  // The experience needed to leave `level`.
  static int GetMaxExp(int level);
  // Of one hit. The run's cards count only in the game scene.
  static BigNumber GetGearDamage(E_GearType gearType);
  static BigNumber GetGearDamage(const GearData& gear) { return GetGearDamage(gear.type); }
  // `progress` is 1 for a win.
  static BigNumber GetStageRewardAmount(float progress);

  // These need a live run (core/rules/run_state.h).
  static float GetStageMult();
  static BigNumber GetObjMaxHp(const UnitData& unitData, float weight);
  // Seconds between attacks; negative for a gear that never fires by itself.
  static float GetGearDelay(const GearData& gear);
  static float GetConveyorBeltSpeed();
  static float GetSkillReloadDur();
  // The experience of one chunk.
  static BigNumber GetCoinPerHit();

  // The cards of a level-up, which may be fewer than `count`. Offering cards moves the run's stacks.
  static Cards GetSkillChoice(int count);
  static Cards GetSkillChoiceForAds(int count);
  static Cards GetPressMachineChoiceSkills(int count, int skillSelectCount);
  class SkillSelector;

  // A capsule's grade, 1 to 3. This and GetAbilityCardGacha reseed Random::Play() from the player's seeds.
  static int GetUpgradeGacha();
  // These give an AbilityCardData index.
  static int GetAbilityCardGacha();
  static int PullRandomAbilityCard(int rarity);

  // The copies or chips needed to leave `level`.
  static int GetAbilityLevelUpCost(int level);
  static int GetGearLevelUpCost(int level);
  static int GetPowerScore();

 private:
  static Cards GetFirstGameSkills(int choice);
  static Cards GetFirstSelectSkills();
};

}  // namespace scrapline
