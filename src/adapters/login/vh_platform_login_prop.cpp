/*
 * Signs the player in with a platform account and hands the resulting credential to the backend.
 * Init restores the platform saved by an earlier run, while Login asks the player; both lead
 * through SignInFirebase, which sets the backend's user and runs the callback. Service answers
 * pass through Queued and wait for Update, so without regular updates no sign-in finishes. The
 * platform's sign-in and the backend's are tracked apart, and the first can stand without the
 * second.
 */
#include "adapters/login/vh_platform_login_prop.h"

#include "adapters/service_host.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/tasks/guard.h"
#include "platform/device/crypto.h"
#include "platform/device/device.h"

namespace scrapline {
namespace {

// Earlier runs saved under these names, so changing one loses the saved sign-in or token. The two
// token keys serve both the preferences and the credential store.
constexpr const char* kLoginPlatformKey = "LoginPlatform";
constexpr const char* kAppleUserIdKey = "AppleUserId";
constexpr const char* kGoogleTokenKey = "GoogleTokenKey";
constexpr const char* kAppleTokenKey = "AppleTokenKey";
constexpr int kNonceLength = 32;

Preferences& Prefs() { return Device::Current().GetPreferences(); }
CredentialStore& Secrets() { return Device::Current().GetCredentials(); }
Authentication& Auth() { return GetServices().backend->Auth(); }

// Accept is called for Google and Apple alone, and GetToken asks only while `isLogin_` is set,
// which happens for those two. Another platform with a token to keep needs a key of its own here,
// or it would overwrite Google's.
const char* TokenKey(LoginPlatformType platform) {
  return platform == LoginPlatformType::Apple ? kAppleTokenKey : kGoogleTokenKey;
}

// Earlier versions kept them in the clear.
void MoveTokensOutOfPreferences() {
  for (const char* key : {kGoogleTokenKey, kAppleTokenKey}) {
    if (!Prefs().HasKey(key)) continue;
    // Stored before it is deleted: if storing throws, the preference is still there for the next
    // start to move.
    Secrets().Set(key, Prefs().GetString(key));
    Prefs().DeleteKey(key);
  }
}

// An answer with neither value nor error counts as cancelled, and an error without a code as an
// unexpected exception. Both end in the log, since a silent restore has no caller waiting.
void LogSilentFailure(const std::optional<AccountError>& error) {
  if (!error) return LogError("Canceled");
  if (error->code.empty()) return LogError("Got Unexpected Exception?!?{}", error->text);
  LogError("Got Error: {} {}", error->code, error->text);
}

}  // namespace

void VhPlatformLoginProp::Init() {
  Guarded("securing old tokens", MoveTokensOutOfPreferences);
  apple_ = GetServices().appleSignIn.get();
  if (apple_) {
    apple_->credentialsRevoked.Add(Queued([](const std::string& text) {
      LogInfo("Received revoked callback {}", text);
      // Without the id, the next RestoreApple takes the quick login instead of asking for this
      // user's credential state.
      Prefs().DeleteKey(kAppleUserIdKey);
    }));
  }
  configuration_ = {.webClientId = Device::Current().GetSettings().Text("web_client_id"),
                    .requestEmail = true,
                    .requestIdToken = true};

  if (Prefs().HasKey(kLoginPlatformKey)) {
    const std::string name = Prefs().GetString(kLoginPlatformKey);
    LogInfo("LoginPlatformKey : {}", name);
    // A saved name that is no platform gives an empty optional, which equals none of the three, so
    // nothing is restored.
    const std::optional<LoginPlatformType> platform = ParseEnum<LoginPlatformType>(name);
    if (platform == LoginPlatformType::Google) RestoreGoogle();
    if (platform == LoginPlatformType::Apple) RestoreApple();
    if (platform == LoginPlatformType::Facebook) LoginSocial({});
  }
  // Restores started above answer later, through Update. Until then this is the user whom the
  // backend already has, and a finished sign-in replaces it.
  fUser_ = Auth().CurrentUser();
}

void VhPlatformLoginProp::Update() {
  if (apple_) apple_->Update();
  actionQueue_->Advance();
}

void VhPlatformLoginProp::Login(LoginPlatformType type, const Callback& callback) {
  // Returns before the state changes and without running the callback.
  if (type == LoginPlatformType::None) return;
  state_ = LoginState::Login;
  if (type == LoginPlatformType::Google) LoginGoogle(callback);
  if (type == LoginPlatformType::Apple) LoginApple(callback);
  if (type == LoginPlatformType::Facebook) LoginSocial(callback);
}

void VhPlatformLoginProp::RestoreGoogle() {
  const auto onAnswer = [this](const GoogleSignIn::Answer& answer) {
    // The saved platform is kept after a failure, so the next start tries again.
    if (!answer.value) return LogSilentFailure(answer.error);
    LogInfo("Welcome: {}!", answer.value->displayName);
    LogInfo("Email = {}", answer.value->email);
    Accept({LoginPlatformType::Google, answer.value->idToken}, {});
  };
  GetServices().googleSignIn->SignInSilently(configuration_, Queued(onAnswer));
}

void VhPlatformLoginProp::LoginGoogle(const Callback& callback) {
  const auto onAnswer = [this, callback](const GoogleSignIn::Answer& answer) {
    if (!answer.value) return GiveUp(callback);
    // Saved only on success: a player who backs out keeps the earlier choice for the next start.
    Prefs().SetString(kLoginPlatformKey, EnumName(LoginPlatformType::Google));
    Accept({LoginPlatformType::Google, answer.value->idToken}, callback);
  };
  GetServices().googleSignIn->SignIn(configuration_, Queued(onAnswer));
}

void VhPlatformLoginProp::RestoreApple() {
  if (!apple_) return;
  // A known user only needs a check that the credential still stands. Without an id, a quick login
  // has to supply a new credential.
  if (Prefs().HasKey(kAppleUserIdKey)) {
    return apple_->GetCredentialState(Prefs().GetString(kAppleUserIdKey),
                                      Queued([this](const auto& answer) { OnAppleCredentialState(answer); }));
  }
  // Apple gets the hash of the nonce, while the raw text waits in the handler and travels to the
  // backend inside the credential. Both must come from the same attempt, hence the capture by
  // value.
  const std::string rawNonce = makeNonce_(kNonceLength);
  const auto onAnswer = [this, rawNonce](const AppleSignIn::Answer& answer) {
    if (answer.error) LogWarning("Quick Login Failed {} {}", answer.error->code, answer.error->text);
    if (answer.value) AcceptApple(*answer.value, rawNonce, {});
  };
  apple_->QuickLogin(GenerateSHA256NonceFromRawNonce(rawNonce), Queued(onAnswer));
}

// Settles a restore without a new credential. On Authorized no token arrives, so GetToken relies
// on the one in the credential store. An error or any state not named here changes nothing but the
// log, and keeps the id for another try.
void VhPlatformLoginProp::OnAppleCredentialState(const AccountAnswer<AppleSignIn::CredentialState>& answer) {
  using enum AppleSignIn::CredentialState;
  if (answer.error) {
    LogWarning("Error while trying to get credential state {} {}", answer.error->code, answer.error->text);
  } else if (answer.value == Authorized) {
    // The user whom the backend remembers stands.
    isLogin_ = true;
    loginPlatform_ = LoginPlatformType::Apple;
  } else if (answer.value == Revoked || answer.value == NotFound) {
    Prefs().DeleteKey(kAppleUserIdKey);
  }
}

void VhPlatformLoginProp::LoginApple(const Callback& callback) {
  // Where there is no Apple sign-in, the caller still gets an answer: nobody.
  if (!apple_) return GiveUp(callback);
  const std::string rawNonce = makeNonce_(kNonceLength);
  const auto onAnswer = [this, rawNonce, callback](const AppleSignIn::Answer& answer) {
    if (answer.error) LogWarning("Sign in with Apple failed {} {}", answer.error->code, answer.error->text);
    if (!answer.value) return GiveUp(callback);
    LogWarning("appleconnect ");
    Prefs().SetString(kLoginPlatformKey, EnumName(LoginPlatformType::Apple));
    AcceptApple(*answer.value, rawNonce, callback);
  };
  apple_->Login({.fullName = true, .email = true}, GenerateSHA256NonceFromRawNonce(rawNonce), Queued(onAnswer));
}

void VhPlatformLoginProp::AcceptApple(const AppleSignIn::IdCredential& credential, const std::string& rawNonce,
                                      const Callback& callback) {
  // Kept so that a later start can check this user's state rather than sign in again.
  Prefs().SetString(kAppleUserIdKey, credential.user);
  Accept({LoginPlatformType::Apple, credential.identityToken, rawNonce, credential.authorizationCode}, callback);
}

void VhPlatformLoginProp::LoginSocial(const Callback& callback) {
  SocialNetwork& network = *GetServices().socialNetwork;
  if (!network.IsInitialized()) {
    state_ = LoginState::None;
    return;
  }
  // The handler ignores what the network passes; whether a current access token exists decides
  // between success and failure.
  const auto onEnd = [this, &network, callback] {
    state_ = LoginState::None;
    const auto access = network.CurrentAccessToken();
    if (!access) return LogWarning("The social-network login failed");
    LogInfo("{}", access->userId);
    SignInFirebase({LoginPlatformType::Facebook, access->token}, callback);
  };
  network.LogInWithReadPermissions({"public_profile", "email"}, Queued(onEnd));
}

// Marks the platform's sign-in as done before the backend has answered, so IsLogin can be true
// while FUser is empty. The token goes to the credential store last: should that throw, the
// backend sign-in is already under way and `platformToken_` holds the token for this run.
void VhPlatformLoginProp::Accept(const Credential& credential, const Callback& callback) {
  isLogin_ = true;
  loginPlatform_ = credential.provider;
  platformToken_ = credential.token;
  SignInFirebase(credential, callback);
  Secrets().Set(TokenKey(credential.provider), credential.token);
}

void VhPlatformLoginProp::GiveUp(const Callback& callback) {
  // Reset before the callback, which may call Login again; resetting afterwards would wipe out the
  // state of that new attempt.
  state_ = LoginState::None;
  if (callback) callback(std::nullopt);
}

void VhPlatformLoginProp::SignInFirebase(const Credential& credential, const Callback& callback) {
  LogInfo("curauth:{}", Auth().CurrentUser().value_or(CloudUser{}).userId);
  const auto onAnswer = [this, callback](const CloudSignIn& answer) {
    LogInfo("handlesgin with");
    // A failed or cancelled sign-in also clears an earlier user, so `fUser_` reflects the latest
    // answer. `isLogin_` is left alone, as it speaks for the platform.
    fUser_ = answer.outcome == Outcome::Succeeded ? answer.user : std::nullopt;
    if (fUser_) {
      LogInfo("The cloud sign-in completed: {}", fUser_->userId);
    } else {
      LogInfo("The cloud sign-in {}", answer.outcome == Outcome::Cancelled ? "was cancelled" : "failed");
    }
    // The user and the state are both settled before the callback, so it can read them or start
    // another sign-in.
    state_ = LoginState::None;
    if (callback) callback(fUser_);
  };
  Auth().SignIn(credential, Queued(onAnswer));
}

// The saved platform, Apple user id and stored tokens stay, which is what lets Init restore the
// sign-in at the next start.
void VhPlatformLoginProp::Logout() {
  fUser_.reset();
  isLogin_ = false;
  loginPlatform_ = LoginPlatformType::None;
  state_ = LoginState::None;
  Auth().SignOut();
}

std::string VhPlatformLoginProp::GetToken() const {
  if (!isLogin_) {
    LogInfo("is not login");
    return {};
  }
  LogInfo("login platform : {}", EnumName(loginPlatform_));
  // The stored token comes first, since after an Apple restore by credential state it may be the
  // only one. `platformToken_` stands in when the store has none.
  if (const auto stored = Secrets().Get(TokenKey(loginPlatform_))) return *stored;
  LogInfo("{} token is null", ToLower(EnumName(loginPlatform_)));
  return platformToken_;
}

std::string VhPlatformLoginProp::GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
  return Sha256Hex(rawNonce);
}

}  // namespace scrapline
