/*
 * Tests the shared widgets as a player would meet them: each test builds a button, tab bar, icon
 * or currency bar on one canvas, taps it, steps the frames and compares clicks, texts or popups.
 * The later tests run tutorials over such targets, and besides the taps they check the time scale,
 * which a tutorial can hold at 0 and must give back however it ends.
 */
#include <gmock/gmock.h>

#include "shell/kit/kit.h"
#include "shell/tutorial/pointer_arrow.h"
#include "shell/tutorial/tutorial_manager.h"
#include "support/shell_test.h"

namespace scrapline {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class WidgetTest : public ShellTest {
 protected:
  // A button that counts its clicks.
  GameObject& AddCounter(Vec2 place, bool holdMode = false) {
    // Build returns the holder, so its first child, the button itself, is handed out. Every button
    // made here has the same name, which is why the tests tap by reference and not by name.
    return GameObject::
        Build("counter", &canvas,
              [&](GameObject& holder) {
                const KitButton made = AddButton(holder, "button", Placement::Centered(place, {200, 100}), Tone::Green);
                made.OnClick({}, [this] { ++clicks; }).Object().RequireComponent<DefaultButton>().pressedActionEnable =
                    holdMode;
              })
            .Child(0);
  }

  GameObject& canvas = AddCanvas(GameObject::Create("MainCanvas")).Object();
  // Shared by all counters of a test, so the total alone does not tell which button was hit.
  int clicks = 0;
};

TEST_F(WidgetTest, AClickLocksTheCanvasForAMomentEvenIfItsButtonGoes) {
  GameObject& first = AddCounter({0, 200});
  GameObject& second = AddCounter({0, -200});
  // The lock has to run out in real time, since game time is stopped throughout.
  Time::SetScale(0);
  Tap(first);
  Tap(second);
  EXPECT_EQ(clicks, 1);
  StepFor(100ms);
  Tap(first);
  // The button goes right after a click that locked the canvas. The tap on the other one must
  // still count: one click at first, one after the 100 ms, and this one make 3.
  first.Destroy();
  StepFrames();
  Tap(second);
  EXPECT_EQ(clicks, 3);
}

TEST_F(WidgetTest, AHeldButtonRepeatsUntilItIsLetGo) {
  GameObject& button = AddCounter({}, true);
  Touch(InputEvent::Kind::PointerDown, button);
  StepFor(200ms);
  EXPECT_EQ(clicks, 0);
  StepFor(800ms);
  // Nothing comes in the first 200 ms, and seven repeats have come after a full second. The second
  // after the release adds only the release's own click, so the repeating has stopped.
  EXPECT_EQ(clicks, 7);
  Touch(InputEvent::Kind::PointerUp, button);
  StepFor(1s);
  EXPECT_EQ(clicks, 8) << "the release is a click of its own";
}

TEST_F(WidgetTest, TabsIgnoreTheCurrentOneAndTapsDuringThePause) {
  TabGroup& tabs = AddTabBar(canvas, "tabs", Placement::AlongTop(100), {{"a", ""}, {"b", ""}, {"c", ""}});
  std::vector<int> chosen;
  tabs.SetOnClickTabListener([&](int index) { chosen.push_back(index); });
  tabs.SetClickDelay(350ms);
  // The first tap hits the current tab at 200 ms and is ignored without starting a pause, so b
  // counts at 400 ms. Then c comes 200 ms after b, within the 350 ms, and is dropped. The last tap
  // comes 400 ms after b and counts, which gives 1, 0.
  for (const char* name : {"a", "b", "c", "a"}) {
    StepFor(200ms);
    Tap(name);
  }
  EXPECT_THAT(chosen, ElementsAre(1, 0));
}

TEST_F(WidgetTest, AReusedIconShowsOnlyItsOwnBackgroundAndAmount) {
  Icon_Item& icon = AddItemIcon(canvas, "icon", Placement::Sized({128, 128}));
  icon.SetItem(E_ItemType::RandomAbilityCard_5, 0);
  EXPECT_FALSE(icon.amountText->Object().ActiveSelf());
  // The backgrounds are indexed one below the card's number, so the former card's entry 4 must go
  // dark as entry 1 lights up. The amount, hidden for 0, must come back.
  icon.SetItem(E_ItemType::RandomAbilityCard_2, 1500);
  EXPECT_TRUE(icon.gradeBgList[1]->ActiveSelf() && !icon.gradeBgList[4]->ActiveSelf() && !icon.defaultBg->ActiveSelf());
  EXPECT_THAT(VisibleTexts(), ElementsAre("1,500"));
  Tap("icon");
  StepFor(500ms);
  EXPECT_THAT(PopupNames(), ElementsAre("PopupItemView"));
}

TEST_F(WidgetTest, TheCurrencyBarFollowsOnlyTheItemsThatItShows) {
  TopHud& bar = AddTopHud(canvas);
  bar.Set({E_ItemType::Coin_A, E_ItemType::Coin_C});
  // The second call replaces the first set, so the bar has to drop Coin_C and ignore its later
  // change.
  bar.Set({E_ItemType::Coin_A, E_ItemType::Coin_D});
  Player().AddItem(E_ItemType::Coin_D, 777);
  Player().AddItem(E_ItemType::Coin_C, 555);
  StepFrames();
  EXPECT_THAT(VisibleTexts(), testing::AllOf(Contains("777"), Not(Contains("555"))));
  EXPECT_FALSE(bar.GetInfoView(E_ItemType::Coin_C));
}

TEST_F(WidgetTest, ATutorialLetsOnlyItsTargetBeTappedAndThenStartsTimeAgain) {
  GameObject& target = AddCounter({0, 200});
  GameObject& other = AddCounter({0, -200});
  // Copies the count at the moment of completion: a 1 shows that the target's own click was
  // handled before the callback ran.
  int clicksAtCompletion = 0;
  TutorialManager::Instance()->ShowTutorial(target, true, 0, [&] { clicksAtCompletion = clicks; });
  StepFor(200ms);
  // Too early: the tutorial does not accept even its target yet. The later tap on the other button
  // is refused because it is not the target.
  Tap(target);
  StepFor(400ms);
  Tap(other);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Time::Scale(), 0);
  Tap(target);
  EXPECT_EQ(clicksAtCompletion, 1);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(GameObject::Find("TutorialHelper"));
}

