/*
 * Answers review requests with numbered flows, or with nothing when the network is out of reach,
 * and launching a flow only writes a log line.
 */
#include "base/log.h"
#include "platform/services/built_in/built_in_services.h"

namespace scrapline {
namespace {

class SilentReview final : public StoreReview {
 public:
  explicit SilentReview(ServiceContext& context) : context_(context) {}

  void RequestFlow(Reply<std::optional<Flow>> reply) override {
    context_.AnswerLater(std::move(reply), [this] {
      // Raised before use, so the first ticket is 1, and an offline request uses up no number.
      return context_.device.IsNetworkReachable() ? std::optional(Flow{++granted_}) : std::nullopt;
    });
  }

  void Launch(Flow flow) override { LogInfo("Review flow {} launched", flow.ticket); }

 private:
  ServiceContext& context_;
  int granted_ = 0;
};

}  // namespace

std::unique_ptr<StoreReview> MakeSilentReview(ServiceContext& context) {
  return std::make_unique<SilentReview>(context);
}

}  // namespace scrapline
