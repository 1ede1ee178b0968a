#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "data/enums.h"
#include "engine/assets/atlas.h"
#include "engine/scene/singleton.h"
#include "engine/tasks/task.h"

namespace scrapline {

// Holds the sprite atlases for the life of the app, and hands out their sprites by name.
class AtlasManager : public Singleton<AtlasManager> {
 public:
  // Loads the essential atlases.
  Task<> Init();

  // Whether the atlas has been asked for, whether or not it has arrived.
  bool IsLoaded(std::string_view addrKey) const { return loadedAtlasAddrKeyList_.contains(addrKey); }
  // Tries each key once; a failure reaches the caller.
  Task<> LoadAtlas(std::string addrKey);

  // Null, with a line in the error log, when the atlas is not held or lacks the sprite.
  SpriteRef GetSprite(E_AtlasType type, std::string_view spriteName);
  SpriteRef GetSprite(std::string_view atlasName, std::string_view spriteName);

 private:
  std::map<std::string, AtlasRef, std::less<>> spriteAtlasDic_;
  std::map<std::string, SpriteRef> spriteDic_;  // misses too
  std::string spriteKey_;                       // kept for its memory: sprites are asked for many times a frame
  std::set<std::string, std::less<>> loadedAtlasAddrKeyList_;
};

inline SpriteRef ItemSprite(E_ItemType type) {
  return AtlasManager::Instance()->GetSprite(E_AtlasType::Item, EnumName(type));
}

}  // namespace scrapline
