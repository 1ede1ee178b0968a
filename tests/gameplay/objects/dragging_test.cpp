/*
 * Presses, moves and releases a pointer over one hanging object and checks when a press becomes a
 * drag, what the drag does and what ends it. World points are turned into screen input, and a
 * frame is stepped so that the event is taken in before anything is checked. The cases rest on
 * time: a press held for 400 ms is a drag, one of a few frames is not.
 */
#include "engine/drawing/camera.h"
#include "gameplay/objects/object_test.h"

namespace scrapline {
namespace {

class DraggingTest : public ObjectTest {
 protected:
  static void Pointer(InputEvent::Kind kind, Vec2 world) {
    Input::Feed({kind, Camera::WorldToScreen(world)});
    StepFrames();
  }

  void Grab() {
    Pointer(InputEvent::Kind::PointerDown, kMidAir + kGrip);
    StepFor(400ms);
  }

  Rect Box() const { return object.GetColliders().front()->Bounds(); }

  // The press lands beside the object's middle, and a drag keeps that offset: with the pointer at
  // (2, 5) the object settles near (1.8, 5).
  static constexpr Vec2 kGrip{0.2F, 0};
  DestructibleObject& object = Hang();
};

TEST_F(DraggingTest, AHeldObjectFollowsThePointerAndIsThrownDownOnRelease) {
  // Its centre is 0.1 from the press, nearer than the held object's 0.2, so nearness alone does
  // not decide which one is picked.
  const DestructibleObject& beneath = Hang(kMidAir + Vec2{0.1F, 0});
  Grab();
  EXPECT_TRUE(object.IsDragging());
  EXPECT_FALSE(beneath.IsDragging());
  EXPECT_EQ(object.Object().LocalScale(), (Vec2{1, 1}));

  object.GetRigidbody()->gravityScale = 1;
  Pointer(InputEvent::Kind::PointerMove, {2, 5});
  StepFor(3s);
  EXPECT_LT(Distance(object.Object().Position(), Vec2{2, 5} - kGrip), 0.15);

  object.OnHit(MakeBlade(), {2, 5});
  EXPECT_EQ(device->GetHaptics().Played(), (std::deque{Haptic::Success, Haptic::MediumImpact}));

  Pointer(InputEvent::Kind::PointerUp, {2, 5});
  EXPECT_FALSE(object.IsDragging());
  EXPECT_EQ(object.GetRigidbody()->velocity, (Vec2{0, -2}));
}

TEST_F(DraggingTest, ATapOrAPressBesideItIsNoDrag) {
  Pointer(InputEvent::Kind::PointerDown, kMidAir);
  StepFrames(3);
  // The press already shows in the scale, which gives the later check for (1, 1) its meaning.
  EXPECT_GT(object.Object().LocalScale().x, 1);
  Pointer(InputEvent::Kind::PointerUp, kMidAir);
  Pointer(InputEvent::Kind::PointerDown, kMidAir + Vec2{2, 0});
  StepFor(400ms);

  EXPECT_FALSE(object.IsDragging());
  EXPECT_EQ(object.Object().LocalScale(), (Vec2{1, 1}));
}

TEST_F(DraggingTest, ItsBoxStaysNearTheViewAndTheBelt) {
  Grab();
  const Rect view = Camera::MainView();
  Pointer(InputEvent::Kind::PointerMove, {30, -30});
  EXPECT_NEAR(Box().max.x, view.max.x + 2.5, 1e-3);
  EXPECT_NEAR(Box().min.y, Run().GetConveyorY() - 0.275, 1e-3);
  Pointer(InputEvent::Kind::PointerMove, {-30, 30});
  EXPECT_NEAR(Box().min.x, view.min.x - 2.5, 1e-3);
  EXPECT_NEAR(Box().max.y, view.max.y + 0.275, 1e-3);
}

TEST_F(DraggingTest, StoppedTimeOrDeathEndsTheDrag) {
  Grab();
  Time::SetScale(0);
  StepFrames();
  EXPECT_FALSE(object.IsDragging());
  // Time runs again before the release, so the zero velocity means that no throw happened, not
  // that nothing could move.
  Time::SetScale(1);
  Pointer(InputEvent::Kind::PointerUp, kMidAir);
  EXPECT_EQ(object.GetRigidbody()->velocity, Vec2{});

  Pointer(InputEvent::Kind::PointerDown, kMidAir);
  StepFrames(3);
  object.Kill();
  // The killed object must come back as the same instance, or the checks below would miss a press
  // carried over into its next life.
  ASSERT_EQ(&Hang(), &object);
  StepFor(400ms);
  EXPECT_FALSE(object.IsDragging());
  EXPECT_EQ(object.Object().LocalScale(), (Vec2{1, 1}));
}

}  // namespace
}  // namespace scrapline
