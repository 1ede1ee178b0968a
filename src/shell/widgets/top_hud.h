#pragma once

#include <map>
#include <vector>

#include "core/player/item_changed_action_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace scrapline {

class TopHud;

// One item's count, kept up to date. An item has one listener, so the entry that was bound last takes it over.
class TopHud_Info : public Component {
 public:
  void SetItem(E_ItemType type);
  E_ItemType GetItemType() const { return itemType_; }
  // The count less what the bar that holds the entry keeps back.
  void Show(BigNumber count) const;

  Handle<Image> icon;
  Handle<Text> text;

 private:
  void OnDestroy() override { Unbind(); }
  void Unbind();

  E_ItemType itemType_ = E_ItemType::None;
  ItemChangedActionManager::Listener onItemChanged_;
};

// The lobby's currency bar, with the option button.
class TopHud : public Component {
 public:
  void Set(const std::vector<E_ItemType>& types);
  // The entry that shows that item now, or null.
  GameObject* GetInfoView(E_ItemType type) const;
  void OnClickOption();

  // Coins that are paid already, and fly to the bar, are kept off it until they land: `amount` more of them, or fewer
  // when it is below 0.
  void HoldBack(E_ItemType type, BigNumber amount);
  BigNumber HeldBack(E_ItemType type) const;

  Handle<GameObject> infoContainer;
  Builder infoPrefab;  // puts a TopHud_Info on its object

 private:
  void EnsureInfoViewCount(std::size_t required);

  std::vector<Handle<TopHud_Info>> infoViewList_;
  std::map<E_ItemType, BigNumber> heldBack_;
};

}  // namespace scrapline
