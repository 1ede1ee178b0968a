/*
 * Builds a choice one card at a time until the count is met or a pick finds nothing. A usual pick
 * tries a due gold rain, then a due gear-adding card, then healing, then a card of a drawn rarity.
 * AddSkillToResult records each card both in this choice and in the run's stacks, so earlier picks
 * narrow the later ones. The gold rain and new gear flags are set once, in the constructor, which
 * is why a selector serves a single choice.
 */
#include "core/rules/skill_selector.h"

#include <algorithm>

#include "base/random.h"

namespace scrapline {
namespace {

constexpr int kCommon = 1;
constexpr int kUncommon = 2;
constexpr int kRare = 3;

constexpr int kChoicesBeforeForcedGoldRain = 7;
constexpr int kChoicesBetweenGoldRains = 4;
constexpr int kChoicesPerNewGear = 3;
constexpr int kTakesBeforeRare = 5;
constexpr int kMostOffersWithoutRare = 4;
constexpr int kOffersBetweenItems = 3;
constexpr float kHurtHpRatio = 0.6F;

// Where the rarities end on a draw from 0 to 100.
constexpr float kEarlyCommonBelow = 75;
constexpr float kCommonBelow = 60;
constexpr float kUncommonBelow = 90;

// Goes by the spelling of the enum value, so renaming a skill type can change which cards count as
// adding a gear.
bool AddsGear(E_SkillType type) { return EnumName(type).ends_with("_Add"); }

const SkillSelectData* FirstCard(const std::function<bool(const SkillSelectData&)>& filter) {
  const std::vector<SkillSelectData>& pool = SkillSelectData::SkillSelectDataList;
  const auto found = std::find_if(pool.begin(), pool.end(), filter);
  return found == pool.end() ? nullptr : &*found;
}

}  // namespace

E_SkillType SkillTypeOf(const SkillSelectData& card) { return SkillData::SkillDataMap[card.skill_idx].skill_type; }

bool IsNewGearCard(const SkillSelectData& card) { return card.rarity == kUncommon && AddsGear(SkillTypeOf(card)); }

Balancing::SkillSelector::SkillSelector() : run_(RunState::Live()) {
  const int choice = run_.GetRefreshSkillStack();
  const int lastGoldRain = run_.GetGoldRainLastRefreshStack();
  const bool noGoldRainYet = lastGoldRain == -1;
  // With no gold rain offered so far, it is forced once 8 choices are closed.
  shouldForceGoldRain_ = noGoldRainYet && choice > kChoicesBeforeForcedGoldRain;
  // After gold rain in choice 3, it may come again from choice 8 on, as 8 - 3 is above 4.
  canGoldRainAppear_ = noGoldRainYet || choice - lastGoldRain > kChoicesBetweenGoldRains;
  // Due in choices 0, 3, 6 and so on.
  shouldAddAddSkill_ = choice % kChoicesPerNewGear == 0;
}

Balancing::Cards Balancing::SkillSelector::SelectSkills(int count, int skillSelectCount) {
  while (std::ssize(result_) < count) {
    const SkillSelectData* card = PickNext(skillSelectCount);
    if (!card) break;
    AddSkillToResult(*card);
  }
  return result_;
}

Balancing::Cards Balancing::SkillSelector::SelectSkillsForAds(int count, int skillSelectCount) {
  while (std::ssize(result_) < count) {
    const SkillSelectData* card = PickForAdSlot();
    // An ad slot without a card of its own falls back to the usual pick.
    if (!card) card = PickNext(skillSelectCount);
    if (!card) break;
    AddSkillToResult(*card);
  }
  return result_;
}

const SkillSelectData* Balancing::SkillSelector::SelectGuaranteedHighRaritySkill() const {
  const SkillSelectData* card = PickOfRarity(kRare);
  return card ? card : PickOfRarity(kUncommon);
}

const SkillSelectData* Balancing::SkillSelector::PickNext(int skillSelectCount) {
  if (shouldForceGoldRain_) {
    const auto isGoldRain = [](const SkillSelectData& card) { return SkillTypeOf(card) == E_SkillType::Gold_Rain; };
    if (const SkillSelectData* card = PickSelectable(isGoldRain)) {
      // Cleared only when a card was found, so a failed try is repeated for the next slot.
      shouldForceGoldRain_ = false;
      return card;
    }
  }
  if (shouldAddAddSkill_) {
    if (const SkillSelectData* card = PickSelectable(IsNewGearCard)) {
      shouldAddAddSkill_ = false;
      return card;
    }
  }
  return PickRegular(skillSelectCount);
}

const SkillSelectData* Balancing::SkillSelector::PickRegular(int skillSelectCount) const {
  // Healing is selectable only while the player is hurt, and then it comes first.
  const SkillSelectData* healing = FirstCard([this](const SkillSelectData& card) {
    return IsSkillSelectable(card) && SkillTypeOf(card) == E_SkillType::Heal_Hp;
  });
  // Once offered, its type is used up, so the next slot goes on to the rarity draw.
  if (healing) return healing;

  const int rarity = DrawRarity(skillSelectCount);
  // Each rarity above common is drawn at most once a choice: after a rare card, another draw of
  // rare becomes common.
  return PickOfRarity(usedHighRarities_.contains(rarity) ? kCommon : rarity);
}

const SkillSelectData* Balancing::SkillSelector::PickForAdSlot() const {
  if (result_.empty()) {
    return FirstCard([](const SkillSelectData& card) { return SkillTypeOf(card) == E_SkillType::PressMachine_Add; });
  }
  // From the third slot on, PickNext takes over.
  if (result_.size() > 1) return nullptr;
  const SkillSelectData* card = PickOfRarity(kUncommon);
  return card ? card : PickOfRarity(kCommon);
}

const SkillSelectData* Balancing::SkillSelector::PickOfRarity(int rarity) const {
  return PickSelectable(
      [this, rarity](const SkillSelectData& card) { return card.rarity == rarity && CanSkillAppear(card); });
}

const SkillSelectData* Balancing::SkillSelector::PickSelectable(const Filter& filter) const {
  Cards candidates;
  for (const SkillSelectData& card : SkillSelectData::SkillSelectDataList) {
    if (IsSkillSelectable(card) && filter(card)) candidates.push_back(&card);
  }
  return candidates.empty() ? nullptr : Random::Play().Pick(candidates);
}

int Balancing::SkillSelector::DrawRarity(int skillSelectCount) const {
  const auto draw = [] { return Random::Play().Range(0, 100); };
  // The first five takes never draw a rare card here, only common or uncommon at about 75 to 25.
  if (skillSelectCount < kTakesBeforeRare) return draw() < kEarlyCommonBelow ? kCommon : kUncommon;
  // `skillSelectCount` stays the same for the whole choice, so at exactly 5 takes each draw says
  // rare; PickRegular turns the repeats into common. Later, five offers in a row without a rare
  // card force one.
  if (skillSelectCount == kTakesBeforeRare || run_.GetRareSkillStack() > kMostOffersWithoutRare) return kRare;
  const float drawn = draw();
  return drawn < kCommonBelow ? kCommon : drawn < kUncommonBelow ? kUncommon : kRare;
}

bool Balancing::SkillSelector::IsPlayerHurt() const { return run_.GetPlayerHpRatio() <= kHurtHpRatio; }

bool Balancing::SkillSelector::IsSkillSelectable(const SkillSelectData& card) const {
  if (!card.enable) return false;
  const SkillData& skill = SkillData::SkillDataMap[card.skill_idx];
  const auto isItem = [](const SkillSelectData* offered) { return offered->is_item; };

  if (skill.skill_category != E_SkillCategory::InGame) return false;
  if (skill.skill_type == E_SkillType::Heal_Hp && !IsPlayerHurt()) return false;
  // A skill at its top level is no longer offered.
  if (run_.GetSkillLevel(card.skill_idx) >= skill.max_level) return false;
  if (usedSkillTypes_.contains(skill.skill_type)) return false;
  // An item sets the stack to 3, and three more offers would bring it back to 0 within one long
  // choice; the look at `result_` still holds that choice to one item.
  if (card.is_item && (run_.GetItemSkillStack() > 0 || std::any_of(result_.begin(), result_.end(), isItem)))
    return false;
  if (!HasGearFor(skill)) return false;
  // Dec_Reload_Delay is offered only until the run has it, whatever its top level.
  return skill.skill_type != E_SkillType::Dec_Reload_Delay || !run_.IsHaveSkill(skill.skill_type);
}

// A gear's other cards wait until the card that adds it has been taken, even for the gears that a run begins with.
bool Balancing::SkillSelector::HasGearFor(const SkillData& skill) const {
  if (skill.gear_idx == 0 || AddsGear(skill.skill_type)) return true;
  const std::string name = EnumName(skill.skill_type);
  // Saw_Power_Up leads to Saw_Add: the text before the first underscore names the gear. When no
  // such type exists, the card is let through.
  const std::optional<E_SkillType> adding = ParseEnum<E_SkillType>(name.substr(0, name.find('_')) + "_Add");
  return !adding || run_.GetSkillValue(*adding) > 0;
}

bool Balancing::SkillSelector::CanSkillAppear(const SkillSelectData& card) const {
  return canGoldRainAppear_ || SkillTypeOf(card) != E_SkillType::Gold_Rain;
}

void Balancing::SkillSelector::AddSkillToResult(const SkillSelectData& card) {
  result_.push_back(&card);
  usedSkillTypes_.insert(SkillTypeOf(card));
  if (card.rarity > kCommon) usedHighRarities_.insert(card.rarity);
  UpdateSkillStacks(card);
}

void Balancing::SkillSelector::UpdateSkillStacks(const SkillSelectData& card) {
  // Kept in the run, so the count carries over from one choice to the next.
  run_.SetRareSkillStack(card.rarity == kRare ? 0 : run_.GetRareSkillStack() + 1);
  run_.SetItemSkillStack(card.is_item ? kOffersBetweenItems : std::max(run_.GetItemSkillStack() - 1, 0));
  if (SkillTypeOf(card) == E_SkillType::Gold_Rain) run_.SetGoldRainLastRefreshStack(run_.GetRefreshSkillStack());
}

}  // namespace scrapline
