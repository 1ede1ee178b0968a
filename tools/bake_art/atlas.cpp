/*
 * Lays sprites out on as few calls as one packing, then writes the page images and a JSON index
 * that says where each sprite lies. Sprites, boxes and placements share one order, so the same
 * position in each list means the same sprite.
 */
#include "atlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "packing.h"

namespace scrapline {
namespace {

constexpr int kMaxPageSide = 2048;
constexpr int kMargin = 4;  // texels of repeated edge, which keep filtering and mipmaps from reaching a neighbour

Extent BoxOf(const SpriteSource& sprite) {
  // The margin counts on both sides, so the largest sprite side that fits a page is 2048 - 8 =
  // 2040 texels.
  const Extent box{sprite.image.Width() + 2 * kMargin, sprite.image.Height() + 2 * kMargin};
  if (std::max(box.width, box.height) > kMaxPageSide) {
    throw std::runtime_error(fmt::format("{} does not fit a page: lower its data-scale", sprite.name));
  }
  return box;
}

}  // namespace

void WriteAtlas(const std::string& name, std::vector<SpriteSource> sprites, const std::filesystem::path& folder) {
  std::vector<Extent> boxes;
  for (const SpriteSource& sprite : sprites) boxes.push_back(BoxOf(sprite));
  const Packing packing = Pack(boxes, kMaxPageSide);

  nlohmann::ordered_json index{{"name", name}};
  std::vector<Image> pages;
  for (const Extent page : packing.pages) {
    // The number is taken before the page is added, so names start at 0 and match the positions
    // used when saving.
    index["pages"].push_back(fmt::format("{}_{}.png", name, pages.size()));
    pages.emplace_back(page.width, page.height);
  }

  for (size_t i = 0; i < sprites.size(); ++i) {
    SpriteSource& sprite = sprites[i];
    const auto [page, x, y] = packing.placements[i];
    // Bleeding must come before the paste, which copies the colour of clear texels too.
    sprite.image.BleedColor();
    // A box at x = 0 puts its sprite at x = 4. The repeated edge fills 0 to 3, and the index
    // records 4, without the margin.
    pages[page].PasteExtruded(sprite.image, x + kMargin, y + kMargin, kMargin);
    index["sprites"][sprite.name] = {
        {"page", page},          {"rect", {x + kMargin, y + kMargin, sprite.image.Width(), sprite.image.Height()}},
        {"size", sprite.size},   {"ppu", sprite.pixelsPerUnit},
        {"pivot", sprite.pivot}, {"border", sprite.border}};
  }

  std::filesystem::create_directories(folder);
  for (size_t i = 0; i < pages.size(); ++i) pages[i].Save(folder / index["pages"][i].get<std::string>());

  // The index comes last: the build takes it as the sign that the atlas is whole.
  std::ofstream file(folder / (name + ".json"));
  // `endl` flushes, so a failed write shows here and not unnoticed when the stream closes.
  if (!(file << index << std::endl)) throw std::runtime_error(fmt::format("cannot write the index of {}", name));
}

}  // namespace scrapline
