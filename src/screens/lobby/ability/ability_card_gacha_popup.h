#pragma once

#include "engine/animation/animator.h"
#include "screens/lobby/ability/card_draw.h"
#include "shell/popups/root_popup.h"
#include "shell/widgets/icon_item.h"

namespace scrapline {

// One card of a draw's result.
class Item_AbilityCardGachaResult : public Component {
 public:
  void SetData(int dataIdx, bool isLevelUp);
  // The reveal calls this once the card lies face up.
  void ShowUpgradeEffect() const { upgradeEff->SetActive(isShowUpgradeEffect_); }

  Handle<Icon_Item> icon;
  Handle<GameObject> fanfareEff;
  Handle<GameObject> upgradeEff;

 private:
  bool isShowUpgradeEffect_ = false;
};

// Turns the drawn cards over one by one, to its own music.
class AbilityCardGachaPopup : public RootPopup {
 public:
  void SetGachaResult(const std::vector<DrawnCard>& cards) const;
  void OnClickSkip() const { reveal->SkipToEnd(); }

  std::vector<Handle<Item_AbilityCardGachaResult>> resultList;
  Handle<Animator> reveal;  // with the states "One" and "Ten"

 private:
  void Start() override;
};

}  // namespace scrapline
