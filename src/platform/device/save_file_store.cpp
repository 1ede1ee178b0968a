#include "platform/device/save_file_store.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>
#include <tuple>

#include "base/log.h"
#include "platform/device/crypto.h"
#include "platform/device/files.h"
#include "platform/device/parse_json.h"

namespace scrapline {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSetAsideMark = ".unreadable-";

nlohmann::json ParseChecked(std::string_view contents, const SaveFileStore::Check& check) {
  nlohmann::json object = ParseJsonObject(contents);
  if (check) check(object);
  return object;
}

std::string UnusedName(const std::string& file) {
  for (int number = 1;; ++number) {
    std::string name = fmt::format("{}{}{}", file, kSetAsideMark, number);
    if (!fs::exists(fs::symlink_status(name))) return name;
  }
}

// The number of a name that `UnusedName` gave for one of `files`, or nothing.
std::optional<long> SetAsideNumber(const std::string& name, std::initializer_list<std::string_view> files) {
  for (const std::string_view file : files) {
    const std::string prefix = fmt::format("{}{}", file, kSetAsideMark);
    if (!name.starts_with(prefix) || name.size() == prefix.size() || name.size() > prefix.size() + 9) continue;
    const std::string_view digits = std::string_view(name).substr(prefix.size());
    if (!std::ranges::all_of(digits, [](char digit) { return std::isdigit(static_cast<unsigned char>(digit)); })) {
      continue;
    }
    return std::stol(std::string(digits));
  }
  return std::nullopt;
}

// A file whose folder cannot be searched may be there.
bool IsThere(const std::string& file) {
  std::error_code failure;
  return fs::symlink_status(file, failure).type() != fs::file_type::not_found;
}

}  // namespace

SaveFileStore::SaveFileStore(const std::string& folder, std::string password)
    : folder_(folder),
      file_(folder + "/save.dat"),
      backup_(folder + "/save.bak"),
      password_(std::move(password)),
      cache_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}

SaveFileStore::~SaveFileStore() = default;

SaveFileStore::LoadResult SaveFileStore::Load(const Check& check) {
  const std::scoped_lock lock(fileMutex_);
  *cache_ = nlohmann::json::object();
  rejected_.clear();
  unopened_.clear();
  hasFailureToTell_ = false;
  isFailing_ = false;
  const Outcome newest = TryLoad(file_, check, true);
  if (newest == Outcome::Loaded) return LoadResult::Loaded;

  const Outcome backup = TryLoad(backup_, check, true);
  // An unopenable backup is older than a loaded file, but the only copy of the last save when `save.dat` is gone.
  if (newest == Outcome::Unopenable) unopened_.push_back(file_);
  if (backup == Outcome::Unopenable) unopened_.push_back(backup_);
  try {
    SetRejectedFilesAside();
  } catch (const fs::filesystem_error& error) {
    // The game can go on; every write tries again first.
    LogWarning("An unreadable save could not be set aside: {}", error.what());
  }
  // The result tells of the file in the way, so the writes that fail meanwhile have nothing more to tell.
  isFailing_ = !unopened_.empty();
  const bool hadFiles = newest != Outcome::Missing || backup != Outcome::Missing;
  const bool isOlder = backup == Outcome::Loaded || (hadFiles && LoadSetAside(check));
  if (!unopened_.empty()) return LoadResult::Unopenable;
  if (backup == Outcome::Loaded) return newest == Outcome::Missing ? LoadResult::LoadedBackup : LoadResult::LoadedOlder;
  if (isOlder) return LoadResult::LoadedOlder;
  return hadFiles ? LoadResult::Unreadable : LoadResult::NoFile;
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
  WriteSealed(sealed);
  fileSerial_ = image.serial;
}

