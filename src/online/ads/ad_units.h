#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "platform/services/ad_network.h"

namespace scrapline {

enum class AdType { Rewarded, Interstitial };

// The network's ads of that type. Throws std::invalid_argument for a value that is no type.
FullScreenAds& AdsOfType(AdType type);

// Truncated towards zero.
double CutToFourDecimals(double dollars);

// The last load of one unit.
struct VhAdInfoData {
  VhAdInfoData(std::string network, std::string unitID, double revenue);
  void SetData(std::string network, std::string unitID, double revenue);

  std::string UnitID;
  std::string Network;
  double Revenue = 0;
  DateTime UpdateTime;  // on the device's clock, not the game's
};

// The units of one ad type, and what their last loads were worth: a main unit, and step units that replace it only
// when they pay more.
class AdUnits {
 public:
  // The ids are settings.
  explicit AdUnits(AdType type);

  AdType Type() const { return type_; }
  const std::string& MainId() const { return mainId_; }
  const std::vector<std::string>& StepIds() const { return stepIds_; }
  // -1 for an id that is no step unit.
  int StepOf(const std::string& id) const;
  bool Has(const std::string& id) const { return id == mainId_ || StepOf(id) >= 0; }

  void RecordLoad(const std::string& id, const AdInfo& info);
  // The minimum date for a unit that has never loaded.
  DateTime LastLoadTime(const std::string& id) const;
  // The main unit counts as worthless from its showing to its next load.
  void MarkShown(const std::string& id);
  // What the main unit's load was worth, for the report of an impression of `id`; nothing once the main unit's own
  // impression has taken it.
  std::optional<double> TakeDefaultRevenue(const std::string& id);

  // The main unit, ready or not, unless a ready step unit reported strictly more.
  std::string ChooseBest() const;
  // The first unit, main one first, that is not ready and is not `except`.
  std::optional<std::string> FirstUnready(const std::string& except) const;
  // A line a unit, in rich text, with the highest amount in red.
  std::string PriceReport() const;

 private:
  std::optional<double> ReadyRevenue(const std::string& stepId) const;

  AdType type_;
  std::string mainId_;
  std::vector<std::string> stepIds_;
  std::optional<AdInfo> adInfoMain_;
  double adRevenueMain_ = 0;
  std::map<std::string, VhAdInfoData> adInfos_;
};

}  // namespace scrapline
