#include "shell/tutorial/pointer_arrow.h"

#include "engine/ui/rect_transform.h"
#include "shell/kit/kit.h"
#include "shell/kit/motion.h"

namespace scrapline {
namespace {

constexpr Vec2 kArrowSize{76, 90};
constexpr float kBobHeight = 18;
constexpr Seconds kBobPeriod = 700ms;

struct Aim {
  Vec2 edge;   // the middle of the target's edge, in the target's own space
  Vec2 away;   // out of the target, across that edge
  float turn;  // the picture's rotation, in degrees; it points down unturned
};

Aim AimFrom(PointerSide side, Rect local) {
  const Vec2 middle = local.Center();
  switch (side) {
    case PointerSide::Right:
      return {{local.max.x, middle.y}, {1, 0}, -90};
    case PointerSide::Below:
      return {{middle.x, local.min.y}, {0, -1}, 180};
    case PointerSide::Above:
      break;
  }
  return {{middle.x, local.max.y}, {0, 1}, 0};
}

}  // namespace

// The picture's holder, "Aim", carries the tip; the picture bobs within it, away from the tip's side.
void BuildPointerArrow(GameObject& root) {
  RectTransform::Of(root).Place(Placement::Sized({}));
  GameObject& aim = AddRect(root, "Aim", Placement::Sized({}));
  AddBob(AddDecoration(aim, "Arrow", Placement::Pinned(Anchor::kBottom, {}, kArrowSize), "arrow").Object(), kBobHeight,
         kBobPeriod);
}

void AimPicture(GameObject& arrow, const GameObject& target) {
  const auto* from = target.GetComponent<PointedFrom>();
  const RectTransform* rect = RectTransform::Find(target);
  const Aim aim = AimFrom(from ? from->side : PointerSide::Above, rect ? rect->LocalRect() : Rect{});
  // The gap is counted in the units of the arrow's own canvas, whatever the target's scale.
  const float unit = arrow.WorldScale().y;
  GameObject& picture = arrow.Child(0);
  picture.SetLocalScale(from ? from->scale : 1);
  picture.SetPosition(target.ToWorld().Point(aim.edge) + aim.away * (kPointerGap * unit));
  picture.SetRotation(aim.turn);
}

}  // namespace scrapline
