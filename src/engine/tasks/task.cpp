#include "engine/tasks/task.h"

#include "engine/tasks/scheduler.h"

namespace scrapline {
namespace detail {

void TaskState::Suspend(std::coroutine_handle<> at, Wait& on) {
  if (!scheduled) Scheduler::Current().Adopt(shared_from_this());
  scheduled = true;
  frame = at;
  wait = &on;
  phase = on.Phase();
}

void TaskState::ResumeIfReady() {
  if (!frame) return;
  if (status == Status::Cancelled || owner.Broken()) return Cancel();
  try {
    if (!wait->Ready()) return;
  } catch (...) {
    wait->failure_ = std::current_exception();
  }
  wait = nullptr;
  awaited.reset();
  std::exchange(frame, {}).resume();
  if (status != Status::Running) WakeWaiters();
}

void TaskState::Finish() {
  if (status == Status::Running) status = Status::Done;
}

void TaskState::Fail(std::exception_ptr failure) {
  status = Status::Failed;
  error = std::move(failure);
  Scheduler::Current().NoteFailure(shared_from_this());
}

// Waiters learn of it at their next poll, not from inside the call that cancels.
void TaskState::Cancel() {
  if (status == Status::Running) status = Status::Cancelled;
  if (!frame) return;
  const auto inner = awaited.lock();
  const auto doomed = std::exchange(frame, {});
  wait = nullptr;
  const bool ownerLives = !owner.Broken();
  if (inner && ownerLives && (!inner->owner.Tied() || inner->owner == owner)) inner->Cancel();
  doomed.destroy();
}

void TaskState::WakeWaiters() {
  for (const auto& weak : std::exchange(waiters, {})) {
    if (const auto waiter = weak.lock()) waiter->ResumeIfReady();
  }
}

void TaskState::RethrowUnlessDone() {
  observed = true;
  if (status == Status::Failed) std::rethrow_exception(error);
  if (status == Status::Cancelled) throw TaskCancelled{};
  if (status == Status::Running) throw std::logic_error("the task has not ended yet");
}

}  // namespace detail

void TaskGroup::Add(Task<> task) {
  std::erase_if(tasks_, [](const Task<>& old) { return !old.IsRunning(); });
  tasks_.push_back(std::move(task));
}

void TaskGroup::CancelAll() {
  for (const Task<>& task : std::exchange(tasks_, {})) task.Cancel();
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  for (const Task<>& task : tasks) task.Observe();
  std::exception_ptr firstFailure;
  for (const Task<>& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      if (!firstFailure) firstFailure = std::current_exception();
    }
  }
  if (firstFailure) std::rethrow_exception(firstFailure);
}

}  // namespace scrapline
