// AdManager: the banner.
#include "adapters/service_host.h"
#include "engine/drawing/screen.h"
#include "engine/tasks/waits.h"
#include "online/ads/ad_manager.h"
#include "shell/effects/banner_ads_area.h"
#include "shell/kit/style.h"
#include "shell/popups/popup_manager.h"

namespace scrapline {
namespace {

BannerAds& Banner() { return GetServices().ads->Banner(); }

}  // namespace

void AdManager::CreateBannerAds() {
  if (isBannerAdsInit_) return;
  Banner().Create(adBannerUnitId_, BannerPosition::BottomCenter);
  Banner().SetBackgroundColor(adBannerUnitId_, kBlack);
  isBannerAdsInit_ = true;
  World::System<BannerSpace>().Connect(this, [] {
    return BannerMetrics{.height = kBannerHeight, .density = Screen::Get().Size().x / kDesignCanvasSize.x};
  });
}

void AdManager::ShowBannerAd() {
  if (!bannerWait_.IsRunning()) bannerWait_ = ShowBannerOncePopupsClose();
}

Task<> AdManager::ShowBannerOncePopupsClose() {
  co_await WaitUntil([] { return PopupManager::Instance()->IsEmpty(); });
  Banner().StartAutoRefresh(adBannerUnitId_);
  Banner().Show(adBannerUnitId_);
}

void AdManager::HideBannerAd() {
  bannerWait_.Cancel();
  Banner().Hide(adBannerUnitId_);
}

}  // namespace scrapline
