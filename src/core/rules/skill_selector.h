#pragma once

#include <functional>
#include <set>

#include "core/rules/balancing.h"
#include "core/rules/run_state.h"

namespace scrapline {

E_SkillType SkillTypeOf(const SkillSelectData& card);
// A card of rarity 2 that adds a gear.
bool IsNewGearCard(const SkillSelectData& card);

// Puts together one choice of level-up cards for the live run; make a new one for each choice. Every card offered moves
// the run's stacks, taken or not. A choice ends short when no card of the drawn rarity can be offered.
class Balancing::SkillSelector {
 public:
  SkillSelector();

  // `skillSelectCount` is the number of cards taken in the run.
  Cards SelectSkills(int count, int skillSelectCount);
  // Led by the press-machine card, then one of rarity 2.
  Cards SelectSkillsForAds(int count, int skillSelectCount);
  // Null when there is none.
  const SkillSelectData* SelectGuaranteedHighRaritySkill() const;

 private:
  using Filter = std::function<bool(const SkillSelectData&)>;

  // Each of these gives null when it finds no card.
  const SkillSelectData* PickNext(int skillSelectCount);
  const SkillSelectData* PickRegular(int skillSelectCount) const;
  const SkillSelectData* PickForAdSlot() const;
  const SkillSelectData* PickOfRarity(int rarity) const;
  const SkillSelectData* PickSelectable(const Filter& filter) const;

  int DrawRarity(int skillSelectCount) const;
  bool IsPlayerHurt() const;
  bool IsSkillSelectable(const SkillSelectData& card) const;
  bool HasGearFor(const SkillData& skill) const;
  bool CanSkillAppear(const SkillSelectData& card) const;
  void AddSkillToResult(const SkillSelectData& card);
  void UpdateSkillStacks(const SkillSelectData& card);

  RunState& run_;
  Cards result_;
  std::set<E_SkillType> usedSkillTypes_;
  std::set<int> usedHighRarities_;
  bool shouldForceGoldRain_ = false;
  bool canGoldRainAppear_ = false;
  bool shouldAddAddSkill_ = false;  // until this choice has got its gear-adding card
};

}  // namespace scrapline
