#pragma once

#include <array>

#include "adapters/analytics/sinks.h"
#include "engine/tasks/signal.h"

namespace scrapline {

// Hands analytics events to the sinks. The game sends through Const::SendLog.
class VhAnalyticsProp {
 public:
  enum class Analytics { Firebase, Appsflyer };

  VhAnalyticsProp() = default;
  VhAnalyticsProp(const VhAnalyticsProp&) = delete;
  VhAnalyticsProp& operator=(const VhAnalyticsProp&) = delete;

  // In the order of `Analytics`. A sink's failure reaches the caller, and keeps the event from the sinks after it.
  void AllEvent(IngameEventType eventType, const std::string& eventName, const IAnalytics::Args& args = {});
  void TargetEvent(Analytics analytics, IngameEventType eventType, const std::string& eventName,
                   const IAnalytics::Args& args = {});
  // For the ad service, whenever the attribution service has answered.
  void AppsflyerSendReadyLog() { attribution_.AppsflyerReadyLogComplete(); }

  // The name and parameters of everything that AllEvent is given: for development tools and tests.
  Signal<const std::string&, const VhParameters&> eventRaised;

 private:
  VhFirebaseProp backend_;
  VhAppsflyerProp attribution_;
  std::array<IAnalytics*, 2> analyticsList_{&backend_, &attribution_};
};

}  // namespace scrapline
