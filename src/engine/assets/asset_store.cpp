/*
 * Turns keys into paths under one asset folder and holds loaded atlases until they are released.
 * The constructor lists the atlas names once, and HasAtlas answers from that list, so an atlas
 * file added later is not found. Both GetSprite searches load through LoadAtlas and its cache,
 * while ReadData and HasData go to the disk at each call.
 */
#include "engine/assets/asset_store.h"

#include <stdexcept>
#include <utility>

#include "base/log.h"
#include "engine/assets/json_files.h"
#include "platform/device/files.h"
#include "platform/device/paths.h"

namespace scrapline {
namespace {

constexpr std::string_view kOnDemandAtlasPrefix = "Atlas_Object_";

std::string AtlasFolder(const std::string& assets) { return assets + "/atlases"; }
std::string JsonPath(const std::string& folder, std::string_view key) { return fmt::format("{}/{}.json", folder, key); }

}  // namespace

AssetStore::AssetStore() : AssetStore(AssetsFolder().string()) {}

AssetStore::AssetStore(std::string folder) : folder_(std::move(folder)) {
  // The files come sorted, and this order decides which atlas wins when two have a sprite of the
  // same name.
  for (const auto& file : JsonFilesIn(AtlasFolder(folder_))) atlasNames_.push_back(file.stem().string());
}

bool AssetStore::HasAtlas(std::string_view name) const {
  return std::find(atlasNames_.begin(), atlasNames_.end(), name) != atlasNames_.end();
}

AtlasRef AssetStore::LoadAtlas(std::string_view name) {
  if (const auto held = atlases_.find(name); held != atlases_.end()) return held->second;
  if (!HasAtlas(name)) throw std::runtime_error(fmt::format("There is no atlas {}", name));
  try {
    const std::string folder = AtlasFolder(folder_);
    // The atlas is built before anything is inserted, so a damaged one leaves no entry and the
    // next call tries again.
    return atlases_.emplace(name, std::make_shared<Atlas>(ReadFile(JsonPath(folder, name)), folder)).first->second;
  } catch (const std::exception& failure) {
    throw std::runtime_error(fmt::format("The atlas {} is damaged: {}", name, failure.what()));
  }
}

void AssetStore::ReleaseAtlas(std::string_view name) { atlases_.erase(std::string(name)); }

std::vector<std::string> AssetStore::AtlasesLabelled(std::string_view label) const {
  if (label != kEssentialAtlasLabel) return {};
  std::vector<std::string> names = atlasNames_;
  std::erase_if(names, [](const std::string& name) { return name.starts_with(kOnDemandAtlasPrefix); });
  return names;
}

SpriteRef AssetStore::GetSprite(std::string_view atlasName, std::string_view spriteName) {
  // Asking HasAtlas first makes an unknown atlas a logged null instead of an exception. A damaged
  // atlas still throws.
  const SpriteRef sprite = HasAtlas(atlasName) ? LoadAtlas(atlasName)->Find(spriteName) : nullptr;
  if (!sprite) ReportMissing(fmt::format("{}/{}", atlasName, spriteName));
  return sprite;
}

SpriteRef AssetStore::GetSprite(std::string_view spriteName) {
  for (const std::string& atlasName : atlasNames_) {
    // Atlases loaded on the way stay held, on-demand ones included, so a name that none has leaves
    // them all loaded.
    if (SpriteRef sprite = LoadAtlas(atlasName)->Find(spriteName)) return sprite;
  }
  ReportMissing(std::string(spriteName));
  return nullptr;
}

void AssetStore::ReportMissing(const std::string& spriteName) {
  // The insert succeeds only the first time. A sprite asked for with and without its atlas counts
  // as two names.
  if (reported_.insert(spriteName).second) LogError("Missing sprite: {}", spriteName);
}

std::string AssetStore::ReadData(std::string_view key) const { return ReadFile(JsonPath(folder_, key)); }

bool AssetStore::HasData(std::string_view key) const {
  return std::filesystem::is_regular_file(JsonPath(folder_, key));
}

}  // namespace scrapline
