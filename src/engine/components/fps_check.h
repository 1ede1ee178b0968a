#pragma once

#include <string>

#include "engine/drawing/drawable.h"
#include "engine/text/text_block.h"

namespace scrapline {

// Shows the smoothed frame time in the screen's upper left corner, over everything.
class FPS_Check : public Drawable {
 public:
  FPS_Check();

  std::string Label() const;
  void Draw(DrawList& list) override;

  int fFont_Size = 20;  // the font is twice the screen's height divided by this, which must be positive
  float Red = 0;
  float Green = 0;
  float Blue = 0;

 private:
  void Update() override;

  float deltaTime = 0;
  TextBlock label_;
};

}  // namespace scrapline
