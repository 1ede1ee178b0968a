// The three kinds of platform account that a player can sign in with. Never log a token.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/event.h"

namespace scrapline {

struct AccountError {
  std::string code;  // empty when the provider gave none
  std::string text;
};

// With neither member set, the player cancelled or the provider had something else to offer.
template <class T>
struct AccountAnswer {
  std::optional<T> value;
  std::optional<AccountError> error;
};

class GoogleSignIn {
 public:
  struct Configuration {
    std::string webClientId;
    bool requestEmail = false;
    bool requestIdToken = false;
    bool useGameSignIn = false;
  };
  struct User {
    std::string displayName;
    std::string email;
    std::string idToken;
  };
  using Answer = AccountAnswer<User>;

  virtual ~GoogleSignIn() = default;

  virtual void SignIn(const Configuration& configuration, Reply<Answer> reply) = 0;
  // With the account that was used last, and without asking the player.
  virtual void SignInSilently(const Configuration& configuration, Reply<Answer> reply) = 0;
};

// It answers, and raises its event, only inside `Update`.
class AppleSignIn {
 public:
  enum class CredentialState { Authorized, Revoked, NotFound, Other };
  struct IdCredential {
    std::string user;
    std::string identityToken;
    std::string authorizationCode;
  };
  struct Scopes {
    bool fullName = false;
    bool email = false;
  };
  using Answer = AccountAnswer<IdCredential>;

  virtual ~AppleSignIn() = default;

  virtual void Update() = 0;
  virtual void GetCredentialState(const std::string& user, Reply<AccountAnswer<CredentialState>> reply) = 0;
  virtual void QuickLogin(const std::string& nonce, Reply<Answer> reply) = 0;
  virtual void Login(Scopes scopes, const std::string& nonce, Reply<Answer> reply) = 0;

  ServiceEvent<std::string> credentialsRevoked;
};

// It calls back on the main thread.
class SocialNetwork {
 public:
  struct AccessToken {
    std::string userId;
    std::string token;
  };

  virtual ~SocialNetwork() = default;

  // `onHideGame` gets false when the network's own screen covers the game, and true when the game shows again.
  virtual void Init(std::function<void()> onComplete, std::function<void(bool isGameShown)> onHideGame) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void()> onEnd) = 0;
  // Nothing unless logged in.
  virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
};

}  // namespace scrapline
