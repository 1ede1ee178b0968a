/*
 * Plays house ads through the ad manager on a simulated device, pressing buttons and stepping time
 * as a player would. Settings inject faults such as failing loads or a late display. A rewarded
 * request adds one entry to the shared list of answers when its callback runs, so an empty list
 * means that no answer came. The tests then compare that list with the screen, the popups, the
 * saved counts and the logged events.
 */
#include "online/ads/ad_manager.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "core/scene_names.h"
#include "engine/tasks/waits.h"
#include "shell/kit/kit.h"
#include "support/online_test.h"

namespace scrapline {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// The house ads, and a screen with a button that asks for a rewarded one.
class AdManagerTest : public OnlineTest {
 protected:
  // 4096 megabytes is enough for ads to be loaded ahead in the lobby. LowMemoryTest uses one
  // megabyte less, where that stops.
  explicit AdManagerTest(std::vector<std::string> settings = {"memory_megabytes=4096"})
      : OnlineTest(std::move(settings)) {
    GameObject& canvas = AddCanvas(GameObject::Create("MainCanvas")).Object();
    // EnterLobby loads a scene, which would otherwise take the watch button away with the old one.
    canvas.KeepAcrossScenes();
    AddButton(canvas, "watchBtn", Placement::Sized({200, 100}), Tone::Blue).OnClick({}, [this] { Request(); });
    Templates::Register(kLobbyScene, [](GameObject&) {});
    Ads().InitMax({});
    Settle();
  }

  static AdManager& Ads() { return *AdManager::Instance(); }
  static bool AdIsUp() { return GameObject::Find("HouseAd"); }
  static bool BannerIsUp() { return GameObject::Find("HouseBanner"); }

  static void EnterLobby() {
    Scene::Current().Load(kLobbyScene);
    StepFor(1s);
  }

  void Request() {
    Ads().ShowRewardAd(E_AdReward::Bonus_Reward, E_ResetType::Never, [this](bool paid) { answers.push_back(paid); });
  }

  static void WatchToTheEnd() {
    StepFor(5s);
    Press("adCloseBtn");
  }

  // Counts success lines in the log, so the number covers the whole test and both kinds of ad.
  int Loads() const {
    return static_cast<int>(std::ranges::count_if(
        log.infos, [](const std::string& line) { return line.starts_with("[AdManager] 광고 로드 성공"); }));
  }

  std::vector<bool> answers;
};

TEST_F(AdManagerTest, ARewardedAdHoldsTheGameAndPaysAfterFiveSeconds) {
  Press("watchBtn");
  ASSERT_TRUE(AdIsUp());
  const double gameTime = Time::Now();
  // The scale changes while the ad holds the game. Game time must still stand still, and the new
  // scale must apply once the ad has closed.
  Time::SetScale(2);
  // A second press while the ad is up must not start another request, which would show as a second
  // answer.
  Press("watchBtn");
  StepFor(3s);
  EXPECT_THAT(answers, IsEmpty());
  // By now 28 seconds have passed, beyond both the five that earn the reward and the watchdog's
  // limit, and there is still exactly one answer.
  StepFor(25s);
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_EQ(Time::Now(), gameTime);
  EXPECT_THAT(eventLines, Contains(StartsWith("m_ads_reward idx=bonus_reward chapter=0")));

  bool hid = false;
  Ads().SetOnWillHide([&] { hid = true; });
  Press("adContinueBtn");
  EXPECT_TRUE(hid && !AdIsUp() && !Ads().IsRewardAdShowing() && Popups().IsEmpty());
  EXPECT_EQ(Time::Scale(), 2);

  // After a restart the counts can only come from what was saved.
  Restart();
  EXPECT_EQ(Player().GetAdRewardCount(E_AdReward::Bonus_Reward, E_ResetType::Never), 1);
  EXPECT_EQ(Player().GetRecordCount(E_RecordCountKeys::AdWatchCount), 1);
}

TEST_F(AdManagerTest, EachFailureTellsThePlayerAndPaysNothing) {
  // An empty list of answers means that the request ended before an ad was to be shown, with only
  // the alert to tell the player. {false} means that showing the ad failed.
  struct Case {
    const char* fault;
    const char* mended;
    bool preloaded;
    std::string alert;
    std::vector<bool> answers;
  };
  const std::string noAds = Translate("AlertMsg/Msg_No_Ads");
  const Case cases[]{
      {"network_reachable=false", "network_reachable=true", false, Translate("AlertMsg/Msg_Check_Internet"), {}},
      {"ad_load_fails=true",
       "ad_load_fails=false",
       false,
       ReplaceAll(Translate("AlertMsg/Msg_Fail_Load_Ad"), "{error}", "100"),
       {}},
      {"ad_display_fails=true", "ad_display_fails=false", false, noAds, {false}},
      {"ad_display_delay=1000", "ad_display_delay=0", true, noAds, {false}}};
  // With game time stopped, the waits on the way to each alert can end only if they run on real
  // time.
  Time::SetScale(0);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.fault);
    // Only the last case loads its ad beforehand, so that its whole wait is for the display. A
    // delay of 1000 seconds leaves the watchdog to end it.
    if (each.preloaded) EnterLobby();
    answers.clear();
    Set(each.fault);
    Press("watchBtn");
    StepFor(20s);
    EXPECT_EQ(Alert(), each.alert);
    EXPECT_EQ(answers, each.answers);
    Press(kPositiveButtonTag);
    // Neither a loading screen nor a second alert may be left behind once the alert is confirmed.
    EXPECT_TRUE(Popups().IsEmpty());
    Set(each.mended);
  }
  EXPECT_EQ(Player().GetRecordCount(E_RecordCountKeys::AdWatchCount), 0);
}

