/*
 * Steps a small show, idle and hide state machine through simulated time and checks its events,
 * chaining and final state.
 */
#include "engine/animation/animator.h"

#include "support/world_test.h"

namespace scrapline {
namespace {

using AnimatorTest = WorldTest;

TEST_F(AnimatorTest, RaisesEachEventOnceAPassAndLetsAnEventTakeOver) {
  GameObject& object = GameObject::Create("object");
  auto& animator = object.AddComponent<Animator>();
  std::string events;
  animator.State("Show", 500ms).Scale(object, {{0, 0}, {1, 1}}).AtEnd([&] { events += "S"; }).Then("Idle");
  animator.State("Idle", 1s).Event(0.5F, [&] { events += "i"; }).Loop();
  animator.State("Hide", 500ms).AtEnd([&] { object.SetActive(false); }).Then("Show");

  animator.Play("Show");
  EXPECT_EQ(object.LocalScale().x, 0);
  // Show ends at 0.5 s, then Idle passes its midpoint at 1 s and 2 s, hence one S and two i.
  StepFor(2500ms);
  EXPECT_EQ(events, "Sii");
  EXPECT_EQ(object.LocalScale().x, 1);

  animator.Play("Hide");
  StepFor(2s);
  // Hide's end switches the object off, so its Then never leads back to Show.
  EXPECT_EQ(animator.CurrentState(), "");
  EXPECT_THROW(animator.Play("Dance"), std::out_of_range);
}

}  // namespace
}  // namespace scrapline
