/*
 * Flips switches on and checks when the new state is reported. MakeSwitch wires up a switch with
 * one icon for each state and lets a frame pass; its listener adds to reported, which the switches
 * of a test share.
 */
#include "engine/ui/toggle_controller.h"

#include "support/ui_test.h"

namespace scrapline {
namespace {

class ToggleControllerTest : public UiTest {
 protected:
  // Off, and one frame old.
  ToggleController& MakeSwitch(bool iconsFade) {
    GameObject& object = GameObject::Build("Switch", &canvas, [&](GameObject& root) {
      auto& toggle = root.AddComponent<ToggleController>();
      toggle.toggleBgImage = root.AddComponent<Image>(kWhite);
      toggle.toggle = RectTransform::Of(root);
      toggle.toggleBtn = root.AddComponent<Button>();
      toggle.handle = AddRect(root, "Handle", Placement::Sized({40, 40}));
      toggle.handleOffset = 5;
      toggle.speed = 1.1F;
      for (auto* icons : {&toggle.onIcon, &toggle.offIcon}) {
        icons->emplace_back(AddRect(root, "Icon", {}));
        if (iconsFade) icons->back()->AddComponent<CanvasGroup>();
      }
      toggle.setToggleListener([this](bool on) { reported.push_back(on); });
    });
    StepFrames();
    return object.RequireComponent<ToggleController>();
  }

  std::vector<bool> reported;
};

TEST_F(ToggleControllerTest, TheStateFlipsAtTheEndOfTheSlideWhichFadingIconsShorten) {
  for (const auto& [iconsFade, frames] : {std::pair(false, 28), {true, 14}}) {
    // The list is shared by both rounds, so the first one's report has to go.
    reported.clear();
    ToggleController& toggle = MakeSwitch(iconsFade);
    EXPECT_EQ(toggle.handle->LocalPosition().x, -25);

    Tap(toggle.Object());
    EXPECT_TRUE(toggle.onIcon[0]->ActiveSelf());
    // An icon that can fade stays active while it does; one that cannot is hidden at once.
    EXPECT_EQ(toggle.offIcon[0]->ActiveSelf(), iconsFade);
    // A tap during the slide must change nothing, or the single true below would be joined or
    // replaced by another report.
    Tap(toggle.Object());
    StepFrames(frames - 4);
    EXPECT_TRUE(reported.empty());
    StepFrames();
    EXPECT_EQ(reported, std::vector{true});
    EXPECT_EQ(toggle.handle->LocalPosition().x, 25);
  }
}

TEST_F(ToggleControllerTest, TwoSwitchesThatSlideTogetherBothArriveOnceTimeRuns) {
  ToggleController& first = MakeSwitch(false);
  ToggleController& second = MakeSwitch(false);
  // Both start before either arrives, so neither slide may rest on something the other overwrites
  // or ends.
  first.Switching();
  second.Switching();
  Time::SetScale(0);
  StepFor(2s);
  EXPECT_TRUE(reported.empty());
  Time::SetScale(1);
  StepFor(1s);
  EXPECT_TRUE(first.isOn && second.isOn);
}

}  // namespace
}  // namespace scrapline
