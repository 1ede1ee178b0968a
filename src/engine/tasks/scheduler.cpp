/*
 * Resumes and cancels waiting tasks in walks over one list, each ending by dropping the tasks left
 * without a frame.
 */
#include "engine/tasks/scheduler.h"

#include "engine/tasks/guard.h"

namespace scrapline {
namespace {

Scheduler* current = nullptr;

}  // namespace

Scheduler::Scheduler() {
  if (current) throw std::logic_error("there is one world at a time");
  current = this;
}

Scheduler::~Scheduler() {
  // Must precede the reset: a task started during the unwinding still needs Current() when it
  // first waits.
  CancelAll();
  current = nullptr;
}

Scheduler& Scheduler::Current() {
  if (!current) throw std::logic_error("tasks need a world");
  return *current;
}

// By index, since a visit may start tasks.
template <class Visit>
void Scheduler::ForEachWaiting(Visit visit) {
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    if (tasks_[i]->frame) visit(*tasks_[i]);
  }
  // Erasing inside the loop would shift the indices; a task that waited again has its frame back
  // and keeps its place.
  std::erase_if(tasks_, [](const auto& task) { return !task->frame; });
}

void Scheduler::Resume(WaitPhase phase) {
  ForEachWaiting([phase](detail::TaskState& task) {
    if (task.phase == phase) task.ResumeIfReady();
  });
}

void Scheduler::CancelOrphans() {
  ForEachWaiting([](detail::TaskState& task) {
    if (task.owner.Broken()) task.Cancel();
  });
}

void Scheduler::CancelAll() {
  ForEachWaiting([](detail::TaskState& task) { task.Cancel(); });
}

void Scheduler::LogUnobservedFailures() {
  for (const auto& task : std::exchange(failed_, {})) {
    // A task awaited since it failed is marked observed and stays out of the log.
    if (!task->observed) Guarded("a task", [&] { std::rethrow_exception(task->error); });
  }
}

}  // namespace scrapline
