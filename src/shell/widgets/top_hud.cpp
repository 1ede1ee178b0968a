/*
 * Shows item counts in a bar whose entries are built when needed and then reused. A bound entry
 * listens for changes of its item's count, and asks the TopHud above it how much to keep back
 * before it writes the text. HoldBack redraws the entries itself, since it changes no count and so
 * no listener would be told.
 */
#include "shell/widgets/top_hud.h"

#include "base/alphabetic_notation.h"
#include "core/game_root.h"
#include "shell/atlas/atlas_manager.h"
#include "shell/popups/popup_manager.h"

namespace scrapline {

void TopHud_Info::SetItem(E_ItemType type) {
  // Has to come before itemType_ changes, because the listener is removed under the item it was
  // registered for.
  Unbind();
  itemType_ = type;
  icon->sprite = ItemSprite(type);
  Show(GameRoot::UDS().GetItemCount(type));
  onItemChanged_ = GameRoot::UDS().ICAMng.SetOnItemChangedAction(type, [self = Handle(this)](BigNumber count) {
    if (self) self->Show(count);
  });
}

void TopHud_Info::Show(BigNumber count) const {
  const TopHud* bar = Object().GetComponentInParent<TopHud>();
  // With 500 owned and 120 held back the text stands for 380; an entry outside a bar shows the
  // full count.
  if (text) text->SetText(ToAlphabet(bar ? count - bar->HeldBack(itemType_) : count));
}

void TopHud_Info::Unbind() {
  if (GameRoot::GetInstance()) GameRoot::UDS().ICAMng.RemoveOnItemChangedAction(itemType_, onItemChanged_);
}

void TopHud::Set(const std::vector<E_ItemType>& types) {
  EnsureInfoViewCount(types.size());
  // Surplus entries are hidden, not removed: with three built and two types given, the third keeps
  // its old item and its listener.
  for (std::size_t i = 0; i < infoViewList_.size(); ++i) {
    if (i < types.size()) infoViewList_[i]->SetItem(types[i]);
    infoViewList_[i]->Object().SetActive(i < types.size());
  }
}

GameObject* TopHud::GetInfoView(E_ItemType type) const {
  for (const auto& view : infoViewList_) {
    // A hidden entry still carries its old item, so the item alone does not prove that it is on
    // show.
    if (view->Object().ActiveSelf() && view->GetItemType() == type) return &view->Object();
  }
  return nullptr;
}

void TopHud::HoldBack(E_ItemType type, BigNumber amount) {
  BigNumber& held = heldBack_[type];
  held = held + amount;
  for (const auto& view : infoViewList_) {
    if (view->GetItemType() == type) view->Show(GameRoot::UDS().GetItemCount(type));
  }
}

BigNumber TopHud::HeldBack(E_ItemType type) const {
  const auto held = heldBack_.find(type);
  return held == heldBack_.end() ? BigNumber(0) : held->second;
}

void TopHud::OnClickOption() { PopupManager::Instance()->Add("PopupOption", E_PopupType::Default).Observe(); }

void TopHud::EnsureInfoViewCount(std::size_t required) {
  while (infoViewList_.size() < required) {
    infoViewList_.emplace_back(GameObject::Build("Info", &*infoContainer, infoPrefab).RequireComponent<TopHud_Info>());
  }
}

}  // namespace scrapline
