#include "online/ads/ad_units.h"

#include <algorithm>
#include <cmath>

#include "adapters/service_host.h"
#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "platform/device/device.h"

namespace scrapline {
namespace {

constexpr double kTaken = -1;

// What the log calls an ad of that type, inside a sentence and at its start.
const char* Noun(AdType type) { return type == AdType::Rewarded ? "ad" : "interstitial ad"; }
const char* CapitalNoun(AdType type) { return type == AdType::Rewarded ? "Ad" : "Interstitial ad"; }

const std::string& UnitSetting(AdType type, std::string_view suffix) {
  return Device::Current().GetSettings().Text(
      fmt::format("ad_{}_{}", type == AdType::Rewarded ? "rewarded" : "interstitial", suffix));
}

}  // namespace

FullScreenAds& AdsOfType(AdType type) {
  if (type == AdType::Rewarded) return GetServices().ads->Rewarded();
  if (type == AdType::Interstitial) return GetServices().ads->Interstitial();
  throw std::invalid_argument(fmt::format("Unsupported ad type: {}", static_cast<int>(type)));
}

double CutToFourDecimals(double dollars) { return std::trunc(dollars * 10000) / 10000; }

VhAdInfoData::VhAdInfoData(std::string network, std::string unitID, double revenue) {
  SetData(std::move(network), std::move(unitID), revenue);
}

void VhAdInfoData::SetData(std::string network, std::string unitID, double revenue) {
  UnitID = std::move(unitID);
  Network = std::move(network);
  Revenue = revenue;
  UpdateTime = Device::Current().GetClock().LocalNow();
}

AdUnits::AdUnits(AdType type) : type_(type), mainId_(UnitSetting(type, "unit")) {
  for (const std::string_view id : Split(UnitSetting(type, "step_units"), ',')) {
    if (!Trim(id).empty()) stepIds_.emplace_back(Trim(id));
  }
}

int AdUnits::StepOf(const std::string& id) const {
  const auto step = std::ranges::find(stepIds_, id);
  return step == stepIds_.end() ? -1 : static_cast<int>(step - stepIds_.begin());
}

void AdUnits::RecordLoad(const std::string& id, const AdInfo& info) {
  const std::string details = fmt::format("ID: {}, Network: {}, Revenue: {}", id, info.network, info.revenue);
  if (id == mainId_) {
    adInfoMain_ = info;
    adRevenueMain_ = info.revenue;
    LogInfo("[AdManager] Main {} info updated completed - {}", Noun(type_), details);
  }
  const auto [entry, isNew] = adInfos_.try_emplace(id, info.network, id, info.revenue);
  if (isNew) return LogInfo("[AdManager] New {} info stored - {}", Noun(type_), details);
  entry->second.SetData(info.network, id, info.revenue);
  LogInfo("[AdManager] Existing {} info updated - {}", Noun(type_), details);
}

DateTime AdUnits::LastLoadTime(const std::string& id) const {
  return adInfos_.contains(id) ? adInfos_.at(id).UpdateTime : DateTime::Min();
}

void AdUnits::MarkShown(const std::string& id) {
  if (id != mainId_) return;
  adInfoMain_.reset();
  LogInfo("[AdManager] Main {} info reset", Noun(type_));
}

std::optional<double> AdUnits::TakeDefaultRevenue(const std::string& id) {
  const double kept = id == mainId_ ? std::exchange(adRevenueMain_, kTaken) : adRevenueMain_;
  return kept >= 0 ? std::optional(kept) : std::nullopt;
}

std::string AdUnits::ChooseBest() const {
  LogInfo("[AdManager] Start selecting the best {} ad ID", type_ == AdType::Rewarded ? "reward" : "interstitial");
  std::string best = mainId_;
  double bestRevenue = adInfoMain_ ? adInfoMain_->revenue : 0;
  LogInfo("[AdManager] Main {} info - ID: {}, Revenue: {}", Noun(type_), best, bestRevenue);
  for (const std::string& id : stepIds_) {
    const std::optional<double> revenue = ReadyRevenue(id);
    if (!revenue || *revenue <= bestRevenue) continue;
    best = id;
    bestRevenue = *revenue;
    LogInfo("[AdManager] Found higher revenue {} - ID: {}, Revenue: {}", Noun(type_), best, bestRevenue);
  }
  if (type_ == AdType::Interstitial) {
    LogInfo("[AdManager] Final selected interstitial ad ID: {}, Revenue: {}", best, bestRevenue);
  }
  return best;
}

std::optional<double> AdUnits::ReadyRevenue(const std::string& stepId) const {
  try {
    if (!AdsOfType(type_).IsReady(stepId)) {
      LogInfo("[AdManager] {} not loaded - ID: {}", CapitalNoun(type_), stepId);
    } else if (!adInfos_.contains(stepId)) {
      LogInfo("[AdManager] {} info not found - ID: {}", CapitalNoun(type_), stepId);
    } else {
      const double revenue = adInfos_.at(stepId).Revenue;
      LogInfo("[AdManager] Check step {} - ID: {}, Revenue: {}, Ready: True", Noun(type_), stepId, revenue);
      return revenue;
    }
  } catch (const std::exception& failure) {
    LogError("[AdManager] Error occurred while checking {} ID: {}, {}", Noun(type_), stepId, failure.what());
  }
  return std::nullopt;
}

std::optional<std::string> AdUnits::FirstUnready(const std::string& except) const {
  const auto isWanting = [&](const std::string& id) { return id != except && !AdsOfType(type_).IsReady(id); };
  if (isWanting(mainId_)) return mainId_;
  const auto step = std::ranges::find_if(stepIds_, isWanting);
  return step == stepIds_.end() ? std::nullopt : std::optional(*step);
}

std::string AdUnits::PriceReport() const {
  std::optional<double> highest;
  if (adInfoMain_) highest = CutToFourDecimals(adInfoMain_->revenue);
  for (const std::string& id : stepIds_) {
    const double amount = adInfos_.contains(id) ? CutToFourDecimals(adInfos_.at(id).Revenue) : 0;
    if (amount > highest.value_or(0)) highest = amount;
  }
  const auto price = [&](double revenue, const std::string& network) {
    const double amount = CutToFourDecimals(revenue);
    return Format(amount == highest ? "<color=red>{0}</color> USD ({1})" : "{0} USD ({1})", amount, network);
  };

  constexpr const char* kNotLoaded = "Not loaded";
  std::string report = "Main: " + (adInfoMain_ ? price(adInfoMain_->revenue, adInfoMain_->network) : kNotLoaded) + "\n";
  for (const std::string& id : stepIds_) {
    const auto info = adInfos_.find(id);
    report += Format("Step {0}: {1}\n", StepOf(id) + 1,
                     info == adInfos_.end() ? kNotLoaded : price(info->second.Revenue, info->second.Network));
  }
  return report;
}

}  // namespace scrapline
