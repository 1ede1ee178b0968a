/*
 * Sizes and places rectangles in two passes over a tree, widths and then heights, with parents
 * before their children in each. At each object, Fit lets the fitter set the length and then lets
 * the layout group place its members within it. Lengths are asked for in the other direction:
 * WantedLength, FittedLength and ContentLength call one another down the tree, so a parent can
 * count on what its descendants need before they are arranged. LayoutPlan runs the same steps from
 * a stored list.
 */
#include "engine/ui/layout.h"

#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"

namespace scrapline {
namespace {

// A disabled element counts as none at all, so its preferred size, its share and its
// `ignoreLayout` all lapse.
const LayoutElement* EnabledElement(RectTransform& rect) {
  const LayoutElement* element = rect.Parts().layoutElement;
  return element && element->Enabled() ? element : nullptr;
}

float Flexibility(RectTransform& rect, Axis axis) {
  const LayoutElement* element = EnabledElement(rect);
  return element ? std::max(0.0F, Along(element->flexibleSize, axis)) : 0;
}

float WantedLength(RectTransform& rect, Axis axis) {
  const LayoutElement* element = EnabledElement(rect);
  // A preferred length of 0 counts as set; only a negative one is passed over.
  if (element && Along(element->preferredSize, axis) >= 0) return Along(element->preferredSize, axis);
  // The present size must not count here: a member that had grown into spare room would otherwise
  // claim that length as its need in the next frame, and could not shrink again.
  if (Flexibility(rect, axis) > 0) return 0;
  const ContentFitter* fitter = rect.Parts().fitter;
  return fitter && fitter->Fits(axis) ? fitter->FittedLength(axis) : Along(rect.Size(), axis);
}

// The lower limit keeps an empty row from having a negative gap.
float Gaps(float spacing, int count) { return spacing * static_cast<float>(std::max(0, count - 1)); }

void Fit(RectTransform& rect, ContentFitter* fitter, LayoutGroup* layout, Axis axis) {
  // The fitter goes first, because Arrange reads the object's length to find its room.
  if (fitter && fitter->Fits(axis)) rect.SetLength(axis, fitter->FittedLength(axis));
  if (layout && layout->Enabled()) layout->Arrange(axis);
}

void RebuildAxis(GameObject& object, Axis axis) {
  if (RectTransform* rect = RectTransform::Find(object)) {
    const UiParts& parts = rect->Parts();
    Fit(*rect, parts.fitter, parts.layout, axis);
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    // Asks for the child's own flag, not its state in the hierarchy, so that a tree under an
    // inactive root is laid out too.
    if (object.Child(i).ActiveSelf()) RebuildAxis(object.Child(i), axis);
  }
}

}  // namespace

void RebuildLayout(GameObject& object) {
  RebuildAxis(object, Axis::Horizontal);
  RebuildAxis(object, Axis::Vertical);
}

// Laying out moves and sizes rectangles, and changes nothing that decides which objects are visited: what the
// hierarchy holds, what components it has and which objects are active. Each of those changes the scene's hierarchy
// version, but for an object whose own flag changes under a parent that is kept inactive, which the other count sees.
bool LayoutPlan::IsFor(const GameObject& root) const {
  return root_ == &root && hierarchyVersion_ == Scene::Current().HierarchyVersion() &&
         activeSelfChanges_ == GameObject::ActiveSelfChanges();
}

void LayoutPlan::Run(GameObject& root) {
  // The steps hold plain pointers to components, so an outdated plan must be replaced before any
  // of them is followed.
  if (!IsFor(root)) {
    steps_.clear();
    Plan(root);
    root_ = &root;
    hierarchyVersion_ = Scene::Current().HierarchyVersion();
    activeSelfChanges_ = GameObject::ActiveSelfChanges();
  }
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    for (const Step& step : steps_) Fit(*step.rect, step.fitter, step.layout, axis);
  }
}

// In the order of RebuildAxis.
void LayoutPlan::Plan(GameObject& object) {
  if (RectTransform* rect = RectTransform::Find(object)) {
    const UiParts& parts = rect->Parts();
    // Disabled fitters and layouts are planned as well. Fit checks them at each run, so enabling
    // one needs no new plan.
    if (parts.fitter || parts.layout) steps_.push_back({rect, parts.fitter, parts.layout});
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i).ActiveSelf()) Plan(object.Child(i));
  }
}

float ContentFitter::FittedLength(Axis axis) const {
  const UiParts& parts = Transform().Parts();
  // Stays the answer, apart from the minimum, when the object has neither an enabled layout nor a
  // graphic.
  float length = Along(Transform().Size(), axis);
  if (parts.layout && parts.layout->Enabled()) {
    length = parts.layout->ContentLength(axis);
  } else if (parts.graphic) {
    length = parts.graphic->ContentLength(axis);
  }
  return std::max(length, Along(minSize, axis));
}

std::span<RectTransform* const> LayoutGroup::Members() const {
  std::vector<RectTransform*>& members = members_;
  members.clear();
  for (int i = 0; i < Object().ChildCount(); ++i) {
    const GameObject& child = Object().Child(i);
    RectTransform* rect = child.ActiveSelf() && !child.IsDoomed() ? RectTransform::Find(child) : nullptr;
    if (!rect) continue;
    const LayoutElement* element = EnabledElement(*rect);
    if (!element || !element->ignoreLayout) members.push_back(rect);
  }
  return members;
}

float LayoutGroup::Room(Axis axis) const { return Along(Transform().Size() - padding.Total(), axis); }

