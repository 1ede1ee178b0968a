#include "engine/drawing/world_picture.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/work_profile.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/drawable.h"
#include "engine/drawing/window_renderer.h"
#include "engine/scene/world.h"
#include "platform/device/virtual_window.h"

namespace scrapline {
namespace {

const WorkKind kOrderWork("drawing order");

// Where an entry stands among its siblings: by sorting layer, then sorting order, then hierarchy.
struct Place {
  SortingLayer layer = SortingLayer::Default;
  int order = 0;
  int rankInHierarchy = 0;

  friend constexpr auto operator<=>(const Place&, const Place&) = default;
};

// A drawable, or a sorting group with its members.
struct Entry {
  Handle<Sorted> sorted;
  Drawable* drawable = nullptr;
  std::vector<Entry> members;
  Place place;  // read again before each sort
};

// Member lists kept from earlier collections, so that collecting again, which a busy scene does in most frames,
// allocates nothing.
class SpareLists {
 public:
  std::vector<Entry> Take() {
    if (spare_.empty()) return {};
    std::vector<Entry> list = std::move(spare_.back());
    spare_.pop_back();
    return list;
  }

  // Empties `entries`, keeping the lists of its members and theirs.
  void Recycle(std::vector<Entry>& entries) {
    for (Entry& entry : entries) {
      Recycle(entry.members);
      if (entry.members.capacity() > 0) spare_.push_back(std::move(entry.members));
    }
    entries.clear();
  }

 private:
  std::vector<std::vector<Entry>> spare_;
};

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
  const auto layer = static_cast<std::uint8_t>(place.layer);
  const std::uint32_t order = static_cast<std::uint32_t>(place.order) ^ 0x80000000U;  // keeps negatives below
  return (std::uint64_t{layer} << 56) | (std::uint64_t{order} << kRankBits) |
         static_cast<std::uint64_t>(place.rankInHierarchy);
}

std::size_t RankOf(std::uint64_t packed) { return packed & (kMaxEntries - 1); }

// Sorts the members of sorting groups in place. Orders change without notice, so they are sorted in every frame. An
// entry is large and a list mostly sorted already, so its places are read once and sorted on their own, each packed
// into one number; then each entry of a list that was out of order moves twice.
class Sorter {
 public:
  void Sort(std::vector<Entry>& entries) {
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

 private:
  void Reorder(std::vector<Entry>& entries) {
    keys_.clear();
    indexOfRank_.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      keys_.push_back(Pack(entries[i].place));
      indexOfRank_[static_cast<std::size_t>(entries[i].place.rankInHierarchy)] = i;
    }
    std::sort(keys_.begin(), keys_.end());
    moved_.clear();
    for (const std::uint64_t key : keys_) moved_.push_back(std::move(entries[indexOfRank_[RankOf(key)]]));
    std::move(moved_.begin(), moved_.end(), entries.begin());
    moved_.clear();
  }

  std::vector<std::uint64_t> keys_;
  std::vector<std::size_t> indexOfRank_;
  std::vector<Entry> moved_;  // empty between calls, kept for its memory
};

// The world's drawables. The top list stays in the order of the hierarchy, so that each object's part of it is one
// run, and is gathered again only for the objects that have changed since: an object whose content stamp is the same
// hands on its run as it is. A sorting group's members are one entry of the top list, so they go along with it.
class DrawingOrder : public FrameSystem {
 public:
  const std::vector<const Entry*>& BackToFront() {
    const WorkSpan span(kOrderWork);
    const GameObject& top = Scene::Current().Top();
    if (visits_.empty() || visits_.front().object != &top || visits_.front().stamp != top.ContentStamp()) {
      Regather(top);
    }
    SortTopList();
    return backToFront_;
  }

 private:
  // What an object gave the top list at the last gathering: its run of entries, and how many visits, its own first,
  // were made to it and to those below it that gave the top list entries of their own.
  struct Visit {
    const GameObject* object;  // only compared, since it may have gone
    std::uint64_t stamp;
    std::size_t first;
    std::size_t end;
    std::size_t visits;
  };

