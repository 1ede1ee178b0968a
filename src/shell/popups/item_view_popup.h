#pragma once

#include <string_view>

#include "shell/popups/root_popup.h"
#include "shell/widgets/icon_item.h"

namespace scrapline {

class Button;

// Describes an item, or shows how much of it the player has against how much is needed.
class ItemViewPopup : public RootPopup {
 public:
  void SetItem(E_ItemType type, BigNumber amount) const;
  void SetOneButton(bool isOneButton) const;
  void SetNeedItem(E_ItemType type, BigNumber needCount, std::string_view nameStr, std::string_view descStr) const;
  void SetNeedItem(E_ItemType type, BigNumber needCount, BigNumber myCount, std::string_view nameStr,
                   std::string_view descStr) const;
  void SetNeedItemButton(BigNumber needCount, BigNumber myCount) const;
  void SetText(std::string_view nameStr, std::string_view descStr) const;
  Icon_Item& GetItemIcon() const { return *item; }

  Handle<Button> positiveBtn;
  Handle<Button> negativeBtn;
  Handle<Icon_Item> item;
  Handle<Text> itemName;
  Handle<Text> itemDesc;
};

}  // namespace scrapline
