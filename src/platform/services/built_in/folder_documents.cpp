/*
 * Keeps each document as a JSON file and watches files for changes by polling. Reads, writes,
 * deletions and polls all get their path from FileFor, which throws when access is refused, so no
 * file is touched before that check. The check runs inside the queued step and thus goes by the
 * user signed in at that moment, not at the time of the call. Exceptions end there as a failed
 * snapshot or outcome, except that a poll passes over an unreachable backend in silence.
 */
#include "platform/services/built_in/folder_documents.h"

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "platform/device/files.h"
#include "platform/device/parse_json.h"

namespace scrapline {
namespace {

constexpr Seconds kPollInterval = 1s;

// Nothing that passes can lead out of its folder.
bool IsPlainWord(std::string_view name) {
  constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
  return !name.empty() && name.find_first_not_of(kAllowed) == std::string_view::npos;
}

DocumentSnapshot Failure(const DocumentPath& path, const std::exception& failure) {
  LogWarning("The document {}/{} cannot be read: {}", path.collection, path.name, failure.what());
  return {.failed = true};
}

DocumentSnapshot Parse(const DocumentPath& path, const std::optional<std::string>& text) {
  try {
    // No file is not a failure: the snapshot then has null fields and no failed mark. Text that is
    // not a JSON object does give a failed one.
    return {.fields = text ? std::make_shared<nlohmann::json>(ParseJsonObject(*text)) : nullptr};
  } catch (const std::exception& failure) {
    return Failure(path, failure);
  }
}

}  // namespace

struct FolderDocuments::Watch {
  DocumentPath path;
  std::function<void(const DocumentSnapshot&)> listener;
  // Needed beside lastText, whose empty state means that the file was missing and not that nothing
  // has been told.
  bool hasDelivered = false;
  std::optional<std::string> lastText;
  std::string lastFailure;  // what stood in the document's place at the last poll, told once
};

std::string FolderDocuments::FileFor(const DocumentPath& path, Access access) const {
  const char* failSetting = access == Access::Read ? "backend_read_fails" : "backend_write_fails";
  if (!context_.device.IsNetworkReachable() || context_.GetSettings().Bool(failSetting)) {
    throw std::runtime_error("the backend does not answer");
  }
  const std::optional<CloudUser> user = auth_.CurrentUser();
  const bool isPublic = path.collection == "settings" && access == Access::Read;
  // Both rules name their collection outright, which is why only the document's name has to pass
  // IsPlainWord. User "ab12" may write user_data/ab12, but neither user_data/cd34 nor anything in
  // settings.
  const bool isOwn = path.collection == "user_data" && user && user->userId == path.name;
  if (!IsPlainWord(path.name) || !(isPublic || isOwn)) throw std::runtime_error("permission denied");
  // The folder that others share may be a link, but nothing in it is followed out of it.
  const std::string collection = context_.BackendFolder() + "/" + path.collection;
  if (std::filesystem::is_symlink(collection)) throw std::runtime_error(collection + " is a link");
  return collection + "/" + path.name + ".json";
}

void FolderDocuments::Read(const DocumentPath& path, Reply<DocumentSnapshot> reply) {
  context_.AnswerLater(std::move(reply), [this, path] {
    try {
      return Parse(path, ReadFileIfExists(FileFor(path, Access::Read), kMaxReadBytes, SymbolicLinks::Refuse));
    } catch (const std::exception& failure) {
      return Failure(path, failure);
    }
  });
}

void FolderDocuments::Write(const DocumentPath& path, const nlohmann::json& fields, Reply<Outcome> reply) {
  // The fields are turned into text during the call, so the caller may change or drop them before
  // the queued write runs.
  Change(path, std::move(reply), [text = fields.dump()](const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    WriteFileAtomically(file, text);
  });
}

void FolderDocuments::Delete(const DocumentPath& path, Reply<Outcome> reply) {
  // Removing a file that does not exist is no error, so deleting a missing document succeeds.
  Change(path, std::move(reply), [](const std::string& file) { std::filesystem::remove(file); });
}

void FolderDocuments::Change(const DocumentPath& path, Reply<Outcome> reply,
                             std::function<void(const std::string&)> change) {
  context_.AnswerLater(std::move(reply), [this, path, change = std::move(change)] {
    try {
      change(FileFor(path, Access::Write));
      return Outcome::Succeeded;
    } catch (const std::exception& failure) {
      LogWarning("The document {}/{} cannot be changed: {}", path.collection, path.name, failure.what());
      return Outcome::Failed;
    }
  });
}

void FolderDocuments::Listen(const DocumentPath& path, std::function<void(const DocumentSnapshot&)> listener) {
  // The first poll is queued as well, so the listener is not called from within Listen.
  context_.queue.Post([this, watch = std::make_shared<Watch>(Watch{path, std::move(listener)})] { Poll(watch); });
}

void FolderDocuments::Poll(const std::shared_ptr<Watch>& watch) {
  // The next poll is booked before anything else, so that none of the returns below ends the
  // watch.
  context_.queue.Post([this, watch] { Poll(watch); }, kPollInterval);
  std::string file;
  try {
    file = FileFor(watch->path, Access::Read);
  } catch (const std::exception&) {
    return;  // a listener sits out the time in which the backend cannot be reached
  }
  std::optional<std::string> text;
  try {
    text = ReadFileIfExists(file, kMaxReadBytes, SymbolicLinks::Refuse);
  } catch (const std::exception& failure) {
    // A link, a pipe or an outsize file is a damaged document, told as one once, until something else stands there.
    if (failure.what() == std::exchange(watch->lastFailure, failure.what())) return;
    // Makes the next readable text count as news even if it equals the last one. Polls that find
    // A, A, a link, then A again tell A, nothing, a failure, then A.
    watch->hasDelivered = false;
    watch->listener(Failure(watch->path, failure));
    return;
  }
  watch->lastFailure.clear();
  // The first poll tells its result even when the file is missing. The exchange has to come first
  // in the condition, since it also records the delivery.
  if (std::exchange(watch->hasDelivered, true) && text == watch->lastText) return;
  watch->lastText = text;
  watch->listener(Parse(watch->path, text));
}

}  // namespace scrapline
