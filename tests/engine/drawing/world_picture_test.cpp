/*
 * Draws small scenes and reads back pixels or batches to check what ends up in front of what, and
 * how clips, cuts, preloaded pages, camera shake and side bars appear. Shown builds a new DrawList
 * with DrawWorld, captures it with the fixture's renderer and returns the pixel at a world point,
 * so a test changes the scene and asks again. Where the full order matters, tests give each square
 * its own texture and read the batches instead, skipping the background. The 180 by 320 window
 * shows 11.25 by 20 units, or 16 pixels to a unit.
 */
#include "engine/drawing/world_picture.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/drawing/sprite_renderer.h"
#include "engine/drawing/window_renderer.h"
#include "platform/device/files.h"
#include "platform/device/virtual_window.h"
#include "support/picture.h"
#include "support/world_test.h"

namespace scrapline {
namespace {

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};

class WorldPictureTest : public WorldTest {
 protected:
  WorldPictureTest() { screen.Resize(180, 320); }

  // Two world units wide.
  static SpriteRenderer& AddSquare(Rgba8 color, int order = 0, GameObject* parent = nullptr) {
    return GameObject::Create("square", parent)
        .AddComponent<SpriteRenderer>(Sprite::FromBitmap("square", Bitmap(32, 32, color), 16), order);
  }

  Rgba8 Shown(Vec2 point = {}) {
    DrawList list;
    DrawWorld(list);
    return PixelAt(renderer.Capture(list), point);
  }

  Screen screen;
  VirtualWindow window{{180, 320}};
  WindowRenderer renderer{window};
};

TEST_F(WorldPictureTest, LayerComesBeforeOrderAndOrderBeforeHierarchy) {
  SpriteRenderer& red = AddSquare(kRed);
  SpriteRenderer& green = AddSquare(kGreen);
  EXPECT_EQ(Shown(), kGreen);
  red.sortingOrder = 1;
  EXPECT_EQ(Shown(), kRed);
  red.sortingOrder = 0;
  EXPECT_EQ(Shown(), kGreen);
  red.Object().SetAsLastSibling();
  EXPECT_EQ(Shown(), kRed);
  // The lowest order in the scene, but on a higher layer: the layer has to win.
  green.sortingOrder = -5;
  green.sortingLayer = SortingLayer::UI;
  EXPECT_EQ(Shown(), kGreen);
  green.SetEnabled(false);
  EXPECT_EQ(Shown(), kRed);
  red.DestroyComponent();
  StepFrames();
  EXPECT_EQ(Shown(), Rgba8::From(Camera::kDefaultBackground));
}

TEST_F(WorldPictureTest, NegativeOrdersGoBehindAndTiesKeepTheHierarchyAsOrdersChange) {
  std::vector<SpriteRenderer*> squares;
  // Sorted by order, the indices are 5 (-7), 1 and 3 (-2), 2 (0), 4 (1) and 0 (3); the two at -2
  // stay in the order they were created.
  for (const int order : {3, -2, 0, -2, 1, -7}) squares.push_back(&AddSquare(kRed, order));
  const auto backToFront = [&] {
    DrawList list;
    DrawWorld(list);
    std::vector<std::size_t> drawn;
    for (const DrawList::Batch& batch : list.Batches().subspan(1)) {  // after the background
      const auto shows = [&](const SpriteRenderer* square) { return square->sprite->texture == batch.texture; };
      drawn.push_back(static_cast<std::size_t>(std::ranges::find_if(squares, shows) - squares.begin()));
    }
    return drawn;
  };
  EXPECT_EQ(backToFront(), (std::vector<std::size_t>{5, 1, 3, 2, 4, 0}));

  // Sorted again from the last frame's order, with nothing collected anew.
  squares[0]->sortingOrder = -2;
  // Orders are now -2, -2, 0, -2, 1, 0: square 0 joins the tie at -2 ahead of 1 and 3, and 5
  // follows 2 at 0, as the hierarchy has them.
  squares[5]->sortingOrder = 0;
  EXPECT_EQ(backToFront(), (std::vector<std::size_t>{0, 1, 3, 2, 5, 4}));
}

TEST_F(WorldPictureTest, ASortingGroupTakesOnePlaceForItsMembers) {
  auto& group = GameObject::Create("gear").AddComponent<SortingGroup>();
  SpriteRenderer& red = AddSquare(kRed, 100, &group.Object());
  AddSquare(kBlue, 99, &group.Object());
  AddSquare(kGreen, 10);
  // The members' 100 and 99 count inside the group alone; outside it the group stands at its
  // default order, below green's 10.
  EXPECT_EQ(Shown(), kGreen);
  group.sortingOrder = 20;
  EXPECT_EQ(Shown(), kRed);

  // Gathered again after a change, each group holds its own members and nobody else's.
  red.Object().SetActive(false);
  auto& lower = GameObject::Create("lower gear").AddComponent<SortingGroup>();
  lower.sortingOrder = 15;
  AddSquare(kRed, 100, &lower.Object());
  // Blue's 99 in the group at 20 beats red's 100 in the group at 15, since the groups are compared
  // first.
  EXPECT_EQ(Shown(), kBlue);
}

// Squares of one scene, told apart by their textures.
struct Named {
  std::vector<std::pair<std::string, TextureRef>> squares;  // the textures, which outlive squares that are destroyed

