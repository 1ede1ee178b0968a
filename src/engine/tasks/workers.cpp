/*
 * Runs jobs on up to two threads and carries their effects back to the main thread. Submitted jobs
 * wait in one queue; actions return by two routes, posts that BeginFrame runs as a batch, and
 * calls that hold their caller on a future until RunCalls reaches them. One mutex guards these
 * queues and the count of unfinished jobs, and one condition variable serves both the workers and
 * WaitUntilIdle. RunJob builds on this for coroutines: it submits the job, then waits for the
 * job's own post to arrive.
 */
#include "engine/tasks/workers.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "engine/tasks/guard.h"
#include "engine/tasks/waits.h"

namespace scrapline {
namespace {

constexpr std::size_t kWorkerCount = 2;

std::atomic<Workers*> current = nullptr;
thread_local bool onMainThread = false;

}  // namespace

class Workers::Pool {
 public:
  ~Pool() {
    {
      const std::scoped_lock lock(mutex_);
      closing_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  void Submit(std::function<void()> job) {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    // Counts queued and running jobs alike, so the pool is not idle while a popped job still runs.
    ++unfinished_;
    if (threads_.size() < kWorkerCount) threads_.emplace_back([this] { Work(); });
    changed_.notify_all();
  }

  Seconds WaitUntilIdle() {
    Seconds blocked{};
    for (std::unique_lock lock(mutex_); unfinished_ > 0;) {
      const auto start = std::chrono::steady_clock::now();
      changed_.wait(lock, [this] { return unfinished_ == 0 || !calls_.empty(); });
      blocked += std::chrono::steady_clock::now() - start;
      lock.unlock();
      RunCalls();
      lock.lock();
    }
    return blocked;
  }

  std::future<void> Call(std::function<void()> action) {
    const std::scoped_lock lock(mutex_);
    changed_.notify_all();
    return calls_.emplace_back(std::move(action)).get_future();
  }

  void RunCalls() {
    std::unique_lock lock(mutex_);
    // Taken under the lock but run outside it, so that a call may itself submit or post without
    // deadlock.
    auto calls = std::exchange(calls_, {});
    lock.unlock();
    for (auto& call : calls) call();
  }

  void Post(std::function<void()> action) {
    const std::scoped_lock lock(mutex_);
    posted_.push_back(std::move(action));
  }

  std::vector<std::function<void()>> TakePosted() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(posted_, {});
  }

 private:
  void Work() {
    std::unique_lock lock(mutex_);
    while (true) {
      changed_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
      // Closing alone does not end a thread: the jobs still queued are run first.
      if (jobs_.empty()) return;
      auto job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      // The exchange hands over a temporary, so the job's captures are gone before the count falls
      // and the pool can look idle.
      Guarded("a worker job", std::exchange(job, {}));
      lock.lock();
      --unfinished_;
      changed_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::function<void()>> posted_;
  std::vector<std::packaged_task<void()>> calls_;
  std::vector<std::thread> threads_;
  int unfinished_ = 0;
  bool closing_ = false;
};

Workers::Workers(bool lockstep) : pool_(std::make_unique<Pool>()), lockstep_(lockstep) {
  current = this;
  onMainThread = true;
}

Workers::~Workers() {
  // Jobs may reach Current when they post, so they must finish before it is cleared.
  WaitUntilIdle();
  current = nullptr;
}

Workers& Workers::Current() {
  Workers* workers = current;
  if (!workers) throw std::logic_error("workers need a world");
  return *workers;
}

void Workers::Submit(std::function<void()> job) { pool_->Submit(std::move(job)); }
void Workers::Post(std::function<void()> action) { pool_->Post(std::move(action)); }
void Workers::Call(std::function<void()> action) { pool_->Call(std::move(action)).get(); }
Seconds Workers::WaitUntilIdle() { return pool_->WaitUntilIdle(); }

void Workers::BeginFrame() {
  if (lockstep_) WaitUntilIdle();
  pool_->RunCalls();
  // An action posted by one of these waits for the next frame, because the batch has already been
  // taken.
  for (const auto& action : pool_->TakePosted()) Guarded("a posted action", action);
}

bool IsMainThread() { return onMainThread; }

Task<> detail::RunJob(std::function<void()> job) {
  struct Outcome {
    bool arrived = false;  // main thread only
    std::exception_ptr failure;
  };
  // Shared, because the job may outlive this coroutine. The failure is stored before the post, so
  // it is there once arrived is true.
  const auto outcome = std::make_shared<Outcome>();
  Workers::Current().Submit([outcome, job = std::move(job)] {
    try {
      job();
    } catch (...) {
      outcome->failure = std::current_exception();
    }
    PostToMainThread([outcome] { outcome->arrived = true; });
  });
  co_await WaitUntil([&] { return outcome->arrived; });
  if (outcome->failure) std::rethrow_exception(std::exchange(outcome->failure, {}));
}

}  // namespace scrapline
