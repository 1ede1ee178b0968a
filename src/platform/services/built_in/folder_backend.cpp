/*
 * Serves a backend out of a folder, joining sign-in, documents, remote configuration and a push
 * token behind one object. Configuration values move in two steps: Fetch reads the file into
 * fetched_, and Activate copies that to active_, where GetValue and Keys see it. Documents ask the
 * authentication object who is signed in, so both belong to the same backend. Answers are handed
 * to the context together with the work that produces them, and that work uses this object, which
 * must still exist when it runs.
 */
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "platform/device/crypto.h"
#include "platform/device/files.h"
#include "platform/device/parse_json.h"
#include "platform/services/built_in/folder_auth.h"
#include "platform/services/built_in/folder_documents.h"

namespace scrapline {
namespace {

constexpr const char* kPushTokenKey = "PushToken";

class FolderConfig final : public RemoteConfig {
 public:
  explicit FolderConfig(ServiceContext& context) : context_(context) {}

  void SetDefaults(Values defaults, Reply<Outcome> reply) override {
    defaults_ = std::move(defaults);
    context_.AnswerLater(std::move(reply), [] { return Outcome::Succeeded; });
  }

  void Fetch(Reply<Outcome> reply) override {
    // Pending shows from the call itself until the queued read has ended; before the first Fetch
    // there is no status at all.
    lastFetch_ = LastFetchStatus::Pending;
    context_.AnswerLater(std::move(reply), [this] {
      const bool fetched = TryFetch();
      lastFetch_ = fetched ? LastFetchStatus::Success : LastFetchStatus::Failure;
      return fetched ? Outcome::Succeeded : Outcome::Failed;
    });
  }

  std::optional<LastFetchStatus> LastFetch() const override { return lastFetch_; }

  void Activate(Reply<bool> reply) override {
    // Compares the values that were active with the fetched ones, which stay in fetched_. A second
    // Activate without a new Fetch in between therefore answers false.
    context_.AnswerLater(std::move(reply), [this] { return std::exchange(active_, fetched_) != fetched_; });
  }

  std::vector<std::string> Keys() const override {
    Values all = active_;
    // Insert skips keys that are already there, so a key with both a remote and a default value is
    // listed once.
    all.insert(defaults_.begin(), defaults_.end());
    std::vector<std::string> keys;
    for (const auto& [key, text] : all) keys.push_back(key);
    return keys;
  }

  RemoteValue GetValue(const std::string& key) const override {
    // A remote value wins over a default, even when its text is empty.
    if (active_.contains(key)) return {active_.at(key), RemoteValue::Source::Remote};
    if (defaults_.contains(key)) return {defaults_.at(key), RemoteValue::Source::Default};
    return {};
  }

 private:
  bool TryFetch() {
    if (!context_.device.IsNetworkReachable() || context_.GetSettings().Bool("backend_read_fails")) return false;
    try {
      // A missing file counts as an empty object: the fetch succeeds, and the next Activate clears
      // the remote values. If reading or parsing throws, the assignment is not reached and
      // fetched_ keeps what it had.
      fetched_ = TextsOf(
          ReadFileIfExists(context_.BackendFolder() + "/remote_config.json", kMaxReadBytes, SymbolicLinks::Refuse)
              .value_or("{}"));
      return true;
    } catch (const std::exception& failure) {
      LogWarning("The remote configuration cannot be read: {}", failure.what());
      return false;
    }
  }

  static Values TextsOf(const std::string& document) {
    const nlohmann::json object = ParseJsonObject(document);
    Values values;
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
      // One bad entry does not spoil the rest: {"a": "1", "b": 2} yields only "a".
      if (entry->is_string()) {
        values[entry.key()] = entry->get<std::string>();
      } else {
        LogWarning("The remote value \"{}\" is not a text, and is left out", entry.key());
      }
    }
    return values;
  }

  ServiceContext& context_;
  Values defaults_;
  Values fetched_;
  Values active_;
  std::optional<LastFetchStatus> lastFetch_;
};

class FolderBackend final : public Backend {
 public:
  explicit FolderBackend(ServiceContext& context) : context_(context) {
    // Another installation may be writing in the folder, and a write takes well under a second: an hour-old
    // temporary file is one that a process left when it ended.
    constexpr auto kAbandonedAge = 1h;
    RemoveAbandonedTemporaryFiles(context_.BackendFolder(), FolderDepth::AndBelow, kAbandonedAge);
  }

  void CheckDependencies(Reply<DependencyStatus> reply) override {
    context_.AnswerLater(std::move(reply), [this] {
      const bool available = context_.GetSettings().Bool("backend_available");
      return available ? DependencyStatus::Available : DependencyStatus::UnavailableDisabled;
    });
  }

  DocumentDatabase& Documents() override { return documents_; }
  Authentication& Auth() override { return auth_; }
  RemoteConfig& Config() override { return config_; }

  void ListenForPushToken(std::function<void(const std::string&)> listener) override {
    context_.AnswerLater(std::move(listener), [this] {
      constexpr std::size_t kTokenBytes = 24;
      CredentialStore& store = context_.device.GetCredentials();
      // The token is made once and then reused from the store. Its 24 bytes are a multiple of
      // three, so they fill 32 Base64 characters without padding.
      if (!store.Get(kPushTokenKey)) store.Set(kPushTokenKey, ToBase64(SecureRandomBytes(kTokenBytes)));
      return store.Get(kPushTokenKey).value();
    });
  }

 private:
  ServiceContext& context_;
  // Members are built in the order of declaration: documents_ takes a reference to auth_ and has
  // to stay below it.
  FolderAuth auth_{context_};
  FolderDocuments documents_{context_, auth_};
  FolderConfig config_{context_};
};

}  // namespace

std::unique_ptr<Backend> MakeFolderBackend(ServiceContext& context) { return std::make_unique<FolderBackend>(context); }

}  // namespace scrapline