  SpriteRenderer& Add(std::string name, int order, GameObject& parent) {
    SpriteRenderer& square =
        parent.AddChild(name).AddComponent<SpriteRenderer>(Sprite::FromBitmap(name, Bitmap(32, 32, kRed), 16), order);
    squares.emplace_back(std::move(name), square.sprite->texture);
    return square;
  }

  std::vector<std::string> BackToFront() const {
    DrawList list;
    DrawWorld(list);
    std::vector<std::string> drawn;
    for (const DrawList::Batch& batch : list.Batches().subspan(1)) {  // after the background
      for (const auto& [name, texture] : squares) {
        if (texture == batch.texture) drawn.push_back(name);
      }
    }
    return drawn;
  }
};

// Only the objects that changed are gathered again, so each change must show as it would in a scene gathered afresh.
TEST_F(WorldPictureTest, EachChangeToTheHierarchyShowsInTheNextPicture) {
  // b1 is a child of b; g1 and g2 sit in the group g with orders 5 and 0, so g2 is drawn before g1
  // although it was added later.
  struct Scene {
    Named named;
    SpriteRenderer* a;
    SpriteRenderer* b;
    SpriteRenderer* b1;
    SortingGroup* g;
    SpriteRenderer* g1;
    SpriteRenderer* g2;
    SpriteRenderer* c;
  };
  struct Case {
    std::string change;
    std::function<void(Scene&)> make;
    std::vector<std::string> backToFront;
  };
  // Switching off a drawable leaves its children showing, while switching off its object hides
  // them too. With the group switched off, its members are sorted with the rest, so g1 with order
  // 5 moves past c.
  const std::vector<Case> cases{
      {"a drawable is switched off", [](Scene& s) { s.b1->SetEnabled(false); }, {"a", "b", "g2", "g1", "c"}},
      {"an object is switched off", [](Scene& s) { s.b->Object().SetActive(false); }, {"a", "g2", "g1", "c"}},
      {"an object comes in under another",
       [](Scene& s) { s.named.Add("d", 0, s.b->Object()); },
       {"a", "b", "b1", "d", "g2", "g1", "c"}},
      {"an object moves to another parent",
       [](Scene& s) { s.b1->Object().SetParent(&s.c->Object()); },
       {"a", "b", "g2", "g1", "c", "b1"}},
      {"an object moves among its siblings",
       [](Scene& s) { s.c->Object().SetSiblingIndex(0); },
       {"c", "a", "b", "b1", "g2", "g1"}},
      {"a group's member is switched off", [](Scene& s) { s.g1->SetEnabled(false); }, {"a", "b", "b1", "g2", "c"}},
      {"a group is switched off", [](Scene& s) { s.g->SetEnabled(false); }, {"a", "b", "b1", "g2", "c", "g1"}},
      {"a group gains a member",
       [](Scene& s) { s.named.Add("e", 1, s.g->Object()); },
       {"a", "b", "b1", "g2", "e", "g1", "c"}},
      {"an object changes after a run before it has grown",
       [](Scene& s) {
         s.named.Add("d", 0, s.b->Object());
         // Drawing in between gathers b with its new child, so the run before g2 has already grown
         // by the time g2 changes.
         s.named.BackToFront();
         s.g2->SetEnabled(false);
       },
       {"a", "b", "b1", "d", "g1", "c"}},
      {"a drawable is removed",
       [](Scene& s) {
         s.b->DestroyComponent();
         StepFrames();
       },
       {"a", "b1", "g2", "g1", "c"}},
      {"the first objects are destroyed",
       [](Scene& s) {
         s.a->Object().Destroy();
         s.b->Object().Destroy();
         StepFrames();
       },
       {"g2", "g1", "c"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.change);
    GameObject& root = GameObject::Create("root");
    Scene scene;
    scene.a = &scene.named.Add("a", 0, root);
    scene.b = &scene.named.Add("b", 0, root);
    scene.b1 = &scene.named.Add("b1", 0, scene.b->Object());
    scene.g = &root.AddChild("g").AddComponent<SortingGroup>();
    scene.g1 = &scene.named.Add("g1", 5, scene.g->Object());
    scene.g2 = &scene.named.Add("g2", 0, scene.g->Object());
    scene.c = &scene.named.Add("c", 0, root);
    // This picture has to come before the change: it gathers the scene, so the next one starts
    // from what was remembered.
    ASSERT_EQ(scene.named.BackToFront(), (std::vector<std::string>{"a", "b", "b1", "g2", "g1", "c"}));

    each.make(scene);
    EXPECT_EQ(scene.named.BackToFront(), each.backToFront);
    root.Destroy();
    StepFrames();
  }
}

TEST_F(WorldPictureTest, EachSpriteShowsOnlyItsOwnRectangle) {
  GameObject::Create("wide").AddComponent<SpriteRenderer>(Sprite::FromBitmap("wide", Bitmap(64, 32, kRed), 16));
  AddSquare(kGreen).Object().SetPosition({3, 0});
  EXPECT_EQ(Shown({1.5F, 0}), kRed);
  EXPECT_EQ(Shown({3, 0}), kGreen);
  EXPECT_EQ(Shown({4.5F, 0}), Rgba8::From(Camera::kDefaultBackground));
}

TEST_F(WorldPictureTest, AClippedSpriteShowsOnlyInsideItsClip) {
  SpriteRenderer& red = AddSquare(kRed);
  AddSquare(kGreen, -1);
  // Red covers y from -1 to 1 and the clip cuts it off below -0.5, so at -0.8 the green square
  // behind it shows.
  red.clip = Rect{{-10, -0.5F}, {10, 10}};
  EXPECT_EQ(Shown({0, 0.5F}), kRed);
  EXPECT_EQ(Shown({0, -0.8F}), kGreen);
}

TEST_F(WorldPictureTest, ASpriteStandsUprightOnItsPivotAndFlipsAroundIt) {
  Bitmap pixels(32, 32, kRed);
  pixels.Fill({0, 0, 16, 16}, kGreen);
  Sprite sprite = *Sprite::FromBitmap("flag", pixels, 16);
  // A pivot at the lower left corner puts the sprite over 0 to 2 on both axes. Bitmap rows run
  // downwards, so the green quarter at pixel (0, 0) is the upper left one.
  sprite.pivot = {0, 0};
  auto& flag = GameObject::Create("flag").AddComponent<SpriteRenderer>(std::make_shared<Sprite>(sprite));
  EXPECT_EQ(Shown({0.5F, 1.5F}), kGreen);
  EXPECT_EQ(Shown({0.5F, 0.5F}), kRed);

  // Flipped about the pivot and doubled, the sprite covers x -4 to 0 and y 0 to 4, with green at x
  // -2 to 0 and y 2 to 4.
  flag.flipX = true;
  flag.Object().SetLocalScale(2);
  EXPECT_EQ(Shown({-1, 3}), kGreen);
  EXPECT_EQ(flag.Bounds(), (Rect{{-4, 0}, {0, 4}}));
}

TEST_F(WorldPictureTest, ACutShowsInTheNextFrameWhicheverRendererDrewTheLast) {
  Bitmap pixels(32, 32, kRed);
  const auto region = std::make_shared<TextureRegion>(pixels);
  AddSquare(kGreen);
  AddSquare(kBlue).ownPixels = region;
  EXPECT_EQ(Shown({-0.5F, 0.5F}), kRed);

  for (const int x : {0, 16}) {
    pixels.Fill({x, 0, 16, 16}, {});
    region->Write(pixels, {x, 0, 16, 16});
    const Vec2 bite{x / 16.0F - 0.5F, 0.5F};
    // The second bite is drawn by a screenshot before the fixture's renderer gets to it. Both must
    // show it, so one renderer's drawing may not use up the change for the other.
    if (x > 0) EXPECT_EQ(PixelAt(TakeScreenshot(), bite), kGreen);
    EXPECT_EQ(Shown(bite), kGreen);
  }
  EXPECT_EQ(Shown({0, -0.5F}), kRed);
}

TEST_F(WorldPictureTest, FineLinesOfBakedArtBlendWhenDrawnSmallAndSurviveTheirUpload) {
  Bitmap lines(128, 128, kBlue);
  for (int x = 0; x < lines.Width(); x += 4) lines.Fill({x, 0, 1, lines.Height()}, kRed);
  const TemporaryFolder folder;
  lines.SavePng(folder.Path() / "lines.png");
  const auto page = std::make_shared<Texture>(folder.Path() / "lines.png");
  GameObject::Create("lines").AddComponent<SpriteRenderer>(
      std::make_shared<Sprite>(Sprite{.texture = page, .texels = lines.Area(), .size = {128, 128}}));

  // The sprite's 128 texels fill 2 units, or 32 screen pixels, so each pixel covers four columns,
  // one of them red: 255 / 4 = 63. Picking a single texel would give pure red or pure blue.
  EXPECT_NEAR(Shown().r, 255 / 4, 3);
  EXPECT_EQ(page->Pixels().At(4, 0), kRed);
}

TEST_F(WorldPictureTest, APreloadedPageIsDrawnWithoutItsFileAndAMissingOneHoldsNothingUp) {
  const TemporaryFolder folder;
  std::vector<TextureRef> pages;
  for (const Rgba8 color : {kRed, kGreen, kBlue}) {
    const auto file = folder.Path() / std::to_string(pages.size());
    Bitmap(32, 32, color).SavePng(file);
    pages.push_back(std::make_shared<Texture>(file));
  }
  const auto show = [&](const TextureRef& page) {
    GameObject::Create("page").AddComponent<SpriteRenderer>(
        std::make_shared<Sprite>(Sprite{.texture = page, .texels = {0, 0, 32, 32}, .size = {128, 128}}));
    return Shown();
  };
  // Page 1 is missing before Preload starts, and page 2 loses its file after preloading ends, so
  // blue has to come from what was loaded in advance.
  std::filesystem::remove(folder.Path() / "1");
  renderer.Preload(pages);
  Shown();
  EXPECT_EQ(show(pages[0]), kRed) << "needed while it is being decoded";

  while (renderer.IsPreloading()) Shown();
  std::filesystem::remove(folder.Path() / "2");
  EXPECT_EQ(show(pages[2]), kBlue);
}

TEST_F(WorldPictureTest, APreloadedPageThatKeepsItsPixelsNeedsItsFileNoMore) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "page.png";
  Bitmap(32, 32, kRed).SavePng(file);
  const auto page = std::make_shared<Texture>(file);
  // Called before Preload, so that the decoded pixels stay readable through Pixels() once the file
  // is gone.
  page->KeepPixels();
  renderer.Preload({page});
  while (renderer.IsPreloading()) Shown();

  std::filesystem::remove(file);
  EXPECT_EQ(page->Pixels().At(0, 0), kRed);
}

TEST_F(WorldPictureTest, AFailingDrawableIsLoggedAndLeavesNoClipBehind) {
  struct Failing : Drawable {
    void Draw(DrawList& list) override {
      // An empty clip left on the stack would hide the red square, so seeing red shows that the
      // clip was taken off despite the throw.
      list.PushClip({});
      throw std::runtime_error("broken");
    }
  };
  GameObject::Create("failing").AddComponent<Failing>();
  AddSquare(kRed);
  EXPECT_EQ(Shown(), kRed);
  EXPECT_EQ(log.TakeErrors().size(), 1U);
}

TEST_F(WorldPictureTest, AShakeMovesOnlyTheWorldsPictureAndDiesDownEvenInAPause) {
  auto& camera = GameObject::Create("camera").AddComponent<Camera>();
  AddSquare(kRed);
  AddSquare(kGreen).sortingLayer = SortingLayer::UI;
  const auto cornerOfBatch = [](int batch) {
    DrawList list;
    DrawWorld(list);
    return list.Batches()[batch].bounds.min;
  };
  // Batch 0 is the background, 1 the red world square and 2 the green UI square.
  const Vec2 rest = cornerOfBatch(1);
  const Rect view = Camera::MainView();

  camera.shakePresets["Bump"] = {.duration = 300ms};
  camera.Shake("Bump");
  StepFrames();
  EXPECT_NE(cornerOfBatch(1), rest);
  EXPECT_EQ(cornerOfBatch(2), rest);
  EXPECT_EQ(Camera::MainView(), view);

  // With game time stopped the shake still has to run out within its 300 ms, so it cannot depend
  // on scaled time.
  Time::SetScale(0);
  StepFor(300ms);
  EXPECT_EQ(cornerOfBatch(1), rest);
}

TEST_F(WorldPictureTest, AWideWindowsBarsCarryOnTheCamerasPictureDimmed) {
  // Twice as wide as the view needs: the picture keeps 180 pixels in the middle and leaves bars of
  // 90 on either side, so 20 and 340 fall in the bars and 180 in the scene.
  screen.Resize(360, 320);
  VirtualWindow wide({360, 320});
  WindowRenderer wideRenderer(wide);
  auto& camera = GameObject::Create("camera").AddComponent<Camera>();
  const auto shownAt = [&](int windowX) {
    DrawList list;
    DrawWorld(list);
    return wideRenderer.Capture(list).Crop({windowX, 160, 1, 1}).At(0, 0);
  };
  EXPECT_EQ(shownAt(20), (Rgba8{0, 0, 0, 255})) << "black without a picture";

  camera.sideBars = Sprite::FromBitmap("backdrop", Bitmap(8, 8, kRed));
  camera.sideBarsTint = Color{0.5F, 0.5F, 0.5F};
  const Rgba8 bar = shownAt(20);
  EXPECT_NEAR(bar.r, 128, 2);
  EXPECT_EQ(bar.g, 0);
  EXPECT_EQ(shownAt(340), bar);
  EXPECT_EQ(shownAt(180), Rgba8::From(Camera::kDefaultBackground)) << "the scene's own picture is not dimmed";
}

using ScreenTest = WorldTest;

TEST_F(ScreenTest, TheViewKeepsItsWidthAndTheRestOfTheWindowBecomesBars) {
  struct Case {
    int width;
    int height;
    PixelRect viewport;
    float viewHeight;
  };
  Screen screen;
  // The width stays 11.25 units. 1080 by 2340 shows 11.25 * 2340 / 1080 = 24.375 units of height;
  // 2000 by 1334 is too wide, so 750 pixels are centred with (2000 - 750) / 2 = 625 on either
  // side; 450 by 2000 is too tall, so the height stops at 26 units, or 1040 pixels.
  for (const Case& c : {Case{750, 1334, {0, 0, 750, 1334}, 20}, Case{1080, 2340, {0, 0, 1080, 2340}, 24.375F},
                        Case{2000, 1334, {625, 0, 750, 1334}, 20}, Case{450, 2000, {0, 480, 450, 1040}, 26}}) {
    screen.Resize(c.width, c.height);
    EXPECT_EQ(screen.Viewport(), c.viewport);
    EXPECT_NEAR(Camera::MainView().Size().y, c.viewHeight, 0.02F);
    const Vec2 middle = screen.WindowToScreen({c.width / 2.0F, c.height / 2.0F});
    EXPECT_LT(Camera::ScreenToWorld(middle).Length(), 1e-3F);
    EXPECT_LT(Distance(Camera::WorldToScreen(Camera::MainView().max), screen.Size()), 0.01F);
  }
  screen.Resize(0, 0);
  // Even a window without area has to give a positive scale, so that dividing by it stays
  // possible.
  EXPECT_GT(screen.PixelsPerUnit(), 0);
}

}  // namespace
}  // namespace scrapline
