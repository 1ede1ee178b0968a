/*
 * Drives small engine components on a test canvas and observes them from outside, through signals,
 * counters, labels, panel sizes and logged errors. Components that act over time are stepped by
 * frames or seconds between the checks. The safe area tests change the simulated screen and read
 * back the rectangle of a panel that fills the canvas.
 */
#include <gmock/gmock.h>

#include "engine/components/anim_event.h"
#include "engine/components/fps_check.h"
#include "engine/components/root_checker.h"
#include "engine/components/safe_area.h"
#include "engine/components/vh_log.h"
#include "support/ui_test.h"

namespace scrapline {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

using ComponentsTest = UiTest;

TEST_F(ComponentsTest, AnAnimationSoundFollowsTheFirstRuleThatItsKeyMatches) {
  std::vector<std::string> played;
  auto& sounds = World::System<AnimEventSounds>();
  sounds.oneShot.Connect({}, [&](const std::string&, float ratio) { played.push_back(fmt::format("once {}", ratio)); });
  sounds.onOwnVoice.Connect({}, [&](const std::string& key, float) { played.push_back(key); });

  const auto& events = canvas.AddComponent<AnimEvent>();
  // The first key contains sfx_pop as well, yet gets the machine gun's 0.45, so that rule has to
  // be tried before the one that gives sfx_pop_big its own voice. A key that matches no special
  // rule plays once at full ratio.
  for (const char* key : {"sfx_pop sfx_machinegun_fire", "sfx_gatling_fire_2", "sfx_pop_big", "sfx_door"}) {
    events.PlaySfx(key);
  }
  EXPECT_THAT(played, ElementsAre("once 0.45", "once 0.3", "sfx_pop_big", "once 1"));
}

TEST_F(ComponentsTest, OnlyTheLatestCallbackOfANameIsCalled) {
  std::string called;
  auto& events = canvas.AddComponent<AnimEvent>();
  events.SetCb("DoorOpened", [&] { called += "a"; });
  events.SetCb("DoorOpened", [&] { called += "b"; });
  events.CallCb("DoorOpened");
  // No callback has this name, and the call is simply passed over.
  events.CallCb("DoorClosed");
  EXPECT_EQ(called, "b");
}

// Counts into a variable of the test, so the count can still be read after the component is
// destroyed. The check whose number equals failingCheck throws; the default 0 never matches,
// because counting starts at 1.
struct CountingChecker : RootChecker {
  explicit CountingChecker(int& counter) : checks(counter) {}

  void Check() override {
    if (++checks == failingCheck) throw std::runtime_error("check failed");
    RootChecker::Check();
  }

  int& checks;
  int failingCheck = 0;
};

TEST_F(ComponentsTest, ACheckerGoesOnWhileHiddenAndPausedUntilItIsDestroyedOrFails) {
  int checks = 0;
  int checksBeforeFailing = 0;
  canvas.AddComponent<CountingChecker>(checks);
  auto& failing = canvas.AddComponent<CountingChecker>(checksBeforeFailing);
  // With no delay it checks on each frame, so the third frame brings the failing check.
  failing.SetCheckDelay(0);
  failing.failingCheck = 3;
  StepFrames(3);
  EXPECT_EQ(checksBeforeFailing, 3);

  Time::SetScale(0);
  canvas.SetActive(false);
  // Time is stopped and the canvas hidden, so checks made in this stretch show that neither holds
  // up a checker.
  StepFor(1.1s);
  canvas.Destroy();
  StepFor(1s);
  // The second stepped after Destroy must add nothing to either count.
  EXPECT_EQ(checks, 5);
  EXPECT_EQ(checksBeforeFailing, 3);
}

TEST_F(ComponentsTest, TheFrameTimeOverlayConverges) {
  const auto& overlay = GameObject::Create("Overlay").AddComponent<FPS_Check>();
  StepFor(3s);
  // The test world steps at 60 frames a second, and 1000 / 60 is 16.7 ms.
  EXPECT_EQ(overlay.Label(), "16.7 ms (60 fps)");
}

#ifndef VARNHOLT_LOG
TEST_F(ComponentsTest, ASwitchedOffLogLineIsNotEvenEvaluated) {
  int evaluations = 0;
  // The increment sits inside the argument, so it would show if the macro still evaluated what it
  // is given.
  VH_LOG(LogError(std::to_string(++evaluations)));
  EXPECT_EQ(evaluations, 0);
}
#endif

class SafeAreaTest : public UiTest {
 protected:
  RectTransform& MakePanel(bool top, bool bottom) {
    // The switches are set inside the callback, so they are in place when Build returns and the
    // caller reads the size without stepping a frame.
    return RectTransform::Of(GameObject::Build("Panel", &canvas, [&](GameObject& panel) {
      RectTransform::Of(panel).Place(Placement::Fill());
      auto& area = panel.AddComponent<SafeArea>();
      area.ConformY = true;
      area.ConformTop = top;
      area.ConformBottom = bottom;
    }));
  }
};

TEST_F(SafeAreaTest, TheChosenEdgesFollowTheSafeArea) {
  // On a canvas 750 by 1334 this leaves 34 below and 100 above. The top edge alone gives 1334 -
  // 100 = 1234, the bottom alone 1334 - 34 = 1300. Choosing neither counts as both, giving 1200.
  // The width stays 750 because only ConformY is set.
  screen.SetSafeArea({{10, 34}, {740, 1234}});
  EXPECT_TRUE(IsNear(MakePanel(true, false).Size(), {750, 1234}));
  EXPECT_TRUE(IsNear(MakePanel(false, true).Size(), {750, 1300}));
  EXPECT_TRUE(IsNear(MakePanel(false, false).Size(), {750, 1200}));

  const RectTransform& panel = MakePanel(true, true);
  screen.SetSafeArea({{0, 100}, {750, 1100}});
  StepFrames();
  EXPECT_TRUE(IsNear(panel.Size(), {750, 1000}));
}

TEST_F(SafeAreaTest, APlainScreenGetsATopMarginForGood) {
  const RectTransform& panel = MakePanel(true, true);
  screen.SetSafeArea({{0, 100}, {750, 1100}});
  StepFrames();
  // The panel was made while the screen had no insets, so it keeps its margin of 28, and 1334 - 28
  // = 1306; the later safe area no longer changes it.
  EXPECT_TRUE(IsNear(panel.OffsetMax(), {0, -28}));
  EXPECT_TRUE(IsNear(panel.Size(), {750, 1306}));
}

TEST_F(SafeAreaTest, AnObjectWithoutARectangleIsReportedAndDestroyed) {
  const Handle<GameObject> bare = GameObject::Create("Bare");
  bare->AddComponent<SafeArea>();
  StepFrames();
  // The handle turns false once its object is destroyed.
  EXPECT_FALSE(bare);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(EndsWith("Bare")));
}

}  // namespace
}  // namespace scrapline
