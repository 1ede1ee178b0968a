/*
 * Runs a tween script on a bare object and checks the timing of its steps, its callbacks, and how
 * deactivation, pause and reset bring back the starting state. Expected frames count 60 to the
 * second.
 */
#include "shell/effects/do_tween_script_component.h"

#include "support/ui_test.h"

namespace scrapline {
namespace {

using Type = DoTweenInfo::Type;
using Loop = DoTweenScriptComponent::Loop;

class TweenScriptTest : public UiTest {
 protected:
  GameObject& object = GameObject::Create("Mover");
  DoTweenScriptComponent& script = object.AddComponent<DoTweenScriptComponent>();
};

TEST_F(TweenScriptTest, StepsRunInTurnAndAFadeOfNothingIsSkippedWithItsDelay) {
  script.Tweens = {{.TweenType = Type::Alpha, .Duration = 5, .Delay = 5},
                   {.TweenType = Type::MoveY, .Value = 2, .Duration = 0.5F, .Delay = 0.2F},
                   {.TweenType = Type::DelayCallback, .Duration = 1, .Delay = 0.3F}};
  std::vector<std::int64_t> frames;
  const auto note = [&] { frames.push_back(Time::Frame()); };
  for (DoTweenInfo& step : script.Tweens) step.Callback.Connect({}, note);

  script.PlayWithCallback(note);
  StepFor(0.2s);
  EXPECT_NEAR(object.Position().y, 0, 1e-3);
  StepFor(2s);
  EXPECT_EQ(object.Position().y, 2);
  // The fade finds nothing to fade and costs no time, nor does its callback run. The move ends
  // after 0.2 + 0.5 s, frame 42; the callback step fires after its 0.3 s delay, frame 60; its 1 s
  // duration then puts the closing callback at frame 120.
  EXPECT_EQ(frames, (std::vector<std::int64_t>{42, 60, 120}));
  EXPECT_FALSE(script.isPlaying());
}

TEST_F(TweenScriptTest, DeactivationPutsEverythingBackAndActivationPlaysAgain) {
  auto& image = object.AddComponent<Image>(kWhite);
  script.Tweens = {{.TweenType = Type::LocalPosition, .To = {3, 4}, .Duration = 0.1F},
                   {.TweenType = Type::Rotation, .To = {.z = 90}, .Duration = 0.1F},
                   {.TweenType = Type::Scale, .To = {2, 2}, .Duration = 0.1F},
                   {.TweenType = Type::Alpha, .Value = 0, .Duration = 1}};
  script.Play();
  // The first three steps take 0.3 s, which leaves the fade halfway through its second.
  StepFor(0.8s);
  EXPECT_LT(image.color.a, 0.5F);

  object.SetActive(false);
  // An identity matrix covers position, rotation and scale in one check.
  EXPECT_EQ(object.ToWorld(), Affine{});
  EXPECT_EQ(image.color, kWhite);
  object.SetActive(true);
  EXPECT_TRUE(script.isPlaying());
}

TEST_F(TweenScriptTest, AYoyoOnRealTimeSwingsWhileTheGameIsPaused) {
  script.Tweens = {{.TweenType = Type::LocalMoveX, .Value = 10, .Duration = 1, .EaseType = Ease::Linear}};
  script.LoopType = Loop::Yoyo;
  script.IgnoreTimeScale = true;
  Time::SetScale(0);
  script.Play();
  StepFor(3.25s);
  // Three full swings end at 10, and the remaining 0.25 s goes back a quarter of the way, to 7.5.
  EXPECT_NEAR(object.LocalPosition().x, 7.5F, 0.01);

  script.Pause();
  script.Reset();
  // Time goes on after the reset to show that no leftover tween moves the object again.
  StepFor(0.5s);
  EXPECT_EQ(object.LocalPosition().x, 0);
}

}  // namespace
}  // namespace scrapline
