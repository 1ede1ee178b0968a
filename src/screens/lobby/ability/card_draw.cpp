/*
 * Grants ability cards and shows a finished draw in its popup; the cards are granted apart from
 * the reveal, which merely displays them.
 */
#include "screens/lobby/ability/card_draw.h"

#include "core/game_root.h"
#include "core/rules/balancing.h"
#include "screens/lobby/ability/ability_card_gacha_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {

DrawnCard GrantCard(int index) { return {index, GameRoot::UDS().AddAbilityCard(index, 1)}; }

std::optional<DrawnCard> GrantRandomCard(E_ItemType type) {
  const std::optional<int> rarity = RandomCardRarity(type);
  // An item type without a rarity grants nothing, and the caller gets an empty result.
  if (!rarity) return std::nullopt;
  return GrantCard(Balancing::PullRandomAbilityCard(*rarity));
}

// Takes the cards by value, since they must last while the popup is awaited.
Task<> ShowDrawnCards(std::vector<DrawnCard> cards, Action onClose) {
  const auto popup =
      co_await PopupManager::Instance()->Add<AbilityCardGachaPopup>("PopupGacha", E_PopupType::DoNotClose);
  popup->SetGachaResult(cards);
  popup->SetOnWillCloseListener(std::move(onClose));
  popup->SetOnWillCloseListener([] { SoundManager::Instance()->PlaySavedBgm(); });
}

}  // namespace scrapline
