/*
 * Shows what a run earned and offers a bonus for watching an ad. The run fills the popup through
 * SetReward, ShowAdsButton and ShowClearReward, and the stored amount is the one source for both
 * the shown and the paid bonus. A rewarded ad leads to PayBonus, which credits the coins while a
 * tween counts them up on screen. Exit tears the run down behind a transition and loads the lobby.
 */
#include "screens/popups/stage_result_popup.h"

#include "base/alphabetic_notation.h"
#include "base/format.h"
#include "core/game_root.h"
#include "data/config_helper.h"
#include "engine/localisation/localisation.h"
#include "engine/tween/tween.h"
#include "gameplay/pool/pool_manager.h"
#include "gameplay/run/game_manager.h"
#include "online/ads/ad_manager.h"
#include "shell/atlas/atlas_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/scenes/scene_stack_manager.h"
#include "shell/widgets/price_button.h"

namespace scrapline {
namespace {

// The bonus comes on top of the reward, so both together are about six times the reward.
constexpr double kBonusFactor = 5;
constexpr Seconds kCountUpTime = 1s;

}  // namespace

void StageResultPopup::Start() {
  // The recorded level counts from zero and the label from one: a record of 4 shows as 5.
  RootPopup::Start();
  // The record moves on only in the lobby, so it still names the level just played.
  const int level = GameRoot::UDS().GetGameRecord(E_GameMode::Stage).Level + 1;
  stageText->SetText(
      Format("STAGE\n<color=#FFC739><size=64>{0}/{1}</size></color>", level, Run().GetStageData()->max_level));

  exitButton->onClick.Connect(this, [this] { Exit(); });
  adRewardButton->SetAds();
  adRewardButton->GetButton().onClick.Connect(this, [this] { OnClickAds(); });
}

// A lost run's reward has a fraction. Coins are paid without it, so it must not round the shown amounts up.
BigNumber StageResultPopup::Bonus() const { return (rewardAmount_ * kBonusFactor).Truncated(); }

void StageResultPopup::SetReward(E_ItemType type, BigNumber amount) {
  // Stored first, because Bonus() below reads it. The fraction is kept: 12.5 shows as 12, but its
  // bonus is 62.5 cut to 62, not 5 times 12.
  rewardAmount_ = amount;
  rewardIcon->sprite = bonusRewardIcon->sprite = ItemSprite(type);
  rewardAmountText->SetText(ToAlphabet(amount.Truncated()));
  adRewardBonusAmountText->SetText(Format("+{0}\n<color=#FFC739><size=24>Bonus</size></color>", ToAlphabet(Bonus())));
}

void StageResultPopup::ShowAdsButton(bool isShow) {
  adRewardButton->Object().SetActive(isShow);
  adRewardBonusObj->SetActive(isShow);
  // While the offer stands, leaving means taking the plain reward, and the label says so.
  exitText->SetText(Translate(isShow ? "Popup/Result_Get_Normal" : "Common/Common_Tab_Exit"));
}

void StageResultPopup::ShowClearReward(bool isShow) { clearRewardObj->SetActive(isShow); }

void StageResultPopup::OnClickAds() {
  // The answer comes later, when the popup may be gone, so the callback holds a Handle and checks
  // it.
  AdManager::Instance()->ShowRewardAd(E_AdReward::Bonus_Reward, E_ResetType::Never,
                                      [self = Handle(this)](bool rewarded) {
                                        if (rewarded && self) self->PayBonus();
                                      });
}

void StageResultPopup::PayBonus() {
  // The offer goes first, so the bonus cannot be asked for again.
  ShowAdsButton(false);
  const std::string color = ConfigHelper::TryGetValue(ConfigKey::Txt_Yellow);
  // Only the text counts up: halfway through, a bonus of 62 reads "+ 31". The payment below is
  // made in full at once and does not wait for it.
  TweenValue(this, 0.0F, 1.0F, kCountUpTime, [this, color](float share) {
    rewardAmountText->SetText(Format("{0} <color={1}>+ {2}</color>", ToAlphabet(rewardAmount_.Truncated()), color,
                                     ToAlphabet(Bonus() * share)));
  }).SetEase(Ease::Linear);

  GameRoot::UDS().AddItem(E_ItemType::Coin_A, Bonus());
  PopupManager::Instance()->ShowRewardPopup(E_ItemType::Coin_A, Bonus(), {});
}

void StageResultPopup::Exit() {
  PopupManager::Instance()->ShowTransition(WhileAlive(this, [this] {
    // The order matters: the run's pooled objects are released and the scene stack is emptied
    // before the lobby goes on it, so no earlier scene stays beneath.
    OnClickClose();
    Pool().ReleaseAll();
    SceneStackManager::Instance()->Clear();
    SceneStackManager::Instance()->PushScene(kLobbyScene, true);
  }));
}

}  // namespace scrapline
