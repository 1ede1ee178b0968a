#pragma once

#include <memory>

#include "platform/services/accounts.h"
#include "platform/services/ad_network.h"
#include "platform/services/attribution.h"
#include "platform/services/backend.h"
#include "platform/services/offer_wall.h"
#include "platform/services/store_review.h"

namespace scrapline {

// Every outside service. Call them on the main thread; unless one says otherwise, it may answer on any.
// The game reaches them through adapters/service_host.h. A port, or a test, puts in its own before their first use.
struct Services {
  std::unique_ptr<AdNetwork> ads;
  std::unique_ptr<Attribution> attribution;
  std::unique_ptr<Backend> backend;
  std::unique_ptr<GoogleSignIn> googleSignIn;
  std::unique_ptr<AppleSignIn> appleSignIn;  // null except on that platform
  std::unique_ptr<SocialNetwork> socialNetwork;
  std::unique_ptr<OfferWall> offerWall;
  std::unique_ptr<StoreReview> review;
};

}  // namespace scrapline
