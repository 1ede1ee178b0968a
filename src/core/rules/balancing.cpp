/*
 * Turns table rows, the player's data and the live run's cards into the numbers the game plays by.
 * Formulas that go through RunValue or GetStageMult call RunState::Live() and throw between runs;
 * the others get by with GameRoot and the tables. The weighted draws share DrawByOdds, which
 * reseeds the play generator from the player's seed before it draws.
 */
#include "core/rules/balancing.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "base/random.h"
#include "core/const.h"
#include "core/game_root.h"
#include "core/rules/run_state.h"
#include "core/scene_names.h"

namespace scrapline {
namespace {

// By grade and by rarity, from 1.
constexpr std::array kCapsuleOdds{0.75, 0.20, 0.05};
constexpr std::array kAbilityCardOdds{0.5, 0.3, 0.16, 0.03, 0.01};

const GameRecord& CurrentRecord() { return GameRoot::UDS().GetGameRecord(GameRoot::Instance()->currGameMode); }

float RunValue(E_SkillType type) { return RunState::Live().GetSkillValue(type); }

// The skill that is named after the gear, such as Saw_Power_Up.
std::optional<E_SkillType> SkillOfGear(E_GearType gear, const char* suffix) {
  return ParseEnum<E_SkillType>(EnumName(gear) + suffix);
}

const GearData& FirstRowOf(E_GearType type) {
  for (const GearData& row : GearData::GearDataList) {
    if (row.type == type) return row;
  }
  throw std::out_of_range("GearData has no row for " + EnumName(type));
}

void SeedFromPlayer() { Random::Play().Seed(static_cast<std::uint32_t>(GameRoot::UDS().GetRandomSeed())); }

// A position in `odds`, from 1.
int DrawByOdds(std::span<const double> odds) {
  SeedFromPlayer();
  const float drawn = Random::Play().Value();
  double sum = 0;
  for (std::size_t i = 0; i < odds.size(); ++i) {
    sum += odds[i];
    // With the ability card odds the sums run 0.5, 0.8, 0.96, 0.99 and 1, so a draw of 0.97 gives
    // rarity 4.
    if (drawn <= sum) return static_cast<int>(i) + 1;
  }
  // Reached when rounding leaves the sum just under a draw near 1.
  return 1;
}

}  // namespace

int Balancing::GetMaxEnergy() { return Const::MAX_ENERGY; }

BigNumber Balancing::GetGearAtk(const GearData&) { return Const::DEFAULT_GEAR_ATK; }

float Balancing::GetStageMult() {
  constexpr float kPerChapter = 1.25F;
  constexpr float kPerStage = 0.825F;
  constexpr float kPerLevel = 0.175F;
  constexpr float kPerWave = 0.125F;
  const GameRecord& record = CurrentRecord();
  // Chapter 1, stage 2, level 4, wave 3 gives 1.25 + 1.65 + 0.7 + 0.25 = 3.85. The first wave adds
  // nothing.
  return GameRoot::UDS().GetChapter() * kPerChapter + record.Stage * kPerStage + record.Level * kPerLevel +
         (RunState::Live().GetWave() - 1) * kPerWave;
}

int Balancing::GetMaxWave() {
  constexpr int kLevelsPerExtraWave = 2;
  const GameRecord& record = CurrentRecord();
  const StageData& stage = StageData::Get(E_GameMode::Stage, GameRoot::UDS().GetChapter(), record.Stage);
  // Integer division: levels 0 and 1 add no wave, 2 and 3 add one.
  return stage.max_wave + record.Level / kLevelsPerExtraWave;
}

BigNumber Balancing::GetObjMaxHp(const UnitData& unitData, float weight) {
  return BigNumber(unitData.hp * weight) * (GetStageMult() + 1);
}

int Balancing::GetMaxExp(int level) {
  constexpr int kFirstLevel = 150;
  constexpr int kFirstStep = 150;
  constexpr int kStepFall = 10;
  constexpr int kLeastStep = 80;
  int experience = kFirstLevel;
  // Levels 1, 2 and 3 need 150, 300 and 440. The step shrinks by 10 until it rests at 80, from
  // level 9 on.
  for (int step = 0; step + 1 < level; ++step) experience += std::max(kFirstStep - step * kStepFall, kLeastStep);
  return experience;
}

BigNumber Balancing::GetGearDamage(E_GearType gearType) {
  const UserDataSystem& player = GameRoot::UDS();
  const BigNumber base = BigNumber(Const::DEFAULT_GEAR_ATK) * FirstRowOf(gearType).atk_mult;
  // Bonuses are summed before they scale the base, so 0.2 and 0.3 give 1.5 times the base, not
  // 1.56.
  float bonus = player.GetAbilityCardValueSum(E_SkillType::All_Power_Up) + player.GetGearValue(gearType);
  if (const std::optional<E_SkillType> powerUp = SkillOfGear(gearType, "_Power_Up")) {
    bonus += player.GetAbilityCardValueSum(*powerUp);
    // RunValue throws without a live run, so the scene is checked first; this lets menus ask for
    // damage too.
    if (IsInGameScene()) bonus += RunValue(*powerUp);
  }
  return base + base * bonus;
}

float Balancing::GetGearDelay(const GearData& gear) {
  constexpr float kLeastShare = 0.1F;
  // A negative delay is a marker, not a time, so no reduction may touch it.
  if (gear.attack_delay < 0) return gear.attack_delay;

  float share = Const::HasDmgGear(gear.type) ? 1 : 1 - GameRoot::UDS().GetGearValue(gear.type);
  for (const char* suffix : {"_Dec_Delay", "_Upgrade_A"}) {
    // Reductions multiply: 0.2 and 0.5 leave 0.8 * 0.5 = 0.4 of the delay. A gear without such a
    // skill skips the factor.
    if (const std::optional<E_SkillType> skill = SkillOfGear(gear.type, suffix)) share *= 1 - RunValue(*skill);
  }
  // The floor of a tenth keeps large reductions from bringing the delay to zero or below, where it
  // would read as the marker.
  return gear.attack_delay * std::max(share, kLeastShare);
}

float Balancing::GetConveyorBeltSpeed() { return 1 + RunValue(E_SkillType::Conveyor_Speed_Up); }

float Balancing::GetSkillReloadDur() {
  constexpr float kFullSeconds = 6;
  return kFullSeconds -
         std::min(RunValue(E_SkillType::Dec_Reload_Delay), Const::MAX_DEC_RELOAD_DELAY_MULT) * kFullSeconds;
}

BigNumber Balancing::GetCoinPerHit() {
  const BigNumber base = 5;
  return base + base * RunValue(E_SkillType::Inc_Coin);
}

BigNumber Balancing::GetStageRewardAmount(float progress) {
  constexpr float kGrowthPerLevel = 0.1F;
  const int base = RewardData::RewardDataMap[Const::DEFAULT_STAGE_REWARD_IDX].amount;
  // The full reward is cut to a whole number before `progress` scales it: 5 stage points and a
  // base of 100 give 150, and half progress 75.
  return BigNumber(std::trunc((GameRoot::UDS().GetStagePoint() * kGrowthPerLevel + 1) * base)) * progress;
}

int Balancing::GetUpgradeGacha() { return DrawByOdds(kCapsuleOdds); }

int Balancing::GetAbilityCardGacha() {
  std::deque<int>& scripted = GameRoot::UDS().GetUD().AbilityCardPull;
  // Scripted cards go first, and each is removed as it is given; no odds are drawn for them.
  if (!scripted.empty()) {
    const int card = scripted.front();
    scripted.pop_front();
    return card;
  }
  const int rarity = DrawByOdds(kAbilityCardOdds);
  // Seeding again keeps the card draw from continuing the sequence that drew the rarity.
  SeedFromPlayer();
  return PullRandomAbilityCard(rarity);
}

int Balancing::PullRandomAbilityCard(int rarity) {
  std::vector<int> cards;
  for (const AbilityCardData& row : AbilityCardData::AbilityCardDataList) {
    if (row.rarity == rarity) cards.push_back(row.index);
  }
  return Random::Play().Pick(cards);
}

int Balancing::GetAbilityLevelUpCost(int level) {
  constexpr int kFirstCost = 2;
  // The formula below would give 1 for level 1. Levels 2 to 7 cost 2, 3, 3, 4, 5 and 5.
  if (level <= 2) return kFirstCost;
  // Each level passed from the second on adds a copy, except every third.
  const int passed = level - 1;
  return kFirstCost + (passed - 1) - passed / 3;
}

int Balancing::GetGearLevelUpCost(int level) {
  constexpr float kGrowth = 1.3F;
  constexpr float kFirstCost = 6;
  // Rounded to the nearest whole: level 1 costs 7, and level 10 costs 26 (19.95 + 6).
  return static_cast<int>(std::lrint(std::pow(static_cast<float>(level), kGrowth) + kFirstCost));
}

int Balancing::GetPowerScore() {
  constexpr int kPerLevel = 100;
  int levels = 0;
  for (const E_GearType type : Const::BASE_GEAR) levels += GameRoot::UDS().GetGearLevel(type);
  return levels * kPerLevel;
}

}  // namespace scrapline
