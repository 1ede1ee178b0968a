/*
 * Feeds taps, drags and wheel turns to buttons, lists, sliders and dropdowns and checks who
 * reacts. Listeners write into heard, whose order and content tell which signals came;
 * HeardOfTapAt empties it, so that the next tap is judged alone. Reachable names the buttons that
 * a tap could reach now, which has to agree with what the taps do.
 */
#include <gmock/gmock.h>

#include "engine/ui/dropdown.h"
#include "engine/ui/highlight_overlay.h"
#include "support/ui_test.h"

namespace scrapline {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PointerTest : public UiTest {
 protected:
  Button& MakeButton(GameObject& parent, const std::string& name, Vec2 position = {}) {
    auto& button = AddRect(parent, name, Placement::Centered(position, {200, 100})).AddComponent<Button>();
    // The name is captured by copy, because the reference may end before the button is clicked.
    button.onClick.Connect({}, [this, name] { heard.push_back(name); });
    return button;
  }

  // Twenty buttons of 100 units in a view of 400.
  ScrollView& MakeList() {
    ScrollView& list = AddScrollView(canvas, "List", Placement::Sized({200, 400}));
    list.content->Object().AddComponent<LinearLayout>(Axis::Vertical);
    for (int i = 0; i < 20; ++i) MakeButton(list.content->Object(), "row" + std::to_string(i));
    StepFrames();
    return list;
  }

  std::vector<std::string> HeardOfTapAt(float x, float y) {
    TapAt(CanvasPoint(x, y));
    return std::exchange(heard, {});
  }

  static std::vector<std::string> Reachable() {
    std::vector<std::string> names;
    for (const Button* button : ReachableButtons()) names.push_back(button->Object().Name());
    return names;
  }