  // How many of an object's earlier children are passed over in looking for one of the present ones. Beyond that a
  // child that has moved up among its siblings is gathered afresh, which costs time, but never a wrong picture.
  static constexpr int kSiblingsLookedAt = 4;

  void Regather(const GameObject& top) {
    std::swap(entries_, lastEntries_);
    std::swap(visits_, lastVisits_);
    entries_.clear();
    visits_.clear();
    Gather(top, lastVisits_.empty() ? nullptr : &lastVisits_.front());
    spare_.Recycle(lastEntries_);
    lastVisits_.clear();
  }

  // `last` is the object's visit at the last gathering, or null.
  void Gather(const GameObject& object, const Visit* last) {
    if (last && last->object == &object && last->stamp == object.ContentStamp()) {
      HandOn(*last);
      return;
    }
    const std::size_t at = visits_.size();
    visits_.push_back({&object, object.ContentStamp(), entries_.size(), 0, 0});
    std::vector<Entry>& list = ListFor(object, entries_, spare_);
    AppendDrawables(object, list);
    const bool grouped = &list != &entries_;
    const Visit* lastChild = last ? last + 1 : nullptr;
    const Visit* const lastEnd = last ? last + last->visits : nullptr;
    for (int i = 0; i < object.ChildCount(); ++i) {
      const GameObject& child = object.Child(i);
      if (!child.ActiveSelf()) continue;
      if (grouped) {
        Collect(child, list, spare_);
        continue;
      }
      const Visit* const match = Find(child, lastChild, lastEnd);
      Gather(child, match);
      if (match) lastChild = match + match->visits;
    }
    visits_[at].end = entries_.size();
    visits_[at].visits = visits_.size() - at;
  }

  // The visit to `child` among the earlier children from `from` on, or null.
  static const Visit* Find(const GameObject& child, const Visit* from, const Visit* end) {
    for (int looked = 0; from && from < end && looked < kSiblingsLookedAt; ++looked, from += from->visits) {
      if (from->object == &child) return from;
    }
    return nullptr;
  }

  // Moves an unchanged object's run, and its visits, over from the last gathering.
  void HandOn(const Visit& last) {
    const std::size_t first = entries_.size();
    for (std::size_t i = last.first; i < last.end; ++i) entries_.push_back(std::move(lastEntries_[i]));
    const auto handedOn = static_cast<std::ptrdiff_t>(visits_.size());
    visits_.insert(visits_.end(), &last, &last + last.visits);
    for (auto visit = visits_.begin() + handedOn; visit != visits_.end(); ++visit) {
      visit->first = visit->first - last.first + first;
      visit->end = visit->end - last.first + first;
    }
  }

  void SortTopList() {
    backToFront_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      Entry& entry = entries_[i];
      entry.place = {entry.sorted->sortingLayer, entry.sorted->sortingOrder, static_cast<int>(i)};
      backToFront_.push_back(&entry);
      if (!entry.members.empty()) sorter_.Sort(entry.members);
    }
    if (entries_.size() >= kMaxEntries) {
      std::sort(backToFront_.begin(), backToFront_.end(),
                [](const Entry* a, const Entry* b) { return a->place < b->place; });
      return;
    }
    keys_.clear();
    for (const Entry& entry : entries_) keys_.push_back(Pack(entry.place));
    // Mostly the places of the last frame, and then their order is too.
    if (keys_ != lastKeys_) {
      std::swap(keys_, lastKeys_);
      sortedKeys_ = lastKeys_;
      std::sort(sortedKeys_.begin(), sortedKeys_.end());
    }
    for (std::size_t i = 0; i < sortedKeys_.size(); ++i) backToFront_[i] = &entries_[RankOf(sortedKeys_[i])];
  }

