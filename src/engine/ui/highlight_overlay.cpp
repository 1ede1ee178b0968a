/*
 * Draws a dark sheet with soft-edged holes over the marked objects. Markers enter themselves in an
 * overlay's list, and Holes turns the active ones into rectangles in the overlay's own space
 * whenever it is asked, so a hole follows its object without any notice. Darkness derives the
 * shade at a point from its distance to the holes, and Draw samples it at each crossing of the
 * lines that GridLines chooses.
 */
#include "engine/ui/highlight_overlay.h"

#include <algorithm>

namespace scrapline {
namespace {

// The clear area reaches this far beyond the marked rectangle, which rounds its corners.
constexpr float kHoleMargin = 14;
constexpr Vec2 kSpotSize{120, 120};
constexpr int kStepsAcrossMargin = 4;
constexpr int kStepsAcrossEdge = 6;

// Clamping leaves a point inside the area where it is, so the distance there is 0.
float DistanceTo(Rect area, Vec2 point) {
  const Vec2 nearest{std::clamp(point.x, area.min.x, area.max.x), std::clamp(point.y, area.min.y, area.max.y)};
  return Distance(point, nearest);
}

}  // namespace

void HighlightMarker::SetOverlay(HighlightOverlay& overlay) {
  // A marker belongs to one overlay at a time. Leaving the old list first also means that setting
  // the same overlay twice does not enter the marker twice.
  if (overlay_) std::erase(overlay_->markers_, Handle(this));
  overlay_ = overlay;
  overlay.markers_.emplace_back(this);
}

std::vector<Rect> HighlightOverlay::Holes() const {
  const RectTransform& own = Transform();
  std::vector<Rect> holes;
  for (const Handle<HighlightMarker>& marker : markers_) {
    if (!marker || !marker->IsActiveAndEnabled()) continue;
    if (const RectTransform* rect = RectTransform::Find(marker->Object())) {
      const Rect bounds = rect->WorldBounds();
      const Vec2 span = own.WorldToLocal(bounds.max) - own.WorldToLocal(bounds.min);
      // The corners may change order on their way into this space, for example under a negative
      // scale, so the span is made positive.
      holes.push_back(Rect::Around(own.WorldToLocal(bounds.Center()), {std::abs(span.x), std::abs(span.y)}));
    } else {
      holes.push_back(Rect::Around(own.WorldToLocal(marker->Object().Position()), kSpotSize));
    }
  }
  return holes;
}

// The lower limit keeps the range in Darkness from shrinking to nothing when `smoothness` is 0.
float HighlightOverlay::EdgeWidth() const { return std::max(1.0F, smoothness * Transform().Size().y); }

float HighlightOverlay::Darkness(const std::vector<Rect>& holes, Vec2 point) const {
  const float edge = EdgeWidth();
  float t = 1;
  // The smallest value wins, so where holes lie close together one does not darken another. With
  // an edge of 10, a point 19 away from a hole gives 0.5.
  for (const Rect& hole : holes) t = std::min(t, InverseLerp(kHoleMargin, kHoleMargin + edge, DistanceTo(hole, point)));
  // Flattens the slope at both ends of the edge, so that no crease shows there: 0.25 becomes about
  // 0.16.
  return t * t * (3 - 2 * t);
}

// The margin stops touches too, or a neighbour of the marked button could be tapped through it.
bool HighlightOverlay::StopsTouchAt(Vec2 point) const {
  return Graphic::StopsTouchAt(point) &&
         std::ranges::none_of(Holes(), [point](const Rect& hole) { return hole.Contains(point); });
}

// The darkness is carried by the vertices of a grid, whose lines lie close together only where it changes.
std::vector<float> HighlightOverlay::GridLines(const std::vector<Rect>& holes, Axis axis) const {
  const float first = Along(Transform().LocalRect().min, axis);
  const float last = Along(Transform().LocalRect().max, axis);
  // The two borders are always lines, so the grid covers the whole rectangle even without a hole.
  std::vector<float> lines{first, last};
  const auto addAround = [&](float distance) {
    for (const Rect& hole : holes) {
      for (const float line : {Along(hole.min, axis) - distance, Along(hole.max, axis) + distance}) {
        if (line > first && line < last) lines.push_back(line);
      }
    }
  };
  // Stops short of the full margin, at distances 0, 3.5, 7 and 10.5, because the next loop begins
  // with 14. A hole adds at most 22 lines to an axis.
  for (int step = 0; step < kStepsAcrossMargin; ++step) addAround(kHoleMargin * step / kStepsAcrossMargin);
  for (int step = 0; step <= kStepsAcrossEdge; ++step) addAround(kHoleMargin + EdgeWidth() * step / kStepsAcrossEdge);
  // The lines come mixed from several holes and both sides, but Draw takes neighbours in the list
  // as the sides of a cell.
  std::ranges::sort(lines);
  return lines;
}

void HighlightOverlay::Draw(DrawList& list, float alpha) {
  const std::vector<Rect> holes = Holes();
  const std::vector<float> xs = GridLines(holes, Axis::Horizontal);
  const std::vector<float> ys = GridLines(holes, Axis::Vertical);
  std::vector<Vertex> grid;
  for (const float y : ys) {
    for (const float x : xs) grid.push_back({{x, y}, {}, color.WithAlpha(color.a * Darkness(holes, {x, y}))});
  }

  mesh_.Clear();
  const auto at = [&](std::size_t column, std::size_t row) -> const Vertex& { return grid[row * xs.size() + column]; };
  for (std::size_t row = 1; row < ys.size(); ++row) {
    for (std::size_t column = 1; column < xs.size(); ++column) {
      mesh_.AddQuad(at(column - 1, row - 1), at(column - 1, row), at(column, row), at(column, row - 1));
    }
  }
  list.Add(mesh_, Object().ToWorld(), DrawTint(alpha));
}

}  // namespace scrapline
