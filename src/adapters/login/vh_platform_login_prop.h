#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/accounts.h"
#include "platform/services/action_queue.h"
#include "platform/services/backend.h"

namespace scrapline {

enum class LoginState { None, Login };

// Signs the player in with a platform account, and with that account's credential into the backend. Reached as
// GameRoot::PLP(). Main thread only: whatever thread a service answers on, the answer is queued for `Update`.
class VhPlatformLoginProp {
 public:
  using Callback = std::function<void(const std::optional<CloudUser>&)>;
  using RandomText = std::function<std::string(int length)>;

  explicit VhPlatformLoginProp(RandomText makeNonce) : makeNonce_(std::move(makeNonce)) {}

  // Restores the last sign-in silently, without waiting for it.
  void Init();
  // Every frame.
  void Update();

  // Asks the player. The callback gets nobody after a failure; a failed social-network login does not answer at all.
  void Login(LoginPlatformType type, const Callback& callback);
  void SignInFirebase(const Credential& credential, const Callback& callback);
  // Only for this run of the app: the next start signs in again.
  void Logout();

  // The platform's sign-in has succeeded. The backend's may still be under way, or have failed.
  bool IsLogin() const { return isLogin_; }
  LoginPlatformType LoginPlatform() const { return loginPlatform_; }
  // The backend's user.
  const std::optional<CloudUser>& FUser() const { return fUser_; }
  LoginState State() const { return state_; }
  // The platform's identity token, or empty. Never log it.
  std::string GetToken() const;

  static std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);

 private:
  void RestoreGoogle();
  void RestoreApple();
  void LoginGoogle(const Callback& callback);
  void LoginApple(const Callback& callback);
  void LoginSocial(const Callback& callback);
  void OnAppleCredentialState(const AccountAnswer<AppleSignIn::CredentialState>& answer);
  void AcceptApple(const AppleSignIn::IdCredential& credential, const std::string& rawNonce, const Callback& callback);
  void Accept(const Credential& credential, const Callback& callback);
  void GiveUp(const Callback& callback);

  // Wraps a handler for a service, which may call it on any thread.
  template <class Handler>
  auto Queued(Handler handler) const {
    return [queue = actionQueue_, handler](const auto&... args) { queue->Post([=] { handler(args...); }); };
  }

  RandomText makeNonce_;
  // Shared, so that an answer that outlives the adapter lands in a queue that nobody runs.
  std::shared_ptr<ActionQueue> actionQueue_ = std::make_shared<ActionQueue>();
  AppleSignIn* apple_ = nullptr;
  GoogleSignIn::Configuration configuration_;
  std::optional<CloudUser> fUser_;
  std::string platformToken_;
  LoginPlatformType loginPlatform_ = LoginPlatformType::None;
  LoginState state_ = LoginState::None;
  bool isLogin_ = false;
};

}  // namespace scrapline
