// AdManager: starting the ad network, listening to it, and loading ahead.
#include "online/ads/ad_manager.h"

#include <algorithm>
#include <array>

#include "adapters/attribution/appsflyer_callback.h"
#include "adapters/service_host.h"
#include "base/log.h"
#include "base/text.h"
#include "core/const.h"
#include "core/game_root.h"
#include "core/scene_names.h"
#include "engine/localisation/localisation.h"
#include "online/ads/ad_load_scheduler.h"
#include "platform/device/device.h"
#include "shell/popups/popup_manager.h"

namespace scrapline {
namespace {

constexpr int kPreloadMemoryMegabytes = 4096;
constexpr std::chrono::minutes kLoadStaysFresh{5};
constexpr const char* kAdventureScene = "AdventureScene";

template <class Detail>
void Observe(ServiceEvent<std::string, Detail>& event, AdManager* manager,
             void (AdManager::*handler)(const std::string&, const Detail&)) {
  // Binds the manager as the handler's first argument, so that a member function fits an event
  // that passes only the unit id and the detail.
  event.Add(OnMainThread(manager, std::bind_front(handler, manager)));
}

}  // namespace

void AdManager::Awake() {
  Singleton::Awake();
  adBannerUnitId_ = Device::Current().GetSettings().Text("ad_banner_unit");
  // The scheduler must exist before scenes are observed, since PrepareAds hands its requests to
  // it.
  scheduler_ = Object().AddComponent<AdLoadScheduler>();
  ObserveRewardedEvents();
  ObserveInterstitialEvents();
  ObserveBannerEvents();
  // Below the limit the method returns before it connects to scene loading, so neither PrepareAds
  // nor the banner call in OnSceneLoaded is triggered by a scene. Loads on demand through LoadNow
  // do not depend on this.
  if (Device::Current().Info().memoryMegabytes < kPreloadMemoryMegabytes) {
    return LogInfo("[AdManager] 메모리 용량이 너무 작아서 광고사전로드를 사용하지 않습니다.");
  }
  Scene::Current().loaded.Connect(this, [this](const std::string& scene) { OnSceneLoaded(scene); });
}

void AdManager::ObserveRewardedEvents() {
  FullScreenAds& ads = AdsOfType(AdType::Rewarded);
  Observe(ads.loaded, this, &AdManager::OnRewardedAdLoadedEvent);
  Observe(ads.loadFailed, this, &AdManager::OnRewardedAdFailedEvent);
  Observe(ads.displayFailed, this, &AdManager::OnRewardedAdFailedToDisplayEvent);
  Observe(ads.displayed, this, &AdManager::OnRewardedAdDisplayedEvent);
  Observe(ads.clicked, this, &AdManager::OnRewardedAdClickedEvent);
  Observe(ads.hidden, this, &AdManager::OnRewardedAdDismissedEvent);
  Observe(ads.rewardReceived, this, &AdManager::OnRewardedAdReceivedRewardEvent);
  // Rewarded, interstitial and banner revenue all arrive at this one handler.
  Observe(ads.revenuePaid, this, &AdManager::OnAdRevenuePaidEvent);
}

void AdManager::ObserveInterstitialEvents() {
  FullScreenAds& ads = AdsOfType(AdType::Interstitial);
  Observe(ads.loaded, this, &AdManager::OnInterstitialLoadedEvent);
  Observe(ads.loadFailed, this, &AdManager::OnInterstitialFailedEvent);
  Observe(ads.displayFailed, this, &AdManager::InterstitialFailedToDisplayEvent);
  Observe(ads.hidden, this, &AdManager::OnInterstitialDismissedEvent);
  Observe(ads.revenuePaid, this, &AdManager::OnAdRevenuePaidEvent);
}

// The banner's other events are of no consequence to the game.
void AdManager::ObserveBannerEvents() {
  BannerAds& banner = GetServices().ads->Banner();
  // This handler only logs and uses no member, so it is added directly, without the main thread
  // wrapper that Observe applies.
  banner.loadFailed.Add([](const std::string& /*adUnitId*/, const AdError& error) {
    LogInfo("---------------OnBannerAdLoadFailedEvent : {}", error.ToString());
  });
  Observe(banner.revenuePaid, this, &AdManager::OnAdRevenuePaidEvent);
}

void AdManager::OnSceneLoaded(const std::string& scene) {
  if (scene == kLobbyScene) PrepareAds();
  if (scene == kInGameScene || scene == kAdventureScene) CreateBannerAds();
}

void AdManager::InitMax(std::function<void()> initAction) {
  if (isInit_) return Invoke(initAction);
  AdNetwork& network = *GetServices().ads;
  // The listener is added before Initialize, so that even an immediate answer reaches it. isInit_
  // records that the start was requested, not that the network has answered: a later call runs its
  // action at once.
  network.initialized.Add(
      OnMainThread(this, [this, initAction](const AdConfiguration&) { OnSdkInitialized(initAction); }));
  network.SetSdkKey(Const::MAX_SDK_KEY());
  network.Initialize();
  network.SetCreativeDebuggerEnabled(false);
  isInit_ = true;
}

void AdManager::OnSdkInitialized(const std::function<void()>& initAction) {
  Attribution& attribution = *GetServices().attribution;
  // Stays empty when the game root has no child of that name. Attribution is then still
  // initialized, but without a conversion handler and without the listener for request responses.
  Reply<std::string> onConversionData;
  if (const GameObject* child = GameRoot::Instance()->Object().FindChild(AppsflyerCallback::kObjectName)) {
    attribution.requestResponse.Add(OnMainThread(this, [this](int status) { AppsFlyerOnRequestResponse(status); }));
    const AppsflyerCallback* callback = child->GetComponent<AppsflyerCallback>();
    onConversionData = OnMainThread(callback, std::bind_front(&AppsflyerCallback::OnConversionData, callback));
  }
  attribution.Initialize(Const::APPSFLYER_DEV_KEY(), Const::APPSFLYER_APPLE_APP_ID(), onConversionData);
  attribution.Start();
  attribution.SetCustomerUserId(std::to_string(GameRoot::UDS().GetUD().GetUUID()));
  attribution.StartAdRevenue();
  CreateBannerAds();
  // Comes last, so the caller's action finds attribution started and the banner call made.
  Invoke(initAction);
}

void AdManager::AppsFlyerOnRequestResponse(int statusCode) {
  GetServices().attribution->WriteDebugLog("AppsFlyerOnRequestResponse", fmt::format(" status code {}", statusCode));
  // Set on any response, whatever its status code.
  isInitAppsflyer_ = true;
  GameRoot::VAP().AppsflyerSendReadyLog();
}

void AdManager::PrepareAds() {
  struct Candidate {
    std::string id;
    AdType type;
    DateTime lastLoad;
  };
  std::vector<Candidate> stale;
  const DateTime now = Device::Current().GetClock().LocalNow();
  const auto consider = [&](const AdUnits& units, const std::string& id) {
    // Strictly older than five minutes: a unit loaded four minutes ago is skipped, one loaded six
    // minutes ago is queued.
    if (now - units.LastLoadTime(id) > kLoadStaysFresh) stale.push_back({id, units.Type(), units.LastLoadTime(id)});
  };
  consider(rewarded_, rewarded_.MainId());
  consider(interstitial_, interstitial_.MainId());
  for (const std::string& id : rewarded_.StepIds()) consider(rewarded_, id);
  for (const std::string& id : interstitial_.StepIds()) consider(interstitial_, id);

  // The oldest load goes first: an interstitial loaded 20 minutes ago is queued before a rewarded
  // ad loaded 6 minutes ago. The sort is stable, so units with equal times keep the order above,
  // main units before steps and rewarded before interstitial.
  std::ranges::stable_sort(stale, {}, &Candidate::lastLoad);
  for (const Candidate& candidate : stale) scheduler_->Schedule(candidate.id, candidate.type);
}

// For an ad that the player is waiting for, who is told when the load fails.
Task<bool> AdManager::LoadNow(std::string unitId, AdType type) {
  // Joins a load of this unit that is already running, or else goes ahead of all that wait. An
  // exception from the load leaves this method without an alert.
  const AdLoadSchedulerResult result = co_await scheduler_->ScheduleNow(unitId, type);
  if (result.IsSuccess) co_return true;
  // ErrorInfo is filled whenever IsSuccess is false, so it can be read here. The code replaces the
  // {error} mark in the translated message.
  const std::string code = std::to_string(result.ErrorInfo->code);
  PopupManager::Instance()->ShowAlert(ReplaceAll(Translate("AlertMsg/Msg_Fail_Load_Ad"), "{error}", code), {}, true);
  co_return false;
}

void AdManager::ReloadAfterDismissal(const AdUnits& units, const std::string& dismissedId) {
  // Schedule appends, so the unready unit is loaded before the dismissed one. Should either
  // already be loading or waiting, the call joins that request and adds no second one.
  if (const auto unready = units.FirstUnready(dismissedId)) scheduler_->Schedule(*unready, units.Type());
  scheduler_->Schedule(dismissedId, units.Type());
}

bool AdManager::IsLowerTierCountry() const {
  constexpr std::array kTopTier{"US", "KR", "JP", "GB", "CA", "AU", "TW", "DE", "HK", "SG", "FR"};
  const std::string country = ToUpper(GetServices().ads->Configuration().countryCode);
  // The list is in capitals, so the code is raised to capitals first and "kr" matches "KR". A
  // country that is not listed, or an empty code, counts as lower tier.
  return std::find(kTopTier.begin(), kTopTier.end(), country) == kTopTier.end();
}

std::string AdManager::GetAllAdsPrice() const {
  return "=== Rewarded Ads ===\n" + rewarded_.PriceReport() + "\n=== Interstitial Ads ===\n" +
         interstitial_.PriceReport();
}

}  // namespace scrapline
