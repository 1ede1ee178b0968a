#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/seconds.h"
#include "platform/services/ad_network.h"

namespace scrapline {

struct HouseAd {
  int serial = 0;  // counts up, so that the pictures take turns
  bool isRewarded = false;
  // A rewarded ad pays after this, and can be closed at any time. Any other can only be closed after it.
  Seconds countdown{};
  std::function<void()> onCountedDown;
  std::function<void()> onClosed;
};

struct HouseBanner {
  int serial = 0;
  BannerPosition position = BannerPosition::BottomCenter;
  Color background;
};

// What the built-in services need drawn. An ad and the chooser take all input and hold the game while they show.
class ServiceScreens {
 public:
  using OnChosen = std::function<void(const std::optional<std::string>& account)>;

  virtual ~ServiceScreens() = default;

  virtual void ShowAd(HouseAd ad) = 0;
  // Replaces the one that shows.
  virtual void ShowBanner(const HouseBanner& banner) = 0;
  virtual void HideBanner() = 0;
  // Answers nothing when the player cancels.
  virtual void ChooseAccount(const std::vector<std::string>& accounts, OnChosen onChosen) = 0;
};

}  // namespace scrapline
