#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "online/ads/ad_units.h"

namespace scrapline {

struct AdLoadSchedulerResult {
  static AdLoadSchedulerResult Success(std::string adUnitId, AdType adType, AdInfo adInfo) {
    return {std::move(adUnitId), true, std::move(adInfo), std::nullopt, adType};
  }
  static AdLoadSchedulerResult Failure(std::string adUnitId, AdType adType, AdError errorInfo) {
    return {std::move(adUnitId), false, std::nullopt, std::move(errorInfo), adType};
  }

  std::string AdUnitId;
  bool IsSuccess = false;
  std::optional<scrapline::AdInfo> AdInfo;
  std::optional<AdError> ErrorInfo;
  scrapline::AdType AdType = scrapline::AdType::Rewarded;
};

// Loads ads strictly one after another, without time-out or retry. A request for a unit and type that is loading or
// waiting joins that one. A load that the network refuses is a result; only an exception fails the task.
class AdLoadScheduler final : public Component {
 public:
  using Load = Task<AdLoadSchedulerResult>;

  // Behind all that wait.
  Load Schedule(const std::string& adUnitId, AdType adType);
  // Ahead of all that wait. A running load is never interrupted.
  Load ScheduleNow(const std::string& adUnitId, AdType adType);

 private:
  struct AdLoadRequest {
    bool IsFor(const std::string& unitId, AdType type) const { return adUnitId == unitId && adType == type; }

    std::string adUnitId;
    AdType adType;
    Completion<> turn;
    Load result;
  };
  using Queue = std::deque<AdLoadRequest>;

  Queue::iterator GetExistingRequest(const std::string& adUnitId, AdType adType);
  AdLoadRequest MakeRequest(const std::string& adUnitId, AdType adType);
  Load Insert(const Queue::const_iterator& place, AdLoadRequest request);
  void LoadNextAd();
  Load Serve(Completion<> turn, std::string unitId, AdType adType);
  Load LoadAdAsync(std::string unitId, AdType adType);

  Queue scheduler_;
  std::optional<AdLoadRequest> currentRequest_;
};

}  // namespace scrapline
