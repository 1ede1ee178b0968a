#pragma once

#include <functional>
#include <string>

#include "data/enums.h"
#include "engine/scene/singleton.h"
#include "engine/tasks/task.h"
#include "online/ads/ad_units.h"

namespace scrapline {

class AdLoadScheduler;

// The app-wide ad service: `AdManager::Instance()->ShowRewardAd(...)`. Main thread only.
// While an ad covers the screen it takes all input and game time stands still, whatever the time scale is set to.
class AdManager final : public Singleton<AdManager> {
 public:
  // The first call starts the ad network, and its action runs when that is ready. A later call's action runs at once.
  void InitMax(std::function<void()> initAction);
  // Queues the load of every unit that has not loaded in the last five minutes.
  void PrepareAds();

  // --- Rewarded ads

  // Answers at most once: true when the reward has been recorded and saved (the ad may still be on screen), false
  // when the ad failed to appear. There is no answer without a network, after a failed load, when the player closes
  // the ad early, or when a later request replaces this one. The service shows the alerts itself.
  // The callback may outlive its maker: capture handles.
  void ShowRewardAd(E_AdReward aType, E_ResetType rType, std::function<void(bool)> onSuccess);
  // Runs once, when a rewarded ad is next dismissed.
  void SetOnWillHide(std::function<void()> action) { onWillHide_ = std::move(action); }
  bool IsRewardAdShowing() const { return isRewardAdShowing_; }

  // --- Interstitials

  // Not in the first game, nor within four minutes of the last watched ad.
  bool IsAvailableInterAds() const;
  // Gives no answer.
  void ShowInterstitialAd();
  // Whether the network is reachable.
  Task<bool> CheckInterstitialAd(std::string placement);
  bool IsInterstitialAdShowing() const { return isInterstitialAdShowing_; }

  // --- The banner

  // Only the first call creates one.
  void CreateBannerAds();
  // Shows it as soon as no popup is open, unless it is hidden first.
  void ShowBannerAd();
  void HideBannerAd();
  bool IsBannerAdsAvailable() const { return true; }
  bool IsBannerAdsInit() const { return isBannerAdsInit_; }

  // --- Units and reports

  std::string GetCheckRewardAdUnitId() const { return rewarded_.ChooseBest(); }
  std::string GetCheckInterstitialAdUnitId() const { return interstitial_.ChooseBest(); }
  int GetAdUnitIdToStep(const std::string& id) const { return rewarded_.StepOf(id); }
  int GetInterstitialAdUnitIdToStep(const std::string& id) const { return interstitial_.StepOf(id); }
  const std::string& GetInterstitialUnit_MainID() const { return interstitial_.MainId(); }
  // Whether the attribution service has answered.
  bool IsInitAppsflyer() const { return isInitAppsflyer_; }
  bool IsLowerTierCountry() const;
  // For developers: what each unit's last load was worth, in rich text.
  std::string GetAllAdsPrice() const;

 private:
  void Awake() override;

  // ad_manager.cpp
  void ObserveRewardedEvents();
  void ObserveInterstitialEvents();
  void ObserveBannerEvents();
  void OnSceneLoaded(const std::string& scene);
  void OnSdkInitialized(const std::function<void()>& initAction);
  void AppsFlyerOnRequestResponse(int statusCode);
  Task<bool> LoadNow(std::string unitId, AdType type);
  void ReloadAfterDismissal(const AdUnits& units, const std::string& dismissedId);

  // ad_manager_rewarded.cpp
  Task<> CheckRewardAdReady();
  Task<> CheckRewardAdShown(std::string unitId);
  void OnRewardedAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
  void OnRewardedAdFailedEvent(const std::string& adUnitId, const AdError& errorInfo);
  void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const AdError& errorInfo);
  void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const AdInfo& adInfo);
  void OnRewardedAdClickedEvent(const std::string& adUnitId, const AdInfo& adInfo);
  void OnRewardedAdDismissedEvent(const std::string& adUnitId, const AdInfo& adInfo);
  void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const AdInfo& adInfo);
  void AfterWatchRewardAd(bool rewarded);

  // ad_manager_interstitial.cpp
  Task<> ShowBestInterstitial();
  void OnInterstitialLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
  void OnInterstitialFailedEvent(const std::string& adUnitId, const AdError& errorInfo);
  void InterstitialFailedToDisplayEvent(const std::string& adUnitId, const AdError& errorInfo);
  void OnInterstitialDismissedEvent(const std::string& adUnitId, const AdInfo& adInfo);

  // ad_manager_banner.cpp
  Task<> ShowBannerOncePopupsClose();

  // ad_manager_revenue.cpp
  void OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);
  static void ReportFirstEcpm(const AdInfo& adInfo);

  AdUnits rewarded_{AdType::Rewarded};
  AdUnits interstitial_{AdType::Interstitial};
  std::string adBannerUnitId_;
  std::string requestRewardUnitID_;
  std::string requestInterstitialUnitID_;
  Handle<AdLoadScheduler> scheduler_;

  // The pending rewarded request.
  std::function<void(bool)> onRewardResult_;
  E_AdReward adType_ = E_AdReward::None;
  E_ResetType resetType_ = E_ResetType::Never;
  Task<> rewardLoad_;
  Task<> watchdog_;

  std::function<void()> onWillHide_;
  Task<> bannerWait_;
  bool isInit_ = false;
  bool isBannerAdsInit_ = false;
  bool isInitAppsflyer_ = false;
  bool isRewardAdShowing_ = false;
  bool isInterstitialAdShowing_ = false;
};

}  // namespace scrapline
