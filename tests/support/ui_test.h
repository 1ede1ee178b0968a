// A finger for tests. It goes through the real input path; points are world units.
#pragma once

#include "engine/drawing/camera.h"
#include "engine/ui/raycast.h"
#include "engine/ui/ui.h"
#include "support/world_test.h"

namespace scrapline {

// Each of these takes a frame.
inline void FeedPointer(InputEvent::Kind kind, Vec2 world, float wheel = 0) {
  Input::Feed({kind, Camera::WorldToScreen(world), wheel});
  StepFrames();
}
inline void PressAt(Vec2 world) { FeedPointer(InputEvent::Kind::PointerDown, world); }
inline void MovePointerTo(Vec2 world) { FeedPointer(InputEvent::Kind::PointerMove, world); }
inline void ReleaseAt(Vec2 world) { FeedPointer(InputEvent::Kind::PointerUp, world); }

inline void TapAt(Vec2 world) {
  PressAt(world);
  ReleaseAt(world);
}
inline void Tap(const GameObject& object) { TapAt(MiddleOf(object)); }

// The point of the world that lies so many canvas units from the middle of the screen.
inline Vec2 CanvasPoint(float x, float y) { return Vec2{x, y} * kWorldUnitsPerCanvasUnit; }

inline testing::AssertionResult IsNear(Vec2 actual, Vec2 expected, float tolerance = 0.01F) {
  if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ")";
}

// A world with a screen of the design's size and an empty "MainCanvas".
class UiTest : public WorldTest {
 protected:
  Screen screen;
  GameObject& canvas = AddCanvas(GameObject::Create("MainCanvas")).Object();
};

}  // namespace scrapline
