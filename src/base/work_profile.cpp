#include "base/work_profile.h"

#include <algorithm>
#include <utility>

namespace scrapline {
namespace {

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

}  // namespace

WorkKind::WorkKind(std::string name) {
  std::vector<std::string>& kinds = Shared().kinds;
  const auto known = std::find(kinds.begin(), kinds.end(), name);
  index_ = static_cast<std::size_t>(known - kinds.begin());
  if (known == kinds.end()) kinds.push_back(std::move(name));
}

void WorkProfile::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Shared().tallies.assign(Kinds().size(), {});
}

const std::vector<std::string>& WorkProfile::Kinds() { return Shared().kinds; }

void WorkProfile::Take(std::vector<WorkTally>& tallies) {
  std::vector<WorkTally>& kept = Shared().tallies;
  kept.resize(Kinds().size());
  tallies.assign(kept.begin(), kept.end());
  std::fill(kept.begin(), kept.end(), WorkTally{});
}

WorkSpan::WorkSpan(const WorkKind& kind) {
  if (!WorkProfile::enabled_) return;
  kind_ = kind.Index();
  isOpen_ = true;
  outer_ = std::exchange(Shared().innermost, this);
  start_ = Clock::now();
}

WorkSpan::~WorkSpan() {
  if (!isOpen_) return;
  const Clock::duration whole = Clock::now() - start_;
  State& state = Shared();
  state.innermost = outer_;
  if (outer_) outer_->inner_ += whole;
  if (state.tallies.size() <= kind_) state.tallies.resize(kind_ + 1);
  WorkTally& tally = state.tallies[kind_];
  tally.milliseconds += std::chrono::duration<double, std::milli>(whole - inner_).count();
  ++tally.spans;
}

}  // namespace scrapline
