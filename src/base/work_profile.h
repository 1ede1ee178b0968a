// Where the time of a frame goes, for the benchmark. Work that may make a frame slow is marked with a WorkSpan of a
// named kind. A span's time counts for its kind less that of the spans opened inside it, so the kinds add up to the
// time spent in spans and nothing is counted twice.
//
// It is off until switched on; then a span reads the steady clock twice. Main thread only.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace scrapline {

// One kind of work, named at namespace scope: `const WorkKind kCutWork("cuts");`. Kinds of the same name are one.
class WorkKind {
 public:
  explicit WorkKind(std::string name);

  std::size_t Index() const { return index_; }

 private:
  std::size_t index_;
};

struct WorkTally {
  double milliseconds = 0;
  int spans = 0;
};

class WorkProfile {
 public:
  static void SetEnabled(bool enabled);
  static bool IsEnabled() { return enabled_; }

  // The names of the kinds, in the order they were made.
  static const std::vector<std::string>& Kinds();

  // Refills `tallies` with what each kind, by index, has done since the last call, and starts again from nothing.
  static void Take(std::vector<WorkTally>& tallies);

  // Counts `milliseconds` of the innermost open span as work of `kind`, as if a span of that kind had been open for
  // them inside it: for a library that times the parts of a call on its own clock. Nothing without an open span.
  static void Attribute(const WorkKind& kind, double milliseconds);

 private:
  friend class WorkSpan;

  static inline bool enabled_ = false;
};

class WorkSpan {
 public:
  explicit WorkSpan(const WorkKind& kind);
  ~WorkSpan();
  WorkSpan(const WorkSpan&) = delete;
  WorkSpan& operator=(const WorkSpan&) = delete;

 private:
  friend class WorkProfile;
  using Clock = std::chrono::steady_clock;

  std::size_t kind_ = 0;
  bool isOpen_ = false;
  WorkSpan* outer_ = nullptr;
  Clock::time_point start_;
  Clock::duration inner_{};
};

}  // namespace scrapline