// Once the watchdog has answered, the ad that it waited for is taken back: watched after that, it would pay nothing.
// It may be late by itself, or wait behind an interstitial that the player leaves on screen.
TEST_F(AdManagerTest, AnAdThatIsLateForTheWatchdogNeverComesOnScreen) {
  // Interstitials are held back during the first game, so the flag has to be cleared before one
  // can be shown.
  Record().IsFirstGame = false;
  EnterLobby();
  Ads().ShowInterstitialAd();
  Settle();
  Request();
  StepFor(21s);
  EXPECT_THAT(answers, ElementsAre(false));
  // The watchdog has answered behind the interstitial, and the player sees the alert once that is
  // closed.
  Press("adCloseBtn");
  EXPECT_EQ(Alert(), Translate("AlertMsg/Msg_No_Ads"));
  Press(kPositiveButtonTag);
  StepFor(10s);
  EXPECT_FALSE(AdIsUp());

  SkipTime(301s);
  EnterLobby();
  // The watchdog answers within 21 seconds and the ad would be due at 25, inside the ten further
  // seconds that the test waits. It must have been withdrawn by then.
  Set("ad_display_delay=25");
  Request();
  StepFor(21s);
  EXPECT_THAT(answers, ElementsAre(false, false));
  Press(kPositiveButtonTag);
  StepFor(10s);
  EXPECT_FALSE(AdIsUp());
  EXPECT_TRUE(Popups().IsEmpty());

  // A withdrawn ad must not spoil later requests: this one is shown, paid and counted as the only
  // ad watched.
  Set("ad_display_delay=0");
  Request();
  StepFor(1s);
  WatchToTheEnd();
  EXPECT_THAT(answers, ElementsAre(false, false, true));
  EXPECT_EQ(Player().GetRecordCount(E_RecordCountKeys::AdWatchCount), 1);
}

TEST_F(AdManagerTest, ClosingEarlyGivesNoAnswerAndTheGameNeverSeesTheBackKey) {
  EnterLobby();
  Press("watchBtn");
  Input::Feed({InputEvent::Kind::BackDown});
  // Repeats without an interval, so that it also sees the frame in which the key arrives. It runs
  // on real time because an ad stops game time.
  Every(
      {}, 0s, [] { EXPECT_FALSE(Input::BackPressed()); }, Timing::Real);
  // The wait goes past the watchdog's limit, which must not answer for an ad that was shown and
  // then closed early.
  StepFor(25s);
  EXPECT_FALSE(AdIsUp());
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_TRUE(Popups().IsEmpty());
}

