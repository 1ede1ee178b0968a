#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace scrapline {

// JSON values by key, held in a memory cache and written on demand into one encrypted file, `save.dat`.
//
// Every write is atomic and keeps the previous good file as `save.bak`. A file that cannot be read is never
// overwritten or deleted: it is renamed to `save.dat.unreadable-1`, `-2` and so on. Writes throw when they fail, and
// leave the last good file whole. Everything is for the main thread, except `WriteImage`.
class SaveFileStore {
 public:
  // Gets the object of all keys, and throws when it is not a usable save. The store knows nothing of the values.
  using Check = std::function<void(const nlohmann::json& contents)>;

  enum class LoadResult {
    NoFile,  // a new player
    Loaded,
    LoadedBackup,  // `save.dat` was unreadable or missing
    Unreadable,    // there were files, and none could be read
  };

  // The cache at one moment.
  struct Image {
    std::string contents;
    std::uint64_t serial = 0;
  };

  SaveFileStore(const std::string& folder, std::string password);
  ~SaveFileStore();

  // Replaces the cache with the newest file that decrypts and passes `check`, or empties it.
  LoadResult Load(const Check& check = {});

  bool Has(std::string_view key) const;
  // Throws for a missing key.
  const nlohmann::json& Get(std::string_view key) const;
  void Put(std::string_view key, nlohmann::json value);

  // Writes the cache to the file, after waiting for a write that is under way.
  void Write();
  // The same in two steps, of which the second may run on any thread. An image that a later write, restore or
  // deletion has overtaken is dropped.
  Image TakeImage();
  void WriteImage(const Image& image);

  // The file's content, decrypted: what `Restore` takes, here or on another device. Throws without a readable file.
  std::string ReadRaw() const;
  // Makes `contents` the file and the cache. Throws, and changes neither, unless they pass `check` and get written.
  void Restore(std::string_view contents, const Check& check = {});
  // Removes the file and its backup, and empties the cache.
  void DeleteFile();

 private:
  bool TryLoad(const std::string& file, const Check& check);
  std::string Decrypt(std::string_view sealed) const;
  void Reject(const std::string& file, std::string_view reason);
  void SetRejectedFilesAside();

  const std::string file_;
  const std::string backup_;
  const std::string password_;
  std::unique_ptr<nlohmann::json> cache_;
  std::uint64_t lastSerial_ = 0;

  mutable std::mutex fileMutex_;  // guards the files and what follows
  std::uint64_t fileSerial_ = 0;
  std::vector<std::string> rejected_;  // unreadable, and still in the way
};

}  // namespace scrapline
