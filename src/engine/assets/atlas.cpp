/*
 * Builds an atlas from its JSON description, pages first, because a sprite names its page by index
 * and is checked against that page's size. Sprites share ownership of their textures, so one still
 * in use keeps its page after the atlas is gone. A missing key, a bad index or an impossible
 * rectangle throws out of the constructor.
 */
#include "engine/assets/atlas.h"

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace scrapline {
namespace {

Vec2 ReadVec2(const nlohmann::json& pair) { return {pair.at(0).get<float>(), pair.at(1).get<float>()}; }

SpriteRef ReadSprite(const std::string& name, const nlohmann::json& entry, const std::vector<TextureRef>& pages) {
  const auto [x, y, width, height] = entry.at("rect").get<std::array<int, 4>>();
  const auto [left, bottom, right, top] = entry.at("border").get<std::array<float, 4>>();
  // The page index goes through at, so one past the end of the list throws instead of reading
  // beyond it.
  Sprite sprite{.name = name,
                .texture = pages.at(entry.at("page").get<std::size_t>()),
                .texels = {x, y, width, height},
                .size = ReadVec2(entry.at("size")),
                .pixelsPerUnit = entry.at("ppu").get<float>(),
                .pivot = ReadVec2(entry.at("pivot")),
                .border = {left, bottom, right, top}};
  // Subtracts from the page size rather than adding x and width, whose sum could overflow. On a
  // page 1024 wide with x at 100, a width of 924 fits and 925 does not.
  const bool liesOnPage =
      x >= 0 && y >= 0 && width <= sprite.texture->Width() - x && height <= sprite.texture->Height() - y;
  if (!liesOnPage || sprite.texels.IsEmpty() || sprite.size.x <= 0 || sprite.size.y <= 0 || sprite.pixelsPerUnit <= 0) {
    throw std::runtime_error("the sprite " + name + " has an impossible place or size");
  }
  return std::make_shared<Sprite>(std::move(sprite));
}

}  // namespace

Atlas::Atlas(std::string_view description, const std::string& folder) {
  const auto json = nlohmann::json::parse(description);
  name_ = json.at("name").get<std::string>();
  for (const auto& page : json.at("pages")) {
    pages_.push_back(std::make_shared<Texture>(folder + "/" + page.get<std::string>()));
  }
  for (const auto& [name, entry] : json.at("sprites").items()) sprites_.emplace(name, ReadSprite(name, entry, pages_));
}

SpriteRef Atlas::Find(std::string_view spriteName) const {
  const auto found = sprites_.find(spriteName);
  return found == sprites_.end() ? nullptr : found->second;
}

void Atlas::ForgetPixels() const {
  for (const TextureRef& page : pages_) page->ForgetPixels();
}

void Atlas::DecodePages() const {
  for (const TextureRef& page : pages_) page->Decode();
}

}  // namespace scrapline
