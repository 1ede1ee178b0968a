/*
 * Keeps atlases under their own names and, in front of them, a cache of sprites under a joined
 * atlas and sprite name. Init and LoadAtlas fill the first; both GetSprite overloads end in one
 * lookup that asks the cache, then the atlas.
 */
#include "shell/atlas/atlas_manager.h"

#include <fmt/format.h>

#include <iterator>

#include "base/log.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/scene.h"
#include "engine/tasks/waits.h"

namespace scrapline {

Task<> AtlasManager::Init() {
  spriteAtlasDic_.clear();
  spriteDic_.clear();
  for (const std::string& key : AssetStore::Get().AtlasesLabelled(kEssentialAtlasLabel)) {
    const AtlasRef atlas = AssetStore::Get().LoadAtlas(key);
    spriteAtlasDic_.emplace(atlas->Name(), atlas);
  }
  co_await NextFrame();
}

Task<> AtlasManager::LoadAtlas(std::string addrKey) {
  // The key is noted before the wait, so a second request during the load returns at once instead
  // of loading twice.
  if (!loadedAtlasAddrKeyList_.insert(addrKey).second) co_return;
  co_await NextFrame();
  const AtlasRef atlas = AssetStore::Get().LoadAtlas(addrKey);
  // Address keys and atlas names are separate: two keys can lead to one name, and the second then
  // throws.
  if (!spriteAtlasDic_.emplace(atlas->Name(), atlas).second) {
    throw std::invalid_argument(fmt::format("the atlas {} is held already", atlas->Name()));
  }
  // The atlas stays for good, but the pixels of every stage that was ever played should not pile up.
  Scene::Current().loaded.Connect(this, [atlas](const std::string& /*scene*/) { atlas->ForgetPixels(); });
}

SpriteRef AtlasManager::GetSprite(E_AtlasType type, std::string_view spriteName) {
  return GetSprite("Atlas_" + EnumName(type), spriteName);
}

SpriteRef AtlasManager::GetSprite(std::string_view atlasName, std::string_view spriteName) {
  std::string& key = spriteKey_;
  key.clear();
  fmt::format_to(std::back_inserter(key), "{}_{}", atlasName, spriteName);
  if (const auto cached = spriteDic_.find(key); cached != spriteDic_.end()) return cached->second;

  SpriteRef sprite;
  if (const auto held = spriteAtlasDic_.find(atlasName); held != spriteAtlasDic_.end()) {
    sprite = held->second->Find(fmt::format("{}(Clone)", spriteName));
    if (!sprite) sprite = held->second->Find(spriteName);
    // A miss is remembered only for an atlas that is held. If the atlas is still to come, nothing
    // is stored, and a later call can succeed.
    spriteDic_[key] = sprite;
  }
  if (!sprite) LogError("{} is not loaded", spriteName);
  return sprite;
}

}  // namespace scrapline
