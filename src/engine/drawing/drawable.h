// What is drawn over what: by sorting layer, then by sorting order, then in the order of the hierarchy (parents before
// their children, siblings in turn).
#pragma once

#include "engine/drawing/draw_list.h"
#include "engine/scene/component.h"

namespace scrapline {

// Camera shake moves only the layer `Default`.
enum class SortingLayer { Default, UI };

class Drawable;

// A component with a place in the drawing order.
class Sorted : public Component {
 public:
  Sorted* AsSorted() final { return this; }
  // Null for a sorting group.
  virtual Drawable* AsDrawable() { return nullptr; }

  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
};

// Takes one place in the drawing order for all that is drawn by its object and that object's descendants. Their own
// layers and orders only sort them among themselves.
class SortingGroup : public Sorted {};

// A component that shows something while it is enabled and its object is active.
class Drawable : public Sorted {
 public:
  Drawable* AsDrawable() final { return this; }

  // Called only when a picture is wanted, which may be never: it must change nothing that the game can observe.
  virtual void Draw(DrawList& list) = 0;
};

}  // namespace scrapline
