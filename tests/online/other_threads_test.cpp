// A service may answer on any thread. These tests mean most under the thread sanitizer.
#include <gmock/gmock.h>

#include <thread>

#include "online/ads/ad_manager.h"
#include "support/online_test.h"
#include "support/scripted_ads.h"

namespace scrapline {
namespace {

// Frames run while the other thread works.
void OnAnotherThread(const std::function<void()>& work) {
  std::thread other(work);
  // These frames overlap with the other thread, which gives the sanitizer a chance to see a race.
  // The ones after the join deliver whatever the thread has left for the main thread.
  StepFrames(3);
  other.join();
  StepFrames(6);
}

using OtherThreadsTest = OnlineTest;

TEST_F(OtherThreadsTest, AdEventsArriveOnTheMainThreadInOrder) {
  ScriptedAds& ads = ScriptedAds::Install();
  const Attribution& attribution = *GetServices().attribution;
  std::vector<std::string> heard;
  // A call on the wrong thread leaves its own text in the list, so one comparison checks both
  // thread and order.
  const auto hear = [&](std::string what) { heard.push_back(IsMainThread() ? what : "on the wrong thread"); };
  AdManager& manager = *AdManager::Instance();
  manager.InitMax([&] { hear("ready"); });
  // The second call answers at once, while the first still waits for the service. That is why "at
  // once" is heard before "ready".
  manager.InitMax([&] { hear("at once"); });
  OnAnotherThread([&] { ads.initialized.Raise({}); });

  manager.ShowRewardAd(E_AdReward::None, E_ResetType::Never, [&](bool paid) { hear(paid ? "paid" : "failed"); });
  manager.SetOnWillHide([&] { hear("hidden"); });
  StepFrames(2);
  const std::string id = ads.rewarded.loads.at(0);
  OnAnotherThread([&] { ads.rewarded.loaded.Raise(id, {id}); });
  ASSERT_EQ(ads.rewarded.shows.size(), 1U);
  OnAnotherThread([&] {
    FullScreenAds& kind = ads.rewarded;
    for (const AdEvent* event : {&kind.displayed, &kind.revenuePaid, &kind.rewardReceived, &kind.hidden}) {
      event->Raise(id, {id});
    }
    // A failure that arrives after the ad was paid and hidden must not answer the request again,
    // so "failed" is missing from the list below.
    kind.displayFailed.Raise(id, {});
    ads.Banner().loadFailed.Raise(id, {});
    attribution.requestResponse.Raise(200);
  });

  EXPECT_THAT(heard, testing::ElementsAre("at once", "ready", "paid", "hidden"));
  // The reward None is answered as paid but sends no reward event.
  EXPECT_THAT(events, testing::Not(testing::Contains("m_ads_reward")));
  EXPECT_EQ(Alert(), Translate("AlertMsg/Msg_No_Ads"));
}

// Keeps the reply instead of answering, so that the test picks the moment and the thread.
struct HeldSignIn final : GoogleSignIn {
  void SignIn(const Configuration&, Reply<Answer> reply) override { held = std::move(reply); }
  void SignInSilently(const Configuration&, Reply<Answer> reply) override { held = std::move(reply); }

  Reply<Answer> held;
};

TEST_F(OtherThreadsTest, ASilentSignInCountsEvenWhenTheBackendRefusesItsToken) {
  device->GetPreferences().SetString("LoginPlatform", "Google");
  RestartDevice();
  // The replacement has to be in place before Init, which starts the silent sign-in for the stored
  // platform.
  GetServices().googleSignIn = std::make_unique<HeldSignIn>();
  GameRoot::Instance()->Init();

  const auto reply = static_cast<HeldSignIn&>(*GetServices().googleSignIn).held;
  OnAnotherThread([&] { reply({.value = GoogleSignIn::User{.idToken = "forged"}}); });
  EXPECT_TRUE(GameRoot::PLP().IsLogin());
  EXPECT_EQ(GameRoot::PLP().GetToken(), "forged");
  // The backend turns the token down, so there is no cloud user, but the player still counts as
  // signed in with that token.
  EXPECT_FALSE(GameRoot::PLP().FUser());
}

}  // namespace
}  // namespace scrapline
