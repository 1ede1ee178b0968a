// Looking at the current world from a test.
#pragma once

#include <string>

#include "engine/drawing/camera.h"
#include "engine/drawing/world_picture.h"

namespace scrapline {

// Writes the screen to a PNG file, to be judged by eye.
inline void SavePicture(const std::string& path) { TakeScreenshot().SavePng(path); }

// The colour that a screenshot shows at a point of the world.
inline Rgba8 PixelAt(const Bitmap& screenshot, Vec2 world) {
  const Vec2 point = Screen::Get().ScreenToWindow(Camera::WorldToScreen(world));
  return screenshot.Crop({static_cast<int>(point.x), screenshot.Height() - 1 - static_cast<int>(point.y), 1, 1})
      .At(0, 0);
}

inline int CountDrawCalls() {
  DrawList list;
  DrawWorld(list);
  return list.DrawCalls();
}

}  // namespace scrapline