  std::vector<std::string> heard;
};

TEST_F(PointerTest, APressClicksOnlyWhenItEndsOnItsButton) {
  Button& button = MakeButton(canvas, "click");
  MakeButton(canvas, "neighbour", {0, 300});
  button.sinkingContent = AddImage(button.Object(), "Face", Placement::Fill(), nullptr).Object();
  button.pointerDown.Connect({}, [&] { heard.emplace_back("down"); });
  button.pointerExit.Connect({}, [&] { heard.emplace_back("exit"); });
  button.pointerUp.Connect({}, [&] { heard.emplace_back("up"); });
  EXPECT_THAT(HeardOfTapAt(0, 0), ElementsAre("down", "up", "click"));

  PressAt({});
  EXPECT_EQ(button.sinkingContent->AnchoredPosition(), button.sinkOffset);
  MovePointerTo(CanvasPoint(0, 300));
  EXPECT_EQ(button.sinkingContent->AnchoredPosition(), Vec2{});
  // Ends on the neighbour, which was not pressed and so stays silent too. After the release,
  // moving across the button sends no further exit.
  ReleaseAt(CanvasPoint(0, 300));
  MovePointerTo({});
  MovePointerTo(CanvasPoint(0, 300));
  EXPECT_THAT(heard, ElementsAre("down", "exit", "up"));
}

TEST_F(PointerTest, AButtonThatGoesAwayUnderTheFingerDoesNotClick) {
  Button& hidden = MakeButton(canvas, "hidden");
  PressAt({});
  hidden.Object().SetActive(false);
  ReleaseAt({});
  EXPECT_EQ(hidden.State(), ButtonState::Normal);

  Button& destroyed = MakeButton(canvas, "destroyed");
  // The button destroys itself from within its own signal, so the tap has to go on without it.
  destroyed.pointerDown.Connect({}, [&] { destroyed.Object().Destroy(); });
  EXPECT_THAT(HeardOfTapAt(0, 0), IsEmpty());
}

TEST_F(PointerTest, TheFrontmostCanvasTakesTheTouchAndALockedOneSwallowsIt) {
  GameObject& popup = AddRect(canvas, "Popup", Placement::Fill());
  Canvas& front = AddCanvas(popup);
  auto& group = popup.AddComponent<CanvasGroup>();
  MakeButton(popup, "popup");
  MakeButton(canvas, "page");
  // Before it sorts itself, the popup lies behind the page, which was added later.
  EXPECT_THAT(HeardOfTapAt(0, 0), ElementsAre("page"));

  front.OverrideSorting(SortingLayer::UI, 1002);
  EXPECT_THAT(HeardOfTapAt(0, 0), ElementsAre("popup"));
  EXPECT_THAT(Reachable(), ElementsAre("popup"));

  // Either switch locks the popup yet leaves it in the way: the page beneath must not hear the
  // tap. With blocksRaycasts off, further down, the tap passes through.
  for (bool* open : {&front.raycasterEnabled, &group.interactable}) {
    *open = false;
    EXPECT_THAT(HeardOfTapAt(0, 0), IsEmpty());
    EXPECT_THAT(Reachable(), IsEmpty());
    *open = true;
  }

  group.blocksRaycasts = false;
  EXPECT_THAT(HeardOfTapAt(0, 0), ElementsAre("page"));
  // Fully transparent, yet it stops the touch.
  AddPlainImage(canvas, "Blocker", Placement::Fill(), kClear);
  EXPECT_THAT(HeardOfTapAt(0, 0), IsEmpty());
}

TEST_F(PointerTest, OnlyTheMarkedObjectCanBeTappedThroughAHighlight) {
  MakeButton(canvas, "other", {0, 105});
  Text& hint = AddText(canvas, "Hint", Placement::Sized({200, 100}), "Tap here");
  auto& overlay = AddRect(canvas, "Overlay", Placement::Fill()).AddComponent<HighlightOverlay>();
  auto& marker = hint.Object().AddComponent<HighlightMarker>();
  marker.SetOverlay(overlay);
  hint.Object().AddComponent<Button>().onClick.Connect({}, [&] { heard.emplace_back("hint"); });

  // 60 is inside the other button, which spans 55 to 155, but outside the hint, which ends at 50.
  EXPECT_THAT(HeardOfTapAt(0, 60), IsEmpty());
  EXPECT_THAT(HeardOfTapAt(0, 0), ElementsAre("hint"));
  EXPECT_EQ(overlay.DarknessAt({0, 0}), 0);
  EXPECT_EQ(overlay.DarknessAt({0, 105}), 1);

  marker.DestroyComponent();
  StepFrames();
  EXPECT_THAT(Reachable(), IsEmpty());
}

TEST_F(PointerTest, AFlickCancelsThePressAndCoastsWhileTimeStandsStill) {
  ScrollView& list = MakeList();
  Time::SetScale(0);
  EXPECT_THAT(Reachable(), ElementsAre("row0", "row1", "row2", "row3"));
  // The view ends at -200, so the row at -250 is cut off and cannot be tapped.
  EXPECT_THAT(HeardOfTapAt(0, -250), IsEmpty());
  EXPECT_THAT(HeardOfTapAt(0, -150), ElementsAre("row3"));

  PressAt(CanvasPoint(0, -150));
  // The finger covers 220 units in small steps, which the list follows to within the tolerance
  // below. The press began on row3, but the drag takes it away, so no click is heard.
  for (float y = -130; y <= 50; y += 20) MovePointerTo(CanvasPoint(0, y));
  ReleaseAt(CanvasPoint(0, 70));
  const float released = list.Offset();
  EXPECT_NEAR(released, 200, 25);
  StepFor(3s);
  EXPECT_GT(list.Offset(), released + 200);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(PointerTest, AListSpringsBackFromItsEndAndTheWheelStopsThere) {
  ScrollView& list = MakeList();
  PressAt({});
  MovePointerTo(CanvasPoint(0, -20));
  MovePointerTo(CanvasPoint(0, -600));
  // Pulled 600 past its start, the list gives way by less than 200.
  EXPECT_THAT(list.Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
  ReleaseAt(CanvasPoint(0, -600));
  StepFor(1s);
  EXPECT_NEAR(list.Offset(), 0, 0.01);

  // Twenty rows less the four in view leave 1600 units to scroll, and the turn stops at that
  // limit.
  FeedPointer(InputEvent::Kind::Wheel, {}, -100);
  EXPECT_THAT(Reachable(), ElementsAre("row16", "row17", "row18", "row19"));
}

TEST_F(PointerTest, ASliderFollowsTheFingerOnlyWhenItIsDraggable) {
  Slider& slider = AddSlider(canvas, "Volume", Placement::Sized({400, 40}), nullptr, nullptr);
  TapAt(CanvasPoint(100, 0));
  EXPECT_EQ(slider.Value(), 0);

  slider.draggable = true;
  PressAt(CanvasPoint(100, 0));
  // From the left end at -200 to 100 is 300 of 400 units. The release at 300 is past the right end
  // and off the slider's height, but still counts and is held at 1.
  EXPECT_NEAR(slider.fillRect->Size().x, 300, 0.1);
  ReleaseAt(CanvasPoint(300, 200));
  EXPECT_EQ(slider.Value(), 1);
}

TEST_F(PointerTest, ADropdownOpensWhereThereIsRoomAndReportsOnlyAChange) {
  GameObject& object = AddRect(canvas, "Language", Placement::At(Anchor::kBottom, {0, 60}, {300, 88}));
  auto& dropdown = object.AddComponent<Dropdown>();
  dropdown.options = {"English", "Русский"};
  dropdown.captionText = AddText(object, "Caption", Placement::Fill(), "");
  dropdown.SetValue(Dropdown::kNoOption);
  dropdown.onValueChanged.Connect({}, [&](int index) { heard.push_back(std::to_string(index)); });
  MakeButton(canvas, "behind");

  Tap(object);
  EXPECT_THAT(Reachable(), ElementsAre("option0", "option1"));
  // The tap outside closes the list and is spent on that, so the button behind hears nothing.
  EXPECT_THAT(HeardOfTapAt(0, 0), IsEmpty());
  EXPECT_FALSE(dropdown.IsOpen());

  // Choosing option1 again changes nothing, hence a single entry for two rounds.
  for (int time = 0; time < 2; ++time) {
    Tap(object);
    Tap(*GameObject::Find("option1"));
  }
  EXPECT_THAT(heard, ElementsAre("1"));
  EXPECT_THAT(VisibleTexts(), ElementsAre("Русский"));
}

}  // namespace
}  // namespace scrapline
