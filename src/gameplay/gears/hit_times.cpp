/*
 * Keeps at most one timestamp per object in a short unsorted list, so a caller asks IsDue, acts,
 * and then calls NoteNow.
 */
#include "gameplay/gears/hit_times.h"

#include "engine/tasks/time.h"

namespace scrapline {
namespace {

// Six frames of 1/60 s must count as 0.1 s however their sum is rounded.
constexpr double kRoundingSlack = 1e-6;

}  // namespace

const HitTimes::Entry* HitTimes::Find(Handle<GameObject> object) const {
  const auto found = std::ranges::find(entries_, object, &Entry::object);
  return found == entries_.end() ? nullptr : &*found;
}

bool HitTimes::IsDue(Handle<GameObject> object, float interval) const {
  const Entry* const entry = Find(object);
  // An object without an entry is due at once; with an interval of 0.1, an age of 0.0999999 passes
  // too.
  return !entry || Time::Now() - entry->time + kRoundingSlack >= interval;
}

void HitTimes::NoteNow(Handle<GameObject> object) {
  // Erasing first replaces the old time, since Find stops at the first match.
  std::erase_if(entries_, [&](const Entry& entry) { return entry.object == object; });
  entries_.push_back({object, Time::Now()});
}

void HitTimes::ForgetGone() {
  std::erase_if(entries_, [](const Entry& entry) { return !entry.object || !entry.object->ActiveInHierarchy(); });
}

void HitTimes::ForgetOlderThan(float seconds) {
  std::erase_if(entries_, [&](const Entry& entry) { return Time::Now() - entry.time > seconds; });
}

}  // namespace scrapline
