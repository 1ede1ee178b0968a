// Balancing: which way of choosing cards a level-up uses.
#include <algorithm>

#include "base/random.h"
#include "core/const.h"
#include "core/game_root.h"
#include "core/rules/balancing.h"
#include "core/rules/skill_selector.h"

namespace scrapline {

// A first game walks through FIRST_GAME_SKILL_LIST, one entry for each choice closed, and then
// goes over to the selector. The two fixed ways ignore `count` and leave the run's stacks as they
// are, since only the selector moves them.
Balancing::Cards Balancing::GetSkillChoice(int count) {
  const RunState& run = RunState::Live();
  const bool isFirstGame = GameRoot::UDS().IsFirstGame();
  if (isFirstGame && run.GetRefreshSkillStack() < std::ssize(Const::FIRST_GAME_SKILL_LIST)) {
    return GetFirstGameSkills(run.GetRefreshSkillStack());
  }
  if (!isFirstGame && run.GetSkillSelectCount() == 0) return GetFirstSelectSkills();
  return SkillSelector().SelectSkills(count, run.GetSkillSelectCount());
}

Balancing::Cards Balancing::GetSkillChoiceForAds(int count) {
  return SkillSelector().SelectSkillsForAds(count, RunState::Live().GetSkillSelectCount());
}

Balancing::Cards Balancing::GetPressMachineChoiceSkills(int count, int skillSelectCount) {
  Cards cards;
  for (const SkillSelectData& card : SkillSelectData::SkillSelectDataList) {
    // Only the first enabled press-machine card is held, so it leads the choice if the table has
    // one.
    if (cards.empty() && card.enable && SkillTypeOf(card) == E_SkillType::PressMachine_Add) cards.push_back(&card);
  }
  const auto fillUp = [&](auto isWanted) {
    const int missing = count - static_cast<int>(cards.size());
    // Each pass makes a new selector, which knows nothing of the cards already held; the filters
    // keep duplicates out.
    for (const SkillSelectData* card : SkillSelector().SelectSkills(missing, skillSelectCount)) {
      if (isWanted(SkillTypeOf(*card))) cards.push_back(card);
    }
  };
  fillUp([](E_SkillType type) { return type != E_SkillType::PressMachine_Add; });
  // Fills the gap left when the first pass drew a press-machine card and dropped it. The choice
  // can still end short.
  fillUp([&cards](E_SkillType type) {
    return std::none_of(cards.begin(), cards.end(), [type](const auto* held) { return SkillTypeOf(*held) == type; });
  });
  return cards;
}

Balancing::Cards Balancing::GetFirstGameSkills(int choice) {
  Cards cards;
  for (const int index : Const::FIRST_GAME_SKILL_LIST.at(static_cast<std::size_t>(choice))) {
    cards.push_back(&SkillSelectData::SkillSelectDataMap[index]);
  }
  return cards;
}

Balancing::Cards Balancing::GetFirstSelectSkills() {
  constexpr std::size_t kCount = 3;
  std::multimap<float, const SkillSelectData*> shuffled;
  for (const SkillSelectData& card : SkillSelectData::SkillSelectDataList) {
    // Going through random keys in order shuffles the cards. A multimap keeps two cards that draw
    // the same key, where a map would lose one.
    if (card.enable && IsNewGearCard(card)) shuffled.emplace(Random::Play().Value(), &card);
  }
  Cards cards;
  for (const auto& [key, card] : shuffled) {
    if (cards.size() < kCount) cards.push_back(card);
  }
  return cards;
}

}  // namespace scrapline
