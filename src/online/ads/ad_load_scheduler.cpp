/*
 * Turns load requests for ad units into a queue that is served one at a time. Each request starts
 * its own Serve coroutine at once, which sleeps until LoadNextAd makes the request current and
 * sets its turn. LoadAdAsync then asks the network and waits for the answer that names its unit.
 * When Serve ends, it clears the current request and wakes the next, so the chain runs until the
 * queue is empty.
 */
#include "online/ads/ad_load_scheduler.h"

#include <algorithm>

#include "adapters/service_host.h"
#include "base/log.h"
#include "engine/tasks/guard.h"
#include "engine/tasks/waits.h"

namespace scrapline {
namespace {

// Success fills only AdInfo and Failure only ErrorInfo, so IsSuccess decides which of the two may
// be read.
void LogAdLoadResult(const AdLoadSchedulerResult& result) {
  const char* type = result.AdType == AdType::Rewarded ? "Rewarded" : "Interstitial";
  if (result.IsSuccess) {
    LogInfo("[AdManager] 광고 로드 성공: {}, 타입: {}, 네트워크: {}", result.AdUnitId, type, result.AdInfo->network);
  } else {
    LogInfo("[AdManager] 광고 로드 실패: {}, 타입: {}, 에러: {}", result.AdUnitId, type, result.ErrorInfo->message);
  }
}

}  // namespace

AdLoadScheduler::Load AdLoadScheduler::Schedule(const std::string& adUnitId, AdType adType) {
  if (currentRequest_ && currentRequest_->IsFor(adUnitId, adType)) return currentRequest_->result;
  if (const auto waiting = GetExistingRequest(adUnitId, adType); waiting != scheduler_.end()) return waiting->result;
  return Insert(scheduler_.end(), MakeRequest(adUnitId, adType));
}

AdLoadScheduler::Load AdLoadScheduler::ScheduleNow(const std::string& adUnitId, AdType adType) {
  if (currentRequest_ && currentRequest_->IsFor(adUnitId, adType)) return currentRequest_->result;
  const auto waiting = GetExistingRequest(adUnitId, adType);
  if (waiting == scheduler_.end()) return Insert(scheduler_.begin(), MakeRequest(adUnitId, adType));
  // Moves the waiting request to the front and keeps the order of the rest: with c wanted, a, b, c
  // becomes c, a, b.
  std::rotate(scheduler_.begin(), waiting, waiting + 1);
  return scheduler_.front().result;
}

AdLoadScheduler::Queue::iterator AdLoadScheduler::GetExistingRequest(const std::string& adUnitId, AdType adType) {
  return std::ranges::find_if(scheduler_,
                              [&](const AdLoadRequest& request) { return request.IsFor(adUnitId, adType); });
}

AdLoadScheduler::AdLoadRequest AdLoadScheduler::MakeRequest(const std::string& adUnitId, AdType adType) {
  // Copies of a Completion share one state, so setting the request's copy wakes the coroutine that
  // holds the other.
  const Completion<> turn;
  return {adUnitId, adType, turn, Serve(turn, adUnitId, adType)};
}

AdLoadScheduler::Load AdLoadScheduler::Insert(const Queue::const_iterator& place, AdLoadRequest request) {
  // The result is taken before LoadNextAd, which may remove this very request from the queue.
  Load result = scheduler_.insert(place, std::move(request))->result;
  if (!currentRequest_) LoadNextAd();
  return result;
}

void AdLoadScheduler::LoadNextAd() {
  if (scheduler_.empty()) return LogError("[AdManager] AdLoadscheduler: No ad unit id to load");
  if (currentRequest_) return LogError("[AdManager] AdLoadscheduler: Ad unit id already loading");
  currentRequest_ = std::move(scheduler_.front());
  scheduler_.pop_front();
  // Set comes last, when the request is already current and out of the queue, as it lets Serve go
  // on.
  currentRequest_->turn.Set();
}

AdLoadScheduler::Load AdLoadScheduler::Serve(Completion<> turn, std::string unitId, AdType adType) {
  co_await turn.Get();
  // However the load ends, the queue moves on.
  const Finally moveOn([this, self = Tether(this)] {
    // If the scheduler is gone by now, its members must not be touched. Otherwise the reset has to
    // come first, because LoadNextAd refuses to start while a request is current.
    if (self.Broken()) return;
    currentRequest_.reset();
    if (!scheduler_.empty()) LoadNextAd();
  });
  co_return co_await LoadAdAsync(unitId, adType);
}

AdLoadScheduler::Load AdLoadScheduler::LoadAdAsync(std::string unitId, AdType adType) {
  FullScreenAds& ads = AdsOfType(adType);
  const Completion<AdLoadSchedulerResult> answered;
  // Both listeners are in place before Load is called, so no answer is missed. The events serve
  // all units of the type, hence the comparison of ids.
  const int onLoaded = ads.loaded.Add(OnMainThread(this, [=](const std::string& id, const AdInfo& info) {
    if (id == unitId) answered.Set(AdLoadSchedulerResult::Success(id, adType, info));
  }));
  const int onFailed = ads.loadFailed.Add(OnMainThread(this, [=](const std::string& id, const AdError& error) {
    if (id == unitId) answered.Set(AdLoadSchedulerResult::Failure(id, adType, error));
  }));
  const Finally detach([&] {
    ads.loaded.Remove(onLoaded);
    ads.loadFailed.Remove(onFailed);
  });

  co_await NextFrame();
  ads.Load(unitId);
  const AdLoadSchedulerResult result = co_await answered.Get();
  LogAdLoadResult(result);
  co_return result;
}

}  // namespace scrapline
