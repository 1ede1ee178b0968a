// Where a rectangle lies in its parent. Lengths are canvas units, and y points up.
#pragma once

#include "base/vec2.h"

namespace scrapline {

// Points of a rectangle, from (0, 0) at its lower left to (1, 1): for anchors, pivots and alignments.
struct Anchor {
  static constexpr Vec2 kTopLeft{0, 1}, kTop{0.5F, 1}, kTopRight{1, 1};
  static constexpr Vec2 kLeft{0, 0.5F}, kCenter{0.5F, 0.5F}, kRight{1, 0.5F};
  static constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5F, 0}, kBottomRight{1, 0};
};

enum class Axis { Horizontal, Vertical };

constexpr float& Along(Vec2& vector, Axis axis) { return axis == Axis::Horizontal ? vector.x : vector.y; }
constexpr float Along(const Vec2& vector, Axis axis) { return axis == Axis::Horizontal ? vector.x : vector.y; }

// Distances inward from a rectangle's edges.
struct Insets {
  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }

  constexpr Vec2 Total() const { return {left + right, bottom + top}; }
  constexpr Rect Inside(Rect area) const { return {area.min + Vec2{left, bottom}, area.max - Vec2{right, top}}; }

  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

struct Placement {
  // Its middle lies `offset` from the parent's middle.
  static constexpr Placement Centered(Vec2 offset, Vec2 size) { return At(Anchor::kCenter, offset, size); }
  // Its middle lies `offset` from that point of the parent, so it scales and turns around its middle.
  static constexpr Placement At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, Anchor::kCenter, offset, size};
  }
  // Its own corner or edge lies `offset` from the same one of the parent, so it grows away from there.
  static constexpr Placement Pinned(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, anchor, offset, size};
  }

  // Covers the parent.
  static constexpr Placement Fill(Insets insets = {}) {
    return {{0, 0}, {1, 1}, Anchor::kCenter, insets.Inside({}).Center(), -insets.Total()};
  }
  static constexpr Placement Fill(float inset) { return Fill(Insets::All(inset)); }

  // As wide as the parent, less `sideInset` on each side, and `gap` away from that edge.
  static constexpr Placement AlongTop(float height, float gap = 0, float sideInset = 0) {
    return {{0, 1}, {1, 1}, Anchor::kTop, {0, -gap}, {-2 * sideInset, height}};
  }
  static constexpr Placement AlongBottom(float height, float gap = 0, float sideInset = 0) {
    return {{0, 0}, {1, 0}, Anchor::kBottom, {0, gap}, {-2 * sideInset, height}};
  }

  // For a child that a layout places.
  static constexpr Placement Sized(Vec2 size) { return Centered({}, size); }

  Vec2 anchorMin = Anchor::kCenter;
  Vec2 anchorMax = Anchor::kCenter;
  Vec2 pivot = Anchor::kCenter;
  Vec2 position;             // of the pivot, from the anchors
  Vec2 sizeDelta{100, 100};  // added to the span between the anchors
};

}  // namespace scrapline
