/*
 * Drives the load queue against scripted ads, which record each requested load and answer only
 * when a test raises an event. A test schedules ids, steps frames so that the queue starts one,
 * then raises the result and steps again so that the next can start. The order of recorded loads
 * and the returned results are what is checked.
 */
#include "online/ads/ad_load_scheduler.h"

#include <gmock/gmock.h>

#include "support/game_test.h"
#include "support/scripted_ads.h"

namespace scrapline {
namespace {

using testing::ElementsAre;

class AdLoadSchedulerTest : public TablesTest {
 protected:
  void FinishLoad(const std::string& id) {
    ads.rewarded.loaded.Raise(id, {id});
    StepFrames(3);
  }

  // Members are built in this order, so the scripted ads are in place before the queue exists.
  ScriptedAds& ads = ScriptedAds::Install();
  AdLoadScheduler& queue = GameObject::Create("Queue").AddComponent<AdLoadScheduler>();
};

TEST_F(AdLoadSchedulerTest, LoadsOneAtATimeWithUrgentOnesFirstAndNoneTwice) {
  for (const char* id : {"running", "a", "b", "a"}) queue.Schedule(id, AdType::Rewarded);
  // Each urgent id goes to the front: "b" moves ahead of "a", then "c" ahead of "b". "running" has
  // already been taken up and is not queued again.
  for (const char* id : {"b", "running", "c"}) queue.ScheduleNow(id, AdType::Rewarded);
  // The same id with another type is a separate load.
  queue.Schedule("a", AdType::Interstitial);
  StepFrames(3);
  // A result for an id that is not being loaded must not let the queue move on.
  FinishLoad("somebody else's");
  EXPECT_THAT(ads.rewarded.loads, ElementsAre("running"));

  for (const char* id : {"running", "c", "b", "a"}) FinishLoad(id);
  EXPECT_THAT(ads.rewarded.loads, ElementsAre("running", "c", "b", "a"));
  EXPECT_THAT(ads.interstitial.loads, ElementsAre("a"));
}

TEST_F(AdLoadSchedulerTest, EveryCallerLearnsTheResultAndTheQueueOutlivesFailures) {
  const auto first = queue.Schedule("a", AdType::Rewarded);
  const auto joined = queue.ScheduleNow("a", AdType::Rewarded);
  // A value outside the enum fails only its own task, and "b" behind it still loads.
  const auto broken = queue.Schedule("a", static_cast<AdType>(7));
  const auto last = queue.Schedule("b", AdType::Rewarded);
  broken.Observe();
  StepFrames(2);
  ads.rewarded.loadFailed.Raise("a", {42, "no"});
  StepFrames(3);
  FinishLoad("b");

  EXPECT_EQ(first.Result().ErrorInfo->code, 42);
  EXPECT_FALSE(joined.Result().IsSuccess);
  EXPECT_THROW(broken.Result(), std::invalid_argument);
  EXPECT_TRUE(last.Result().IsSuccess);
}

}  // namespace
}  // namespace scrapline
