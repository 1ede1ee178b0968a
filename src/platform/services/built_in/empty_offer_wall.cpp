/*
 * Plays an offer wall that has a currency balance but no content to show. Listener calls go
 * through Tell, which posts them to the context's queue and looks up the listener only on
 * delivery. The work happens in that same posted step, so a connection or a spend takes effect
 * only if a listener is set by then: SetListener comes first, then Connect, then CreatePlacement.
 * The wall has to outlive its placements and posted steps, which refer to it without owning it.
 */
#include <algorithm>

#include "base/log.h"
#include "platform/services/built_in/built_in_services.h"

namespace scrapline {
namespace {

constexpr const char* kCurrency = "points";
constexpr const char* kOffline = "The offer wall is not reachable";
constexpr int kConnectFailed = 1;
// Below the 2147483647 that a 32-bit int can hold, so the cast of the clamped setting cannot
// overflow. A setting of -5 becomes 0.
constexpr double kLargestBalance = 1e9;

class EmptyOfferWall final : public OfferWall {
 public:
  explicit EmptyOfferWall(ServiceContext& context)
      : context_(context),
        balance_(
            static_cast<int>(std::clamp(context.GetSettings().Number("offerwall_balance"), 0.0, kLargestBalance))) {}

  void SetListener(OfferWallListener* listener) override { listener_ = listener; }

  void Connect(const std::string& sdkKey, bool withLogging) override {
    if (withLogging) LogInfo("Connecting to the offer wall");
    Tell([this, hasKey = !sdkKey.empty()](OfferWallListener& listener) {
      connected_ = hasKey && context_.device.IsNetworkReachable();
      if (connected_) return listener.OnConnectSuccess();
      listener.OnConnectFailure(kConnectFailed, hasKey ? kOffline : "There is no key");
    });
  }

  // Null until a posted Connect has succeeded. The network is not asked again here, but at each
  // request for content.
  std::shared_ptr<OfferPlacement> CreatePlacement(const std::string& name) override {
    return connected_ ? std::make_shared<Placement>(*this, name) : nullptr;
  }

  void GetCurrencyBalance() override {
    Tell([this](OfferWallListener& listener) {
      if (!IsOnline()) return listener.OnBalanceFailure(kOffline);
      listener.OnBalanceResponse(kCurrency, balance_);
    });
  }

  void SpendCurrency(int amount) override {
    Tell([this, amount](OfferWallListener& listener) {
      if (!IsOnline()) return listener.OnSpendFailure(kOffline);
      // The whole balance may be spent: of 50 points, 50 leaves 0 and 51 is refused.
      if (amount > balance_) return listener.OnSpendFailure("The balance is too low");
      listener.OnSpendResponse(kCurrency, balance_ -= amount);
    });
  }

 private:
  class Placement final : public OfferPlacement, public std::enable_shared_from_this<Placement> {
   public:
    Placement(EmptyOfferWall& wall, std::string name) : wall_(wall), name_(std::move(name)) {}

    const std::string& Name() const override { return name_; }
    bool IsContentAvailable() const override { return false; }

    void RequestContent() override {
      // Holding itself keeps the placement alive until the answer is out, even if the caller has
      // let go of it. This needs a shared owner, which CreatePlacement provides.
      wall_.Tell([self = shared_from_this()](OfferWallListener& listener) {
        if (!self->wall_.IsOnline()) return listener.OnRequestFailure(*self, kOffline);
        listener.OnRequestSuccess(*self);
      });
    }

    // With nothing to show, it is over at once.
    void ShowContent() override {
      wall_.Tell([self = shared_from_this()](OfferWallListener& listener) { listener.OnContentDismissed(*self); });
    }

   private:
    EmptyOfferWall& wall_;
    std::string name_;
  };

  bool IsOnline() const { return connected_ && context_.device.IsNetworkReachable(); }

  void Tell(std::function<void(OfferWallListener&)> news) {
    context_.queue.Post([this, news = std::move(news)] {
      if (listener_) news(*listener_);
    });
  }

  ServiceContext& context_;
  OfferWallListener* listener_ = nullptr;
  int balance_;
  bool connected_ = false;
};

}  // namespace

std::unique_ptr<OfferWall> MakeEmptyOfferWall(ServiceContext& context) {
  return std::make_unique<EmptyOfferWall>(context);
}

}  // namespace scrapline