TEST_F(WidgetTest, ATutorialLeavesAPopupThatCoversItsTargetFreeToBeAnswered) {
  GameObject& target = AddCounter({});
  PopupManager::Instance()->ShowAlert("Leave?", {}, false);
  StepFor(500ms);
  // The alert is already open and covers the target, so it has to be answered before the target
  // can be reached.
  TutorialManager::Instance()->ShowTutorial(target, true, 0, {});
  StepFor(200ms);
  Tap(kNegativeButtonTag);
  StepFor(1s);
  Tap(target);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(WidgetTest, ATutorialEndsWithThePopupThatHoldsItsTarget) {
  PopupManager::Instance()->ShowAlert("Leave?", {}, false);
  StepFor(500ms);
  TutorialManager::Instance()->ShowTutorial(GameObject::Find(kPositiveButtonTag), true, 0, {});
  StepFor(1s);
  Tap(kNegativeButtonTag);
  StepFor(1s);
  EXPECT_EQ(Time::Scale(), 0) << "the highlight lies over that popup";
  // Closing from code gets past the highlight, which blocks the popup's other button. The target
  // goes with its popup, and the tutorial must then end by itself.
  PopupManager::Instance()->CloseCurrentPopup(true);
  StepFor(1s);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(WidgetTest, ATutorialThatFailsStartsTimeAgain) {
  GameObject& target = AddCounter({});
  TutorialManager::Instance()->ShowTutorial(target, true, 2, [] { FAIL(); });
  // With the target gone the tutorial cannot be completed, so the callback must not run. One error
  // is expected, and the helper must not stay behind.
  target.Destroy();
  StepFor(1s);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(log.TakeErrors().size(), 1U);
  EXPECT_FALSE(GameObject::Find("TutorialHelper"));
}

// The pointer stands 32 units above the target's middle, by the canvas for a rectangle and by the world for anything
// else. Its picture, wherever its bob takes it, lies beside the target on the side asked, on no part of it, even for a
// target as tall as the navigation's tabs.
TEST_F(WidgetTest, ATutorialsPointerStandsAboveItsTargetAndItsPictureBesideIt) {
  // Turns canvas units into world units, in which positions are compared.
  const float unit = canvas.WorldScale().y;
  for (const PointerSide side : {PointerSide::Above, PointerSide::Right, PointerSide::Below}) {
    GameObject& tab = AddRect(canvas, "tab", Placement::Centered({0, -300}, {200, 152}));
    // Above is what a target gets without this component, so the first round leaves it out to test
    // the default.
    if (side != PointerSide::Above) tab.AddComponent<PointedFrom>().side = side;
    TutorialManager::Instance()->ShowTutorial(tab, false, 0, {});
    StepFor(600ms);
    const GameObject& pointer = *GameObject::Find("Pointer");
    EXPECT_NEAR(Distance(pointer.Position(), tab.Position() + Vec2{0, 32 * unit}), 0, 0.01);
    const Rect bounds = RectTransform::Of(tab).WorldBounds();
    // Samples 40 steps of 20 ms, or 0.8 s of the bob. The pointer's grandchild is measured because
    // it is the picture that moves.
    for (int frame = 0; frame < 40; ++frame) {
      StepFor(20ms);
      const Rect picture = RectTransform::Of(pointer.Child(0).Child(0)).WorldBounds();
      const bool beside = side == PointerSide::Above   ? picture.min.y > bounds.max.y
                          : side == PointerSide::Right ? picture.min.x > bounds.max.x
                                                       : picture.max.y < bounds.min.y;
      ASSERT_TRUE(beside) << static_cast<int>(side) << " at frame " << frame;
    }
    // Each round must end its tutorial and remove its tab, or the next lookup by name could find
    // the old pointer.
    Tap(tab);
    StepFor(20ms);
    ASSERT_FALSE(GameObject::Find("TutorialHelper"));
    tab.Destroy();
  }

  GameObject& thing = GameObject::Create("thing");
  thing.SetPosition({1, -2});
  TutorialManager::Instance()->ShowTutorial(thing, false, 0, {});
  StepFor(600ms);
  // The object has no rectangle, so the 32 units are world units: -2 + 32 = 30.
  EXPECT_NEAR(Distance(GameObject::Find("Pointer")->Position(), Vec2{1, 30}), 0, 0.01);
}

}  // namespace
}  // namespace scrapline
