#include "shell/tutorial/pointer_arrow.h"

#include "engine/ui/rect_transform.h"
#include "shell/kit/kit.h"
#include "shell/kit/motion.h"
#include "shell/tutorial/one_hint_at_a_time.h"

namespace scrapline {
namespace {

constexpr Vec2 kArrowSize{88, 104};
constexpr float kBobHeight = 22;
constexpr Seconds kBobPeriod = 700ms;

struct Aim {
  Vec2 edge;   // the middle of the target's edge, in the target's own space
  Vec2 away;   // out of the target, across that edge
  float turn;  // the arrow's rotation, in degrees; it points down unturned
};

Aim AimFrom(PointerSide side, Rect local) {
  const Vec2 middle = local.Center();
  switch (side) {
    case PointerSide::Below:
      return {{middle.x, local.min.y}, {0, -1}, 180};
    case PointerSide::Left:
      return {{local.min.x, middle.y}, {-1, 0}, 90};
    case PointerSide::Right:
      return {{local.max.x, middle.y}, {1, 0}, -90};
    case PointerSide::Above:
      break;
  }
  return {{middle.x, local.max.y}, {0, 1}, 0};
}

}  // namespace

void BuildPointerArrow(GameObject& root) {
  RectTransform::Of(root).Place(Placement::Sized({}));
  root.AddComponent<HintArrow>();
  AddBob(AddDecoration(root, "Arrow", Placement::Pinned(Anchor::kBottom, {}, kArrowSize), "arrow").Object(), kBobHeight,
         kBobPeriod);
}

void StandBeside(GameObject& arrow, const GameObject& target) {
  const auto* pointedFrom = target.GetComponent<PointedFrom>();
  const PointerSide side = pointedFrom ? pointedFrom->side : PointerSide::Above;
  arrow.SetLocalScale(pointedFrom ? pointedFrom->arrowScale : 1);
  const RectTransform* rect = RectTransform::Find(target);
  const Aim aim = AimFrom(side, rect ? rect->LocalRect() : Rect{});

  // The gap is counted in the units of the arrow's own canvas, whatever the target's scale.
  const Affine& toWorld = target.ToWorld();
  const Vec2 edge = toWorld.Point(aim.edge);
  const float unit = arrow.Parent() ? arrow.Parent()->WorldScale().y : 1;
  arrow.SetPosition(edge + aim.away * (kPointerGap * unit));
  arrow.SetRotation(aim.turn);
}

}  // namespace scrapline