TEST_F(AdManagerTest, ALaterRequestReplacesAnEarlierOneAndItsWatchdog) {
  const auto never = [](bool) { ADD_FAILURE() << "a replaced request was answered"; };
  EnterLobby();
  Set("ad_display_delay=1000");
  Ads().ShowRewardAd(E_AdReward::Gold_Rain, E_ResetType::Never, never);
  // Stops just short of the first request's watchdog. The four seconds further down bring its age
  // to 23, when it would have answered if it were still running.
  StepFor(19s);

  // These two wait for the same load, and only one ad may come of it.
  Set("ad_display_delay=3");
  Ads().ShowRewardAd(E_AdReward::Gold_Rain, E_ResetType::Never, never);
  Request();
  // Four seconds cover the display delay of three, so the ad is up before its five seconds are
  // counted.
  StepFor(4s);
  WatchToTheEnd();
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_TRUE(Popups().IsEmpty() && !AdIsUp());
}

TEST_F(AdManagerTest, ARequestMadeInsideTheAnswerIsKept) {
  Ads().ShowRewardAd(E_AdReward::Gold_Rain, E_ResetType::Never, [this](bool) {
    // The reward is already recorded when the callback runs, so code in the callback can rely on
    // the new count.
    EXPECT_EQ(Player().GetAdRewardCount(E_AdReward::Gold_Rain, E_ResetType::Never), 1);
    Request();
  });
  Settle();
  StepFor(1s);
  WatchToTheEnd();
  // The first round ends the Gold_Rain ad, and the second watches the one requested from inside
  // its answer. Only that second request reports to the list.
  WatchToTheEnd();
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_THAT(eventLines, Contains(StartsWith("m_ads_reward idx=gold_rain")));
  EXPECT_THAT(eventLines, Contains(StartsWith("m_ads_reward idx=bonus_reward")));
}

TEST_F(AdManagerTest, AnInterstitialClosesAfterTwoSecondsAndHoldsOffTheNextForFourMinutes) {
  EXPECT_FALSE(Ads().IsAvailableInterAds());
  Record().IsFirstGame = false;
  EXPECT_TRUE(Ads().IsAvailableInterAds());

  Ads().ShowInterstitialAd();
  Settle();
  // The back key must not close an interstitial before its close button has appeared.
  PressBack();
  EXPECT_TRUE(AdIsUp() && Ads().IsInterstitialAdShowing() && !GameObject::Find("adCloseBtn"));
  StepFor(1200ms);
  Press("adCloseBtn");
  EXPECT_FALSE(AdIsUp() || Ads().IsInterstitialAdShowing());

  // 238 seconds fall short of the four minutes, and two more reach them.
  SkipTime(238s);
  EXPECT_FALSE(Ads().IsAvailableInterAds());
  SkipTime(2s);
  EXPECT_TRUE(Ads().IsAvailableInterAds());
  // A stored time thousands of years ahead would block interstitials for good if it were waited
  // for, so it is disregarded.
  Record().AdWatchRecord.nextInterstitalAdTime = DateTime(9999, 12, 31);
  EXPECT_TRUE(Ads().IsAvailableInterAds()) << "watched on a clock that was wrong";
}

TEST_F(AdManagerTest, TheBannerWaitsForPopupsUnlessItIsHiddenMeanwhile) {
  for (const bool hiddenMeanwhile : {true, false}) {
    Popups().ShowLoading();
    Ads().ShowBannerAd();
    Settle();
    EXPECT_FALSE(BannerIsUp());
    // Hiding while the banner waits for the popup cancels the wait, so closing the popup brings
    // nothing up. In the second round the wait runs on and the banner appears.
    if (hiddenMeanwhile) Ads().HideBannerAd();
    Popups().HideLoading();
    Settle();
    EXPECT_EQ(BannerIsUp(), !hiddenMeanwhile);
  }
  Ads().HideBannerAd();
  // Half a minute in hiding adds no impression. The single one logged belongs to the second round
  // of the loop.
  StepFor(31s);
  EXPECT_FALSE(BannerIsUp());
  EXPECT_THAT(eventLines, Contains(StartsWith("ad_impression")).Times(1));
  EXPECT_THAT(eventLines,
              Contains(StartsWith("ad_impression ad_source=house ad_format=banner value=0 currency=USD ch")));
}

