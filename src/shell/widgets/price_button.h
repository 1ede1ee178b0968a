#pragma once

#include <string_view>

#include "base/big_number.h"
#include "data/enums.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/widgets/default_button.h"

namespace scrapline {

// The face of a buy button: a title over a price, paid with an item or an ad.
class PriceButton : public Component {
 public:
  void SetTitle(std::string_view title) const { titleText->SetText(title); }
  void SetPrice(std::string_view price) const { priceText->SetText(price); }
  void SetPrice(BigNumber price) const;
  void SetPrice(E_ItemType goodsType, BigNumber price) const;
  // For good: a later price does not bring the item's icon back.
  void SetAds() const;
  void SetInteractable(bool on) const;
  // Only colours the price: the button still takes taps.
  void ShowAffordable(bool affordable) const;
  void SetRedDot(bool shown) const { redDot->SetActive(shown); }

  Button& GetButton() const { return *button; }
  Handle<DefaultButton> GetDefaultButton() const { return button->Object().GetComponent<DefaultButton>(); }

  Handle<Button> button;
  Handle<Text> titleText;
  Handle<Text> priceText;
  Handle<Image> goodsIcon;
  Handle<GameObject> adsIcon;
  Handle<GameObject> redDot;
};

}  // namespace scrapline
