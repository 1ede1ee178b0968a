#pragma once

#include <vector>

#include "core/player/item_changed_action_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace scrapline {

// One item's count, kept up to date. An item has one listener, so the entry that was bound last takes it over.
class TopHud_Info : public Component {
 public:
  void SetItem(E_ItemType type);
  E_ItemType GetItemType() const { return itemType_; }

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

  Handle<GameObject> infoContainer;
  Builder infoPrefab;  // puts a TopHud_Info on its object

 private:
  void EnsureInfoViewCount(std::size_t required);

  std::vector<Handle<TopHud_Info>> infoViewList_;
};

}  // namespace scrapline
