/*
 * Runs the ad break as a chain of tasks: Start launches the countdown, which ends by calling
 * ShowAds, which in turn unlocks the way out. Since Start sets the time scale to 0, each wait runs
 * on real time; a scaled one would never end.
 */
#include "screens/popups/payback_popup.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/localisation/localisation.h"
#include "engine/tasks/waits.h"
#include "engine/ui/text.h"
#include "online/ads/ad_manager.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {
namespace {

constexpr int kCountFrom = 3;
constexpr Seconds kCountInterval = 750ms;
constexpr Seconds kTimeForAd = 3s;

}  // namespace

void PaybackPopup::Start() {
  RootPopup::Start();
  StartCountDown();
  Time::SetScale(0);
  SoundManager::Instance()->PlaySfx("sfx_inter_show");
}

Task<> PaybackPopup::StartCountDown() {
  // Shows 3, 2 and 1 for 750 ms each; with the closing text's 750 ms, the ad is called for after 3
  // seconds.
  for (int countDown = kCountFrom; countDown > 0; --countDown) {
    waitDelay->SetText(Format("{0}...{1}", Translate("Popup/Payback_Wait"), countDown));
    co_await DelayReal(kCountInterval);
  }
  waitDelay->SetText(Translate("Popup/Payback_Done"));
  co_await DelayReal(kCountInterval);
  ShowAds();
}

Task<> PaybackPopup::ShowAds() {
  try {
    AdManager::Instance()->ShowInterstitialAd();
  } catch (const std::exception& error) {
    LogInfo("{}", error.what());  // and on, since the close button is the only way out
  }
  // A fixed wait that runs whether the call above returned or threw.
  co_await DelayReal(kTimeForAd);
  isDone_ = true;
  waitDelay->SetText("");
  paybackAmount->Object().RequireComponent<LocalisedText>().SetTerm("Popup/Payback_Ready");
  closeBtn->SetActive(true);
}

void PaybackPopup::OnClickDone() {
  // Clicks before ShowAds has finished are ignored.
  if (isDone_) HideAnimDone();
}

}  // namespace scrapline