// A visit that finds nothing fresh logs two loads. The count stays at 2 after 290 seconds and
// becomes 4 once 300 have passed.
TEST_F(AdManagerTest, TheLobbyLoadsWhatIsOlderThanFiveMinutes) {
  EnterLobby();
  EXPECT_EQ(Loads(), 2);
  SkipTime(290s);
  EnterLobby();
  EXPECT_EQ(Loads(), 2);
  SkipTime(10s);
  EnterLobby();
  EXPECT_EQ(Loads(), 4);
}

struct LowMemoryTest : AdManagerTest {
  LowMemoryTest() : AdManagerTest({"memory_megabytes=4095"}) {}
};

TEST_F(LowMemoryTest, NothingIsLoadedAhead) {
  EnterLobby();
  EXPECT_EQ(Loads(), 0);
}

struct BrokenUnitTest : AdManagerTest {
  BrokenUnitTest() : AdManagerTest({"ad_rewarded_unit="}) {}
};

TEST_F(BrokenUnitTest, AnExceptionIsLoggedAndDoesNotLockTheScreen) {
  Press("watchBtn");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("[AdManager] Error occurred while checking ad readiness: ")));
  EXPECT_THAT(answers, IsEmpty());
  // A popup left open by the exception would keep the player from pressing anything.
  EXPECT_TRUE(Popups().IsEmpty());
}

struct StepUnitTest : AdManagerTest {
  StepUnitTest()
      : AdManagerTest({"ad_rewarded_unit=main", "ad_rewarded_step_units=one,two", "memory_megabytes=4096"}) {}

  // Sets the revenue first, since the ad takes its price when it is loaded, and asks the ad
  // service directly, without the manager's queue.
  void Load(const std::string& id, const std::string& revenue) {
    Set("ad_revenue=" + revenue);
    AdsOfType(AdType::Rewarded).Load(id);
    Settle();
  }
};

TEST_F(StepUnitTest, AStepUnitIsChosenOnlyWhileItIsReadyAndPaysMore) {
  Load("main", "0.0123456");
  Load("one", "0.0123456");
  // At equal prices the main unit wins, because a step unit has to pay more and not just as much.
  EXPECT_EQ(Ads().GetCheckRewardAdUnitId(), "main");
  Load("two", "0.5");
  EXPECT_EQ(Ads().GetCheckRewardAdUnitId(), "two");
  // Prices are shown with four decimals, so 0.0123456 appears as 0.0123. Red marks the step unit
  // that pays more than the main one.
  EXPECT_EQ(Ads().GetAllAdsPrice(),
            "=== Rewarded Ads ===\nMain: 0.0123 USD (house)\nStep 1: 0.0123 USD (house)\n"
            "Step 2: <color=red>0.5</color> USD (house)\n\n=== Interstitial Ads ===\nMain: Not loaded\n");

  Press("watchBtn");
  // Showing "two" has used it up. "one" is still loaded but pays no more than "main", so the
  // choice falls back.
  EXPECT_EQ(Ads().GetCheckRewardAdUnitId(), "main");
  EXPECT_THAT(eventLines, Contains(HasSubstr("ad_format=rewarded value=0.5 currency=USD default=0.0123 ")));
}

TEST_F(StepUnitTest, TheFirstLoadOfTheMainUnitIsReportedOnceAndItsImpressionTakesTheDefault) {
  Load("one", "0.00009");
  // The step unit before it does not count as a first load, and the later load at 0.125 does not
  // replace the recorded 0.25.
  Load("main", "0.25");
  Load("main", "0.125");
  EXPECT_EQ(Record().FirstEcpm, "0.25");
  EXPECT_THAT(events, Contains("first_ecpm").Times(1));

  // With further loads failing, the two presses use up what is there: "main" at 0.125, then "one"
  // at 0.00009. The second is reported as 0, beside a default of 0 because "main" is gone, while
  // the log keeps the full 9e-05.
  Set("ad_load_fails=true");
  for (int ad = 0; ad < 2; ++ad) {
    Press("watchBtn");
    Press("adCloseBtn");
  }
  EXPECT_THAT(eventLines, Contains(HasSubstr("value=0.125 currency=USD default=0.125 ")));
  EXPECT_THAT(eventLines, Contains(HasSubstr("value=0 currency=USD default=0 ")));
  EXPECT_THAT(log.infos, Contains(HasSubstr("Ad revenue of 9e-05 USD from house")));
  EXPECT_TRUE(Ads().IsInitAppsflyer());
}

}  // namespace
}  // namespace scrapline
