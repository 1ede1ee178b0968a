#pragma once

#include "base/big_number.h"
#include "data/enums.h"
#include "engine/scene/game_object.h"
#include "shell/popups/root_popup.h"

namespace scrapline {

struct RewardData;

// A row of items that the player has received.
class RewardPopup : public RootPopup {
 public:
  void AddReward(const RewardData& data) const;
  void AddReward(E_ItemType type, BigNumber amount) const;

  Handle<GameObject> rewardContainer;
  Builder itemPrefab;  // puts an Icon_Item on its object

 private:
  void Start() override;
};

}  // namespace scrapline
