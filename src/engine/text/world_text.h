#pragma once

#include "engine/drawing/drawable.h"
#include "engine/text/text_block.h"

namespace scrapline {

// A text in the world, aligned on its object's position unless it is given a box. Its sizes are in canvas units, so
// it looks as the same text does in the UI.
class WorldText : public Drawable {
 public:
  WorldText() = default;
  WorldText(std::string_view content, const TextStyle& style);

  void Draw(DrawList& list) override;

  TextBlock text;
};

}  // namespace scrapline
