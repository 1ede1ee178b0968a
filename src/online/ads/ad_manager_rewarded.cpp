// AdManager: rewarded ads.
#include "base/log.h"
#include "base/text.h"
#include "core/const.h"
#include "core/game_root.h"
#include "engine/localisation/localisation.h"
#include "engine/tasks/waits.h"
#include "online/ads/ad_load_scheduler.h"
#include "online/ads/ad_manager.h"
#include "platform/device/device.h"
#include "shell/popups/popup_manager.h"

namespace scrapline {
namespace {

// Real time, since the screens that offer ads stop the game's.
constexpr Seconds kWatchdogPatience = 20s;
constexpr const char* kNoAdsTerm = "AlertMsg/Msg_No_Ads";

void ShowNotice(std::string_view term) { PopupManager::Instance()->ShowAlert(Translate(term), {}, true); }

// A full disk must not cost the player the reward.
void SaveReward() {
  Guarded("saving an ad's reward", [] { GameRoot::UDS().SaveWithoutFail(); });
}

void RecordReward(E_AdReward reason, E_ResetType resetType) {
  UserDataSystem& player = GameRoot::UDS();
  player.AddAdWatchCount(E_AdType::Reward);
  player.AddRecordCount(E_RecordCountKeys::AdWatchCount, 1);
  player.AddAdRewardRecord(reason, resetType);
  SaveReward();
}

}  // namespace

void AdManager::ShowRewardAd(E_AdReward aType, E_ResetType rType, std::function<void(bool)> onSuccess) {
  if (!Device::Current().IsNetworkReachable()) return ShowNotice("AlertMsg/Msg_Check_Internet");
  // What is left of the request before must not show a second ad, nor fail this one.
  rewardLoad_.Cancel();
  watchdog_.Cancel();

  PopupManager::Instance()->ShowLoading();
  onRewardResult_ = std::move(onSuccess);
  adType_ = aType;
  resetType_ = rType;
  InitMax([this] { rewardLoad_ = CheckRewardAdReady(); });
}

Task<> AdManager::CheckRewardAdReady() {
  try {
    LogInfo("[AdManager] Start checking ad readiness");
    const std::string unitId = requestRewardUnitID_ = GetCheckRewardAdUnitId();
    LogInfo("[AdManager] Selected ad ID: {}", unitId);
    if (AdsOfType(AdType::Rewarded).IsReady(unitId)) {
      LogInfo("[AdManager] Ad readiness completed and time valid, starting ad display - ID: {}", unitId);
      rewarded_.MarkShown(unitId);
      AdsOfType(AdType::Rewarded).Show(unitId);
      watchdog_ = CheckRewardAdShown(unitId);
      co_return;
    }
    LogInfo("[AdManager] Ad not ready yet, scheduled to load and display after - ID: {}", unitId);
    if (!co_await LoadNow(unitId, AdType::Rewarded)) co_return;
    LogInfo("[AdManager] Ad loading completed, calling ad display - ID: {}", unitId);
    AdsOfType(AdType::Rewarded).Show(unitId);
  } catch (const std::exception& failure) {
    LogError("[AdManager] Error occurred while checking ad readiness: {}", failure.what());
    // No ad is coming, and nothing else would take the indicator away.
    PopupManager::Instance()->HideLoading();
  }
}

// The ad is taken back before the answer, since it would pay nothing if it came on screen after it. One that is too
// late for that has come on screen or failed to, and its own events answer.
Task<> AdManager::CheckRewardAdShown(std::string unitId) {
  LogInfo("[AdManager] Waiting for the ad to come on screen");
  co_await DelayReal(kWatchdogPatience);
  if (isRewardAdShowing_ || !AdsOfType(AdType::Rewarded).Withdraw(unitId)) co_return;
  LogInfo("[AdManager] Ad not shown after 20 seconds, triggering failure callback");
  AfterWatchRewardAd(false);
}

void AdManager::OnRewardedAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo) {
  if (adUnitId == rewarded_.MainId()) Guarded("reporting the first eCPM", [&] { ReportFirstEcpm(adInfo); });
  rewarded_.RecordLoad(adUnitId, adInfo);
}

void AdManager::OnRewardedAdFailedEvent(const std::string& adUnitId, const AdError& errorInfo) {
  LogInfo("[AdManager] Reward ad failed to load - ID: {}, Error: {}", adUnitId, errorInfo.ToString());
}

void AdManager::OnRewardedAdDisplayedEvent(const std::string& adUnitId, const AdInfo& /*adInfo*/) {
  isRewardAdShowing_ = true;
  LogInfo("[AdManager] Reward ad displayed - ID: {}", adUnitId);
}

void AdManager::OnRewardedAdClickedEvent(const std::string& adUnitId, const AdInfo& /*adInfo*/) {
  LogInfo("[AdManager] Reward ad clicked - ID: {}", adUnitId);
}

void AdManager::OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const AdInfo& adInfo) {
  LogInfo("[AdManager] Reward received from ad - ID: {}, Network: {}", adUnitId, adInfo.network);
  AfterWatchRewardAd(true);
}

void AdManager::OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const AdError& errorInfo) {
  LogInfo("[AdManager] Reward ad failed to display - ID: {}, Error: {}", adUnitId, errorInfo.ToString());
  if (adUnitId == requestRewardUnitID_) {
    watchdog_.Cancel();
    // Answering a request tells the player too.
    if (!onRewardResult_) ShowNotice(kNoAdsTerm);
    AfterWatchRewardAd(false);
  }
  scheduler_->ScheduleNow(adUnitId, AdType::Rewarded);
}

// An ad that is closed before its reward leaves the request pending.
void AdManager::OnRewardedAdDismissedEvent(const std::string& adUnitId, const AdInfo& /*adInfo*/) {
  ReloadAfterDismissal(rewarded_, adUnitId);
  if (std::exchange(isRewardAdShowing_, false)) watchdog_.Cancel();
  PopupManager::Instance()->HideLoading();
  Invoke(std::exchange(onWillHide_, {}));
}

void AdManager::AfterWatchRewardAd(bool rewarded) {
  PopupManager::Instance()->HideLoading();
  if (!onRewardResult_) return;
  // Taken out first, since the callback may make the next request.
  const std::function<void(bool)> answer = std::exchange(onRewardResult_, {});
  const E_AdReward reason = std::exchange(adType_, E_AdReward::None);

  if (rewarded) {
    RecordReward(reason, resetType_);
  } else {
    ShowNotice(kNoAdsTerm);
  }
  Guarded("answering an ad request", [&] { answer(rewarded); });
  if (!rewarded) return;
  // The frame has had its save, so one that the callback made of what it granted was dropped.
  SaveReward();
  if (reason != E_AdReward::None) Const::SendLog("m_ads_reward", {{"idx", ToLower(EnumName(reason))}}, true);
}

}  // namespace scrapline
