/*
 * Measures kinds of work with nested spans. Open spans form a stack, linked from the innermost
 * outwards through outer_. A closing span reports its whole time to the span around it and counts
 * only what its own inner spans did not use: 10 ms around an inner 4 ms count as 6 and 4. Spans
 * must therefore close in the reverse order of opening, as local variables do.
 */
#include "base/work_profile.h"

#include <algorithm>
#include <utility>

namespace scrapline {
namespace {

// A kind's index is its place in both lists; `tallies` may be the shorter one until it is next
// resized.
struct State {
  std::vector<std::string> kinds;
  std::vector<WorkTally> tallies;
  WorkSpan* innermost = nullptr;
};

// Made on first use, since kinds are named while other files' statics are still being made.
State& Shared() {
  static State state;
  return state;
}

void Count(std::size_t kind, std::chrono::steady_clock::duration time) {
  std::vector<WorkTally>& tallies = Shared().tallies;
  if (tallies.size() <= kind) tallies.resize(kind + 1);
  tallies[kind].milliseconds += std::chrono::duration<double, std::milli>(time).count();
  ++tallies[kind].spans;
}

}  // namespace

WorkKind::WorkKind(std::string name) {
  std::vector<std::string>& kinds = Shared().kinds;
  const auto known = std::find(kinds.begin(), kinds.end(), name);
  // For a new name this is the size of the list, the very place where push_back puts it.
  index_ = static_cast<std::size_t>(known - kinds.begin());
  if (known == kinds.end()) kinds.push_back(std::move(name));
}

// Clears the tallies whether switching on or off. A span that is already open still counts when it
// closes, since it goes by isOpen_.
void WorkProfile::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Shared().tallies.assign(Kinds().size(), {});
}

const std::vector<std::string>& WorkProfile::Kinds() { return Shared().kinds; }

void WorkProfile::Take(std::vector<WorkTally>& tallies) {
  std::vector<WorkTally>& kept = Shared().tallies;
  // Gives kinds that were named since, or have not run, an empty tally, so the result has one
  // entry for each kind.
  kept.resize(Kinds().size());
  tallies.assign(kept.begin(), kept.end());
  std::fill(kept.begin(), kept.end(), WorkTally{});
}

void WorkProfile::Attribute(const WorkKind& kind, double milliseconds) {
  WorkSpan* const span = Shared().innermost;
  if (!enabled_ || !span) return;
  const auto time = std::chrono::duration_cast<WorkSpan::Clock::duration>(
      std::chrono::duration<double, std::milli>(std::max(0.0, milliseconds)));
  // Taken from the open span's own share, so the sum over the kinds stays the same.
  span->inner_ += time;
  Count(kind.Index(), time);
}

WorkSpan::WorkSpan(const WorkKind& kind) {
  if (!WorkProfile::enabled_) return;
  kind_ = kind.Index();
  isOpen_ = true;
  outer_ = std::exchange(Shared().innermost, this);
  // Read last, as the destructor reads the clock first, to keep the bookkeeping out of the
  // measured time.
  start_ = Clock::now();
}

WorkSpan::~WorkSpan() {
  if (!isOpen_) return;
  const Clock::duration whole = Clock::now() - start_;
  State& state = Shared();
  state.innermost = outer_;
  if (outer_) outer_->inner_ += whole;
  // Time attributed by another clock may come out a little longer than the span.
  Count(kind_, std::max(whole - inner_, Clock::duration::zero()));
}

}  // namespace scrapline
