// The ad-mediation service. Call it on the main thread. It never raises an event inside a call, and may raise one on
// any thread. The first argument of every ad event is the unit's id.
#pragma once

#include <string>

#include "base/color.h"
#include "platform/services/event.h"

namespace scrapline {

struct AdInfo {
  std::string unitId;
  std::string format;
  std::string network;  // that filled the ad
  std::string placement;
  double revenue = 0;  // US dollars
};

struct AdError {
  int code = 0;
  std::string message;

  std::string ToString() const { return "[" + std::to_string(code) + "] " + message; }
};

struct AdConfiguration {
  std::string countryCode;
};

using AdEvent = ServiceEvent<std::string, AdInfo>;
using AdFailureEvent = ServiceEvent<std::string, AdError>;

// One kind of ad that covers the screen: rewarded or interstitial.
class FullScreenAds {
 public:
  virtual ~FullScreenAds() = default;

  // Answered by exactly one of `loaded` and `loadFailed`.
  virtual void Load(const std::string& unitId) = 0;
  virtual bool IsReady(const std::string& unitId) const = 0;
  // Uses the loaded ad up. Answered by `displayFailed`, or by `displayed` and in the end `hidden`, unless it is
  // withdrawn first.
  virtual void Show(const std::string& unitId) = 0;
  // Takes back a show of the unit whose ad has not come on screen: it never does, and no event of that show follows.
  // False when there is none: the ad has come on screen or failed to, and its events follow.
  virtual bool Withdraw(const std::string& unitId) = 0;

  AdEvent loaded;
  AdFailureEvent loadFailed;
  AdEvent displayed;
  AdFailureEvent displayFailed;
  AdEvent clicked;
  AdEvent rewardReceived;  // before `hidden`, and of rewarded ads only
  AdEvent hidden;
  AdEvent revenuePaid;
};

enum class BannerPosition { BottomCenter, TopCenter };

class BannerAds {
 public:
  virtual ~BannerAds() = default;

  // A new banner is hidden. The other calls do nothing for a unit that was never created.
  virtual void Create(const std::string& unitId, BannerPosition position) = 0;
  virtual void SetBackgroundColor(const std::string& unitId, Color color) = 0;
  virtual void StartAutoRefresh(const std::string& unitId) = 0;
  virtual void Show(const std::string& unitId) = 0;
  virtual void Hide(const std::string& unitId) = 0;

  AdEvent loaded;
  AdFailureEvent loadFailed;
  AdEvent clicked;
  AdEvent expanded;
  AdEvent collapsed;
  AdEvent revenuePaid;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  // Answered by `initialized`.
  virtual void Initialize() = 0;
  virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
  virtual AdConfiguration Configuration() const = 0;

  virtual FullScreenAds& Rewarded() = 0;
  virtual FullScreenAds& Interstitial() = 0;
  virtual BannerAds& Banner() = 0;

  ServiceEvent<AdConfiguration> initialized;
};

}  // namespace scrapline
