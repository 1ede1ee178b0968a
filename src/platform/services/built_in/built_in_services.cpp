/*
 * Assembles the built-in services around one shared context, and chooses the folder for the
 * backend's files.
 */
#include "platform/services/built_in/built_in_services.h"

namespace scrapline {

std::string ServiceContext::BackendFolder() const {
  const std::string& chosen = GetSettings().Text("backend_dir");
  return chosen.empty() ? device.DataFolder() + "/backend" : chosen;
}

Services MakeBuiltInServices(ServiceContext& context) {
  // Only Apple sign-in depends on the platform: it is null on anything but an iPhone, so its users
  // must check for that.
  const bool onIPhone = context.device.Info().platform == RuntimePlatform::IPhone;
  return {.ads = MakeHouseAds(context),
          .attribution = MakeLocalAttribution(context),
          .backend = MakeFolderBackend(context),
          .googleSignIn = MakeLocalGoogleSignIn(context),
          .appleSignIn = onIPhone ? MakeLocalAppleSignIn(context) : nullptr,
          .socialNetwork = MakeLocalSocialNetwork(context),
          .offerWall = MakeEmptyOfferWall(context),
          .review = MakeSilentReview(context)};
}

}  // namespace scrapline
