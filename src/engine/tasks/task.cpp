#include "engine/tasks/task.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

#include "base/sanitizers.h"
#include "engine/tasks/scheduler.h"

namespace scrapline {
namespace detail {
namespace {

constexpr bool kKeepsBlocks = !kIsSanitised;

// Blocks are kept by their size rounded up to a step; the few larger ones go back to the heap.
constexpr std::size_t kSizeStep = 64;
constexpr std::size_t kSizeClasses = 32;

struct FreeBlock {
  FreeBlock* next;
};

class KeptBlocks {
 public:
  ~KeptBlocks() {
    for (Stack& stack : stacks_) {
      while (stack.first) ::operator delete(std::exchange(stack.first, stack.first->next));
    }
    isGone = true;
  }

  // Trivial, so that it still answers while the thread's other objects are being destroyed.
  static thread_local bool isGone;

  void* Take(std::size_t sizeClass) {
    Stack& stack = stacks_.at(sizeClass);
    if (!stack.first) return nullptr;
    --stack.count;
    return std::exchange(stack.first, stack.first->next);
  }

  // False when it has enough of that size.
  bool Keep(void* block, std::size_t sizeClass) {
    Stack& stack = stacks_.at(sizeClass);
    if (stack.count == TaskMemory::kMostKeptOfASize) return false;
    ++stack.count;
    stack.first = new (block) FreeBlock{stack.first};
    return true;
  }

 private:
  struct Stack {
    FreeBlock* first = nullptr;
    std::size_t count = 0;
  };

  std::array<Stack, kSizeClasses> stacks_{};
};

thread_local bool KeptBlocks::isGone = false;
thread_local KeptBlocks keptBlocks;

std::size_t SizeClass(std::size_t bytes) { return std::max<std::size_t>(1, (bytes + kSizeStep - 1) / kSizeStep); }

// Every block of a kept size is taken from the heap at the whole size of its class, so that any of them may serve the
// next of the class, on whichever thread and at whatever time it was freed.
bool IsKeptSize(std::size_t sizeClass) { return kKeepsBlocks && sizeClass < kSizeClasses; }

}  // namespace

bool TaskMemory::KeepsBlocks() { return kKeepsBlocks; }

void* TaskMemory::Allocate(std::size_t bytes) {
  const std::size_t sizeClass = SizeClass(bytes);
  if (!IsKeptSize(sizeClass)) return ::operator new(bytes);
  if (void* kept = KeptBlocks::isGone ? nullptr : keptBlocks.Take(sizeClass)) return kept;
  return ::operator new(sizeClass* kSizeStep);
}

void TaskMemory::Free(void* block, std::size_t bytes) noexcept {
  const std::size_t sizeClass = SizeClass(bytes);
  if (!IsKeptSize(sizeClass) || KeptBlocks::isGone || !keptBlocks.Keep(block, sizeClass)) ::operator delete(block);
}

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
