#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/popups/root_popup.h"

namespace scrapline {

struct AbilityCardRecord;

// One owned card's effect.
class Item_AbilityList : public Component {
 public:
  void SetData(const AbilityCardRecord& record) const;

  Handle<Image> skillImage;
  Handle<Text> descText;
};

// The effects of all owned cards, by kind of skill. Opening it leaves the record's own list in that order.
class AbilityListPopup : public RootPopup {
 public:
  Handle<GameObject> listContainer;
  Builder listPrefab;  // puts an Item_AbilityList on its object

 private:
  void Start() override;
};

}  // namespace scrapline
