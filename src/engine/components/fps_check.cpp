/*
 * Averages the real frame time on each update and, when drawn, lays it out as text in screen
 * pixels, which are then scaled into the camera's world units.
 */
#include "engine/components/fps_check.h"

#include <limits>
#include <stdexcept>

#include "base/format.h"
#include "engine/drawing/camera.h"
#include "engine/tasks/time.h"

namespace scrapline {
namespace {

constexpr float kSmoothing = 0.1F;
constexpr float kLabelShareOfHeight = 0.02F;

}  // namespace

FPS_Check::FPS_Check() {
  sortingLayer = SortingLayer::UI;
  sortingOrder = std::numeric_limits<int>::max();
}

// Goes a tenth of the way to the newest frame time: at 0.016 s, a frame of 0.116 s gives 0.026 s.
void FPS_Check::Update() { deltaTime += (Time::RealDelta() - deltaTime) * kSmoothing; }

std::string FPS_Check::Label() const {
  return Format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000, deltaTime > 0 ? 1 / deltaTime : 0);
}

void FPS_Check::Draw(DrawList& list) {
  if (fFont_Size <= 0) throw std::invalid_argument("fFont_Size must be positive");
  const Screen& screen = Screen::Get();
  // In whole pixels: a height of 1080 and a size of 20 give 108.
  const int fontPixels = screen.Height() * 2 / fFont_Size;
  const Vec2 size = screen.Size();
  label_.SetText(Label());
  label_.SetBox({{0, size.y * (1 - kLabelShareOfHeight)}, size});
  label_.SetStyle({.size = static_cast<float>(fontPixels),
                   .color = {Red, Green, Blue, 1},
                   .align = TextAlign::Left,
                   .verticalAlign = TextVerticalAlign::Top,
                   .wrap = false});
  label_.Draw(list, Affine::Place(Camera::MainView().min, 0, Vec2{1, 1} / screen.PixelsPerUnit()));
}

}  // namespace scrapline
