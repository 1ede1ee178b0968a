// The services that ship with the game. They need no set-up and no network, and answer on the main thread.
//
// Settings make them fail: `network_reachable`; `ad_load_fails`, `ad_display_fails` and `ad_display_delay` (seconds);
// `backend_available`, `backend_read_fails` and `backend_write_fails`.
#pragma once

#include <memory>

#include "platform/device/device.h"
#include "platform/services/action_queue.h"
#include "platform/services/built_in/service_screens.h"
#include "platform/services/services.h"

namespace scrapline {

// What they share. It must outlive them, and its queue must be advanced every frame, by real time.
struct ServiceContext {
  // Gives a reply, in a later frame, what `answer` then returns.
  template <class T, class Answer>
  void AnswerLater(Reply<T> reply, Answer answer) {
    queue.Post([reply = std::move(reply), answer = std::move(answer)] { reply(answer()); });
  }

  const Settings& GetSettings() const { return device.GetSettings(); }
  // The setting `backend_dir`, or else a folder in the data folder. It may not exist yet.
  std::string BackendFolder() const;

  Device& device;
  ActionQueue queue;
  // Without them, ads fail to display and the chooser counts as cancelled.
  std::unique_ptr<ServiceScreens> screens;
};

Services MakeBuiltInServices(ServiceContext& context);

// The game's own ads, for itself.
std::unique_ptr<AdNetwork> MakeHouseAds(ServiceContext& context);
// Counts every player as organic, and only logs the revenue.
std::unique_ptr<Attribution> MakeLocalAttribution(ServiceContext& context);
// Files in the backend folder, which two installations can share:
//   <collection>/<name>.json    a document
//   remote_config.json          an object of texts
//   token_secret                what sign-in tokens are sealed with
std::unique_ptr<Backend> MakeFolderBackend(ServiceContext& context);
// All three offer the names in the setting `local_accounts`.
std::unique_ptr<GoogleSignIn> MakeLocalGoogleSignIn(ServiceContext& context);
std::unique_ptr<AppleSignIn> MakeLocalAppleSignIn(ServiceContext& context);
std::unique_ptr<SocialNetwork> MakeLocalSocialNetwork(ServiceContext& context);
// Has no offers. Its balance starts at the setting `offerwall_balance`.
std::unique_ptr<OfferWall> MakeEmptyOfferWall(ServiceContext& context);
// Grants a flow and shows nothing, as a store does that has asked often enough.
std::unique_ptr<StoreReview> MakeSilentReview(ServiceContext& context);

}  // namespace scrapline
