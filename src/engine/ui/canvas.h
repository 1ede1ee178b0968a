#pragma once

#include <optional>
#include <vector>

#include "engine/drawing/drawable.h"
#include "engine/ui/rect_transform.h"

namespace scrapline {

// Fades its object and all below it, and can take them out of play.
class CanvasGroup : public UiComponent {
 public:
  // Whether every group at or above the object is interactable.
  static bool AllowsInteraction(const GameObject& object);

  float alpha = 1;
  bool interactable = true;    // off: buttons still stop a touch, but do nothing
  bool blocksRaycasts = true;  // off: touches pass through
};

// Only what lies within its upright rectangle shows and takes touches, of its object and all below it.
class RectMask : public UiComponent {};

// One rectangle of a canvas with all that it inherits. Good until the hierarchy next changes.
struct CanvasItem {
  RectTransform* rect = nullptr;
  float alpha = 1;
  std::optional<Rect> clip;  // world units
  bool blocksRaycasts = true;
  bool raycasterEnabled = true;
};

// Draws the graphics at and below its object, in the order of the hierarchy, as one entry of the drawing order.
//
// A canvas with none above it fills the camera's view, 750 units wide. One inside another is drawn as part of that one,
// unless it overrides sorting; it then also leaves the masks above it behind.
class Canvas : public Drawable {
 public:
  explicit Canvas(int order = 0);

  void OverrideSorting(SortingLayer layer, int order);

  bool IsRoot() const;
  // Whether it has a place of its own in the drawing order.
  bool SortsItself() const { return overrideSorting || IsRoot(); }
  // Screen pixels to a canvas unit.
  float ScaleFactor() const;

  // Happens by itself when it is enabled, and in every frame.
  void FitToView();

  // Appends what it draws, back to front.
  void CollectItems(std::vector<CanvasItem>& items) const;
  void Draw(DrawList& list) override;

  bool overrideSorting = false;
  // Off: it keeps the place, size and scale that it is given, as a bar over a figure in the world does.
  bool fitsView = true;
  // Off: touches on this canvas do nothing. They do not reach what lies behind it either.
  bool raycasterEnabled = true;

 protected:
  void OnEnable() override;

 private:
  std::vector<CanvasItem> drawnItems_;
};

}  // namespace scrapline
