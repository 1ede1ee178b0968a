// A wall of advertisers' offers, which pay in a currency of the service's own.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace scrapline {

class OfferPlacement {
 public:
  virtual ~OfferPlacement() = default;

  virtual const std::string& Name() const = 0;
  // Answered by OnRequestSuccess or OnRequestFailure.
  virtual void RequestContent() = 0;
  virtual bool IsContentAvailable() const = 0;
  virtual void ShowContent() = 0;
};

// Called on the main thread, never inside a call.
class OfferWallListener {
 public:
  // Tells the service that its request has been dealt with.
  using Complete = std::function<void()>;

  virtual void OnConnectSuccess() = 0;
  virtual void OnConnectFailure(int code, const std::string& message) = 0;
  virtual void OnConnectWarning(int code, const std::string& message) = 0;

  virtual void OnRequestSuccess(OfferPlacement& placement) = 0;
  virtual void OnRequestFailure(OfferPlacement& placement, const std::string& error) = 0;
  virtual void OnContentReady(OfferPlacement& placement) = 0;
  virtual void OnContentShown(OfferPlacement& placement) = 0;
  virtual void OnContentDismissed(OfferPlacement& placement) = 0;
  virtual void OnPurchaseRequest(const std::string& productId, const Complete& complete) = 0;
  virtual void OnRewardRequest(const std::string& itemId, int quantity, const Complete& complete) = 0;

  virtual void OnAwardResponse(const std::string& currency, int balance) = 0;
  virtual void OnAwardFailure(const std::string& error) = 0;
  virtual void OnBalanceResponse(const std::string& currency, int balance) = 0;
  virtual void OnBalanceFailure(const std::string& error) = 0;
  virtual void OnSpendResponse(const std::string& currency, int balance) = 0;
  virtual void OnSpendFailure(const std::string& error) = 0;
  virtual void OnEarnedCurrency(const std::string& currency, int amount) = 0;

 protected:
  ~OfferWallListener() = default;
};

class OfferWall {
 public:
  virtual ~OfferWall() = default;

  // Null for none. A listener takes itself off before it ends.
  virtual void SetListener(OfferWallListener* listener) = 0;
  virtual void Connect(const std::string& sdkKey, bool withLogging) = 0;
  // Null until the service is connected.
  virtual std::shared_ptr<OfferPlacement> CreatePlacement(const std::string& name) = 0;
  virtual void GetCurrencyBalance() = 0;
  virtual void SpendCurrency(int amount) = 0;
};

}  // namespace scrapline
