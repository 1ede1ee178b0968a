#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/atlas.h"
#include "engine/current.h"

namespace scrapline {

// The label of the atlases that the game keeps from start-up on: all but the falling objects' "Atlas_Object_...".
inline constexpr std::string_view kEssentialAtlasLabel = "EssentialAtlas";

// Finds the files of the asset folder by key. Loading is quick, because pictures are decoded only when needed.
class AssetStore : public Current<AssetStore> {
 public:
  // Reads the program's own asset folder.
  AssetStore();
  explicit AssetStore(std::string folder);

  const std::string& Folder() const { return folder_; }

  // Loads the atlas, or gives the one already held. Throws when it is missing or damaged.
  AtlasRef LoadAtlas(std::string_view name);
  // Forgets the atlas; its textures go with the last sprite in use.
  void ReleaseAtlas(std::string_view name);
  bool HasAtlas(std::string_view name) const;
  // Sorted by name.
  const std::vector<std::string>& AtlasNames() const { return atlasNames_; }
  std::vector<std::string> AtlasesLabelled(std::string_view label) const;

  // These load atlases as needed. A missing sprite gives null and is logged as an error, once.
  SpriteRef GetSprite(std::string_view atlasName, std::string_view spriteName);
  // From the first atlas, by name, that has it.
  SpriteRef GetSprite(std::string_view spriteName);

  // The text of the data asset "<key>.json". Throws when there is none. Safe on any thread.
  std::string ReadData(std::string_view key) const;
  bool HasData(std::string_view key) const;

 private:
  void ReportMissing(const std::string& spriteName);

  std::string folder_;
  std::vector<std::string> atlasNames_;
  std::map<std::string, AtlasRef, std::less<>> atlases_;
  std::set<std::string> reported_;
};

// For builders.
inline SpriteRef FindSprite(std::string_view name) { return AssetStore::Get().GetSprite(name); }
inline SpriteRef FindSprite(std::string_view atlas, std::string_view name) {
  return AssetStore::Get().GetSprite(atlas, name);
}

}  // namespace scrapline
