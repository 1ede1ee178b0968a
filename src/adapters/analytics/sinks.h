// The two services that analytics events go to.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "adapters/analytics/event_file.h"
#include "adapters/analytics/vh_parameter.h"

namespace scrapline {

enum class IngameEventType { None };

class IAnalytics {
 public:
  // An event may come without a parameter list, which is not the same as with an empty one.
  using Args = std::optional<VhParameters>;

  virtual ~IAnalytics() = default;
  virtual void Event(IngameEventType eventType, const std::string& eventName, const Args& args) = 0;
};

// The hosted backend, which takes typed parameters at any time.
class VhFirebaseProp final : public IAnalytics {
 public:
  static constexpr const char* kFile = "analytics_backend.jsonl";

  void Event(IngameEventType eventType, const std::string& eventName, const Args& args) override;

 private:
  EventFile service_{kFile};
};

// The attribution service, which takes texts, and only once it has answered a first request. Events queue until then.
class VhAppsflyerProp final : public IAnalytics {
 public:
  using Texts = std::vector<std::pair<std::string, std::string>>;

  static constexpr const char* kFile = "analytics_attribution.jsonl";

  // Throws, and sends nothing, when a key comes twice.
  void Event(IngameEventType eventType, const std::string& eventName, const Args& args) override;
  // Sends at once, ready or not.
  void EventWithParameter(const std::string& eventName, const std::optional<Texts>& parameters) const;
  // The service has answered: sends the queue, and later events directly.
  void AppsflyerReadyLogComplete();

 private:
  struct AppsFlyerLogReady {
    std::string eventName;
    std::optional<Texts> parameters;
  };

  EventFile service_{kFile};
  std::vector<AppsFlyerLogReady> list_LogReady_;
  bool isReady_ = false;
};

}  // namespace scrapline
