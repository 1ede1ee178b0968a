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

void Collect(const GameObject& object, std::vector<Entry>& outer, SpareLists& spare) {
  std::vector<Entry>* entries = &outer;
  const auto& components = object.Components();
  // The object's first sorting group decides, and only while it is active.
  for (const auto& component : components) {
    Sorted* const group = component->AsSorted();
    if (!group || group->AsDrawable()) continue;
    if (group->IsActiveAndEnabled()) {
      Entry& entry = Append(outer, *group, nullptr);
      entry.members = spare.Take();
      entries = &entry.members;
    }
    break;
  }
  for (const auto& component : components) {
    if (!component->IsActiveAndEnabled()) continue;
    Sorted* const sorted = component->AsSorted();
    if (Drawable* const drawable = sorted ? sorted->AsDrawable() : nullptr) Append(*entries, *drawable, drawable);
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i).ActiveSelf()) Collect(object.Child(i), *entries, spare);
  }
}

// Orders change without notice, so they are sorted in every frame. An entry is large and a list mostly sorted already,
// so its places are read once and sorted on their own, each packed into one number; then each entry of a list that
// was out of order moves twice.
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
    for (Entry& entry : entries) Sort(entry.members);
  }

 private:
  // The ranks of a list are 0 up to its size, so below this they fit in the low bits of a packed place.
  static constexpr int kRankBits = 24;
  static constexpr std::size_t kMaxEntries = std::size_t{1} << kRankBits;

  // Packed places compare as the places do: layer, then order, then rank.
  static std::uint64_t Pack(const Place& place) {
    const auto layer = static_cast<std::uint8_t>(place.layer);
    const std::uint32_t order = static_cast<std::uint32_t>(place.order) ^ 0x80000000U;  // keeps negatives below
    return (std::uint64_t{layer} << 56) | (std::uint64_t{order} << kRankBits) |
           static_cast<std::uint64_t>(place.rankInHierarchy);
  }

  void Reorder(std::vector<Entry>& entries) {
    keys_.clear();
    indexOfRank_.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      keys_.push_back(Pack(entries[i].place));
      indexOfRank_[static_cast<std::size_t>(entries[i].place.rankInHierarchy)] = i;
    }
    std::sort(keys_.begin(), keys_.end());
    moved_.clear();
    for (const std::uint64_t key : keys_) {
      moved_.push_back(std::move(entries[indexOfRank_[key & (kMaxEntries - 1)]]));
    }
    std::move(moved_.begin(), moved_.end(), entries.begin());
    moved_.clear();
  }

  std::vector<std::uint64_t> keys_;
  std::vector<std::size_t> indexOfRank_;
  std::vector<Entry> moved_;  // empty between calls, kept for its memory
};

// The world's drawables, collected again only when the hierarchy has changed.
class DrawingOrder : public FrameSystem {
 public:
  const std::vector<Entry>& BackToFront() {
    const WorkSpan span(kOrderWork);
    Scene& scene = Scene::Current();
    if (std::exchange(version_, scene.HierarchyVersion()) != scene.HierarchyVersion()) {
      spare_.Recycle(entries_);
      Collect(scene.Top(), entries_, spare_);
    }
    sorter_.Sort(entries_);
    return entries_;
  }

 private:
  std::uint64_t version_ = 0;
  std::vector<Entry> entries_;
  SpareLists spare_;
  Sorter sorter_;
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

  for (const Entry& entry : World::System<DrawingOrder>().BackToFront()) {
    list.SetView(entry.sorted->sortingLayer == SortingLayer::Default ? shaken : steady);
    Draw(entry, list);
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
