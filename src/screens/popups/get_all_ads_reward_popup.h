#pragma once

#include <vector>

#include "screens/hud/item_skill_card.h"
#include "shell/popups/root_popup.h"

namespace scrapline {

// Shows the cards that the bonus choice's ad has won. The HUD takes them when it closes.
class GetAllAdsRewardPopup : public RootPopup {
 public:
  static constexpr const char* kKey = "PopupIngameAdRecieve";

  void SetData(const std::vector<const SkillSelectData*>& cards) const {
    for (std::size_t place = 0; place < cards.size(); ++place) {
      skillCardContainers.at(place)->SetActive(true);
      skillCards.at(place)->SetData(*cards[place], {});
      skillCards.at(place)->SetJustView();
    }
  }

  std::vector<Handle<Item_SkillCard>> skillCards;
  std::vector<Handle<GameObject>> skillCardContainers;
};

}  // namespace scrapline
