/*
 * Builds the opening scene in code: a title canvas with a heap of scrap, the ground and the logo,
 * and a loading canvas with a bar and a text. BuildFirstScene hands the logo and the loading parts
 * to SplashScene through its fields. The heap, the ground and the bar are all placed from
 * kGroundLevel, so changing it moves them together. Within a canvas later children lie in front,
 * which makes the order of the Add calls matter.
 */
#include "app/scenes/scenes.h"
#include "app/startup/splash_scene.h"
#include "engine/drawing/camera.h"
#include "engine/tween/moves.h"
#include "engine/ui/ui.h"

namespace scrapline {
namespace {

constexpr Vec2 kLogoPlace{0, 187};
constexpr Vec2 kBackdropSize{750, 1734};
constexpr float kGroundLevel = -455;

struct Scrap {
  const char* sprite;
  Vec2 place;  // from the middle of the ground
  float size;
  float tilt;
};

// Back to front.
constexpr Scrap kHeap[]{
    {"Fridge", {-20, 112}, 225, 9},  {"Washer", {125, 80}, 160, -14},   {"Blender", {-158, 72}, 140, 22},
    {"Kettle", {235, 50}, 115, -10}, {"Microwave", {-75, 40}, 165, -6}, {"Toaster", {-235, 40}, 120, 10},
    {"Pot", {70, 25}, 115, 5},       {"Mug", {315, 25}, 75, 18},        {"Tin", {-325, 25}, 70, -25},
};

SpriteRef Kit(std::string_view name) { return FindSprite("Atlas_UI", name); }

// `turn` is the time of one full round, and a negative direction turns the other way. The linear
// ease joins the rounds without a change of speed, and real time keeps them going whatever the
// game's time scale.
void Spin(const Component& picture, Seconds turn, float direction = 1) {
  RotateBy(picture.Object(), -360 * direction, turn).SetEase(Ease::Linear).SetLoops(kLoopForever).InRealTime();
}

void AddScrapyard(GameObject& canvas) {
  AddImage(canvas, "Backdrop", Placement::Centered({}, kBackdropSize), FindSprite("Atlas_Backdrop", "splash"));
  Spin(AddIcon(canvas, "Rays", Placement::Centered(kLogoPlace, {1100, 1100}), Kit("rays"),
               Color::Hex(0x9fd8ff).WithAlpha(0.2F)),
       30s);
  for (const Scrap& scrap : kHeap) {
    // The heap's places are moved down to the ground: the fridge's {-20, 112} becomes {-20, -343}.
    const Placement place = Placement::Centered(scrap.place + Vec2{0, kGroundLevel}, {scrap.size, scrap.size});
    AddIcon(canvas, scrap.sprite, place, FindSprite("Atlas_Object_Kitchen", scrap.sprite))
        .Object()
        .SetLocalRotation(scrap.tilt);
  }
  // With its pivot at the top, the ground hangs down from kGroundLevel. Added after the heap, it
  // hides what reaches below: the toaster, 120 high with its middle at 40, would show 20 under the
  // line.
  const Placement ground = {.pivot = Anchor::kTop, .position = {0, kGroundLevel}, .sizeDelta = kBackdropSize};
  GameObject& floor = AddPlainImage(canvas, "Ground", ground, Color::Hex(0x2b3768)).Object();
  AddImage(floor, "Kerb", Placement::AlongTop(28), Kit("hazard")).type = ImageType::Tiled;
}

GameObject& AddLogo(GameObject& canvas) {
  GameObject& holder = AddRect(canvas, "LogoHolder", Placement::Centered(kLogoPlace, {650, 400}));
  // The opening movement scales the holder and not the logo, so the logo that is returned keeps
  // its own scale free for others to change. The ease carries it a little past full size before it
  // settles.
  holder.SetLocalScale(0.6F);
  Scale(holder, 1, 450ms).SetEase(Ease::OutBack).InRealTime();
  return AddIcon(holder, "Logo", Placement::Fill(), Kit("logo")).Object();
}

// A saw cuts its way along the bar.
Slider& AddLoadingBar(GameObject& canvas) {
  Slider& bar = AddSlider(canvas, "loadingBar", Placement::Centered({0, kGroundLevel - 78}, {540, 40}), Kit("bar_back"),
                          Kit("bar_fill_yellow"), 5);
  // The insets shorten the saw's way to 510 of the bar's 540.
  GameObject& track = AddRect(bar.Object(), "Track", Placement::Fill(Insets{.left = 20, .right = 10}));
  Image& saw = AddIcon(track, "Saw", Placement::At(Anchor::kLeft, {}, {76, 76}), FindSprite("Atlas_World", "Saw"));
  Spin(saw, 900ms, -1);
  // As the slider's handle the saw follows the bar's value, while the spin only turns it.
  bar.handleRect = saw.Transform();
  return bar;
}

}  // namespace

void BuildFirstScene(GameObject& root) {
  // A wide window's sides carry on the backdrop, dimmed, as the lobby's and the run's do.
  root.AddChild("Main Camera").AddComponent<Camera>().sideBars = FindSprite("Atlas_Backdrop", "splash");
  auto& splash = root.AddComponent<SplashScene>();

  GameObject& title = AddCanvas(root.AddChild("TitleCanvas")).Object();
  AddScrapyard(title);
  splash.logo = AddLogo(title);

  GameObject& loading = AddCanvas(root.AddChild("LoadingCanvas"), 1).Object();
  // The bar and the text are built into the hidden canvas, and appear together once it is made
  // active through defaultCanvas.
  loading.SetActive(false);
  splash.defaultCanvas = loading;
  splash.loadingBar = AddLoadingBar(loading);
  splash.loadingText = AddText(loading, "loadingText", Placement::Centered({0, kGroundLevel - 150}, {680, 96}), "",
                               {.size = 30, .minSize = 22, .outlineWidth = kTextOutlineWidth});
}

}  // namespace scrapline
