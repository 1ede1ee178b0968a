/*
 * Works out the lobby's unlocks and red dots from the player's data on each call, keeping no state
 * of its own.
 */
#include "core/rules/conditions.h"

#include <algorithm>

#include "core/game_root.h"
#include "core/rules/balancing.h"

namespace scrapline {

bool Conditions::Menu_IsAbilityCardOpen() {
  UserDataSystem& player = GameRoot::UDS();
  return player.GetChapter() > 0 || player.GetGameRecord(E_GameMode::Stage).Stage > 1;
}

bool Conditions::IsAvailableAbilityCardUpgrade() {
  const std::vector<AbilityCardRecord>& cards = GameRoot::UDS().GetUD().AbilityCardList;
  return std::any_of(cards.begin(), cards.end(), [](const AbilityCardRecord& card) {
    // A card at level 3 needs 3 copies; an empty list gives false.
    return card.Count >= Balancing::GetAbilityLevelUpCost(card.Level);
  });
}

}  // namespace scrapline
