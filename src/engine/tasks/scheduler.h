#pragma once

#include <memory>
#include <vector>

#include "engine/tasks/task.h"

namespace scrapline {

// Keeps the waiting tasks and resumes them, in the order in which they first waited. The World owns and drives it.
class Scheduler {
 public:
  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  static Scheduler& Current();

  void Adopt(std::shared_ptr<detail::TaskState> task) { tasks_.push_back(std::move(task)); }
  void NoteFailure(std::shared_ptr<detail::TaskState> task) { failed_.push_back(std::move(task)); }

  void Resume(WaitPhase phase);
  void CancelOrphans();
  void CancelAll();
  void LogUnobservedFailures();

  std::size_t WaitingCount() const { return tasks_.size(); }

 private:
  template <class Visit>
  void ForEachWaiting(Visit visit);

  std::vector<std::shared_ptr<detail::TaskState>> tasks_;
  std::vector<std::shared_ptr<detail::TaskState>> failed_;
};

}  // namespace scrapline
