/*
 * Exercises coroutine tasks, signals and the memory that tasks use. Actor's coroutines wait for
 * one another across objects, and the tests step frames to see when they resume, unwind or fail.
 * Signals are tested with listeners that throw, disconnect or destroy the signal during an
 * emission. The memory tests call the block allocator directly and need no world.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "engine/tasks/waits.h"
#include "support/world_test.h"

namespace scrapline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TaskTest = WorldTest;

struct Actor : Component {
  Task<int> Answer(Seconds after) {
    // Runs however the coroutine ends, on return or on cancellation. It reads the object's name,
    // so the owner must still be whole when its tasks are unwound.
    const Finally unwind([this] { unwoundOn->append(Object().Name()); });
    co_await Delay(after);
    co_return 42;
  }

  // Leaves 42 after an answer and -1 after an exception. Cancelling the inner task throws nothing
  // here: this coroutine just ends, and heard keeps its value.
  Task<> Ask(Handle<Actor> other) {
    try {
      heard = co_await other->Answer(1s);
    } catch (const std::exception&) {
      heard = -1;
    }
  }

  Task<> CancelItself() {
    // Gives the caller time to store the returned task in own; before that, Cancel would not reach
    // this coroutine.
    co_await NextFrame();
    own.Cancel();
    // Cancelling does not stop the code on the spot. It runs on to the next wait and ends there,
    // so heard becomes 1 but not 2.
    heard = 1;
    co_await NextFrame();
    heard = 2;
  }

  // Shared, so that a test can hold on to the text after the actor has been destroyed.
  std::shared_ptr<std::string> unwoundOn = std::make_shared<std::string>();
  Task<> own;
  int heard = 0;
};

Actor& MakeActor(std::string name) { return GameObject::Create(std::move(name)).AddComponent<Actor>(); }

Task<> FailAfter(Seconds delay) {
  co_await Delay(delay);
  throw std::runtime_error("boom");
}

TEST_F(TaskTest, GameTimeStandsStillAtScaleZeroAndRealTimeDoesNot) {
  int game = 0;
  int real = 0;
  Every({}, 100ms, [&] { ++game; });
  Every(
      {}, 100ms, [&] { ++real; }, Timing::Real);
  StepFor(1s);
  Time::SetScale(0);
  StepFor(1s);
  EXPECT_EQ(game, 10);
  // Ten calls in the first second and ten more in the one at scale zero, during which the game
  // timer stays at 10.
  EXPECT_EQ(real, 20);
}

TEST_F(TaskTest, GoesOnWhileItsOwnerIsInactiveAndWakesItsWaiterInTheSameFrame) {
  Actor& asker = MakeActor("asker");
  Actor& other = MakeActor("other");
  // The returned task is dropped, which does not stop the work.
  asker.Ask(other);
  other.Object().SetActive(false);
  // The delay of 1 s takes 60 frames. At 59 nothing has arrived; in the next one both the answer
  // and the coroutine waiting for it finish.
  StepFrames(59);
  EXPECT_EQ(asker.heard, 0);
  StepFrames();
  EXPECT_EQ(asker.heard, 42);
}

TEST_F(TaskTest, UnwindsWhileItsOwnerIsStillWholeAndSilentlyEndsItsWaiter) {
  Actor& asker = MakeActor("asker");
  Actor& other = MakeActor("other");
  const auto unwoundOn = other.unwoundOn;
  const Task<> asking = asker.Ask(other);
  other.Object().Destroy();
  StepFrames();
  EXPECT_EQ(*unwoundOn, "other");
  StepFrames();
  EXPECT_FALSE(asking.IsRunning());
  EXPECT_EQ(asker.heard, 0);
  // The cancelled delay must not stay behind in the scheduler.
  EXPECT_EQ(Scheduler::Current().WaitingCount(), 0U);
}

TEST_F(TaskTest, CancellingReachesOnlyTheOwnersOwnInnerTasks) {
  Actor& asker = MakeActor("asker");
  Actor& other = MakeActor("other");
  asker.Ask(asker).Cancel();
  // Here the inner task belongs to the other actor, so it keeps running and its Finally has not
  // run yet.
  asker.Ask(other).Cancel();
  EXPECT_EQ(*asker.unwoundOn, "asker");
  EXPECT_EQ(*other.unwoundOn, "");

  asker.own = asker.CancelItself();
  // The other actor's answer arrives within this time as well, and must not reach the cancelled
  // Ask, which would set heard to 42.
  StepFor(2s);
  EXPECT_EQ(asker.heard, 1);
}

TEST_F(TaskTest, AFailureIsLoggedOnceAndOnlyWhenNobodyAwaitsIt) {
  FailAfter(0s);
  StepFrames(2);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("boom")));

  const Task<> all = WhenAll({After({}, 1s, [] {}), FailAfter(0s)});
  // Called before the failure can happen, because nothing awaits this task and its exception is
  // read from Result instead.
  all.Observe();
  StepFor(500ms);
  // One part has failed by now, but the whole waits for the slower one before it passes the
  // exception on.
  EXPECT_TRUE(all.IsRunning());
  StepFor(500ms);
  EXPECT_THROW(all.Result(), std::runtime_error);
}

TEST_F(TaskTest, WorkersReturnResultsAndFailuresInTheNextFrame) {
  const Task<bool> where = RunOnWorker([] { return IsMainThread(); });
  const Task<> failing = RunOnWorker([] { throw std::runtime_error("boom"); });
  failing.Observe();
  // Even if the worker is already done, its result is not handed over before the next frame.
  EXPECT_TRUE(where.IsRunning());
  StepFrames();
  EXPECT_FALSE(where.Result());
  EXPECT_THROW(failing.Result(), std::runtime_error);
}

TEST_F(TaskTest, ListenersEndWithTheirOwnerAndSurviveEachOthersFailures) {
  Signal<int> signal;
  std::vector<int> heard;
  GameObject& owner = GameObject::Create("owner");
  signal.Connect(owner, [&](int value) { heard.push_back(-value); });
  const Subscription failing = signal.Connect({}, [](int) { throw std::runtime_error("boom"); });
  signal.Connect({}, [&](int value) { heard.push_back(value); });
  signal.Emit(1);
  failing.Disconnect();
  owner.Destroy();
  StepFrames();
  signal.Emit(2);
  // The first emission reaches the listeners on both sides of the failing one. By the second, the
  // owner is gone and its listener with it, so there is no -2.
  EXPECT_THAT(heard, ElementsAre(-1, 1, 2));
  EXPECT_EQ(log.TakeErrors().size(), 1U);
}

// An emission goes over the listeners that it started with, whatever they do to the signal meanwhile.
TEST_F(TaskTest, ListenersMayChangeOrDestroyTheSignalThatCallsThem) {
  auto signal = std::make_unique<Signal<int>>();
  std::vector<std::string> heard;
  Subscription second;
  signal->Connect({}, [&](int value) {
    heard.push_back(fmt::format("first {}", value));
    // A listener disconnected during an emission is skipped in that same emission, so "second 1"
    // is not heard.
    if (value == 1) second.Disconnect();
    // Added during the first emission, so it is not called before the second one.
    if (value == 1) signal->Connect({}, [&](int later) { heard.push_back(fmt::format("late {}", later)); });
    // Destroys the signal in the middle of its own call. The remaining listeners, "third" and
    // "late", are still reached.
    if (value == 3) signal.reset();
  });
  second = signal->Connect({}, [&](int value) { heard.push_back(fmt::format("second {}", value)); });
  signal->Connect({}, [&](int value) { heard.push_back(fmt::format("third {}", value)); });
  signal->Emit(1);
  signal->Emit(2);
  signal->Emit(3);
  EXPECT_THAT(heard, ElementsAre("first 1", "third 1", "first 2", "third 2", "late 2", "first 3", "third 3", "late 3"));
}

// A freed block is handed out again only for a size that it holds, and a block that is in use never.
TEST(TaskMemoryTest, AKeptBlockComesBackOnlyForASizeThatFitsIt) {
  using detail::TaskMemory;
  struct Case {
    std::size_t freed;
    std::size_t asked;
    bool fits;
  };
  // 40 and 64 share a block size, and so do 65 and 128, but a block freed at 64 is too small for
  // 65.
  for (const Case& ask : {Case{64, 64, true}, Case{40, 64, true}, Case{64, 65, false}, Case{65, 128, true},
                          Case{128, 129, false}, Case{1000, 1000, true}}) {
    void* const inUse = TaskMemory::Allocate(ask.freed);
    void* const freed = TaskMemory::Allocate(ask.freed);
    // Fills the whole requested size, so a block smaller than promised would be overrun here.
    std::memset(freed, 1, ask.freed);
    TaskMemory::Free(freed, ask.freed);
    void* const next = TaskMemory::Allocate(ask.asked);
    std::memset(next, 2, ask.asked);
    EXPECT_NE(next, inUse);
    if (TaskMemory::KeepsBlocks()) EXPECT_EQ(next == freed, ask.fits) << ask.freed << " then " << ask.asked;
    TaskMemory::Free(next, ask.asked);
    TaskMemory::Free(inUse, ask.freed);
  }
}

// A thread keeps only so many freed blocks of a size, and hands the rest back to the heap.
TEST(TaskMemoryTest, AThreadKeepsOnlySoManyBlocksOfASize) {
  using detail::TaskMemory;
  if (!TaskMemory::KeepsBlocks()) GTEST_SKIP() << "sanitised builds keep nothing";
  constexpr std::size_t kBytes = 1900;  // a size that nothing else in the tests asks for
  const auto take = [] {
    std::set<void*> blocks;
    // The <= takes one block more than a thread may keep.
    for (std::size_t i = 0; i <= TaskMemory::kMostKeptOfASize; ++i) blocks.insert(TaskMemory::Allocate(kBytes));
    return blocks;
  };
  // A new thread starts without kept blocks, so earlier tests cannot affect the count.
  std::thread([&] {
    const std::set<void*> freed = take();
    for (void* block : freed) TaskMemory::Free(block, kBytes);
    const std::set<void*> again = take();
    std::vector<void*> reused;
    std::ranges::set_intersection(freed, again, std::back_inserter(reused));
    // Of the kept number plus one, the last block freed goes back to the heap. The sets are
    // ordered, as the intersection requires.
    EXPECT_EQ(reused.size(), TaskMemory::kMostKeptOfASize);
    for (void* block : again) TaskMemory::Free(block, kBytes);
  }).join();
}

}  // namespace
}  // namespace scrapline
