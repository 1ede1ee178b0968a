/*
 * Passes an event to both analytics sinks or to a chosen one.
 */
#include "adapters/analytics/vh_analytics_prop.h"

namespace scrapline {

void VhAnalyticsProp::AllEvent(IngameEventType eventType, const std::string& eventName, const IAnalytics::Args& args) {
  // Listeners run before the sinks, and see a missing parameter list as an empty one.
  eventRaised.Emit(eventName, args.value_or(VhParameters{}));
  for (IAnalytics* sink : analyticsList_) sink->Event(eventType, eventName, args);
}

void VhAnalyticsProp::TargetEvent(Analytics analytics, IngameEventType eventType, const std::string& eventName,
                                  const IAnalytics::Args& args) {
  // The enumerator's number is the index, so `Analytics` and `analyticsList_` must keep the same
  // order.
  analyticsList_.at(static_cast<std::size_t>(analytics))->Event(eventType, eventName, args);
}

}  // namespace scrapline
