#pragma once

#include "engine/ui/slider.h"
#include "screens/lobby/ability/fragment_ability.h"
#include "shell/widgets/icon_item.h"
#include "shell/widgets/price_button.h"

namespace scrapline {

// The card machine: sells one card or ten, and pays a bonus for every fifteen.
// A player without a card is given the price of ten, and led by an arrow to the draw and then to the collection.
class TabFragment_AbilityGacha : public Component {
 public:
  Task<> OnClickGacha(int count);
  // Does nothing unless a bonus is due.
  Task<> OnClickGetBonusReward();
  void UpdateUI() const;

  Handle<Fragment_Ability> parentFragment;
  Handle<PriceButton> gachaOneBtn;
  Handle<PriceButton> gachaTenBtn;
  Handle<GameObject> getBonusRewardBtn;
  Handle<Icon_Item> bonusReward;
  Handle<Text> bonusRewardCountText;
  Handle<Slider> bonusRewardProgress;

 private:
  void Start() override;
  void OnEnable() override { UpdateUI(); }
  void OnDisable() override { HideArrow(); }

  void StartFirstDraw();
  void AfterDraw();
  void PointAt(GameObject& button) const;
  void HideArrow() const;

  bool isFirstGacha_ = false;
  Handle<GameObject> tutorialArrow_;
};

}  // namespace scrapline
