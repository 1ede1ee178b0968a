#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace scrapline {

class HighlightMarker;

// Darkens its rectangle and stops touches there, but for a hole over each marked object.
class HighlightOverlay : public Graphic {
 public:
  HighlightOverlay() { color = kBlack.WithAlpha(0.78F); }

  // How dark it is, from 0 to 1, at a point of its own space.
  float DarknessAt(Vec2 point) const { return Darkness(Holes(), point); }

  bool StopsTouchAt(Vec2 point) const override;
  void Draw(DrawList& list, float alpha) override;

  // The width of the holes' soft edges, as a share of the overlay's height: at 1 it is all but clear.
  float smoothness = 0.012F;

 private:
  friend class HighlightMarker;

  std::vector<Rect> Holes() const;
  float EdgeWidth() const;
  float Darkness(const std::vector<Rect>& holes, Vec2 point) const;
  std::vector<float> GridLines(const std::vector<Rect>& holes, Axis axis) const;

  std::vector<Handle<HighlightMarker>> markers_;
  Mesh mesh_;
};

// Makes its object a hole in an overlay while it is active: its rectangle, or else a spot around its position.
class HighlightMarker : public Component {
 public:
  void SetOverlay(HighlightOverlay& overlay);

 private:
  Handle<HighlightOverlay> overlay_;
};

}  // namespace scrapline