float LayoutGroup::AlignedGap(Axis axis, float length) const {
  // Alignment counts upwards but vertical gaps count from the top, hence the reversal. With a room
  // of 300 and a length of 200, a centred stretch gets a gap of 50. A length of 360 gets -30, so
  // it sticks out equally at both ends.
  return (Room(axis) - length) * (axis == Axis::Horizontal ? alignment.x : 1 - alignment.y);
}

void LayoutGroup::PlaceMember(RectTransform& member, Axis axis, float gap, float length) const {
  const Rect inner = padding.Inside(Transform().LocalRect());
  // Turns a gap from the top into a lower edge, since y grows upwards.
  const float lowEdge = axis == Axis::Horizontal ? inner.min.x + gap : inner.max.y - gap - length;
  member.SetLength(axis, length);
  Vec2 position = member.Object().LocalPosition();
  // An object's position is that of its pivot: a lower edge at 20, a length of 100 and a pivot of
  // 0.5 give 70.
  Along(position, axis) = lowEdge + length * Along(member.Pivot(), axis);
  // Layouts run in every frame, so a member that is already in place is not written to.
  if (position != member.Object().LocalPosition()) member.Object().SetLocalPosition(position);
}

float LinearLayout::ContentLength(Axis axis) const { return ContentLength(Members(), axis); }

float LinearLayout::ContentLength(std::span<RectTransform* const> members, Axis axis) const {
  float length = axis == direction ? Gaps(spacing, static_cast<int>(members.size())) : 0;
  for (RectTransform* member : members) {
    const float wanted = WantedLength(*member, axis);
    // Members add up along the direction, while across it the longest decides. Lengths of 50, 70
    // and 30 with a spacing of 10 make 170 along, before the padding.
    length = axis == direction ? length + wanted : std::max(length, wanted);
  }
  return length + Along(padding.Total(), axis);
}

void LinearLayout::Arrange(Axis axis) {
  if (axis == direction) {
    ArrangeAlong();
  } else {
    ArrangeAcross(axis);
  }
}

void LinearLayout::ArrangeAlong() {
  // Handed on to ContentLength below instead of being fetched again, since another call to Members
  // would refill the storage behind this span.
  const std::span<RectTransform* const> members = Members();
  float shares = 0;
  for (RectTransform* member : members) shares += Flexibility(*member, direction);
  // Room leaves the padding out, so it is taken off here before the two are compared.
  const float needed = ContentLength(members, direction) - Along(padding.Total(), direction);
  // With a room of 400, a need of 250 and shares of 1 and 2, each share is worth 50 and the
  // members gain 50 and 100. When the need exceeds the room, members overflow and are not
  // squeezed.
  const float lengthPerShare = shares > 0 ? std::max(0.0F, Room(direction) - needed) / shares : 0;

  // Once shares have used up the spare room the gap is 0, and the alignment has no effect.
  float gap = AlignedGap(direction, needed + lengthPerShare * shares);
  for (RectTransform* member : members) {
    const float length = WantedLength(*member, direction) + lengthPerShare * Flexibility(*member, direction);
    PlaceMember(*member, direction, gap, length);
    gap += length + spacing;
  }
}

void LinearLayout::ArrangeAcross(Axis across) {
  for (RectTransform* member : Members()) {
    // Members do not compete across the direction, so any share above 0 means the whole room,
    // whatever its size.
    const bool stretches = stretchAcross || Flexibility(*member, across) > 0;
    const float length = stretches ? Room(across) : WantedLength(*member, across);
    PlaceMember(*member, across, AlignedGap(across, length), length);
  }
}

GridLayout::GridLayout(Vec2 cell, Vec2 gap, int columnCount) : cellSize(cell), spacing(gap), columns(columnCount) {
  alignment = Anchor::kTop;
}

int GridLayout::ColumnCount() const {
  if (columns > 0) return columns;
  constexpr float kRoundingSlack = 0.01F;
  const float pitch = std::max(1.0F, cellSize.x + spacing.x);
  // The last column needs no gap after it, so one spacing is added to the room: 320 with cells of
  // 100 and gaps of 10 gives 330 / 110, or 3 columns. The slack keeps a rounding error from losing
  // a column that just fits, and the minimum of 1 keeps the divisions by this count valid.
  return std::max(1, static_cast<int>((Room(Axis::Horizontal) + spacing.x + kRoundingSlack) / pitch));
}

float GridLayout::BlockLength(Axis axis, int memberCount) const {
  const int perRow = ColumnCount();
  // The rows are rounded up, so 7 members in 3 columns take 3. The width counts all the columns
  // even when the members do not fill one row.
  const int cells = axis == Axis::Horizontal ? perRow : (memberCount + perRow - 1) / perRow;
  return Along(cellSize, axis) * static_cast<float>(cells) + Gaps(Along(spacing, axis), cells);
}

float GridLayout::ContentLength(Axis axis) const {
  return BlockLength(axis, static_cast<int>(Members().size())) + Along(padding.Total(), axis);
}

void GridLayout::Arrange(Axis axis) {
  const std::span<RectTransform* const> members = Members();
  const int perRow = ColumnCount();
  const float firstGap = AlignedGap(axis, BlockLength(axis, static_cast<int>(members.size())));
  const float pitch = Along(cellSize + spacing, axis);
  int index = 0;
  for (RectTransform* member : members) {
    // With 3 columns, index 7 lands in column 1 of row 2, both counted from 0.
    const int cell = axis == Axis::Horizontal ? index % perRow : index / perRow;
    PlaceMember(*member, axis, firstGap + pitch * static_cast<float>(cell), Along(cellSize, axis));
    ++index;
  }
}

}  // namespace scrapline
