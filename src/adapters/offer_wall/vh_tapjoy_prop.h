#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/enums.h"
#include "platform/services/offer_wall.h"

namespace scrapline {

// The offer wall, reached as GameRoot::VTJ(). No screen uses it yet, and its currency buys nothing in the game.
class VhTapjoyProp final : private OfferWallListener {
 public:
  VhTapjoyProp() = default;
  ~VhTapjoyProp() { UnregisterListeners(); }
  VhTapjoyProp(const VhTapjoyProp&) = delete;
  VhTapjoyProp& operator=(const VhTapjoyProp&) = delete;

  // Does nothing once it has succeeded.
  void InitConnect();
  void InitOfferwall();
  // `cb` runs when the request is answered, either way; never when the service is not connected.
  void ShowOfferwall(int fromType, std::function<void()> cb);
  // Asks for the balance and spends all of it.
  void UpdateReward();
  void UnregisterListeners();

  bool IsConnected() const { return isConnected_; }
  bool IsContentReady() const { return contentIsReadyForPlacement_; }
  E_OfferwallUpdateState UpdateState() const { return updateState_; }

 private:
  void OnConnectSuccess() override;
  void OnConnectFailure(int code, const std::string& message) override;
  void OnConnectWarning(int code, const std::string& message) override;
  void OnRequestSuccess(OfferPlacement& placement) override;
  void OnRequestFailure(OfferPlacement& placement, const std::string& error) override;
  void OnContentReady(OfferPlacement& placement) override;
  void OnContentShown(OfferPlacement& placement) override;
  void OnContentDismissed(OfferPlacement& placement) override;
  void OnPurchaseRequest(const std::string& productId, const Complete& complete) override;
  void OnRewardRequest(const std::string& itemId, int quantity, const Complete& complete) override;
  void OnAwardResponse(const std::string& currency, int balance) override;
  void OnAwardFailure(const std::string& error) override;
  void OnBalanceResponse(const std::string& currency, int balance) override;
  void OnBalanceFailure(const std::string& error) override;
  void OnSpendResponse(const std::string& currency, int balance) override;
  void OnSpendFailure(const std::string& error) override;
  void OnEarnedCurrency(const std::string& currency, int amount) override;

  std::shared_ptr<OfferPlacement> offerwallPlacement_;
  std::function<void()> offerwallCB_;
  E_OfferwallUpdateState updateState_ = E_OfferwallUpdateState::Ready;
  bool isListenerRegistered_ = false;
  bool isConnected_ = false;
  bool contentIsReadyForPlacement_ = false;
};

}  // namespace scrapline
