// AdManager: interstitials.
#include "base/log.h"
#include "core/const.h"
#include "core/game_root.h"
#include "core/time_system.h"
#include "online/ads/ad_load_scheduler.h"
#include "online/ads/ad_manager.h"
#include "platform/device/device.h"
#include "shell/popups/popup_manager.h"

namespace scrapline {

bool AdManager::IsAvailableInterAds() const {
  const UserDataSystem& player = GameRoot::UDS();
  const DateTime pauseEnds = player.GetUD().AdWatchRecord.nextInterstitalAdTime;
  return !player.IsFirstGame() && (TimeSystem::GetCurTime() >= pauseEnds || Const::IsFarAhead(pauseEnds));
}

Task<bool> AdManager::CheckInterstitialAd(std::string /*placement*/) {
  co_return Device::Current().IsNetworkReachable();
}

void AdManager::ShowInterstitialAd() {
  InitMax([this] { ShowBestInterstitial(); });
}

Task<> AdManager::ShowBestInterstitial() {
  const std::string unitId = requestInterstitialUnitID_ = GetCheckInterstitialAdUnitId();
  LogInfo("[AdManager] Selected interstitial ad ID: {}", unitId);
  if (AdsOfType(AdType::Interstitial).IsReady(unitId)) {
    LogInfo("[AdManager] Interstitial ad ready, showing - ID: {}", unitId);
    interstitial_.MarkShown(unitId);
  } else {
    LogInfo("[AdManager] Interstitial ad not ready, loading - ID: {}", unitId);
    if (!co_await LoadNow(unitId, AdType::Interstitial)) co_return;
  }
  isInterstitialAdShowing_ = true;
  // A later request may have chosen again meanwhile.
  AdsOfType(AdType::Interstitial).Show(requestInterstitialUnitID_);
}

void AdManager::OnInterstitialLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo) {
  interstitial_.RecordLoad(adUnitId, adInfo);
}

void AdManager::OnInterstitialFailedEvent(const std::string& adUnitId, const AdError& errorInfo) {
  LogInfo("[AdManager] Interstitial ad failed to load - ID: {}, Error: {}", adUnitId, errorInfo.ToString());
  isInterstitialAdShowing_ = false;
}

void AdManager::InterstitialFailedToDisplayEvent(const std::string& adUnitId, const AdError& errorInfo) {
  LogInfo("[AdManager] Interstitial ad failed to display - ID: {}, Error: {}", adUnitId, errorInfo.ToString());
  isInterstitialAdShowing_ = false;
  scheduler_->ScheduleNow(adUnitId, AdType::Interstitial);
}

void AdManager::OnInterstitialDismissedEvent(const std::string& adUnitId, const AdInfo& adInfo) {
  LogInfo("[AdManager] Interstitial ad dismissed - ID: {}, Network: {}", adUnitId, adInfo.network);
  ReloadAfterDismissal(interstitial_, adUnitId);
  isInterstitialAdShowing_ = false;
  GameRoot::UDS().AddAdWatchCount(E_AdType::Interstitial);
  PopupManager::Instance()->ShowAdBreakReward();
}

}  // namespace scrapline
