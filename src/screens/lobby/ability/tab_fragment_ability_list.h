#pragma once

#include <functional>
#include <vector>

#include "engine/tasks/task.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace scrapline {

class Fragment_Ability;
struct AbilityCardData;

// One tile of the collection, beside a Button. A card that is not owned shows as a shadow.
class Item_AbilityCard : public Component {
 public:
  void SetData(const AbilityCardData& card);
  void UpdateUI() const;
  void SetOnClickAction(std::function<void(const Item_AbilityCard&)> action) { onClickAction_ = std::move(action); }
  const AbilityCardData* GetData() const { return cardData_; }
  void OnClick() const;

  Handle<Image> iconImage;
  Handle<Slider> amountProgress;
  Handle<Text> levelText;
  Handle<GameObject> upgradeArrowObj;
  Handle<GameObject> redDot;
  Handle<Image> gradeIcon;
  std::vector<SpriteRef> gradeIconList;  // rarities 1 to 5

 private:
  void Awake() override;

  const AbilityCardData* cardData_ = nullptr;
  std::function<void(const Item_AbilityCard&)> onClickAction_;
};

// The collection: every card as a tile, the owned ones first. It is sorted anew each time it is shown.
class TabFragment_AbilityList : public Component {
 public:
  void InitCardList();
  void UpdateCardList() const;
  static std::vector<const AbilityCardData*> GetSortedDataList();
  Task<> OnClickCard(const AbilityCardData* card);
  void OnClickInfo();

  Handle<Fragment_Ability> parentFragment;
  Handle<GameObject> cardListContainer;
  Builder cardPrefab;  // puts an Item_AbilityCard on its object
  Handle<Text> haveCountText;

 private:
  void Start() override { InitCardList(); }
  void OnEnable() override;

  std::vector<Handle<Item_AbilityCard>> cardList_;
};

}  // namespace scrapline
