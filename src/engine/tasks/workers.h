// The only ways between the main thread and the others.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "base/seconds.h"
#include "engine/tasks/task.h"

namespace scrapline {

// The worker threads and the main thread's letter box. The World owns it, and finishes its jobs before it ends.
class Workers {
 public:
  // In lockstep, a frame waits for the jobs of the frame before, so that a run does not depend on their speed.
  explicit Workers(bool lockstep);
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  static Workers& Current();

  void Submit(std::function<void()> job);
  void Post(std::function<void()> action);
  // Like Post, but blocks the calling thread, which is not the main one, until the action has run, and rethrows its
  // failure.
  void Call(std::function<void()> action);
  // Runs the calls that jobs make meanwhile, or those jobs could never end. Gives the time it spent blocked, without
  // those calls.
  Seconds WaitUntilIdle();

  // Runs what has been posted.
  void BeginFrame();

 private:
  class Pool;
  std::unique_ptr<Pool> pool_;
  bool lockstep_;
};

bool IsMainThread();

// From any thread: runs the action on the main thread at the start of the next frame.
inline void PostToMainThread(std::function<void()> action) { Workers::Current().Post(std::move(action)); }

namespace detail {
Task<> RunJob(std::function<void()> job);
}

// Runs the job on a worker thread and comes back, in a later frame, with its result or its exception. The job outlives
// a task that is cancelled meanwhile, so it captures by value, and it touches no handle and no scene object.
template <class Job, class Result = std::invoke_result_t<Job&>>
Task<Result> RunOnWorker(Job job) {
  if constexpr (std::is_void_v<Result>) {
    co_await detail::RunJob(std::move(job));
  } else {
    const auto result = std::make_shared<std::optional<Result>>();
    co_await detail::RunJob([result, job = std::move(job)]() mutable { *result = job(); });
    co_return std::move(**result);
  }
}

}  // namespace scrapline
