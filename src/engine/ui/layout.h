// Rows, columns, grids and rectangles that fit their content. They run in every frame, after the late updates, so
// nothing has to be marked as changed; and they overrule a child's position, so animate something inside the child.
//
// A child keeps its own size, unless its LayoutElement or ContentFitter gives another. Inactive children take no room.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace scrapline {

class ContentFitter;
class LayoutGroup;

// Runs the layouts of the object, even an inactive one, and of its active descendants now.
void RebuildLayout(GameObject& object);

// RebuildLayout for a tree that is laid out in every frame. It remembers which objects of the tree have a fitter or a
// layout, in the order that they run in, until the hierarchy changes, so a frame visits only those.
class LayoutPlan {
 public:
  void Run(GameObject& root);

 private:
  struct Step {
    RectTransform* rect;
    ContentFitter* fitter;
    LayoutGroup* layout;
  };

  bool IsFor(const GameObject& root) const;
  void Plan(GameObject& object);

  std::vector<Step> steps_;
  const GameObject* root_ = nullptr;
  std::uint64_t hierarchyVersion_ = 0;
  std::uint64_t activeSelfChanges_ = 0;
};

// What its object asks of the layout above it.
class LayoutElement : public UiComponent {
 public:
  static constexpr float kUnset = -1;

  Vec2 preferredSize{kUnset, kUnset};
  // Above 0: its share of a row's or column's spare length, on top of a preferred length, or else of nothing.
  Vec2 flexibleSize;
  bool ignoreLayout = false;
};

// Sizes its object to the layout on it, or else to its text or image, around its pivot.
class ContentFitter : public UiComponent {
 public:
  enum class Fit { Width, Height, Both };

  explicit ContentFitter(Fit fitted = Fit::Both) : fit(fitted) {}

  bool Fits(Axis axis) const { return Enabled() && fit != (axis == Axis::Horizontal ? Fit::Height : Fit::Width); }
  float FittedLength(Axis axis) const;

  Fit fit;
  Vec2 minSize;
};

class LayoutGroup : public UiComponent {
 public:
  // The length that the children and the padding need.
  virtual float ContentLength(Axis axis) const = 0;
  // Widths are arranged before heights, which may depend on them.
  virtual void Arrange(Axis axis) = 0;

  Insets padding;
  Vec2 alignment = Anchor::kCenter;  // where the children lie when there is room to spare

 protected:
  // The children that take part, in a list that the layout keeps for its memory: it lasts until the next call.
  std::span<RectTransform* const> Members() const;
  // The length within the padding.
  float Room(Axis axis) const;
  // The gap before a stretch of that length when it is aligned. Gaps count from the left, or from the top.
  float AlignedGap(Axis axis, float length) const;
  void PlaceMember(RectTransform& member, Axis axis, float gap, float length) const;

 private:
  mutable std::vector<RectTransform*> members_;
};

// A row from left to right, or a column from the top down.
class LinearLayout : public LayoutGroup {
 public:
  explicit LinearLayout(Axis along, float gap = 0) : direction(along), spacing(gap) {}

  float ContentLength(Axis axis) const override;
  void Arrange(Axis axis) override;

  Axis direction;
  float spacing;
  bool stretchAcross = false;  // a row's children take its whole height, a column's its whole width

 private:
  float ContentLength(std::span<RectTransform* const> members, Axis axis) const;
  void ArrangeAlong();
  void ArrangeAcross(Axis across);
};

// Cells of one size, row by row from the top left.
class GridLayout : public LayoutGroup {
 public:
  explicit GridLayout(Vec2 cell, Vec2 gap = {}, int columnCount = 0);

  float ContentLength(Axis axis) const override;
  void Arrange(Axis axis) override;

  Vec2 cellSize;
  Vec2 spacing;
  int columns;  // 0: as many as fit

 private:
  int ColumnCount() const;
  float BlockLength(Axis axis, int memberCount) const;
};

}  // namespace scrapline
