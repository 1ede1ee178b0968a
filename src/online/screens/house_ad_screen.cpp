/*
 * Counts an ad down in real time, shows what is left, and reports the end of the countdown and the
 * closing as two separate events.
 */
#include "online/screens/house_ad_screen.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "engine/localisation/localisation.h"
#include "engine/tasks/time.h"

namespace scrapline {

void HouseAdScreen::Update() {
  CoveringScreen::Update();
  // Stopping here after the end is what makes onCountedDown run only once. The second test covers
  // a back key, handled just above, that has closed the screen.
  if (IsCountedDown() || Object().IsDoomed()) return;
  // Frame by frame, so that time spent in the background does not count as watching.
  shownFor_ += Seconds(Time::RealDelta());
  Refresh();
  if (IsCountedDown()) ad_.onCountedDown();
}

void HouseAdScreen::Refresh() const {
  // Rounded up, so 4.2 seconds left show as 5, and 0 appears only at the end.
  const int secondsLeft = static_cast<int>(std::ceil((ad_.countdown - shownFor_).count()));
  const char* waitingTerm = ad_.isRewarded ? "Ads/Reward_In" : "Ads/Close_In";
  const char* finishedTerm = ad_.isRewarded ? "Ads/Reward_Earned" : "Ads/Thanks";
  statusText->SetText(Format(Translate(IsCountedDown() ? finishedTerm : waitingTerm), secondsLeft));
  // The last frame may overshoot the countdown, hence the cap.
  progressBar->SetValue(std::min(static_cast<float>(shownFor_ / ad_.countdown), 1.0F));
  adCloseBtn->SetActive(CanClose());
  finishedLayout->SetActive(IsCountedDown());
}

void HouseAdScreen::OnClickClose() {
  // CanClose comes first, as Dismiss would already end the screen. Dismiss then lets onClosed run
  // once.
  if (CanClose() && Dismiss()) ad_.onClosed();
}

}  // namespace scrapline
