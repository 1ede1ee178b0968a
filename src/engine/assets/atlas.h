#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/drawing/sprite.h"

namespace scrapline {

// Sprites baked onto shared pages.
class Atlas {
 public:
  using Sprites = std::map<std::string, SpriteRef, std::less<>>;

  // From the baker's description, whose pages lie in `folder`. Throws when it is damaged or a page is missing.
  Atlas(std::string_view description, const std::string& folder);

  const std::string& Name() const { return name_; }
  const Sprites& AllSprites() const { return sprites_; }
  // Null when the atlas has none of that name; nothing is logged.
  SpriteRef Find(std::string_view spriteName) const;

  // Decodes the pages now, behind a loading screen, rather than in the frame that first shows them.
  void DecodePages() const;
  // Frees what that, or reading a sprite's pixels, has put into main memory.
  void ForgetPixels() const;

 private:
  std::string name_;
  std::vector<TextureRef> pages_;
  Sprites sprites_;
};

using AtlasRef = std::shared_ptr<const Atlas>;

}  // namespace scrapline
