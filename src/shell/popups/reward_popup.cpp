/*
 * Adds one icon object to the container for each reward, in call order, and plays a sound when the
 * popup starts.
 */
#include "shell/popups/reward_popup.h"

#include "data/tables.h"
#include "shell/sound/sound_manager.h"
#include "shell/widgets/icon_item.h"

namespace scrapline {

void RewardPopup::AddReward(const RewardData& data) const { AddReward(data.type, data.amount); }

void RewardPopup::AddReward(E_ItemType type, BigNumber amount) const {
  GameObject::Build("rewardItem", &*rewardContainer, itemPrefab).RequireComponent<Icon_Item>().SetItem(type, amount);
}

void RewardPopup::Start() {
  // Wires the tagged buttons; without it the close button would do nothing.
  RootPopup::Start();
  SoundManager::Instance()->PlaySfx("sfx_reward");
}

}  // namespace scrapline
