/*
 * Writes a buy button's price, icon and colour; SetAds, SetInteractable and ShowAffordable all set
 * the same text colour, so the last call wins.
 */
#include "shell/widgets/price_button.h"

#include "base/alphabetic_notation.h"
#include "shell/atlas/atlas_manager.h"

namespace scrapline {
namespace {

constexpr Color kUnaffordable = Color::Hex(0xE42220);

}  // namespace

void PriceButton::SetPrice(BigNumber price) const { priceText->SetText(ToAlphabet(price)); }

void PriceButton::SetPrice(E_ItemType goodsType, BigNumber price) const {
  SetPrice(price);
  goodsIcon->sprite = ItemSprite(goodsType);
}

void PriceButton::SetAds() const {
  goodsIcon->Object().SetActive(false);
  adsIcon->SetActive(true);
  priceText->SetText("AD");
  // Clears the red that an unaffordable price may have left.
  priceText->color = kWhite;
}

void PriceButton::SetInteractable(bool on) const {
  button->SetInteractable(on);
  ShowAffordable(on);
}

void PriceButton::ShowAffordable(bool affordable) const { priceText->color = affordable ? kWhite : kUnaffordable; }

}  // namespace scrapline
