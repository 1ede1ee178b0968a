/*
 * Lists a scene's drawables from back to front in two steps. `BackToFront` first gathers entries,
 * walking the hierarchy alongside the visits recorded last time, so that unchanged runs are moved
 * over and the rest is collected anew. Then it reads layers and orders again and sorts them as
 * packed numbers, reordering group members in place but not the top list. The result points into
 * `entries_`, so it is filled again in each call, even when the order is the same.
 */
#include "engine/drawing/drawing_order.h"

#include <algorithm>
#include <utility>

#include "base/work_profile.h"

namespace scrapline {
namespace {

using Entry = DrawingOrder::Entry;
using Place = DrawingOrder::Place;
using SpareLists = DrawingOrder::SpareLists;

const WorkKind kOrderWork("drawing order");

// Made in place, since a busy scene collects again in most frames.
Entry& Append(std::vector<Entry>& entries, Sorted& sorted, Drawable* drawable) {
  Entry& entry = entries.emplace_back();
  entry.sorted = &sorted;
  entry.drawable = drawable;
  entry.place.rankInHierarchy = static_cast<int>(entries.size()) - 1;
  return entry;
}

// Where the object's drawables and descendants go: into the list of its first sorting group, made here, while that
// group is active; else into `outer`.
std::vector<Entry>& ListFor(const GameObject& object, std::vector<Entry>& outer, SpareLists& spare) {
  // A group is told from a drawable by its null `AsDrawable`. If the first group is inactive, a
  // later one is not tried. The list returned may lie inside the last entry of `outer`, so nothing
  // may be appended to `outer` while it is in use.
  for (const auto& component : object.Components()) {
    Sorted* const group = component->AsSorted();
    if (!group || group->AsDrawable()) continue;
    if (!group->IsActiveAndEnabled()) break;
    Entry& entry = Append(outer, *group, nullptr);
    entry.members = spare.Take();
    return entry.members;
  }
  return outer;
}

void AppendDrawables(const GameObject& object, std::vector<Entry>& entries) {
  for (const auto& component : object.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    Sorted* const sorted = component->AsSorted();
    if (Drawable* const drawable = sorted ? sorted->AsDrawable() : nullptr) Append(entries, *drawable, drawable);
  }
}

// Used below a sorting group. It records no visits, so no part of a group's members can be handed
// on by itself.
void Collect(const GameObject& object, std::vector<Entry>& outer, SpareLists& spare) {
  std::vector<Entry>& entries = ListFor(object, outer, spare);
  AppendDrawables(object, entries);
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i).ActiveSelf()) Collect(object.Child(i), entries, spare);
  }
}

// The ranks of a list are 0 up to its size, so below this they fit in the low bits of a packed place.
constexpr int kRankBits = 24;
constexpr std::size_t kMaxEntries = std::size_t{1} << kRankBits;

// Packed places compare as the places do: layer, then order, then rank.
std::uint64_t Pack(const Place& place) {
  // The layer takes bits 56 and up, the order bits 24 to 55, the rank the lowest 24. Flipping the
  // order's top bit turns -1 into 0x7FFFFFFF and 0 into 0x80000000, so -1 comes first when
  // compared unsigned.
  const auto layer = static_cast<std::uint8_t>(place.layer);
  const std::uint32_t order = static_cast<std::uint32_t>(place.order) ^ 0x80000000U;  // keeps negatives below
  return (std::uint64_t{layer} << 56) | (std::uint64_t{order} << kRankBits) |
         static_cast<std::uint64_t>(place.rankInHierarchy);
}

std::size_t RankOf(std::uint64_t packed) { return packed & (kMaxEntries - 1); }

}  // namespace

std::vector<Entry> SpareLists::Take() {
  if (spare_.empty()) return {};
  std::vector<Entry> list = std::move(spare_.back());
  spare_.pop_back();
  return list;
}

void SpareLists::Recycle(std::vector<Entry>& entries) {
  for (Entry& entry : entries) {
    // Emptied before it is kept, so that `Take` hands out lists with room but no entries.
    Recycle(entry.members);
    if (entry.members.capacity() > 0) spare_.push_back(std::move(entry.members));
  }
  entries.clear();
}

void DrawingOrder::Sorter::Sort(std::vector<Entry>& entries) {
  // The rank stays as `Append` set it, because an earlier sort may have left the list out of
  // hierarchy order.
  for (Entry& entry : entries) {
    entry.place.layer = entry.sorted->sortingLayer;
    entry.place.order = entry.sorted->sortingOrder;
  }
  const auto isBehind = [](const Entry& a, const Entry& b) { return a.place < b.place; };
  if (!std::is_sorted(entries.begin(), entries.end(), isBehind)) {
    if (entries.size() < kMaxEntries) {
      Reorder(entries);
    } else {
      std::sort(entries.begin(), entries.end(), isBehind);
    }
  }
  for (Entry& entry : entries) {
    if (!entry.members.empty()) Sort(entry.members);
  }
}

