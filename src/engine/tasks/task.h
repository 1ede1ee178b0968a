// Coroutine tasks. A task starts at once and runs to its first wait (see waits.h). Dropping the Task lets it run on;
// a failure that nobody awaits is logged at the end of the frame.
//
// A task belongs to its first argument when that is an Owner or a Handle, so a member coroutine of a component belongs
// to that component. It goes on while the owner is inactive and ends, unwinding its locals, when the owner is
// destroyed: `this` is always good after a co_await. Any other task runs until it ends or the world does.
//
// Traps: take arguments by value (std::string, not string_view or a reference); hold other objects across a wait by
// Handle; never make a capturing lambda a coroutine, since its captures die at the first wait.
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/tasks/handle.h"

namespace scrapline {

// Thrown into a task that awaits a cancelled one, which usually ends it too, silently. It is no std::exception, so
// `catch (const std::exception&)` lets it pass.
struct TaskCancelled {};

template <class T = void>
class Task;

// The point of the frame at which a wait is looked at.
enum class WaitPhase { Update, FixedStep, EndOfFrame };

class Wait;

namespace detail {

// Tasks come and go many times a frame, each with a coroutine frame and a state of a size of its own: freed blocks are
// kept on the thread that freed them for the next of their size. Sanitised builds take each block from the heap, so
// that a frame used after its end is still found.
class TaskMemory {
 public:
  // A thread that frees tasks but seldom starts any, such as a service's that drops its replies, keeps no more.
  static constexpr std::size_t kMostKeptOfASize = 256;

  static void* Allocate(std::size_t bytes);
  static void Free(void* block, std::size_t bytes) noexcept;
  // False in sanitised builds.
  static bool KeepsBlocks();
};

template <class T>
struct TaskAllocator {
  using value_type = T;
  static_assert(alignof(T) <= alignof(std::max_align_t));

  TaskAllocator() = default;
  template <class U>
  explicit(false) TaskAllocator(const TaskAllocator<U>& /*other*/) {}

