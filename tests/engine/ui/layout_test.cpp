/*
 * Places rectangles by anchors and layouts, then compares their sizes and middles in canvas units.
 * Anchored places can be read at once, while what a layout arranges needs a stepped frame or a
 * call of RebuildLayout first. The numbers assume a canvas 750 wide and, before a resize, 1334
 * high, with the origin in its middle.
 */
#include "engine/ui/layout.h"

#include "support/ui_test.h"

namespace scrapline {
namespace {

using LayoutTest = UiTest;

Vec2 SizeOf(GameObject& object) { return RectTransform::Of(object).Size(); }
Vec2 OnCanvas(const GameObject& object) { return MiddleOf(object) / kWorldUnitsPerCanvasUnit; }

TEST_F(LayoutTest, RectanglesFollowATallerScreenEvenWhileInactive) {
  GameObject& bar = AddRect(canvas, "Bar", Placement::AlongTop(100, 20, 25));
  GameObject& inner = AddRect(bar, "Inner", Placement::Fill({.left = 100, .top = 40}));
  GameObject& corner = AddRect(canvas, "Corner", Placement::Pinned(Anchor::kBottomRight, {-10, 10}, {80, 60}));
  bar.SetActive(false);
  EXPECT_TRUE(IsNear(OnCanvas(bar), {0, 597}));

  // 750 / 1080 * 2340 = 1625, so the top edge rises to 812.5. The bar's middle is then 812.5 - 20
  // - 50 = 742.5, and the inner rectangle, 40 shorter at the top, has its middle 20 lower at
  // 722.5.
  screen.Resize(1080, 2340);
  StepFrames();
  EXPECT_TRUE(IsNear(SizeOf(canvas), {750, 1625}));
  EXPECT_TRUE(IsNear(SizeOf(inner), {600, 60}));
  EXPECT_TRUE(IsNear(OnCanvas(inner), {50, 722.5F}));
  EXPECT_TRUE(IsNear(OnCanvas(corner), {325, -772.5F}));
  EXPECT_TRUE(IsNear(corner.AnchoredPosition(), {-10, 10}));
}

TEST_F(LayoutTest, ANewParentKeepsEitherThePlaceInTheWorldOrTheAnchoredPosition) {
  GameObject& panel = AddRect(canvas, "Panel", Placement::Centered({100, 0}, {200, 200}));
  GameObject& stays = AddRect(canvas, "Stays", Placement::At(Anchor::kTop, {0, -67}, {10, 10}));
  GameObject& moves = AddRect(canvas, "Moves", Placement::At(Anchor::kTop, {0, -67}, {10, 10}));
  stays.SetParent(&panel);
  moves.SetParent(&panel, false);
  // The top edge is at 667 on the canvas but at 100 on the panel, so -67 from it means 600 and 33.
  EXPECT_TRUE(IsNear(OnCanvas(stays), {0, 600}));
  EXPECT_TRUE(IsNear(OnCanvas(moves), {100, 33}));
}

TEST_F(LayoutTest, ARowSharesItsSpareWidthAndSkipsWhatIsHidden) {
  LinearLayout& row = AddRow(canvas, "Row", Placement::Sized({520, 100}), 10);
  GameObject& fixed = AddRect(row.Object(), "Fixed", Placement::Sized({200, 50}));
  GameObject& narrow = AddRect(row.Object(), "Narrow", {});
  GameObject& wide = AddRect(row.Object(), "Wide", {});
  narrow.AddComponent<LayoutElement>().flexibleSize = {1, 0};
  wide.AddComponent<LayoutElement>().flexibleSize = {2, 0};
  AddRect(row.Object(), "Badge", {}).AddComponent<LayoutElement>().ignoreLayout = true;
  // Of 520 units, 200 are fixed and two gaps take 20; the other 300 go 1 to 2, so the wide one
  // gets 200. The badge takes neither width nor gap.
  StepFrames(2);
  EXPECT_TRUE(IsNear(OnCanvas(fixed), {-160, 0}));
  EXPECT_TRUE(IsNear(SizeOf(wide), {200, 100}));
  EXPECT_TRUE(IsNear(OnCanvas(wide), {160, 0}));

  narrow.SetActive(false);
  wide.SetActive(false);
  StepFrames();
  EXPECT_TRUE(IsNear(OnCanvas(fixed), {0, 0}));
}

// The canvas remembers where its layouts are; each change here must show in the next frame.
TEST_F(LayoutTest, LayoutsAndMembersThatComeLaterArrangeFromTheNextFrame) {
  GameObject& panel = AddRect(canvas, "Panel", Placement::Sized({300, 100}));
  GameObject& first = AddRect(panel, "First", Placement::Sized({100, 50}));
  GameObject& second = AddRect(panel, "Second", Placement::Sized({100, 50}));
  StepFrames();
  panel.AddComponent<LinearLayout>(Axis::Horizontal);
  StepFrames();
  EXPECT_TRUE(IsNear(OnCanvas(first), {-50, 0}));

  // Made on the canvas first, so that it joins the panel by a change of parent, not by being
  // created there.
  AddRect(canvas, "Moved in", Placement::Sized({100, 50})).SetParent(&panel);
  StepFrames();
  EXPECT_TRUE(IsNear(OnCanvas(first), {-100, 0}));
  EXPECT_TRUE(IsNear(OnCanvas(second), {0, 0}));

  GameObject& hidden = AddRect(canvas, "Hidden", Placement::Sized({300, 100}));
  hidden.SetActive(false);
  LinearLayout& row = AddRow(hidden, "Row", Placement::Sized({300, 100}), 0);
  GameObject& shown = AddRect(row.Object(), "Shown", Placement::Sized({100, 50}));
  AddRect(row.Object(), "Beside", Placement::Sized({100, 50}));
  StepFrames();
  hidden.SetActive(true);
  StepFrames();
  EXPECT_TRUE(IsNear(OnCanvas(shown), {-50, 0}));
}

TEST_F(LayoutTest, AFittedColumnGrowsWithItsWrappedTextInOnePass) {
  LinearLayout& column = AddColumn(canvas, "Column", Placement::Sized({300, 0}), 10);
  column.padding = Insets::All(20);
  column.stretchAcross = true;
  column.Object().AddComponent<ContentFitter>(ContentFitter::Fit::Height);
  Text& text = AddText(column.Object(), "Text", {}, "Scrap");
  text.Object().AddComponent<ContentFitter>(ContentFitter::Fit::Height);
  GameObject& foot = AddRect(column.Object(), "Foot", Placement::Sized({10, 80}));
  RebuildLayout(canvas);
  const float oneLine = SizeOf(text.Object()).y;

  text.SetText("A heap of scrap that needs a good few lines");
  // A single pass has to settle the text's width, from that its wrapped height, and from that the
  // column's height and the foot's place.
  RebuildLayout(canvas);
  const float height = SizeOf(text.Object()).y + 10 + 80 + 40;
  EXPECT_GT(SizeOf(text.Object()).y, 2 * oneLine);
  EXPECT_TRUE(IsNear(SizeOf(column.Object()), {300, height}));
  // 20 of padding and half the foot's 80 put its middle 60 above the lower edge.
  EXPECT_TRUE(IsNear(OnCanvas(foot), {0, -height / 2 + 60}));
}

TEST_F(LayoutTest, AGridWrapsAtAsManyCellsAsFit) {
  GameObject& grid = AddRect(canvas, "Grid", Placement::Pinned(Anchor::kTop, {}, {320, 0}));
  // Three cells and two gaps need 320, exactly the width, so a limit that shut out an equal width
  // would give two columns. The fourth cell starts a second row: 50 + 10 + 50 = 110.
  grid.AddComponent<GridLayout>(Vec2{100, 50}, Vec2{10, 10});
  grid.AddComponent<ContentFitter>(ContentFitter::Fit::Height);
  for (int i = 0; i < 4; ++i) AddRect(grid, "Cell", {});
  StepFrames();
  EXPECT_TRUE(IsNear(SizeOf(grid), {320, 110}));
  EXPECT_TRUE(IsNear(OnCanvas(grid.Child(2)), {110, 642}));
  EXPECT_TRUE(IsNear(OnCanvas(grid.Child(3)), {-110, 582}));
}

}  // namespace
}  // namespace scrapline