void SaveFileStore::WriteSealed(const std::string& sealed) {
  try {
    // The next load would set it aside.
    if (sealed.size() > kMaxFileBytes) throw std::runtime_error("the save is larger than any save may be");
    std::erase_if(unopened_, [](const std::string& file) { return !IsThere(file); });
    if (!unopened_.empty()) {
      throw std::runtime_error(fmt::format("{} could not be opened, and nothing is written over it", unopened_[0]));
    }
    SetRejectedFilesAside();
    // A file that was damaged since the load must not push out the good backup. One that cannot be opened now
    // fails the write.
    if (HasGoneBad()) {
      Reject(file_, "it changed while the game was running");
      SetRejectedFilesAside();
    }
    WriteFileAtomically(file_, sealed, backup_);
  } catch (const std::exception&) {
    NoteWrite(false);
    throw;
  }
  NoteWrite(true);
}

bool SaveFileStore::HasGoneBad() const {
  try {
    const auto old = ReadFileIfExists(file_, kMaxFileBytes);
    return old && !Unseal(*old, password_);
  } catch (const UnfitFile&) {
    return true;
  }
}

void SaveFileStore::NoteWrite(bool succeeded) {
  if (!succeeded && !isFailing_) hasFailureToTell_ = true;
  isFailing_ = !succeeded;
}

// Without the file's lock, which a write on a worker holds for as long as the disk takes.
bool SaveFileStore::TakeWriteFailure() { return hasFailureToTell_.exchange(false); }

std::string SaveFileStore::ReadRaw() const {
  const std::scoped_lock lock(fileMutex_);
  const auto sealed = ReadFileIfExists(file_, kMaxFileBytes);
  if (!sealed) throw std::runtime_error(fmt::format("there is no {}", file_));
  return Decrypt(*sealed);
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
  unopened_.clear();
  fileSerial_ = ++lastSerial_;
  *cache_ = nlohmann::json::object();
}

SaveFileStore::Outcome SaveFileStore::TryLoad(const std::string& file, const Check& check, bool setAsideWhenBad) {
  try {
    const auto sealed = ReadFileIfExists(file, kMaxFileBytes);
    if (!sealed) return Outcome::Missing;
    *cache_ = ParseChecked(Decrypt(*sealed), check);
    return Outcome::Loaded;
  } catch (const std::system_error& error) {
    LogWarning("{} cannot be opened, and is left as it is: {}", file, error.what());
    return Outcome::Unopenable;
  } catch (const std::exception& error) {
    if (setAsideWhenBad) Reject(file, error.what());
    return Outcome::Bad;
  }
}

// The newest first, by the time of their last write. Within one tick of that clock, the later number of a name and
// then the file before its backup.
bool SaveFileStore::LoadSetAside(const Check& check) {
  struct Candidate {
    fs::file_time_type written;
    long number = 0;
    bool isBackup = false;
    std::string path;
  };
  std::vector<Candidate> candidates;
  std::error_code failure;
  const std::string file = fs::path(file_).filename();
  const std::string backup = fs::path(backup_).filename();
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, failure)) {
    const std::string name = entry.path().filename();
    const auto number = SetAsideNumber(name, {file, backup});
    std::error_code ignored;
    if (number && entry.is_regular_file(ignored)) {
      candidates.push_back({entry.last_write_time(ignored), *number, name.starts_with(backup), entry.path()});
    }
  }
  std::ranges::sort(candidates, [](const Candidate& a, const Candidate& b) {
    return std::tie(a.written, a.number, b.isBackup) > std::tie(b.written, b.number, a.isBackup);
  });
  for (const Candidate& candidate : candidates) {
    if (TryLoad(candidate.path, check, false) != Outcome::Loaded) continue;
    LogWarning("{} is loaded in place of the saves that cannot be read", candidate.path);
    // Written at once, so that the next load finds it even when nothing else is saved before the game ends.
    try {
      WriteSealed(Seal(cache_->dump(), password_));
      fileSerial_ = ++lastSerial_;
    } catch (const std::exception& error) {
      LogWarning("The save brought back could not be written yet: {}", error.what());
    }
    return true;
  }
  *cache_ = nlohmann::json::object();
  return false;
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
    if (fs::exists(fs::symlink_status(file))) fs::rename(file, UnusedName(file));
    rejected_.pop_back();
  }
}

}  // namespace scrapline
