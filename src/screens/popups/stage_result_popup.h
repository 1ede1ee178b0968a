#pragma once

#include "gameplay/run/run_screens.h"
#include "shell/popups/root_popup.h"

namespace scrapline {

class Button;
class Image;
class PriceButton;
class Text;

// The result of a run: its reward, the offer of a bonus for an ad, and the way back to the lobby. The run has paid
// the reward; this pays only the bonus.
class StageResultPopup : public RootPopup, public ResultSummary {
 public:
  void SetReward(E_ItemType type, BigNumber amount) override;
  void ShowAdsButton(bool isShow) override;
  void ShowClearReward(bool isShow) override;

  void OnClickAds();
  void Exit();

  Handle<Image> rewardIcon;
  Handle<Text> rewardAmountText;
  Handle<PriceButton> adRewardButton;
  Handle<GameObject> adRewardBonusObj;
  Handle<GameObject> clearRewardObj;
  Handle<Image> bonusRewardIcon;
  Handle<Text> adRewardBonusAmountText;
  Handle<Button> exitButton;
  Handle<Text> exitText;
  Handle<Text> stageText;

 private:
  void Start() override;

  BigNumber Bonus() const;
  void PayBonus();

  BigNumber rewardAmount_;
};

}  // namespace scrapline
