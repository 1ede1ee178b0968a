// The app's backend: documents, the users who own them, remote configuration and push messaging.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "platform/services/event.h"

namespace scrapline {

SCRAPLINE_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableOther);

// How a call ended.
enum class Outcome { Succeeded, Failed, Cancelled };

// --- Documents. Each is a JSON object; bytes are a list of numbers, and a timestamp is ISO 8601 in universal time.

struct DocumentPath {
  std::string collection;
  std::string name;
};

struct DocumentSnapshot {
  bool failed = false;
  std::shared_ptr<const nlohmann::json> fields;  // null when it failed or there is no such document
};

class DocumentDatabase {
 public:
  virtual ~DocumentDatabase() = default;

  virtual void Read(const DocumentPath& path, Reply<DocumentSnapshot> reply) = 0;
  // Replaces the document whole.
  virtual void Write(const DocumentPath& path, const nlohmann::json& fields, Reply<Outcome> reply) = 0;
  // Succeeds when there is no such document.
  virtual void Delete(const DocumentPath& path, Reply<Outcome> reply) = 0;
  // Delivers a snapshot soon, and another after every change, for as long as the app runs.
  virtual void Listen(const DocumentPath& path, std::function<void(const DocumentSnapshot&)> listener) = 0;
};

// --- Users

SCRAPLINE_ENUM(LoginPlatformType, None, Google, Facebook, Apple);

// What a platform's sign-in gave. Never log one.
struct Credential {
  LoginPlatformType provider = LoginPlatformType::None;
  std::string token;
  std::string rawNonce;           // Apple only
  std::string authorizationCode;  // Apple only
};

struct CloudUser {
  std::string userId;
};

struct CloudSignIn {
  Outcome outcome = Outcome::Failed;
  std::optional<CloudUser> user;
};

class Authentication {
 public:
  virtual ~Authentication() = default;

  // Remembered from one start to the next.
  virtual std::optional<CloudUser> CurrentUser() const = 0;
  virtual void SignIn(const Credential& credential, Reply<CloudSignIn> reply) = 0;
  virtual void SignOut() = 0;
};

// --- Remote configuration

SCRAPLINE_ENUM(LastFetchStatus, Success, Failure, Pending);

struct RemoteValue {
  enum class Source { Static, Default, Remote };

  std::string text;
  Source source = Source::Static;
};

class RemoteConfig {
 public:
  using Values = std::map<std::string, std::string>;

  virtual ~RemoteConfig() = default;

  virtual void SetDefaults(Values defaults, Reply<Outcome> reply) = 0;
  virtual void Fetch(Reply<Outcome> reply) = 0;
  // Nothing before the first fetch.
  virtual std::optional<LastFetchStatus> LastFetch() const = 0;
  // Makes the fetched values current; answers whether any changed.
  virtual void Activate(Reply<bool> reply) = 0;
  virtual std::vector<std::string> Keys() const = 0;
  virtual RemoteValue GetValue(const std::string& key) const = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  virtual void CheckDependencies(Reply<DependencyStatus> reply) = 0;
  virtual DocumentDatabase& Documents() = 0;
  virtual Authentication& Auth() = 0;
  virtual RemoteConfig& Config() = 0;
  // The listener gets this installation's push-messaging token, and every new one.
  virtual void ListenForPushToken(std::function<void(const std::string&)> listener) = 0;
};

}  // namespace scrapline
