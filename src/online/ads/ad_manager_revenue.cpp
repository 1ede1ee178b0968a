// AdManager: reporting what the ads earn.
#include "adapters/service_host.h"
#include "base/format.h"
#include "core/const.h"
#include "core/game_root.h"
#include "online/ads/ad_manager.h"

namespace scrapline {
namespace {

constexpr const char* kCurrency = "USD";
constexpr const char* kAdPlatform = "AppLovin";

void ReportToAttribution(const AdInfo& ad) {
  const std::string country = GetServices().ads->Configuration().countryCode;
  GetServices().attribution->ReportAdRevenue({.network = ad.network,
                                              .mediation = kAdPlatform,
                                              .revenue = ad.revenue,
                                              .currency = kCurrency,
                                              .parameters = {{"country", country},
                                                             {"ad_unit", ad.unitId},
                                                             {"ad_type", ad.format},
                                                             {"placement", ad.placement},
                                                             {"ad_platform", kAdPlatform},
                                                             {"ad_source", ad.network},
                                                             {"currency", kCurrency},
                                                             {"ad_country_code", country},
                                                             {"af_currency", kCurrency}}});
}

}  // namespace

void AdManager::OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo) {
  VhParameters parameters{{"ad_source", adInfo.network},
                          {"ad_format", adInfo.format},
                          {"value", CutToFourDecimals(adInfo.revenue)},
                          {"currency", kCurrency}};
  AdUnits& units = rewarded_.Has(adUnitId) ? rewarded_ : interstitial_;
  if (units.Has(adUnitId)) {
    parameters.emplace_back("default", CutToFourDecimals(units.TakeDefaultRevenue(adUnitId).value_or(adInfo.revenue)));
  }
  Const::SendLog("ad_impression", std::move(parameters), true);
  ReportToAttribution(adInfo);
}

void AdManager::ReportFirstEcpm(const AdInfo& adInfo) {
  if (!GameRoot::Instance()->IsInit()) return;
  std::string& firstEcpm = GameRoot::UDS().GetUD().FirstEcpm;
  if (!firstEcpm.empty()) return;
  firstEcpm = Format("{0}", CutToFourDecimals(adInfo.revenue));
  Const::SendLog("first_ecpm", {{"first_ecpm", firstEcpm}}, true);
}

}  // namespace scrapline
