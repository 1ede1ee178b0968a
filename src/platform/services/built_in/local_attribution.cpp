/*
 * Answers the attribution calls on the device itself: a started session with a key counts as
 * organic, and ad revenue goes to the log. Initialize has to come before Start's queued task runs,
 * since that task reads the key flag and the callback only then. Revenue reports are dropped until
 * StartAdRevenue has been called.
 */
#include "base/log.h"
#include "platform/services/built_in/built_in_services.h"

namespace scrapline {
namespace {

constexpr int kAccepted = 200;
constexpr int kUnauthorized = 401;

class LocalAttribution final : public Attribution {
 public:
  explicit LocalAttribution(ServiceContext& context) : context_(context) {}

  void Initialize(const std::string& developerKey, const std::string& /*storeAppId*/,
                  Reply<std::string> onConversionData) override {
    hasKey_ = !developerKey.empty();
    onConversionData_ = std::move(onConversionData);
  }

  void Start() override {
    context_.queue.Post([this] {
      // Offline, neither the response nor the conversion data is reported, and only another Start
      // tries again.
      if (!context_.device.IsNetworkReachable()) return;
      // An empty key raises 401 here and then skips the conversion callback.
      requestResponse.Raise(hasKey_ ? kAccepted : kUnauthorized);
      if (hasKey_ && onConversionData_) onConversionData_("organic");
    });
  }

  void SetCustomerUserId(const std::string& id) override { customer_ = id; }
  void WriteDebugLog(const std::string& tag, const std::string& text) override { LogInfo("[{}]{}", tag, text); }
  void StartAdRevenue() override { takesRevenue_ = true; }

  void ReportAdRevenue(const AdRevenueReport& report) override {
    if (!takesRevenue_) return;
    std::string details;
    // The pairs a, 1 and b, 2 give " a=1 b=2", which follows the colon in the log line.
    for (const auto& [key, value] : report.parameters) details += " " + key + "=" + value;
    LogInfo("Ad revenue of {} {} from {} through {}, customer {}:{}", report.revenue, report.currency, report.network,
            report.mediation, customer_, details);
  }

 private:
  ServiceContext& context_;
  Reply<std::string> onConversionData_;
  std::string customer_;
  bool hasKey_ = false;
  bool takesRevenue_ = false;
};

}  // namespace

std::unique_ptr<Attribution> MakeLocalAttribution(ServiceContext& context) {
  return std::make_unique<LocalAttribution>(context);
}

}  // namespace scrapline
