/*
 * Fills an icon with an item or an ability card and opens the matching popup on a tap. The setters
 * store what is shown, and OnClickItem reads it when the tap comes, so one listener serves
 * whatever the icon holds by then.
 */
#include "shell/widgets/icon_item.h"

#include "base/alphabetic_notation.h"
#include "base/format.h"
#include "core/game_root.h"
#include "data/config_helper.h"
#include "data/tables.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/atlas/atlas_manager.h"
#include "shell/popups/item_view_popup.h"
#include "shell/popups/popup_manager.h"

namespace scrapline {

void Icon_Item::SetItem(int rdIdx) { SetItem(RewardData::RewardDataMap[rdIdx]); }
void Icon_Item::SetItem(const RewardData& data) { SetItem(data.type, data.amount); }

void Icon_Item::SetItem(E_ItemType type, BigNumber amount) {
  ShowItem(type, amount);
  amountText->SetText(ToAlphabet(amount));
  amountText->Object().SetActive(amount != BigNumber(0));
  // An item type without a card rarity gets the default background.
  SetGrade(RandomCardRarity(type).value_or(kNoGrade));
}

void Icon_Item::SetAbilityCard(const AbilityCardData& data) {
  cardIndex_ = data.index;
  // A skill_idx of 7 gives the sprite "Card_7".
  SetItemIcon(AtlasManager::Instance()->GetSprite(E_AtlasType::Item, Format("Card_{0}", data.skill_idx)));
  SetGrade(data.rarity);
  ListenForTaps();
}

void Icon_Item::SetNeedItem(E_ItemType type, BigNumber need) {
  SetNeedItem(type, need, GameRoot::UDS().GetItemCount(type));
}

void Icon_Item::SetNeedItem(E_ItemType type, BigNumber need, BigNumber mine) {
  // The need is stored as the amount, so the popup opened by a tap gets the need and not the
  // player's count.
  ShowItem(type, need);
  SetNeedText(need, mine);
}

void Icon_Item::SetNeedText(BigNumber need, BigNumber mine) const {
  // Having 3 of 5 is red; exactly 5 of 5 is already green.
  const auto color = ConfigHelper::TryGetValue(mine < need ? ConfigKey::Txt_Red : ConfigKey::Txt_Light_Green);
  amountText->SetText(Format("<color={0}>{1}/{2}</color>", color, ToAlphabet(mine), ToAlphabet(need)));
  amountText->Object().SetActive(true);
}

// Grades count from 1, so grade 1 takes the first entry of the list. Other than kNoGrade, a grade
// outside the list makes at() throw. One background is left active and the rest are switched off.
void Icon_Item::SetGrade(int grade) const {
  const GameObject& shown = grade == kNoGrade ? *defaultBg : *gradeBgList.at(static_cast<std::size_t>(grade - 1));
  defaultBg->SetActive(defaultBg.Get() == &shown);
  for (const auto& background : gradeBgList) background->SetActive(background.Get() == &shown);
}

void Icon_Item::SetItemIcon(SpriteRef sprite) const { iconImage->sprite = std::move(sprite); }
void Icon_Item::SetItemIcon(E_ItemType type) const { SetItemIcon(ItemSprite(type)); }

void Icon_Item::ShowItem(E_ItemType type, BigNumber amount) {
  itemType_ = type;
  itemAmount_ = amount;
  SetItemIcon(type);
  ListenForTaps();
}

void Icon_Item::ListenForTaps() {
  // An icon can be filled again and again; without this, each filling would add a listener and one
  // tap would open several popups.
  tapListener_.Disconnect();
  tapListener_ = Object().RequireComponent<Button>().onClick.Connect(this, [this] { OnClickItem().Observe(); });
}

Task<> Icon_Item::OnClickItem() {
  if (!isClickable_) co_return;
  // Tested first, since cardIndex_ stays set even when an item is shown later.
  if (cardIndex_) {
    const auto popup = co_await PopupManager::Instance()->Add("PopupAbilityView", E_PopupType::Default);
    popup->Object().RequireComponent<AbilityCardView>().SetData(AbilityCardData::AbilityCardDataMap[*cardIndex_]);
  } else if (itemType_ != E_ItemType::None) {
    const auto view = co_await PopupManager::Instance()->Add<ItemViewPopup>("PopupItemView", E_PopupType::Default);
    view->SetItem(itemType_, itemAmount_);
  }
}

}  // namespace scrapline
