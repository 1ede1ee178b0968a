/*
 * Runs bodies, colliders, contacts and queries in a stepped world and compares the outcome with
 * figures worked out by hand. Most scenes are a floor whose top is at height 0 with unit boxes
 * above it, so a resting crate has its centre at 0.5. Contact listeners change the world while
 * contacts are being delivered, and queries are asked both after steps and between them. Destroyed
 * objects leave in a later frame, so tests step before they count on the absence.
 */
#include "engine/physics/rigid_body.h"

#include <limits>

#include "base/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/tasks/waits.h"
#include "engine/tween/moves.h"
#include "support/physics_props.h"
#include "support/world_test.h"

namespace scrapline {
namespace {

using PhysicsTest = WorldTest;

Vec2 At(const RigidBody& body) { return body.Object().Position(); }

TEST_F(PhysicsTest, ImpulseForceAndGravityActThroughTheMass) {
  auto& chunk = GameObject::Create("Chunk").AddComponent<RigidBody>();
  chunk.mass = 4;
  chunk.gravityScale = 2;
  chunk.AddImpulse({8, 80});
  // The impulse acts once: {8, 80} / 4 = {2, 20}. The force lasts for one step of 1/60 s: 240 / 4
  // / 60 = 1, which brings x to 3. Gravity at double scale then takes 19.62 from y over the
  // second.
  chunk.AddForce({240, 0});
  StepFor(1s);

  EXPECT_NEAR(chunk.velocity.x, 3, 1e-3);
  EXPECT_NEAR(chunk.velocity.y, 20 - 2 * 9.81, 1e-2);
  EXPECT_NEAR(At(chunk).x, 3, 1e-2);
}

TEST_F(PhysicsTest, APlatformMovedThroughItsParentCarriesASleepingLoad) {
  GameObject& platform = GameObject::Create("Platform");
  // The floor hangs below the platform, so the platform's moves reach its body through the
  // hierarchy alone.
  AddFloor().Object().SetParent(&platform);
  const RigidBody& crate = AddBox("Crate", {0, 0.6F}, {1, 1});
  StepFor(2s);
  // The crate has to be asleep before the platform moves, or the test would not show that a moving
  // floor wakes its load.
  ASSERT_TRUE(crate.IsSleeping());

  Move(platform, {2, -2}, 2s).SetEase(Ease::Linear);
  StepFor(1s);
  EXPECT_NEAR(At(crate).y, platform.Position().y + 0.5, 0.1);
  StepFor(2s);
  EXPECT_NEAR(At(crate).x, 2, 0.3);

  // A jump of 4 straight down leaves the crate in the air. It has to wake, fall and settle at -6 +
  // 0.5 = -5.5.
  platform.SetPosition({2, -6});
  StepFor(2s);
  EXPECT_NEAR(At(crate).y, -5.5, 0.05);
}

// Such a shape would make the whole body's mass and place unknown. It is left out, and the rest of the body holds.
TEST_F(PhysicsTest, AShapeTheSolverCannotTakeIsLeftOut) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInfinite = std::numeric_limits<float>::infinity();
  const struct {
    float radius;
    Vec2 offset;
  } cases[] = {{0.5F, {kNan, 0}}, {0.5F, {0, kInfinite}}, {kInfinite, {}}, {kNan, {}}, {0, {}}};
  for (const auto& [radius, offset] : cases) {
    SCOPED_TRACE(testing::Message() << "radius " << radius << " at " << offset.x << ", " << offset.y);
    const RigidBody& floor = AddFloor();
    RigidBody& crate = AddBox("Crate", {0, 0.6F}, {1, 1});
    // The bad circle joins a crate that already has a good box, and that box must go on carrying
    // it at 0.5 without a sideways push.
    crate.Object().AddComponent<CircleCollider>(radius, offset);
    StepFor(1s);
    EXPECT_NEAR(At(crate).y, 0.5, 0.05);
    EXPECT_NEAR(At(crate).x, 0, 0.05);
    crate.Object().Destroy();
    floor.Object().Destroy();
    // Lets both destroyed objects leave, so that the next case does not start on top of this one's
    // floor and crate.
    StepFrames();
  }
}

TEST_F(PhysicsTest, ASurfaceSpeedDragsWhatLiesOnIt) {
  AddFloor().Object().RequireComponent<Collider>().surfaceSpeed = 2;
  const RigidBody& crate = AddBox("Crate", {0, 0.6F}, {1, 1});
  StepFor(2s);
  // The floor itself stays where it is. Friction brings the crate up to the surface speed, and
  // there is no pull left once both are equal.
  EXPECT_NEAR(crate.velocity.x, 2, 0.01);
}

TEST_F(PhysicsTest, AConcaveColliderOnAScaledChildHoldsABall) {
  GameObject& tray = GameObject::Create("Tray");
  // The negative x mirrors the child, which also reverses the direction in which the outline's
  // corners run. The bowl's local {1, 0} lands at {-2, 0} in the world.
  tray.SetLocalScale({-2, 2});
  GameObject& bowl = tray.AddChild("Bowl");
  bowl.SetLocalPosition({1, 0});
  const auto& collider = bowl.AddComponent<PolygonCollider>(Polygon{{-1, 1}, {-1, -1}, {1, -1}, {1, 1}, {0, 0}});
  tray.AddComponent<RigidBody>(BodyType::Static);
  GameObject& ball = GameObject::Create("Ball");
  // Half a unit to the side of the notch, so the ball has to roll down into it.
  ball.SetPosition({-1.5F, 3});
  ball.AddComponent<CircleCollider>(0.5F);
  ball.AddComponent<RigidBody>();
  StepFor(3s);

  // The notch at {-2, 0} has sides at 45 degrees, so a ball of radius 0.5 rests with its centre
  // 0.5 * sqrt(2) = 0.71 above it. A hull in place of the concave outline would hold it at 2.5.
  EXPECT_LT(Distance(ball.Position(), {-2, 0.71F}), 0.05);
  EXPECT_EQ(collider.Bounds(), (Rect{{-4, -2}, {0, 2}}));
}

TEST_F(PhysicsTest, LayersAndTriggersLetThingsThrough) {
  Physics::SetLayersCollide("Default", "Ghost", false);
  AddFloor();
  RigidBody& gate = AddBox("Gate", {0, 2}, {9, 0.2F}, BodyType::Static);
  gate.Object().RequireComponent<Collider>().isTrigger = true;
  // The gate lies across the crate's way down. As a trigger it reports one beginning and one end
  // but does not hold the crate, which comes to rest on the floor.
  const ContactCounts passes(gate);
  const RigidBody& crate = AddBox("Crate", {0, 4}, {1, 1});
  StepFor(2s);
  EXPECT_NEAR(At(crate).y, 0.5, 0.05);
  EXPECT_EQ(passes.began, 1);
  EXPECT_EQ(passes.ended, 1);

  // The crate already rests on the floor when its layer changes, so the existing contact has to
  // give way as well, not just later ones.
  crate.Object().SetLayer("Ghost");
  StepFor(1s);
  EXPECT_LT(At(crate).y, -2);
}

TEST_F(PhysicsTest, APairHasOneContactHoweverItsShapesChange) {
  RigidBody& floor = AddFloor();
  RigidBody& table = AddBox("Table", {0, 0.5F}, {1, 1});
  // A second box on the same body, 2 to the side. The floor then touches two colliders of the
  // table, yet the two bodies count as one pair.
  table.Object().AddComponent<BoxCollider>(Vec2{1, 1}, Vec2{2, 0});
  const ContactCounts counts(floor);
  for (int step = 0; step < 30; ++step) {
    // The first box gets another width in each of the 30 steps, from 1 to 1.29. Were the contact
    // dropped with the old shape, every step would count an end and a beginning instead of 1 began
    // and 29 stayed.
    table.Object().RequireComponent<BoxCollider>().SetBox({1 + 0.01F * static_cast<float>(step), 1});
    StepFrames();
  }
  EXPECT_EQ(counts.began, 1);
  EXPECT_EQ(counts.stayed, 29);

  ColliderList touching;
  floor.GetContacts({}, touching);
  // GetContacts lists colliders and not bodies, hence both boxes of the one table.
  EXPECT_EQ(touching.size(), 2U);

  // Going back to a pool and out again within one frame makes it another object.
  table.Object().SetActive(false);
  table.Object().SetActive(true);
  StepFrames();
  EXPECT_EQ(counts.ended, 1);
  EXPECT_EQ(counts.began, 2);
}

// Whichever of the floor's contacts comes first, a filter looks on to the one that it accepts.
TEST_F(PhysicsTest, ABodyIsTouchingWhatAFilterAccepts) {
  RigidBody& floor = AddFloor();
  AddBox("Crate", {-2, 0.5F}, {1, 1});
  RigidBody& enemy = AddBox("Enemy", {2, 0.5F}, {1, 1});
  enemy.Object().SetLayer("Enemy");
  StepFor(200ms);
  const QueryFilter crates{.layers = {"Default"}};
  const QueryFilter enemies{.layers = {"Enemy"}};
  EXPECT_TRUE(floor.IsTouching(crates));
  EXPECT_TRUE(floor.IsTouching(enemies));
  EXPECT_FALSE(floor.IsTouching({.layers = {"Player"}}));
  EXPECT_TRUE(floor.IsTouching({.layers = {"Player", "Ghost", "Enemy"}}));
  // A filter takes a limited number of layer names: three pass above, five throw instead of being
  // cut short.
  EXPECT_THROW(floor.IsTouching({.layers = {"A", "B", "C", "D", "E"}}), std::length_error);

  // No step follows, so IsTouching must already leave out a body that has just been taken from the
  // simulation. The crate still answers the empty filter, which accepts any layer.
  enemy.SetSimulated(false);
  EXPECT_FALSE(floor.IsTouching(enemies));
  EXPECT_TRUE(floor.IsTouching({}));
}

TEST_F(PhysicsTest, ListenersMayRemoveEitherSideOfAContact) {
  RigidBody& bolt = AddBox("Bolt", {0, 0}, {3, 1}, BodyType::Kinematic);
  // Each crate reaches down to 0.4 and the bolt up to 0.5, so both pairs begin in the same step,
  // with points about halfway at 0.45.
  for (const float x : {-1.0F, 1.0F}) AddBox("Crate", {x, 0.9F}, {1, 1});
  int hits = 0;
  bolt.contactBegan.Connect(bolt, [&](const Contact& contact) {
    ++hits;
    EXPECT_NEAR(contact.points[0].y, 0.45, 0.1);
    contact.other->Destroy();
    // With the bolt switched off, the second pair of that step must not be delivered any more,
    // which keeps hits at 1.
    bolt.Object().SetActive(false);
  });
  StepFrames(3);
  EXPECT_EQ(hits, 1);

  RigidBody& floor = AddFloor();
  StepFor(1s);
  const ContactCounts counts(floor);
  // This is the crate that the listener did not destroy; it has since fallen to the new floor.
  // Destroying it must still tell the floor that the contact ended.
  GameObject::Find("Crate")->Destroy();
  StepFrames(2);
  EXPECT_EQ(counts.ended, 1);
}

// A pair's points are where the step left it, even when an earlier listener has moved one of its bodies since.
TEST_F(PhysicsTest, AContactsPointsAreWhereTheStepLeftThem) {
  AddFloor();
  RigidBody& first = AddBox("First", {-2, 0.5F}, {1, 1});
  RigidBody& second = AddBox("Second", {2, 0.5F}, {1, 1});
  StepFor(500ms);

  bool moved = false;
  first.contactStayed.Connect(first, [&](const Contact&) {
    // Lets the move happen a single time, however often this listener is called.
    if (std::exchange(moved, true)) return;
    second.Object().SetPosition({2, 5});
    // Shows that the second body has really left its old place in the physics world by now. Points
    // worked out from its present place would lie near 5 and not near 0.
    ASSERT_FALSE(Physics::OverlapPoint({2, 0.5F}));
  });
  std::vector<float> heights;
  second.contactStayed.Connect(second, [&](const Contact& contact) {
    for (const Vec2 point : contact.points) heights.push_back(point.y);
  });
  StepFrames();
  ASSERT_TRUE(moved);
  ASSERT_FALSE(heights.empty());
  for (const float height : heights) EXPECT_NEAR(height, 0, 0.05);
}

TEST_F(PhysicsTest, ASceneLeftFromWithinAContactTakesItsTasksTweensAndBodiesAlong) {
  Templates::Register("Next", [](GameObject&) {});
  RigidBody& lift = AddBox("Lift", {0, 0}, {4, 1}, BodyType::Kinematic);
  int calls = 0;
  // The tween, the repeating tasks and the contact listeners all add to the same counter, so one
  // number shows whether any of them outlives the scene.
  Move(lift.Object(), {0, 2}, 1s).SetTiming(Timing::Physics).OnComplete([&] { ++calls; });
  for (const float x : {-1.0F, 1.0F}) {
    RigidBody& crate = AddBox("Crate", {x, 1}, {1, 1});
    Every(crate, 10ms, [&] { calls += crate.IsSleeping() ? 0 : 1; });
    crate.contactStayed.Connect(crate, [&](const Contact&) { ++calls; });
  }
  StepFor(300ms);
  ASSERT_GT(calls, 0);
  // Loads while the step's contacts are still being handed out, so the bodies involved must stay
  // usable until that is over.
  lift.contactStayed.Connect(lift, [](const Contact&) { Scene::Current().Load("Next"); });
  StepFrames(3);
  ASSERT_EQ(Scene::Current().Name(), "Next");

  calls = 0;
  // Long enough for the tween of 1 s to have completed, had it survived: some 350 ms of it had
  // passed before.
  StepFor(1s);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(Physics::OverlapCircle({}, 10));
}

// A collider whose object moves to another body goes with it, also after steps in which nothing moved in the hierarchy.
TEST_F(PhysicsTest, AColliderPutUnderAnotherBodyGoesWithIt) {
  RigidBody& holder = AddBox("Holder", {-3, 5}, {1, 1}, BodyType::Kinematic);
  RigidBody& faller = AddBox("Faller", {3, 5}, {1, 1});
  // Without gravity the faller hangs still, which gives the steps without movement between the
  // change of parent and the fall.
  faller.gravityScale = 0;
  GameObject& part = GameObject::Create("Part", &holder.Object());
  part.SetLocalPosition({0, 2});
  Collider* const partCollider = &part.AddComponent<BoxCollider>(Vec2{0.5F, 0.5F});
  StepFor(100ms);
  ASSERT_EQ(Physics::OverlapPoint(part.Position()).Get(), partCollider);

  // The part keeps its place at {-3, 7}, now 6 to the left of its new body.
  part.SetParent(&faller.Object());
  StepFor(100ms);
  faller.gravityScale = 1;
  StepFor(500ms);
  // Half a second of falling takes about 1.2 from its height of 7, so a limit of 6.5 proves that
  // the part came along.
  ASSERT_LT(part.Position().y, 6.5F);
  EXPECT_EQ(Physics::OverlapPoint(part.Position()).Get(), partCollider);
  EXPECT_FALSE(Physics::OverlapPoint({-3, 7}));
}

TEST_F(PhysicsTest, QueriesSeeWhereThingsAreNowInOrderOfArrival) {
  RigidBody& first = AddBox("First", {9, 0}, {1, 1});
  RigidBody& second = AddBox("Second", {0, 0}, {1, 1});
  RigidBody& other = AddBox("Other", {0, 0}, {1, 1});
  first.Object().SetLayer("Enemy");
  second.Object().SetLayer("Enemy");
  // No step runs in this test, so each query has to take in the latest changes itself. Second and
  // Other both cover this point, and the one created earlier is returned.
  EXPECT_EQ(Physics::OverlapPoint({0.4F, 0})->Body(), &second);
  EXPECT_FALSE(Physics::OverlapPoint({0.6F, 0}));

  first.Object().SetPosition({1.2F, 0});
  ColliderList found;
  Physics::OverlapBox({{-1, -1}, {1, 1}}, {.layers = {"Enemy"}}, found);
  ASSERT_EQ(found.size(), 2U);
  // First was moved after Second was made, but its older place in the order of creation still
  // counts. Other lies in the box too and is left out by its layer.
  EXPECT_EQ(found[0]->Body(), &first);

  second.SetSimulated(false);
  EXPECT_EQ(Physics::OverlapCircle({-1, 0}, 0.6F)->Body(), &other);

  // Nothing but a collider's shape changes between these two.
  EXPECT_FALSE(Physics::OverlapPoint({0, 3}));
  other.Object().RequireComponent<BoxCollider>().SetBox({1, 7});
  EXPECT_EQ(Physics::OverlapPoint({0, 3})->Body(), &other);

  // A bent outline is made of several pieces, and is listed once by each query that reaches them.
  auto& bent = GameObject::Create("Bent").AddComponent<PolygonCollider>(
      Polygon{{3, 0}, {5, 0}, {5, 2}, {4.5F, 2}, {4.5F, 0.5F}, {3, 0.5F}});
  ASSERT_GT(bent.Shapes().size(), 1U);
  for (int query = 0; query < 2; ++query) {
    // The list still holds the two colliders found before, so the comparison also shows that a
    // query replaces the contents instead of adding to them.
    Physics::OverlapBox({{2.5F, -1}, {6, 3}}, {}, found);
    EXPECT_EQ(found, ColliderList{&bent});
  }
}

TEST_F(PhysicsTest, ASqueezedPileKeepsItsHeightAndIsNotShotOut) {
  AddFloor();
  std::vector<RigidBody*> pile;
  Random random(3);
  for (int i = 0; i < 24; ++i) {
    // Four rows of six. A crate's diagonal is 1.2 * sqrt(2), just under the spacing of 1.7, so
    // none overlap at the start whatever their rotation.
    pile.push_back(&AddBox("Crate", {-4.4F + 1.7F * (i % 6), 1 + 1.7F * (i / 6)}, {1.2F, 1.2F}));
    pile.back()->Object().SetRotation(random.Range(0, 90));
  }
  GameObject& left = AddBox("Left", {-7.5F, 4}, {4, 12}, BodyType::Kinematic).Object();
  GameObject& right = AddBox("Right", {7.5F, 4}, {4, 12}, BodyType::Kinematic).Object();
  StepFor(3s);

  // Every fourth stays free, like an object that was still falling.
  std::vector<float> heights;
  for (std::size_t i = 0; i < pile.size(); ++i) {
    pile[i]->constraints.freezeY = i % 4 != 0;
    heights.push_back(At(*pile[i]).y);
  }
  float highest = 0;
  for (int step = 0; step < 300; ++step) {
    // The walls close in by 1/15 a step, stand at 3.2 from step 65 on and open again after step
    // 150. Each is 4 wide, so its inner face is at edge - 2, and the gap shrinks from 11 to 2.4,
    // two crates side by side.
    const float edge = step < 150 ? std::max(3.2F, 7.5F - step / 15.0F) : std::min(7.5F, 3.2F + (step - 150) / 15.0F);
    left.SetPosition({-edge, 4});
    right.SetPosition({edge, 4});
    StepFrames();
    for (std::size_t i = 0; i < pile.size(); ++i) {
      highest = std::max(highest, At(*pile[i]).y);
      // A centre may be pressed up to 1 into a wall but no deeper, so no crate can pass through.
      ASSERT_LT(std::abs(At(*pile[i]).x), edge - 1) << "step " << step;
      // Compared exactly, as a frozen height must not drift even under the squeeze.
      if (pile[i]->constraints.freezeY) ASSERT_EQ(At(*pile[i]).y, heights[i]);
      // Frees the pile while the walls are at their closest. The overlap built up so far has to
      // resolve gently, which the limit on the highest crate checks.
      if (step == 149) pile[i]->constraints = {};
    }
  }
  EXPECT_LT(highest, 14);
  for (const RigidBody* crate : pile) EXPECT_GT(At(*crate).y, 0);
}

}  // namespace
}  // namespace scrapline
