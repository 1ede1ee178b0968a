/*
 * Fits the game's picture into the window and centres it, leaving bars beside it or above and
 * below.
 */
#include "engine/drawing/screen.h"

namespace scrapline {

void Screen::Resize(int windowWidth, int windowHeight) {
  // A minimised window may report no size at all.
  window_ = {0, 0, std::max(windowWidth, 1), std::max(windowHeight, 1)};
  // A window of 2000 by 1334 gives a picture 750 wide with 625 on either side; one of 750 by 2000
  // gives a height of 1733.
  const auto widest = static_cast<int>(std::lround(window_.height * kDesignCanvasSize.x / kDesignCanvasSize.y));
  const int width = std::min(window_.width, widest);
  const int height = std::min(window_.height, static_cast<int>(width * kMaxViewHeight / kViewWidth));
  viewport_ = {(window_.width - width) / 2, (window_.height - height) / 2, width, height};
  safeArea_ = {{}, Size()};
}

Vec2 Screen::CornerInWindow() const {
  return {static_cast<float>(viewport_.x), static_cast<float>(window_.height - viewport_.y - viewport_.height)};
}

}  // namespace scrapline
