#include "engine/drawing/draw_list.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace scrapline {
namespace {

// How many batches back a mesh looks for one to join.
constexpr std::size_t kMergeReach = 12;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr Rect kNothing{{kInfinity, kInfinity}, {-kInfinity, -kInfinity}};

Rect Union(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

// Floats compared as stored: what is the same in this way also gives the same results.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
bool SameVertices(std::span<const Vertex> a, std::span<const Vertex> b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

Rect ToRect(PixelRect area) {
  const auto point = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
  return {point(area.x, area.y), point(area.x + area.width, area.y + area.height)};
}

// Writes the vertices on the screen from `out` on, and gives their bounds. Kept in line with its caller, where it
// runs for every vertex of every frame; the map and the tint come as copies of their own, which stay in registers.
[[gnu::always_inline]] inline Rect Place(std::span<const Vertex> triangles, const Affine toScreen, const Color tint,
                                         DrawList::ScreenVertex* out) {
  Rect bounds = kNothing;
  // A mesh is mostly of one colour, so the colour is worked out again only where it changes.
  Color lastColor = triangles.front().color;
  Rgba8 lastRgba = Rgba8::From(lastColor * tint);
  for (const Vertex& vertex : triangles) {
    const Vec2 position = toScreen.Point(vertex.position);
    bounds = Union(bounds, {position, position});
    if (!SameBits(vertex.color, lastColor)) {
      lastColor = vertex.color;
      lastRgba = Rgba8::From(lastColor * tint);
    }
    // One coordinate a rounding error outside the texture would make the renderer refuse the whole batch.
    *out++ = {position, lastRgba, {Clamp01(vertex.uv.x), Clamp01(vertex.uv.y)}};
  }
  return bounds;
}

}  // namespace

void DrawList::Begin(Rect view, PixelRect viewport) {
  for (Batch& batch : batches_) {
    batch.texture.reset();
    batch.vertices.clear();
  }
  batchCount_ = 0;
  SetViewport(view, viewport);
}

void DrawList::SetViewport(Rect view, PixelRect viewport) {
  viewport_ = viewport;
  clips_ = {viewport};
  view_.reset();
  SetView(view);
}

void DrawList::SetView(Rect view) {
  // Each drawable sets its view, mostly the one already set.
  if (view_ && SameBits(*view_, view)) return;
  view_ = view;
  const Vec2 scale{viewport_.width / view.Size().x, -viewport_.height / view.Size().y};
  const Vec2 topLeft{view.min.x, view.max.y};
  worldToScreen_ = Affine::Place(ToRect(viewport_).min - topLeft * scale, 0, scale);
  screenToWorld_ = worldToScreen_.Inverse();
}

DrawList::ScreenVertex* DrawList::ScreenVertices::Room(std::size_t count) {
  if (room_.size() < size_ + count) room_.resize(std::max(size_ + count, room_.size() * 2));
  return room_.data() + size_;
}

void DrawList::Add(const TextureRef& texture, std::span<const Vertex> triangles, const Affine& toWorld, Color tint,
                   Blend blend) {
  AddPlaced<false>(texture, triangles, nullptr, toWorld, tint, blend);
}

void DrawList::Add(const Mesh& mesh, Placed& last, const Affine& toWorld, Color tint, Blend blend) {
  AddPlaced<true>(mesh.texture, mesh.vertices, &last, toWorld, tint, blend);
}

template <bool kRemembers>
void DrawList::AddPlaced(const TextureRef& texture, std::span<const Vertex> triangles, Placed* last,
                         const Affine& toWorld, Color tint, Blend blend) {
  if (triangles.size() % 3 != 0) throw std::invalid_argument("a triangle has three vertices");
  if (tint.a <= 0 || clips_.back().IsEmpty() || triangles.empty()) return;

  // The mesh is written where it will most likely stay: after the batch that it may join, or in the next one. Which
  // batch it joins depends on where it lands, so that is known only afterwards. The next batch is made first, so that
  // starting it then moves nothing.
  if (batchCount_ == batches_.size()) batches_.emplace_back();
  const std::size_t joinable = Joinable(texture, blend);
  Batch& written = joinable > 0 ? batches_[batchCount_ - joinable] : batches_[batchCount_];
  ScreenVertex* const first = written.vertices.Room(triangles.size());
  ScreenVertex* const end = first + triangles.size();

  const Affine toScreen = worldToScreen_ * toWorld;
  Rect bounds;
  if constexpr (kRemembers) {
    if (SameBits(last->toScreen, toScreen) && SameBits(last->tint, tint) && SameVertices(last->given, triangles)) {
      std::copy(last->placed.begin(), last->placed.end(), first);
      bounds = last->bounds;
    } else {
      bounds = Place(triangles, toScreen, tint, first);
      last->given.assign(triangles.begin(), triangles.end());
      last->toScreen = toScreen;
      last->tint = tint;
      last->placed.assign(first, end);
      last->bounds = bounds;
    }
  } else {
    bounds = Place(triangles, toScreen, tint, first);
  }
  if (!bounds.Overlaps(ToRect(clips_.back()))) return;

  Batch& batch = joinable > 0 && CanJoin(joinable, bounds) ? written : NewBatch(texture, blend);
  if (&batch != &written) std::copy(first, end, batch.vertices.Room(triangles.size()));
  batch.vertices.Keep(triangles.size());
  batch.bounds = Union(batch.bounds, bounds);
}

std::size_t DrawList::Joinable(const TextureRef& texture, Blend blend) const {
  for (std::size_t back = 1; back <= std::min(batchCount_, kMergeReach); ++back) {
    const Batch& batch = batches_[batchCount_ - back];
    if (batch.texture == texture && batch.blend == blend && batch.clip == clips_.back()) return back;
  }
  return 0;
}

bool DrawList::CanJoin(std::size_t back, const Rect& bounds) const {
  for (std::size_t between = 1; between < back; ++between) {
    if (batches_[batchCount_ - between].bounds.Overlaps(bounds)) return false;
  }
  return true;
}

DrawList::Batch& DrawList::NewBatch(const TextureRef& texture, Blend blend) {
  Batch& batch = batches_[batchCount_++];
  batch.texture = texture;
  batch.blend = blend;
  batch.clip = clips_.back();
  batch.bounds = kNothing;
  return batch;
}

void DrawList::PushClip(Rect area) {
  const Rect outer = ToRect(clips_.back());
  const Vec2 topLeft = worldToScreen_.Point({area.min.x, area.max.y});
  const Vec2 bottomRight = worldToScreen_.Point({area.max.x, area.min.y});
  const auto within = [](float value, float min, float max) {
    return static_cast<int>(std::lround(std::clamp(value, min, max)));
  };
  const int left = within(topLeft.x, outer.min.x, outer.max.x);
  const int top = within(topLeft.y, outer.min.y, outer.max.y);
  const int right = within(bottomRight.x, outer.min.x, outer.max.x);
  const int bottom = within(bottomRight.y, outer.min.y, outer.max.y);
  clips_.push_back({left, top, std::max(0, right - left), std::max(0, bottom - top)});
}

void DrawList::PopClip() {
  if (clips_.size() == 1) throw std::logic_error("PopClip without PushClip");
  clips_.pop_back();
}

float DrawList::PixelsPerUnit(const Affine& toWorld) const {
  const Affine toScreen = worldToScreen_ * toWorld;
  return std::max(toScreen.xAxis.Length(), toScreen.yAxis.Length());
}

Vec2 DrawList::SnapToPixel(Vec2 world) const {
  const Vec2 screen = worldToScreen_.Point(world);
  return screenToWorld_.Point({std::round(screen.x), std::round(screen.y)});
}

}  // namespace scrapline