  std::vector<Entry> entries_;  // the top list, in the order of the hierarchy
  std::vector<Visit> visits_;
  std::vector<Entry> lastEntries_;  // those two from the last gathering, while gathering
  std::vector<Visit> lastVisits_;
  SpareLists spare_;
  Sorter sorter_;
  std::vector<std::uint64_t> keys_;
  std::vector<std::uint64_t> lastKeys_;  // the top list's places when it was last sorted, in the hierarchy's order
  std::vector<std::uint64_t> sortedKeys_;
  std::vector<const Entry*> backToFront_;
};

// The meshes that each picture makes again, kept so that making them allocates nothing.
struct KeptMeshes : FrameSystem {
  Mesh background;
  Mesh sideBars;
};

void Draw(const Entry& entry, DrawList& list) {
  for (const Entry& member : entry.members) Draw(member, list);
  if (!entry.drawable) return;
  Guarded("drawing", [&] { entry.drawable->Draw(list); });
  list.PopAllClips();
}

// The world around `view` that the whole window would show at the viewport's scale.
Rect WindowView(Rect view, PixelRect window, PixelRect viewport) {
  const float unitsPerPixel = view.Size().x / static_cast<float>(viewport.width);
  const auto units = [unitsPerPixel](int pixels) { return static_cast<float>(pixels) * unitsPerPixel; };
  return {{view.min.x - units(viewport.x - window.x),
           view.min.y - units(window.y + window.height - viewport.y - viewport.height)},
          {view.max.x + units(window.x + window.width - viewport.x - viewport.width),
           view.max.y + units(viewport.y - window.y)}};
}

// The picture covers the window as a backdrop does, cut evenly at the sides that it overhangs. The viewport's part of
// it is drawn over by the scene.
void DrawSideBars(DrawList& list, const Camera& camera, Rect view, PixelRect window, PixelRect viewport) {
  const Rect whole = WindowView(view, window, viewport);
  const Sprite& picture = *camera.sideBars;
  const Vec2 size = picture.size;
  const float cover = std::max(whole.Size().x / size.x, whole.Size().y / size.y);
  // The share of the picture that shows, on each axis.
  const Vec2 shown{whole.Size().x / (size.x * cover), whole.Size().y / (size.y * cover)};
  const Rect uv = picture.Uv();
  const Vec2 cut = (Vec2{1, 1} - shown) / 2 * uv.Size();
  Mesh& bars = World::System<KeptMeshes>().sideBars;
  bars.Clear();
  bars.texture = picture.texture;
  bars.AddRect(whole, {uv.min + cut, uv.max - cut}, camera.sideBarsTint);
  list.Begin(whole, window);
  list.Add(bars);
}

}  // namespace

void DrawWorld(DrawList& list) {
  const Camera* camera = Camera::Main();
  const Rect steady = Camera::MainView();
  const Rect shaken = camera ? Rect::Around(steady.Center() + camera->ShakeOffset(), steady.Size()) : steady;
  const PixelRect window = Screen::Get().Window();
  const PixelRect viewport = Screen::Get().Viewport();
  if (camera && camera->sideBars && viewport != window) {
    DrawSideBars(list, *camera, steady, window, viewport);
    list.SetViewport(steady, viewport);
  } else {
    list.Begin(steady, viewport);
  }

  Mesh& background = World::System<KeptMeshes>().background;
  background.Clear();
  background.AddRect(steady, camera ? camera->backgroundColor : Camera::kDefaultBackground);
  list.Add(background);

  for (const Entry* entry : World::System<DrawingOrder>().BackToFront()) {
    list.SetView(entry->sorted->sortingLayer == SortingLayer::Default ? shaken : steady);
    Draw(*entry, list);
  }
}

Bitmap TakeScreenshot() {
  DrawList list;
  DrawWorld(list);
  const PixelRect size = Screen::Get().Window();
  VirtualWindow window({static_cast<float>(size.width), static_cast<float>(size.height)});
  return WindowRenderer(window).Capture(list);
}

}  // namespace scrapline
