#include <gmock/gmock.h>

#include "engine/scene/templates.h"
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
  int clicks = 0;
};

TEST_F(WidgetTest, AClickLocksTheCanvasForAMomentEvenIfItsButtonGoes) {
  GameObject& first = AddCounter({0, 200});
  GameObject& second = AddCounter({0, -200});
  Time::SetScale(0);
  Tap(first);
  Tap(second);
  EXPECT_EQ(clicks, 1);
  StepFor(100ms);
  Tap(first);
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
  int clicksAtCompletion = 0;
  TutorialManager::Instance()->ShowTutorial(target, true, 0, [&] { clicksAtCompletion = clicks; });
  StepFor(200ms);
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
  PopupManager::Instance()->CloseCurrentPopup(true);
  StepFor(1s);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(WidgetTest, ATutorialThatFailsStartsTimeAgain) {
  GameObject& target = AddCounter({});
  TutorialManager::Instance()->ShowTutorial(target, true, 2, [] { FAIL(); });
  target.Destroy();
  StepFor(1s);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(log.TakeErrors().size(), 1U);
  EXPECT_FALSE(GameObject::Find("TutorialHelper"));
}

// The arrow's picture, wherever its bob has taken it, never lies on the target, and its tip faces the target.
TEST_F(WidgetTest, APointerStandsClearOfItsTargetOnTheSideThatTheTargetAsks) {
  const struct {
    PointerSide side;
    Vec2 toward;  // from the tip to the target
  } cases[] = {{PointerSide::Above, {0, -1}},
               {PointerSide::Below, {0, 1}},
               {PointerSide::Left, {1, 0}},
               {PointerSide::Right, {-1, 0}}};
  for (const auto& [side, toward] : cases) {
    GameObject& target = AddCounter({80, 200});
    target.AddComponent<PointedFrom>().side = side;
    GameObject& arrow = Templates::Instantiate("Arrow_Pointer", &canvas);
    StandBeside(arrow, target);
    const Rect targetBounds = RectTransform::Of(target).WorldBounds();
    const Vec2 tip = arrow.Position();
    EXPECT_FALSE(targetBounds.Contains(tip)) << static_cast<int>(side);
    EXPECT_TRUE(targetBounds.Contains(tip + toward * (targetBounds.Size().Length() / 4))) << static_cast<int>(side);
    for (int frame = 0; frame < 40; ++frame) {
      StepFor(20ms);
      const Rect picture = RectTransform::Of(arrow.Child(0)).WorldBounds();
      ASSERT_FALSE(picture.Overlaps(targetBounds)) << static_cast<int>(side) << " at frame " << frame;
    }
    target.Parent()->Destroy();
    arrow.Destroy();
    StepFor(20ms);
  }
}

// A text in the light does not look like something to tap, so it is given a rim and a tapping hand; a button is not.
TEST_F(WidgetTest, ATutorialShowsThatAPlainTargetIsTheThingToTap) {
  for (const bool plain : {true, false}) {
    GameObject& target =
        plain ? AddRect(canvas, "infoText", Placement::Centered({0, -300}, {500, 60})) : AddCounter({0, -300});
    TutorialManager::Instance()->ShowTutorial(target, false, 0, {});
    StepFor(600ms);
    const GameObject* cue = GameObject::Find("TapCue");
    EXPECT_EQ(cue != nullptr, plain);
    Tap(target);
    StepFor(20ms);
    EXPECT_FALSE(GameObject::Find("TutorialHelper"));
  }
}

}  // namespace
}  // namespace scrapline
