#pragma once

#include "engine/drawing/draw_list.h"
#include "engine/ui/rect_transform.h"

namespace scrapline {

// Something that a canvas draws in its object's rectangle. An object has at most one. Its fields may be changed at any
// time: the mesh is made when it is drawn.
class Graphic : public UiComponent {
 public:
  // The length that its content wants. A height may depend on the present width.
  virtual float ContentLength(Axis axis) const { return Along(Transform().Size(), axis); }
  // Whether it stops a touch at that point of its own space.
  virtual bool StopsTouchAt(Vec2 point) const { return raycastTarget && Transform().LocalRect().Contains(point); }
  // Whether a mask that hides its rectangle hides all of it.
  virtual bool StaysInRect() const { return true; }

  // `alpha` is that of the groups above it.
  virtual void Draw(DrawList& list, float alpha) = 0;

  Color color;
  Color tint;  // multiplies the colour; a button's states use it
  // Whether it stops touches, even while it is transparent. They go to the nearest pointer handler at or above it.
  bool raycastTarget = true;

 protected:
  bool HasEffects() const;
  void ApplyEffects(Mesh& mesh) const;
  Color DrawTint(float alpha) const { return tint.WithAlpha(tint.a * alpha); }
};

}  // namespace scrapline
