/*
 * Connects the screens that the services ask for with the builders that make them. Each request
 * opens an object of its own that stays through scene changes. Ads and the account chooser close
 * themselves once the player is done, so only the banner is remembered here, to be taken down on
 * request.
 */
#include "online/screens/online_screens.h"

#include "adapters/service_host.h"
#include "engine/scene/game_object.h"
#include "online/screens/account_chooser.h"
#include "online/screens/house_ad_builders.h"

namespace scrapline {
namespace {

// These screens are not the game's: no popup stack knows of them, and they outlast its scenes.
GameObject& Open(std::string name, const Builder& build) {
  GameObject& screen = GameObject::Build(std::move(name), nullptr, build);
  screen.KeepAcrossScenes();
  return screen;
}

class OnlineScreens final : public ServiceScreens {
 public:
  void ShowAd(HouseAd ad) override {
    Open("HouseAd", [&](GameObject& root) { BuildHouseAd(root, std::move(ad)); });
  }

  void ShowBanner(const HouseBanner& banner) override {
    // The old banner goes first, because its handle is about to be overwritten and nothing else
    // here could remove it.
    HideBanner();
    banner_ = Open("HouseBanner", [&](GameObject& root) { BuildHouseBanner(root, banner); });
  }

  void HideBanner() override {
    if (banner_) banner_->Destroy();
  }

  void ChooseAccount(const std::vector<std::string>& accounts, OnChosen onChosen) override {
    Open("AccountChooser", [&](GameObject& root) { BuildAccountChooser(root, accounts, std::move(onChosen)); });
  }

 private:
  Handle<GameObject> banner_;
};

}  // namespace

void RegisterOnlineScreens() { SetServiceScreens(std::make_unique<OnlineScreens>()); }

}  // namespace scrapline
