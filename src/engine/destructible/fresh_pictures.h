// Each look's picture as it starts out, uncut. Objects of one look are made again and again, and counting the cells of
// a sprite's copy costs about as much as the copy; so it is done once for each sprite and resolution, while the sprite
// lives. A sprite's texels are taken to stay as they are: only the pages of cut pictures and glyphs are ever edited,
// and they are never the sprite of an object.
#pragma once

#include <memory>
#include <vector>

#include "engine/destructible/cut_picture.h"
#include "engine/drawing/sprite.h"

namespace scrapline {

class FreshPictures {
 public:
  static constexpr std::size_t kKept = 32;

  // What CutPicture(sprite->Pixels(), cellSize) would be. Good until the next call.
  const CutPicture& Of(const SpriteRef& sprite, int cellSize);

 private:
  struct Entry {
    std::weak_ptr<const Sprite> sprite;
    int cellSize = 0;
    CutPicture picture;
  };

  std::vector<Entry> entries_;  // the one used last at the back
};

}  // namespace scrapline
