#include "engine/drawing/world_picture.h"

#include <algorithm>

#include "engine/drawing/camera.h"
#include "engine/drawing/drawing_order.h"
#include "engine/drawing/window_renderer.h"
#include "engine/scene/world.h"
#include "platform/device/virtual_window.h"

namespace scrapline {
namespace {

using Entry = DrawingOrder::Entry;

// The meshes that each picture makes again, kept so that making them allocates nothing.
struct KeptMeshes : FrameSystem {
  Mesh background;
  Mesh sideBars;
};

void Draw(const Entry& entry, DrawList& list) {
  for (const Entry& member : entry.members) Draw(member, list);
  if (!entry.drawable) return;
  Guarded("drawing", [&] { entry.drawable->Draw(list); });
  list.PopAllClips();
}

// The world around `view` that the whole window would show at the viewport's scale.
Rect WindowView(Rect view, PixelRect window, PixelRect viewport) {
  const float unitsPerPixel = view.Size().x / static_cast<float>(viewport.width);
  const auto units = [unitsPerPixel](int pixels) { return static_cast<float>(pixels) * unitsPerPixel; };
  return {{view.min.x - units(viewport.x - window.x),
           view.min.y - units(window.y + window.height - viewport.y - viewport.height)},
          {view.max.x + units(window.x + window.width - viewport.x - viewport.width),
           view.max.y + units(viewport.y - window.y)}};
}

// The picture covers the window as a backdrop does, cut evenly at the sides that it overhangs. The viewport's part of
// it is drawn over by the scene.
void DrawSideBars(DrawList& list, const Camera& camera, Rect view, PixelRect window, PixelRect viewport) {
  const Rect whole = WindowView(view, window, viewport);
  const Sprite& picture = *camera.sideBars;
  const Vec2 size = picture.size;
  const float cover = std::max(whole.Size().x / size.x, whole.Size().y / size.y);
  // The share of the picture that shows, on each axis.
  const Vec2 shown{whole.Size().x / (size.x * cover), whole.Size().y / (size.y * cover)};
  const Rect uv = picture.Uv();
  const Vec2 cut = (Vec2{1, 1} - shown) / 2 * uv.Size();
  Mesh& bars = World::System<KeptMeshes>().sideBars;
  bars.Clear();
  bars.texture = picture.texture;
  bars.AddRect(whole, {uv.min + cut, uv.max - cut}, camera.sideBarsTint);
  list.Begin(whole, window);
  list.Add(bars);
}

}  // namespace

void DrawWorld(DrawList& list) {
  const Camera* camera = Camera::Main();
  const Rect steady = Camera::MainView();
  const Rect shaken = camera ? Rect::Around(steady.Center() + camera->ShakeOffset(), steady.Size()) : steady;
  const PixelRect window = Screen::Get().Window();
  const PixelRect viewport = Screen::Get().Viewport();
  if (camera && camera->sideBars && viewport != window) {
    DrawSideBars(list, *camera, steady, window, viewport);
    list.SetViewport(steady, viewport);
  } else {
    list.Begin(steady, viewport);
  }

  Mesh& background = World::System<KeptMeshes>().background;
  background.Clear();
  background.AddRect(steady, camera ? camera->backgroundColor : Camera::kDefaultBackground);
  list.Add(background);

  for (const Entry* entry : World::System<DrawingOrder>().BackToFront()) {
    list.SetView(entry->sorted->sortingLayer == SortingLayer::Default ? shaken : steady);
    Draw(*entry, list);
  }
}

Bitmap TakeScreenshot() {
  DrawList list;
  DrawWorld(list);
  const PixelRect size = Screen::Get().Window();
  VirtualWindow window({static_cast<float>(size.width), static_cast<float>(size.height)});
  return WindowRenderer(window).Capture(list);
}

}  // namespace scrapline
