/*
 * Fills one dialog in two ways: SetItem describes an item and leaves a single button, while
 * SetNeedItem compares a needed amount with an owned one and locks the positive button when it
 * falls short. Both paths set the same two buttons, so the last call decides their state.
 */
#include "shell/popups/item_view_popup.h"

#include "base/format.h"
#include "core/game_root.h"
#include "engine/localisation/localisation.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace scrapline {

void ItemViewPopup::SetItem(E_ItemType type, BigNumber amount) const {
  SetText(Translate(Format("Desc/N_{0}", type)), Translate(Format("Desc/D_{0}", type)));
  item->SetItem(type, amount);
  item->SetClickable(false);
  SetOneButton(true);
}

void ItemViewPopup::SetOneButton(bool isOneButton) const {
  negativeBtn->Object().SetActive(!isOneButton);
  // Lifts the lock that SetNeedItemButton may have set, because a lone button has to stay usable.
  if (isOneButton) positiveBtn->SetInteractable(true);
}

void ItemViewPopup::SetNeedItem(E_ItemType type, BigNumber needCount, std::string_view nameStr,
                                std::string_view descStr) const {
  SetNeedItem(type, needCount, GameRoot::UDS().GetItemCount(type), nameStr, descStr);
}

void ItemViewPopup::SetNeedItem(E_ItemType type, BigNumber needCount, BigNumber myCount, std::string_view nameStr,
                                std::string_view descStr) const {
  SetText(nameStr, descStr);
  item->SetNeedItem(type, needCount, myCount);
  SetNeedItemButton(needCount, myCount);
}

void ItemViewPopup::SetNeedItemButton(BigNumber needCount, BigNumber myCount) const {
  negativeBtn->Object().SetActive(true);
  // Exactly enough will do: 5 of 5 enables the button, 4 of 5 does not.
  positiveBtn->SetInteractable(myCount >= needCount);
}

void ItemViewPopup::SetText(std::string_view nameStr, std::string_view descStr) const {
  itemName->SetText(nameStr);
  itemDesc->SetText(descStr);
}

}  // namespace scrapline
