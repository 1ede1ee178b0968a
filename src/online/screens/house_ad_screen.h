#pragma once

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "online/screens/covering_screen.h"
#include "platform/services/built_in/service_screens.h"

namespace scrapline {

// A full-screen house ad. It counts down on real time, and then stays until the player closes it.
class HouseAdScreen final : public CoveringScreen {
 public:
  explicit HouseAdScreen(HouseAd ad) : ad_(std::move(ad)) {}

  void OnClickClose();

  Handle<GameObject> adCloseBtn;
  Handle<Text> statusText;
  Handle<Slider> progressBar;
  // Shown once the countdown has ended.
  Handle<GameObject> finishedLayout;

 private:
  void Start() override { Refresh(); }
  void Update() override;
  void OnBackKey() override { OnClickClose(); }

  bool IsCountedDown() const { return shownFor_ >= ad_.countdown; }
  bool CanClose() const { return ad_.isRewarded || IsCountedDown(); }
  void Refresh() const;

  HouseAd ad_;
  Seconds shownFor_{};
};

}  // namespace scrapline
