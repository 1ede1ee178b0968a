#include "app/desktop/preloading.h"

#include <algorithm>
#include <array>

#include "engine/assets/asset_store.h"
#include "engine/drawing/window_renderer.h"

namespace scrapline {
namespace {

constexpr std::array<std::string_view, 3> kLobbyAtlases{"Atlas_Lobby", "Atlas_Backdrop", "Atlas_Item"};

std::vector<TextureRef> PagesOf(std::string_view atlasName) {
  std::vector<TextureRef> pages;
  for (const auto& [name, sprite] : AssetStore::Get().LoadAtlas(atlasName)->AllSprites()) {
    if (std::ranges::count(pages, sprite->texture) == 0) pages.push_back(sprite->texture);
  }
  return pages;
}

}  // namespace

void PreloadAtlases(WindowRenderer& renderer) {
  // The first frame needs the kit anyway. Its pixels stay, or the first greyed-out widget would decode them again.
  for (const TextureRef& page : PagesOf("Atlas_UI")) page->Pixels();
  // The lobby greys out the parts of its robot not yet built, from the pixels of their pages.
  for (const TextureRef& page : PagesOf("Atlas_Lobby")) page->KeepPixels();
  for (const std::string_view name : kLobbyAtlases) renderer.Preload(PagesOf(name));
  if (!renderer.HasGraphicsCard()) return;
  for (const std::string& name : AssetStore::Get().AtlasesLabelled(kEssentialAtlasLabel)) {
    if (std::ranges::count(kLobbyAtlases, name) == 0) renderer.Preload(PagesOf(name));
  }
}

}  // namespace scrapline
