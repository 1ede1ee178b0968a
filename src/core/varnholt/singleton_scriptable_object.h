#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "base/log.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/singleton.h"
#include "engine/tasks/workers.h"
#include "platform/device/parse_json.h"

namespace scrapline::Varnholt {

class ILoader {
 public:
  virtual ~ILoader() = default;
  virtual void Load() = 0;
};

// The base of a data asset of which there is one, loaded on first use from the key that is its type's name.
// T is an ILoader, and takes its stored form through `Read(const nlohmann::json&)`.
template <class T>
class SingletonScriptableObject {
 public:
  static bool IsCreate() { return instance_ != nullptr; }

  // Null until the load that the first call starts has finished.
  static T* Instance() {
    if (!instance_ && !creating_.IsRunning()) {
      creating_ = Create();
      creating_.Observe();
    }
    return instance_.get();
  }

  static Task<> Create() { return LoadFrom(BareTypeName(typeid(T))); }

  // Loads the key "Tables", and says in the log how that went. Null on failure.
  static Task<T*> EditorCreate() {
    try {
      co_await LoadFrom("Tables");
      LogInfo("The asset Tables was loaded.");
      co_return instance_.get();
    } catch (const std::exception& failure) {
      LogError("Loading the asset Tables failed: {}", failure.what());
      co_return nullptr;
    }
  }

  // Drops the instance, so that the next use loads it again.
  static void Release() { instance_.reset(); }

 private:
  static Task<> LoadFrom(std::string key) {
    const std::string text = co_await RunOnWorker([assets = &AssetStore::Get(), key] { return assets->ReadData(key); });
    auto asset = std::make_unique<T>();
    asset->Read(ParseJsonObject(text));
    instance_ = std::move(asset);
    static_cast<ILoader&>(*instance_).Load();
  }

  static inline std::unique_ptr<T> instance_;
  static inline Task<> creating_;
};

}  // namespace scrapline::Varnholt
