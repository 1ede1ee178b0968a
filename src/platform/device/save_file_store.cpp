#include "platform/device/save_file_store.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/log.h"
#include "platform/device/crypto.h"
#include "platform/device/files.h"
#include "platform/device/parse_json.h"

namespace scrapline {
namespace {

namespace fs = std::filesystem;

nlohmann::json ParseChecked(std::string_view contents, const SaveFileStore::Check& check) {
  nlohmann::json object = ParseJsonObject(contents);
  if (check) check(object);
  return object;
}

std::string UnusedName(const std::string& file) {
  for (int number = 1;; ++number) {
    std::string name = fmt::format("{}.unreadable-{}", file, number);
    if (!fs::exists(name)) return name;
  }
}

}  // namespace

SaveFileStore::SaveFileStore(const std::string& folder, std::string password)
    : file_(folder + "/save.dat"),
      backup_(folder + "/save.bak"),
      password_(std::move(password)),
      cache_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}

SaveFileStore::~SaveFileStore() = default;

SaveFileStore::LoadResult SaveFileStore::Load(const Check& check) {
  const std::scoped_lock lock(fileMutex_);
  *cache_ = nlohmann::json::object();
  rejected_.clear();
  if (TryLoad(file_, check)) return LoadResult::Loaded;

  LoadResult result = LoadResult::LoadedBackup;
  if (!TryLoad(backup_, check)) result = rejected_.empty() ? LoadResult::NoFile : LoadResult::Unreadable;
  try {
    SetRejectedFilesAside();
  } catch (const fs::filesystem_error& error) {
    // The game can go on; every write tries again first.
    LogWarning("An unreadable save could not be set aside: {}", error.what());
  }
  return result;
}

bool SaveFileStore::Has(std::string_view key) const { return cache_->contains(key); }
const nlohmann::json& SaveFileStore::Get(std::string_view key) const { return cache_->at(key); }
void SaveFileStore::Put(std::string_view key, nlohmann::json value) { (*cache_)[key] = std::move(value); }

void SaveFileStore::Write() { WriteImage(TakeImage()); }

SaveFileStore::Image SaveFileStore::TakeImage() { return {cache_->dump(), ++lastSerial_}; }

void SaveFileStore::WriteImage(const Image& image) {
  const std::string sealed = Seal(image.contents, password_);
  const std::scoped_lock lock(fileMutex_);
  if (image.serial < fileSerial_) return;

  SetRejectedFilesAside();
  // A file that was damaged since the load must not push out the good backup.
  if (const auto old = ReadFileIfExists(file_); old && !Unseal(*old, password_)) {
    Reject(file_, "it changed while the game was running");
    SetRejectedFilesAside();
  }
  WriteFileAtomically(file_, sealed, backup_);
  fileSerial_ = image.serial;
}

std::string SaveFileStore::ReadRaw() const {
  const std::scoped_lock lock(fileMutex_);
  return Decrypt(ReadFile(file_));
}

void SaveFileStore::Restore(std::string_view contents, const Check& check) {
  nlohmann::json object = ParseChecked(contents, check);
  WriteImage({std::string(contents), ++lastSerial_});
  *cache_ = std::move(object);
}

void SaveFileStore::DeleteFile() {
  const std::scoped_lock lock(fileMutex_);
  SetRejectedFilesAside();
  // The backup goes first: left alone, it would come back at the next load.
  fs::remove(backup_);
  fs::remove(file_);
  fileSerial_ = ++lastSerial_;
  *cache_ = nlohmann::json::object();
}

bool SaveFileStore::TryLoad(const std::string& file, const Check& check) {
  try {
    const auto sealed = ReadFileIfExists(file);
    if (sealed) *cache_ = ParseChecked(Decrypt(*sealed), check);
    return sealed.has_value();
  } catch (const std::exception& error) {
    Reject(file, error.what());
    return false;
  }
}

std::string SaveFileStore::Decrypt(std::string_view sealed) const {
  auto contents = Unseal(sealed, password_);
  if (!contents) throw std::runtime_error("the save file is damaged, or was written with another password");
  return std::move(*contents);
}

void SaveFileStore::Reject(const std::string& file, std::string_view reason) {
  LogWarning("{} cannot be read and is set aside: {}", file, reason);
  rejected_.push_back(file);
}

void SaveFileStore::SetRejectedFilesAside() {
  while (!rejected_.empty()) {
    const std::string& file = rejected_.back();
    if (fs::exists(file)) fs::rename(file, UnusedName(file));
    rejected_.pop_back();
  }
}

}  // namespace scrapline
