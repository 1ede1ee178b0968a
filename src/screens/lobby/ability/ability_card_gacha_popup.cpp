/*
 * Fills the result popup of a card draw and starts its reveal, with the music that was playing
 * saved for later.
 */
#include "screens/lobby/ability/ability_card_gacha_popup.h"

#include "data/tables.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {
namespace {

constexpr int kFanfareRarity = 4;

}  // namespace

void Item_AbilityCardGachaResult::SetData(int dataIdx, bool isLevelUp) {
  const AbilityCardData& card = AbilityCardData::AbilityCardDataMap[dataIdx];
  icon->SetAbilityCard(card);
  icon->SetClickable(true);
  fanfareEff->SetActive(card.rarity >= kFanfareRarity);
  // Kept for ShowUpgradeEffect, since the card still lies face down now.
  isShowUpgradeEffect_ = isLevelUp;
}

void AbilityCardGachaPopup::Start() {
  RootPopup::Start();
  SoundManager::Instance()->SaveBgm();
  SoundManager::Instance()->PlayBgm("bgm_gacha");
}

void AbilityCardGachaPopup::SetGachaResult(const std::vector<DrawnCard>& cards) const {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    resultList.at(i)->Object().SetActive(true);
    resultList[i]->SetData(cards[i].index, cards[i].levelledUp);
  }
  // A single card has its own state; other counts play "Ten". More cards than slots make at()
  // throw above.
  reveal->Play(cards.size() == 1 ? "One" : "Ten");
}

}  // namespace scrapline