  T* allocate(std::size_t count) { return static_cast<T*>(TaskMemory::Allocate(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept { TaskMemory::Free(block, count * sizeof(T)); }

  friend bool operator==(const TaskAllocator&, const TaskAllocator&) = default;
};

template <class State>
std::shared_ptr<State> MakeState() {
  return std::allocate_shared<State>(TaskAllocator<State>());
}

struct TaskState : std::enable_shared_from_this<TaskState> {
  enum class Status { Running, Done, Failed, Cancelled };

  void Suspend(std::coroutine_handle<> at, Wait& on);
  void ResumeIfReady();
  void Finish();
  void Fail(std::exception_ptr failure);
  void Cancel();
  void WakeWaiters();
  void RethrowUnlessDone();

  Status status = Status::Running;
  Tether owner;
  std::coroutine_handle<> frame;        // set only while suspended
  Wait* wait = nullptr;                 // lives in the frame
  WaitPhase phase = WaitPhase::Update;  // the wait's, kept here so that the other phases need not look into the frame
  std::exception_ptr error;
  std::weak_ptr<TaskState> awaited;
  std::vector<std::weak_ptr<TaskState>> waiters;
  bool scheduled = false;
  bool observed = false;
};

template <class T>
struct ResultState : TaskState {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> result;
};

template <class T>
struct PromiseResult {
  void return_value(T value) {
    state->result = std::move(value);
    state->Finish();
  }
  std::shared_ptr<ResultState<T>> state = MakeState<ResultState<T>>();
};

template <>
struct PromiseResult<void> {
  void return_void() const { state->Finish(); }
  std::shared_ptr<ResultState<void>> state = MakeState<ResultState<void>>();
};

template <class T>
struct Promise : PromiseResult<T> {
  Promise() = default;

  template <class First, class... Rest>
  explicit Promise(First& first, Rest&... /*rest*/) {
    if constexpr (requires { Tether(first); }) this->state->owner = Tether(first);
  }

  static void* operator new(std::size_t bytes) { return TaskMemory::Allocate(bytes); }
  static void operator delete(void* frame, std::size_t bytes) noexcept { TaskMemory::Free(frame, bytes); }

  Task<T> get_return_object() { return Task<T>(this->state); }
  std::suspend_never initial_suspend() const noexcept { return {}; }
  std::suspend_never final_suspend() const noexcept { return {}; }
  void unhandled_exception() { this->state->Fail(std::current_exception()); }
};

}  // namespace detail

// The base of everything that a task can co_await: the scheduler asks `Ready` once a frame.
class [[nodiscard]] Wait {
 public:
  virtual ~Wait() = default;

  bool await_ready() { return Ready(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> frame) {
    frame.promise().state->Suspend(frame, *this);
  }
  void await_resume() const {
    if (failure_) std::rethrow_exception(failure_);
  }

  WaitPhase Phase() const { return phase_; }

 protected:
  explicit Wait(WaitPhase phase = WaitPhase::Update) : phase_(phase) {}
  Wait(const Wait&) = default;
  Wait& operator=(const Wait&) = default;

 private:
  friend detail::TaskState;

  // What it throws comes out of the co_await.
  virtual bool Ready() = 0;

  WaitPhase phase_;
  std::exception_ptr failure_;
};

// A shared reference to a task: copy it, await it, cancel it or drop it. A default Task counts as finished.
template <class T>
class Task {
 public:
  using promise_type = detail::Promise<T>;

  Task() = default;
  explicit Task(std::shared_ptr<detail::ResultState<T>> state) : state_(std::move(state)) {}

  bool IsRunning() const { return state_ && state_->status == detail::TaskState::Status::Running; }

  // Ends the task at its present wait, together with a task that it awaits if that has the same owner or none.
  // A task that cancels itself runs on to its next wait.
  void Cancel() const {
    if (const auto state = state_) state->Cancel();
  }

  // Promises that the task will be awaited later, so that its failure is not logged meanwhile.
  void Observe() const {
    if (state_) state_->observed = true;
  }

  // What an ended task returned; throws what it threw.
  T Result() const {
    if (state_) state_->RethrowUnlessDone();
    if constexpr (!std::is_void_v<T>) {
      if (!state_) throw std::logic_error("an empty task has no result");
      return *state_->result;
    }
  }

  auto operator co_await() const { return Awaiter(*this); }

 private:
  class Awaiter;

  std::shared_ptr<detail::ResultState<T>> state_;
};

template <class T>
class Task<T>::Awaiter : public Wait {
 public:
  explicit Awaiter(Task task) : task_(std::move(task)) {}

  template <class P>
  void await_suspend(std::coroutine_handle<P> frame) {
    const auto& waiter = frame.promise().state;
    waiter->awaited = task_.state_;
    task_.state_->waiters.push_back(waiter);
    Wait::await_suspend(frame);
  }
  T await_resume() const { return task_.Result(); }

 private:
  bool Ready() override { return !task_.IsRunning(); }

  Task task_;
};

// A task that a callback finishes: copy it into the callback, and co_await `Get()`. The first `Set` counts.
template <class T = void>
class Completion {
 public:
  template <class... Value>
  void Set(Value&&... value) const {
    const auto state = state_;  // a waiter may destroy this copy
    if (state->status != detail::TaskState::Status::Running) return;
    state->result.emplace(std::forward<Value>(value)...);
    state->Finish();
    state->WakeWaiters();
  }

  Task<T> Get() const { return Task<T>(state_); }

 private:
  std::shared_ptr<detail::ResultState<T>> state_ = detail::MakeState<detail::ResultState<T>>();
};

// Tasks that are cancelled together.
class TaskGroup {
 public:
  void Add(Task<> task);
  void CancelAll();

 private:
  std::vector<Task<>> tasks_;
};

// Waits for all of them, then throws the first failure, if there was one.
Task<> WhenAll(std::vector<Task<>> tasks);

}  // namespace scrapline
