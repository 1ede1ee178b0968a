#include "app/desktop/preloading.h"

#include <algorithm>
#include <array>

#include "engine/assets/asset_store.h"
#include "engine/drawing/window_renderer.h"

namespace scrapline {
namespace {

// What the lobby shows comes first; the others follow by name.
constexpr std::array<std::string_view, 4> kSoonestNeeded{"Atlas_Lobby", "Atlas_Backdrop", "Atlas_Item", "Atlas_Popup"};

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
  if (!renderer.HasGraphicsCard()) return;

  std::vector<std::string> names = AssetStore::Get().AtlasesLabelled(kEssentialAtlasLabel);
  std::ranges::stable_sort(names, {}, [](const std::string& name) { return std::ranges::find(kSoonestNeeded, name); });
  for (const std::string& name : names) renderer.Preload(PagesOf(name));
}

}  // namespace scrapline
