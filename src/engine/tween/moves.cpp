/*
 * Builds tweens that read and write an object's place through pairs of member functions. The
 * public functions choose a pair and pass it to a helper: Both for a whole vector, OneAxis for one
 * coordinate, Turn for an angle. PunchScale stands apart, with its own ends and curve. The
 * callbacks hold the object by reference, so they must not be called once it is gone.
 */
#include "engine/tween/moves.h"

namespace scrapline {
namespace {

// A getter and setter pair for one value of GameObject, which lets the helpers below serve world,
// local and anchored places alike.
template <class T>
struct Property {
  T (GameObject::*get)() const;
  void (GameObject::*set)(T);
};

constexpr Property<Vec2> kPosition{&GameObject::Position, &GameObject::SetPosition};
constexpr Property<Vec2> kLocalPosition{&GameObject::LocalPosition, &GameObject::SetLocalPosition};
constexpr Property<Vec2> kAnchoredPosition{&GameObject::AnchoredPosition, &GameObject::SetAnchoredPosition};
constexpr Property<Vec2> kScale{&GameObject::LocalScale, &GameObject::SetLocalScale};
constexpr Property<float> kRotation{&GameObject::Rotation, &GameObject::SetRotation};
constexpr Property<float> kLocalRotation{&GameObject::LocalRotation, &GameObject::SetLocalRotation};

Tween Both(GameObject& object, Property<Vec2> property, Vec2 to, Pace pace) {
  // The property is captured by value because the parameter is gone by the time the tween runs.
  const auto get = [&object, property] { return (object.*property.get)(); };
  const auto set = [&object, property](Vec2 value) { (object.*property.set)(value); };
  return TweenTo(object, get, set, to, pace);
}

Tween OneAxis(GameObject& object, Property<Vec2> property, float Vec2::*axis, float to, Pace pace) {
  const auto get = [&object, property, axis] { return (object.*property.get)().*axis; };
  const auto set = [&object, property, axis](float value) {
    // Reads the vector afresh at every step and replaces one coordinate, so the other stays free
    // to change meanwhile: MoveX and MoveY can run together on one object.
    Vec2 both = (object.*property.get)();
    both.*axis = value;
    (object.*property.set)(both);
  };
  return TweenTo(object, get, set, to, pace);
}

// `turnFrom` takes the starting angle and returns how far to turn, signed, rather than the angle
// to end at.
Tween Turn(GameObject& object, Property<float> property, std::function<float(float)> turnFrom, Pace pace) {
  const auto ends = [&object, property, turnFrom = std::move(turnFrom)] {
    const float from = (object.*property.get)();
    // The end may lie outside one turn, and must: from 350 to 10 the shortest way is +20, so the
    // tween runs to 370 instead of sweeping back through 180.
    return std::pair(from, from + turnFrom(from));
  };
  const auto set = [&object, property](float degrees) { (object.*property.set)(degrees); };
  return detail::TweenBetween<float>(object, pace, ends, set);
}

auto ShortestWayTo(float degrees) {
  return [degrees](float from) { return DeltaAngle(from, degrees); };
}

}  // namespace

Tween Move(GameObject& object, Vec2 to, Pace pace) { return Both(object, kPosition, to, pace); }
Tween MoveX(GameObject& object, float to, Pace pace) { return OneAxis(object, kPosition, &Vec2::x, to, pace); }
Tween MoveY(GameObject& object, float to, Pace pace) { return OneAxis(object, kPosition, &Vec2::y, to, pace); }

Tween LocalMove(GameObject& object, Vec2 to, Pace pace) { return Both(object, kLocalPosition, to, pace); }
Tween LocalMoveX(GameObject& object, float to, Pace pace) {
  return OneAxis(object, kLocalPosition, &Vec2::x, to, pace);
}
Tween LocalMoveY(GameObject& object, float to, Pace pace) {
  return OneAxis(object, kLocalPosition, &Vec2::y, to, pace);
}

Tween AnchoredMove(GameObject& object, Vec2 to, Pace pace) { return Both(object, kAnchoredPosition, to, pace); }
Tween AnchoredMoveX(GameObject& object, float to, Pace pace) {
  return OneAxis(object, kAnchoredPosition, &Vec2::x, to, pace);
}
Tween AnchoredMoveY(GameObject& object, float to, Pace pace) {
  return OneAxis(object, kAnchoredPosition, &Vec2::y, to, pace);
}

Tween Scale(GameObject& object, Vec2 to, Pace pace) { return Both(object, kScale, to, pace); }
// Gives both axes the same scale, so an object that was stretched ends up even.
Tween Scale(GameObject& object, float to, Pace pace) { return Both(object, kScale, {to, to}, pace); }
Tween ScaleX(GameObject& object, float to, Pace pace) { return OneAxis(object, kScale, &Vec2::x, to, pace); }
Tween ScaleY(GameObject& object, float to, Pace pace) { return OneAxis(object, kScale, &Vec2::y, to, pace); }

Tween Rotate(GameObject& object, float toDegrees, Pace pace) {
  return Turn(object, kRotation, ShortestWayTo(toDegrees), pace);
}

Tween LocalRotate(GameObject& object, float toDegrees, Pace pace) {
  return Turn(object, kLocalRotation, ShortestWayTo(toDegrees), pace);
}

Tween RotateBy(GameObject& object, float degrees, Pace pace) {
  // Ignores the start and skips DeltaAngle, which would reduce whole turns to nothing; 720 really
  // turns twice.
  const auto whole = [degrees](float /*from*/) { return degrees; };
  return Turn(object, kLocalRotation, whole, pace);
}

Tween PunchScale(GameObject& object, float strength, Seconds length) {
  const auto ends = [&object, strength] {
    // The second value is the peak of the swell, not where the tween comes to rest; the curve
    // decides that.
    return std::pair(object.LocalScale(), object.LocalScale() * (1 + strength));
  };
  const auto set = [&object](Vec2 scale) { object.SetLocalScale(scale); };
  // The curve's values are shares of the way to the peak. With a scale of 1 and a strength of 0.2
  // it reaches 1.2 after a quarter of the time, dips to 0.95 at 65% and ends at 1. The last key
  // must stay at 0, or the object would keep a changed scale.
  return detail::TweenBetween<Vec2>(object, length, ends, set)
      .SetEase(Curve{{0, 0}, {0.25F, 1, Ease::OutQuad}, {0.65F, -0.25F}, {1, 0}});
}

}  // namespace scrapline
