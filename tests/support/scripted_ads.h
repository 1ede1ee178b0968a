/*
 * Takes the place of the ad network in the service table, and records which unit ids the game
 * loads or shows. A test installs it, marks units as ready, runs the game and then reads the
 * lists. Banner and configuration calls go on to the network it replaced, which it owns.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include "adapters/service_host.h"

namespace scrapline {

// An ad network that only notes what it is asked; the test raises its events.
struct ScriptedAds final : AdNetwork {
  struct Kind final : FullScreenAds {
    void Load(const std::string& unitId) override { loads.push_back(unitId); }
    bool IsReady(const std::string& unitId) const override { return ready.contains(unitId); }
    void Show(const std::string& unitId) override { shows.push_back(unitId); }
    bool Withdraw(const std::string&) override { return true; }

    std::vector<std::string> loads;
    std::vector<std::string> shows;
    // `Load` leaves this set alone, so a unit becomes ready only when the test inserts its id.
    std::set<std::string> ready;
  };

  // Takes the built-in network's place, but for its banner.
  static ScriptedAds& Install() {
    auto& slot = GetServices().ads;
    // The old network moves into the new object before the slot is overwritten, so it lives on
    // there instead of being destroyed.
    slot = std::make_unique<ScriptedAds>(std::move(slot));
    return static_cast<ScriptedAds&>(*slot);
  }

  explicit ScriptedAds(std::unique_ptr<AdNetwork> replaced) : builtIn(std::move(replaced)) {}

  void SetSdkKey(const std::string&) override {}
  void Initialize() override {}
  void SetCreativeDebuggerEnabled(bool) override {}
  AdConfiguration Configuration() const override { return builtIn->Configuration(); }
  FullScreenAds& Rewarded() override { return rewarded; }
  FullScreenAds& Interstitial() override { return interstitial; }
  BannerAds& Banner() override { return builtIn->Banner(); }

  std::unique_ptr<AdNetwork> builtIn;
  Kind rewarded;
  Kind interstitial;
};

}  // namespace scrapline
