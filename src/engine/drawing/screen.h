#pragma once

#include "engine/current.h"
#include "engine/drawing/bitmap.h"

namespace scrapline {

inline constexpr Vec2 kDesignCanvasSize{750, 1334};
inline constexpr float kViewWidth = 11.25F;
inline constexpr float kMaxViewHeight = 26;
inline constexpr float kWorldUnitsPerCanvasUnit = kViewWidth / kDesignCanvasSize.x;

// The game's picture within the window. It always shows `kViewWidth` world units across and at least the design's
// height; a taller window shows more, up to `kMaxViewHeight`. What is left of the window becomes bars.
//
// To the game the picture is the screen: "screen points" are pixels from the picture's lower left corner.
class Screen : public Current<Screen> {
 public:
  Screen() { Resize(static_cast<int>(kDesignCanvasSize.x), static_cast<int>(kDesignCanvasSize.y)); }

  // Takes the pixel size of the window's drawable area. The safe area becomes the whole screen again.
  void Resize(int windowWidth, int windowHeight);
  // For a device with a notch or rounded corners; in screen points.
  void SetSafeArea(Rect area) { safeArea_ = area; }

  int Width() const { return viewport_.width; }
  int Height() const { return viewport_.height; }
  Vec2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
  Rect SafeArea() const { return safeArea_; }

  // How much of the world is shown, in world units.
  Vec2 ViewSize() const { return {kViewWidth, kViewWidth * Size().y / Size().x}; }
  float PixelsPerUnit() const { return Size().x / kViewWidth; }

  PixelRect Window() const { return window_; }
  PixelRect Viewport() const { return viewport_; }
  // Between pixels from the window's lower left corner, as input events give them, and screen points.
  Vec2 WindowToScreen(Vec2 point) const { return point - CornerInWindow(); }
  Vec2 ScreenToWindow(Vec2 point) const { return point + CornerInWindow(); }

 private:
  Vec2 CornerInWindow() const;

  PixelRect window_;
  PixelRect viewport_;
  Rect safeArea_;
};

}  // namespace scrapline