void DrawingOrder::Sorter::Reorder(std::vector<Entry>& entries) {
  keys_.clear();
  indexOfRank_.resize(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    keys_.push_back(Pack(entries[i].place));
    // A rank is no index once the list has been reordered: with ranks 2, 0, 1 in it,
    // `indexOfRank_` becomes 1, 2, 0.
    indexOfRank_[static_cast<std::size_t>(entries[i].place.rankInHierarchy)] = i;
  }
  std::sort(keys_.begin(), keys_.end());
  moved_.clear();
  for (const std::uint64_t key : keys_) moved_.push_back(std::move(entries[indexOfRank_[RankOf(key)]]));
  std::move(moved_.begin(), moved_.end(), entries.begin());
  moved_.clear();
}

const std::vector<const Entry*>& DrawingOrder::BackToFront() {
  const WorkSpan span(kOrderWork);
  const GameObject& top = Scene::Current().Top();
  if (visits_.empty() || visits_.front().object != &top || visits_.front().stamp != top.ContentStamp()) {
    Regather(top);
  }
  SortTopList();
  return backToFront_;
}

void DrawingOrder::Regather(const GameObject& top) {
  std::swap(entries_, lastEntries_);
  std::swap(visits_, lastVisits_);
  entries_.clear();
  visits_.clear();
  Gather(top, lastVisits_.empty() ? nullptr : &lastVisits_.front());
  // Has to wait until gathering has moved out the entries it hands on; the member lists still here
  // are then free for reuse.
  spare_.Recycle(lastEntries_);
  lastVisits_.clear();
}

void DrawingOrder::Gather(const GameObject& object, const Visit* last) {
  if (last && last->object == &object && last->stamp == object.ContentStamp()) {
    HandOn(*last);
    return;
  }
  const std::size_t at = visits_.size();
  // Recorded before its children, so that the visits below it follow it directly; the last two
  // fields are filled in at the end. `at` is an index because `visits_` may move as it grows.
  visits_.push_back({&object, object.ContentStamp(), entries_.size(), 0, 0});
  std::vector<Entry>& list = ListFor(object, entries_, spare_);
  AppendDrawables(object, list);
  const bool grouped = &list != &entries_;
  const Visit* lastChild = last ? last + 1 : nullptr;
  const Visit* const lastEnd = last ? last + last->visits : nullptr;
  for (int i = 0; i < object.ChildCount(); ++i) {
    const GameObject& child = object.Child(i);
    if (!child.ActiveSelf()) continue;
    // `list` lies in the last entry of `entries_`, which must not grow meanwhile; `Collect` adds
    // only to `list`.
    if (grouped) {
      Collect(child, list, spare_);
      continue;
    }
    const Visit* const match = Find(child, lastChild, lastEnd);
    Gather(child, match);
    // Matches only go forward. If A, B, C become C, A, B, then C is found at the third look, and A
    // and B, now passed, are gathered afresh.
    if (match) lastChild = match + match->visits;
  }
  visits_[at].end = entries_.size();
  visits_[at].visits = visits_.size() - at;
}

const DrawingOrder::Visit* DrawingOrder::Find(const GameObject& child, const Visit* from, const Visit* end) {
  for (int looked = 0; from && from < end && looked < kSiblingsLookedAt; ++looked, from += from->visits) {
    if (from->object == &child) return from;
  }
  return nullptr;
}

void DrawingOrder::HandOn(const Visit& last) {
  const std::size_t first = entries_.size();
  for (std::size_t i = last.first; i < last.end; ++i) entries_.push_back(std::move(lastEntries_[i]));
  const auto handedOn = static_cast<std::ptrdiff_t>(visits_.size());
  visits_.insert(visits_.end(), &last, &last + last.visits);
  for (auto visit = visits_.begin() + handedOn; visit != visits_.end(); ++visit) {
    // Shifted to the run's new start: when a run from 10 now starts at 7, a visit below it with 12
    // to 14 gets 9 to 11.
    visit->first = visit->first - last.first + first;
    visit->end = visit->end - last.first + first;
  }
}

void DrawingOrder::SortTopList() {
  // The places are read, and packed, in one pass over the entries, which are large.
  keys_.clear();
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    const Sorted& sorted = *entry.sorted;
    entry.place = {sorted.sortingLayer, sorted.sortingOrder, static_cast<int>(i)};
    keys_.push_back(Pack(entry.place));
    if (!entry.members.empty()) sorter_.Sort(entry.members);
  }
  backToFront_.resize(entries_.size());
  // Ranks beyond 24 bits would spill into the order's bits, so the places themselves are compared
  // here.
  if (entries_.size() >= kMaxEntries) {
    for (std::size_t i = 0; i < entries_.size(); ++i) backToFront_[i] = &entries_[i];
    std::sort(backToFront_.begin(), backToFront_.end(),
              [](const Entry* a, const Entry* b) { return a->place < b->place; });
    return;
  }
  // Mostly the places of the last frame, and then their order is too.
  if (keys_ != lastKeys_) {
    // The sorted keys depend on these alone, so they are sorted again only when these differ.
    std::swap(keys_, lastKeys_);
    sortedKeys_ = lastKeys_;
    std::sort(sortedKeys_.begin(), sortedKeys_.end());
  }
  for (std::size_t i = 0; i < sortedKeys_.size(); ++i) backToFront_[i] = &entries_[RankOf(sortedKeys_[i])];
}

}  // namespace scrapline
