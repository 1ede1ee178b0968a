/*
 * Drives an offer wall through requests whose answers come back as listener calls. Connecting
 * leads to OnConnectSuccess, which prepares the placement; ShowOfferwall requests content, and
 * OnRequestSuccess shows it. UpdateReward and the closing of the wall both read the balance, which
 * OnBalanceResponse then spends. `updateState_` keeps those two routes from spending at the same
 * time.
 */
#include "adapters/offer_wall/vh_tapjoy_prop.h"

#include "adapters/service_host.h"
#include "base/log.h"
#include "platform/device/device.h"

namespace scrapline {
namespace {

constexpr const char* kOfferwallPlacementName = "offerwall_aos";

OfferWall& Wall() { return *GetServices().offerWall; }

}  // namespace

void VhTapjoyProp::InitConnect() {
  if (isConnected_) return;
  // Registered before connecting, so that the answer finds its listener, and only once, though a
  // failed connection may be tried again.
  if (!std::exchange(isListenerRegistered_, true)) Wall().SetListener(this);
  Wall().Connect(Device::Current().GetSettings().Text("offerwall_sdk_key"), true);
}

void VhTapjoyProp::UnregisterListeners() {
  // Does nothing unless a listener is registered, so the destructor can follow an explicit call,
  // or an object that never connected, without touching the service.
  if (std::exchange(isListenerRegistered_, false)) Wall().SetListener(nullptr);
}

void VhTapjoyProp::OnConnectSuccess() {
  isConnected_ = true;
  InitOfferwall();
}

void VhTapjoyProp::OnConnectFailure(int code, const std::string& message) {
  LogInfo("Offer wall: connecting failed, {} {}", code, message);
}

void VhTapjoyProp::OnConnectWarning(int code, const std::string& message) {
  LogInfo("Offer wall: warning on connecting, {} {}", code, message);
}

// --- The placement

void VhTapjoyProp::InitOfferwall() {
  // Creation may give null, which ShowOfferwall checks for; since null is kept, the next call
  // tries again.
  if (!offerwallPlacement_) offerwallPlacement_ = Wall().CreatePlacement(kOfferwallPlacementName);
}

void VhTapjoyProp::ShowOfferwall(int /*fromType*/, std::function<void()> cb) {
  // Replaces the callback of an earlier request, so if two are open, both answers run the newer
  // one.
  offerwallCB_ = std::move(cb);
  InitOfferwall();
  if (offerwallPlacement_) offerwallPlacement_->RequestContent();
}

void VhTapjoyProp::OnRequestSuccess(OfferPlacement& placement) {
  // Runs a copy, because the callback may call ShowOfferwall, which replaces `offerwallCB_` while
  // the function is still running. It comes before the content check, so the caller hears of an
  // answer even when there is nothing to show.
  if (const auto cb = offerwallCB_) cb();
  if (!placement.IsContentAvailable()) return LogInfo("Offer wall: {} has no content", placement.Name());
  if (placement.Name() == kOfferwallPlacementName) placement.ShowContent();
}

void VhTapjoyProp::OnRequestFailure(OfferPlacement& placement, const std::string& error) {
  LogInfo("Offer wall: the request for {} failed, {}", placement.Name(), error);
  if (const auto cb = offerwallCB_) cb();
}

void VhTapjoyProp::OnContentReady(OfferPlacement& placement) {
  contentIsReadyForPlacement_ = placement.IsContentAvailable();
  if (!contentIsReadyForPlacement_) LogInfo("Offer wall: {} has no content", placement.Name());
}

void VhTapjoyProp::OnContentShown(OfferPlacement& placement) { LogInfo("Offer wall: {} shows", placement.Name()); }

void VhTapjoyProp::OnContentDismissed(OfferPlacement& /*placement*/) {
  contentIsReadyForPlacement_ = false;
  // The player may have earned something on the wall. This read goes ahead whatever `updateState_`
  // says; OnBalanceResponse sorts out overlaps.
  Wall().GetCurrencyBalance();
}

void VhTapjoyProp::OnPurchaseRequest(const std::string& productId, const Complete& complete) {
  LogInfo("Offer wall: a purchase of {} was asked for", productId);
  // Acknowledges the request and grants nothing, as OnRewardRequest does too.
  complete();
}

void VhTapjoyProp::OnRewardRequest(const std::string& itemId, int quantity, const Complete& complete) {
  LogInfo("Offer wall: a reward of {} {} was asked for", quantity, itemId);
  complete();
}

// --- The balance

void VhTapjoyProp::UpdateReward() {
  // One round at a time: a call during a balance read or a spend is dropped, not queued.
  if (updateState_ != E_OfferwallUpdateState::Ready) return;
  updateState_ = E_OfferwallUpdateState::UpdateBalance;
  Wall().GetCurrencyBalance();
}

void VhTapjoyProp::OnBalanceResponse(const std::string& currency, int balance) {
  LogInfo("Offer wall: the balance is {} {}", balance, currency);
  // With a balance of 50, the first answer spends 50. A second answer of 50 that arrives before
  // the spend is settled stops here, or the same currency would be spent twice.
  if (balance <= 0 || updateState_ == E_OfferwallUpdateState::SpendBalance) return;
  updateState_ = E_OfferwallUpdateState::SpendBalance;
  Wall().SpendCurrency(balance);
}

void VhTapjoyProp::OnBalanceFailure(const std::string& error) {
  updateState_ = E_OfferwallUpdateState::Ready;
  LogInfo("Offer wall: reading the balance failed, {}", error);
}

void VhTapjoyProp::OnSpendResponse(const std::string& currency, int balance) {
  updateState_ = E_OfferwallUpdateState::Ready;
  LogInfo("Offer wall: spent, leaving {} {}", balance, currency);
}

void VhTapjoyProp::OnSpendFailure(const std::string& error) {
  // Back to Ready after a failure as well, so that the next UpdateReward can try again with the
  // balance then reported.
  updateState_ = E_OfferwallUpdateState::Ready;
  LogInfo("Offer wall: spending failed, {}", error);
}

void VhTapjoyProp::OnAwardResponse(const std::string& currency, int balance) {
  LogInfo("Offer wall: awarded, making {} {}", balance, currency);
}

void VhTapjoyProp::OnAwardFailure(const std::string& error) { LogInfo("Offer wall: awarding failed, {}", error); }

void VhTapjoyProp::OnEarnedCurrency(const std::string& currency, int amount) {
  LogInfo("Offer wall: earned {} {}", amount, currency);
}

}  // namespace scrapline
