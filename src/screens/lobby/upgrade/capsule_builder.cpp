/*
 * Builds the template that each pooled capsule is made from. The returned function runs on a fresh
 * object and gives it the capsule component, a physics body, the prize with its light, and the two
 * halves of the shell. All the art is laid out in picture pixels under one scaled-down node, so
 * that the owner sizes a whole capsule through its object's scale alone. An animator with a closed
 * and an open state then drives the shell, the prize and the light together.
 */
#include "screens/lobby/upgrade/capsule_builder.h"

#include "engine/physics/collider.h"
#include "screens/lobby/upgrade/gacha_capsule.h"
#include "screens/lobby/upgrade/gear_sprites.h"
#include "shell/kit/kit.h"
#include "shell/kit/motion.h"

namespace scrapline {
namespace {

constexpr float kBallPixels = 90;  // across the ball in its pictures

Image& AddPart(GameObject& parent, std::string name, Vec2 center, Vec2 size, std::string_view sprite) {
  return AddIcon(parent, std::move(name), Placement::Centered(center, size), FindSprite("Atlas_Lobby", sprite));
}

GameObject& AddBadge(GameObject& parent, std::string_view sprite) {
  // The x2 and x3 badges are both placed here, so they would overlap if shown together.
  GameObject& badge = AddPart(parent, "Badge", {27, -19}, {34, 32}, sprite).Object();
  AddPopIn(badge, 350ms);
  return badge;
}

void AddBody(GachaCapsule& capsule) {
  capsule.rb = capsule.Object().AddComponent<RigidBody>();
  capsule.rb->gravityScale = 2.5F;
  capsule.rb->angularDamping = 1.2F;
  capsule.rb->material = {.friction = 0.25F, .bounciness = 0.42F};
  capsule.Object().AddComponent<CircleCollider>();
}

struct Parts {
  GameObject& prize;
  GameObject& light;
  Image& top;
  Image& bottom;
};

// The shell flies apart, and the prize swells out of it.
void AddAnimations(GameObject& object, const Parts& parts) {
  // Captures the two images themselves and not `parts`, which is a temporary of the caller and
  // gone by the time the animation plays.
  const auto fadeShell = [&top = parts.top, &bottom = parts.bottom](float alpha) {
    top.color.a = bottom.color.a = alpha;
  };
  auto& animator = object.AddComponent<Animator>();
  const auto addState = [&](std::string name, float openness) {
    // An openness of 0 makes both ends equal to the closed value. For the top's X, Show runs from
    // 0 to -60, while Closed runs from 0 to 0.
    const auto swing = [openness](float closed, float open, Ease ease) {
      return Curve{{0.2F, closed}, {1, Lerp(closed, open, openness), ease}};
    };
    GameObject& top = parts.top.Object();
    GameObject& bottom = parts.bottom.Object();
    animator.State(std::move(name), 550ms)
        .X(top, swing(0, -60, Ease::OutCubic))
        .Y(top, swing(0, 130, Ease::OutCubic))
        .Rotation(top, swing(0, 50, Ease::OutCubic))
        .X(bottom, swing(0, 30, Ease::OutCubic))
        .Y(bottom, swing(0, -110, Ease::OutCubic))
        .Rotation(bottom, swing(0, -25, Ease::OutCubic))
        .Track(swing(1, 0, Ease::InCubic), fadeShell)
        .Scale(parts.prize, swing(1, 3, Ease::OutBack))
        .Scale(parts.light, swing(0, 1, Ease::OutCubic));
  };
  // Closed drives the same tracks as Show, so it puts back everything that Show changes: shell
  // alpha 1, prize scale 1, light scale 0. A track added to only one of them would break that.
  addState("Closed", 0);
  addState("Show", 1);
  animator.defaultState = "Closed";
}

}  // namespace

Builder CapsuleBuilder(std::string shell, Color shine) {
  // The shell's name is read but not used up, since one template builds many capsules.
  return [shell = std::move(shell), shine](GameObject& object) {
    // Stays hidden until ExportCapsule has placed it and set its prize.
    object.SetActive(false);
    RectTransform::Of(object).Place(Placement::Sized({1, 1}));
    auto& capsule = object.AddComponent<GachaCapsule>();
    AddBody(capsule);

    GameObject& art = AddRect(object, "Art", Placement::Sized({}));
    // Makes the ball one unit across. At an object scale of 75 the ball is 75 across, and its
    // 96-pixel pictures are 80.
    art.SetLocalScale(1 / kBallPixels);
    GameObject& contents = AddRect(art, "Contents", Placement::Centered({0, 10}, {}));
    GameObject& prize = AddRect(contents, "Prize", Placement::Sized({}));
    GameObject& light = AddRect(prize, "Light", Placement::Sized({}));
    AddDecoration(light, "Shade", Placement::Sized({160, 160}), "glow", palette::kOutline);
    AddRays(light, {}, 160, shine);
    AddDecoration(light, "Glow", Placement::Sized({110, 110}), "glow", shine);

    // The container is separate from Prize because the animator already scales Prize. Shrinking
    // the container multiplies with that scale instead of fighting over it.
    capsule.iconContainer = contents;
    capsule.gearSpriteRenderer = AddIcon(prize, "Gear", Placement::Sized({54, 54}), nullptr);
    capsule.gearSprites = BaseGearSprites("Atlas_Item", "Chip_");
    capsule.x2_Badge = AddBadge(prize, "badge_x2");
    capsule.x3_Badge = AddBadge(prize, "badge_x3");

    Image& top = AddPart(art, "Top", {}, {96, 96}, shell + "_top");
    Image& bottom = AddPart(art, "Bottom", {}, {96, 96}, shell + "_bottom");
    AddAnimations(object, {prize, light, top, bottom});
  };
}

}  // namespace scrapline
