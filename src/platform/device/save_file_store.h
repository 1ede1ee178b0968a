#pragma once

#include <atomic>
#include <cstddef>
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
// Every write is atomic and keeps the previous good file as `save.bak`. No save is ever overwritten or deleted for
// being unreadable:
// - A file whose contents are bad (it does not decrypt with this password, does not parse or pass the check, or is
//   larger than any save) is renamed to `save.dat.unreadable-1`, `-2` and so on. A load that can read neither file
//   tries those again, newest first, so that a save sealed with another password comes back with that password.
// - A file that cannot be opened or read (no permission, an I/O error) is left where it is. Unless a newer save was
//   loaded, nothing is written over it until a later load can read it or it is gone.
// Writes throw when they fail, and leave the last good file whole. Everything is for the main thread, except
// `WriteImage` and `TakeWriteFailure`.
class SaveFileStore {
 public:
  // Gets the object of all keys, and throws when it is not a usable save. The store knows nothing of the values.
  using Check = std::function<void(const nlohmann::json& contents)>;

  enum class LoadResult {
    NoFile,  // a new player
    Loaded,
    // `save.dat` was missing and the backup is loaded. A write never leaves that state where the file system has
    // links, so the file was removed, or a write was cut short where it has none.
    LoadedBackup,
    // `save.dat` was bad and is set aside. The backup, or else the newest good file that was set aside before, is
    // loaded, and written as `save.dat` at once when it was one set aside.
    LoadedOlder,
    Unreadable,  // there were files, and none could be read
    // `save.dat`, or the backup in its place, could not be opened, and writes fail while it is in the way. The cache
    // holds what else could be loaded, if anything.
    Unopenable,
  };

  // No save is larger: a file that is, is bad contents.
  static constexpr std::size_t kMaxFileBytes = std::size_t{8} << 20;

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

  // True once for each run of failed writes, from the first failure after a good write or a load: the player should
  // be told. A load that meets an unopenable file counts as telling, since its result does. It does not wait for a
  // write under way.
  bool TakeWriteFailure();

 private:
  enum class Outcome { Missing, Loaded, Bad, Unopenable };

  Outcome TryLoad(const std::string& file, const Check& check, bool setAsideWhenBad);
  bool LoadSetAside(const Check& check);
  std::string Decrypt(std::string_view sealed) const;
  void Reject(const std::string& file, std::string_view reason);
  void SetRejectedFilesAside();
  void WriteSealed(const std::string& sealed);
  bool HasGoneBad() const;
  void NoteWrite(bool succeeded);

  const std::string folder_;
  const std::string file_;
  const std::string backup_;
  const std::string password_;
  std::unique_ptr<nlohmann::json> cache_;
  std::uint64_t lastSerial_ = 0;

  mutable std::mutex fileMutex_;  // guards the files and what follows
  std::uint64_t fileSerial_ = 0;
  std::vector<std::string> rejected_;  // bad, and still in the way
  std::vector<std::string> unopened_;  // not to be written over
  bool isFailing_ = false;
  std::atomic<bool> hasFailureToTell_ = false;  // set under the lock, taken without it
};

}  // namespace scrapline
