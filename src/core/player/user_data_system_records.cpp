// UserDataSystem: gears, the press charge, ability cards, seeds, and the records of ads and counters.
#include "core/const.h"
#include "core/player/user_data_system.h"
#include "core/rules/balancing.h"
#include "core/time_system.h"
#include "platform/device/device.h"

namespace scrapline {
namespace {

constexpr float kDamagePerGearLevel = 0.05F;
constexpr float kHastePerGearLevel = 0.01F;
constexpr std::size_t kStoredSeeds = 30;
constexpr auto kInterstitialPause = 4min;

// A missing entry reads as a new one, and is not created.
template <class Key, class Value>
Value EntryOf(const std::map<Key, Value>& map, Key key) {
  return map.contains(key) ? map.at(key) : Value{};
}

// Follows the card's table row to its skill row. The card's index has to be in AbilityCardDataMap,
// which GetAbilityCardValueSum checks before it calls this.
const SkillData& SkillOf(const AbilityCardRecord& card) {
  return SkillData::SkillDataMap[AbilityCardData::AbilityCardDataMap[card.Index].skill_idx];
}

int FreshSeed() { return static_cast<int>(Device::Current().GetEntropy().Next()); }

}  // namespace

int UserDataSystem::GetGearLevel(E_GearType type) const { return EntryOf(GetUD().Gears, type).Level; }
int UserDataSystem::GetGearChipCount(E_GearType type) const { return EntryOf(GetUD().Gears, type).ChipCount; }

bool UserDataSystem::AddGearChip(E_GearType type) {
  // Creates the gear with its first chip and leaves an existing one as it is. LevelUpGear changes
  // this same map entry in place, so the reference shows the new level in the comparison below.
  GearRecord& gear = GetUD().Gears.try_emplace(type, GearRecord{.GearType = type}).first->second;
  const int levelBefore = gear.Level;
  ++gear.ChipCount;
  LevelUpGear(type);
  return gear.Level > levelBefore;
}

void UserDataSystem::LevelUpGear(E_GearType type) {
  if (!GetUD().Gears.contains(type)) return;
  GearRecord& gear = GetUD().Gears.at(type);
  // The price is that of the present level, so it is read before the level rises. With a cost of
  // 10, 12 chips buy one level and leave 2.
  const int cost = Balancing::GetGearLevelUpCost(gear.Level);
  if (gear.ChipCount < cost) return;
  ++gear.Level;
  gear.ChipCount -= cost;
}

float UserDataSystem::GetGearValue(E_GearType type) const {
  // At level 4 this is 0.20 for a gear with damage and 0.04 for the others.
  return GetGearLevel(type) * (Const::HasDmgGear(type) ? kDamagePerGearLevel : kHastePerGearLevel);
}

int UserDataSystem::GetGearItemCount(E_GearType type) const { return EntryOf(GetUD().GearItems, type); }

void UserDataSystem::SubGearItemCount(E_GearType type, int count) {
  auto& items = GetUD().GearItems;
  // An entry that falls to 0 or below is removed, and a missing one reads as 0: taking 3 from 2
  // leaves 0, not -1. For a missing entry the subtraction is not reached, so none is created.
  if (items.contains(type) && (items[type] -= count) <= 0) items.erase(type);
}

void UserDataSystem::AddPressChargePoint(int amount) {
  int& points = GetUD().PressChargePoint;
  points += amount;
  if (points >= Const::PRESS_CHARGE_MAX_POINT) {
    // The surplus carries over to the next press: if the maximum were 100, 95 points and 10 more
    // would give a press and leave 5.
    points -= Const::PRESS_CHARGE_MAX_POINT;
    AddGearItemCount(E_GearType::PressMachine, 1);
  }
  // Comes last, so a listener that reads the points or the presses finds both up to date.
  pressChargePointChanged_.Emit(amount);
}

Subscription UserDataSystem::OnPressChargePointChanged(Tether owner, std::function<void(int)> listener) {
  return pressChargePointChanged_.Connect(owner, std::move(listener));
}

bool UserDataSystem::AddAbilityCard(int cardIndex, int amount) {
  AbilityCardRecord* card = GetAbilityCard(cardIndex);
  if (!card) {
    GetUD().AbilityCardList.push_back({.Index = cardIndex, .Level = 1});
    return false;
  }
  card->Count += amount;
  // A call raises the level once at most, and the copies left over stay on the card: with a cost
  // of 4, 3 copies and 2 more give a level and leave 1.
  const int cost = Balancing::GetAbilityLevelUpCost(card->Level);
  if (card->Count < cost) return false;
  ++card->Level;
  card->Count -= cost;
  return true;
}

AbilityCardRecord* UserDataSystem::GetAbilityCard(int dataIdx) {
  for (AbilityCardRecord& card : GetUD().AbilityCardList) {
    if (card.Index == dataIdx) return &card;
  }
  return nullptr;
}

float UserDataSystem::GetAbilityCardValue(const AbilityCardRecord* record) const {
  return record ? SkillOf(*record).value * record->Level : 0;
}

// Cards of the same skill type add up: one worth 0.1 at level 3 and one worth 0.2 at level 1 give
// 0.5.
float UserDataSystem::GetAbilityCardValueSum(E_SkillType type) const {
  float sum = 0;
  for (const AbilityCardRecord& card : GetUD().AbilityCardList) {
    // A save may name a card that the tables lack. It is kept, and has no effect.
    if (!AbilityCardData::AbilityCardDataMap.contains(card.Index)) continue;
    if (SkillOf(card).skill_type == type) sum += GetAbilityCardValue(&card);
  }
  return sum;
}

int UserDataSystem::GetRandomSeed() {
  std::deque<int>& seeds = GetUD().RandomSeeds;
  // A seed drawn here was never in the record, so a restored copy cannot repeat it. Calling
  // CheckRandomSeed beforehand keeps the draws on stored seeds.
  if (seeds.empty()) return FreshSeed();
  const int seed = seeds.front();
  seeds.pop_front();
  return seed;
}

// Tops the queue up to 30 at the back, while GetRandomSeed takes from the front. Seeds already
// stored keep their order, so the coming draws do not change.
void UserDataSystem::CheckRandomSeed() {
  std::deque<int>& seeds = GetUD().RandomSeeds;
  while (seeds.size() < kStoredSeeds) seeds.push_back(FreshSeed());
}

int UserDataSystem::GetTodayAdWatchCount(E_AdType type) const {
  const AdWatchRecord& record = GetUD().AdWatchRecord;
  // The old counts are only read as 0 here. AddAdWatchCount is what resets them.
  if (!Const::IsAlreadyDoToday(record.watchDate)) return 0;
  return type == E_AdType::Reward ? record.rewardAdCount : record.interstitialAdCount;
}

void UserDataSystem::AddAdWatchCount(E_AdType type) {
  AdWatchRecord& record = GetUD().AdWatchRecord;
  // The two counts share one date, so a new day starts both again.
  if (!Const::IsAlreadyDoToday(record.watchDate)) record = {};
  ++(type == E_AdType::Reward ? record.rewardAdCount : record.interstitialAdCount);
  record.watchDate = TimeSystem::GetCurTime();
  // Applies to both types of ad: a reward ad watched at 12:00 moves the next interstitial ad to
  // 12:04.
  record.nextInterstitalAdTime = record.watchDate + kInterstitialPause;
}

const AdRewardRecord* UserDataSystem::GetAdRewardRecord(E_AdReward adType) const {
  const auto& records = GetUD().AdRewardRecordMap;
  return records.contains(adType) ? &records.at(adType) : nullptr;
}

// The count holds only while the last payout lies in the current period of resetType, and Never
// ignores the date. The record does not store resetType, so each caller must pass the same one for
// a given type.
int UserDataSystem::GetAdRewardCount(E_AdReward type, E_ResetType resetType) const {
  const AdRewardRecord record = EntryOf(GetUD().AdRewardRecordMap, type);
  return resetType == E_ResetType::Never || Const::IsAlreadyDo(resetType, record.rewardDate) ? record.count : 0;
}

void UserDataSystem::AddAdRewardRecord(E_AdReward type, E_ResetType resetType) {
  // Read before the new date is stored. With a daily reset, yesterday's count of 3 reads as 0 and
  // becomes 1; were the date replaced first, it would become 4.
  const int count = GetAdRewardCount(type, resetType) + 1;
  GetUD().AdRewardRecordMap[type] = {count, type, TimeSystem::GetCurTime()};
}

int UserDataSystem::GetRecordCount(E_RecordCountKeys key) const { return EntryOf(GetUD().CountRecordMap, key); }

}  // namespace scrapline
