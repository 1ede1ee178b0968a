/*
 * Trades a provider's token for a backend session, which is itself a token kept in the credential
 * store. SignIn queues Exchange, which checks the credential, derives the user id and stores the
 * session; the constructor takes that session up again at the next start, and SignOut drops it.
 */
#include "platform/services/built_in/folder_auth.h"

#include "base/log.h"
#include "platform/device/crypto.h"
#include "platform/services/built_in/tokens.h"

namespace scrapline {
namespace {

constexpr const char* kSessionKey = "BackendSession";
constexpr const char* kSessionIssuer = "backend";
constexpr std::size_t kUserIdLength = 20;

bool Proves(const Credential& credential, const TokenClaims& claims) {
  // A token issued for one provider does not pass for another. Apple's must also carry the SHA-256
  // hex of the raw nonce.
  if (claims.issuer != EnumName(credential.provider)) return false;
  return credential.provider != LoginPlatformType::Apple || claims.nonce == Sha256Hex(credential.rawNonce);
}

}  // namespace

FolderAuth::FolderAuth(ServiceContext& context) : context_(context) {
  const auto session = context.device.GetCredentials().Get(kSessionKey);
  const auto claims = session ? VerifyToken(context.BackendFolder(), *session) : std::nullopt;
  if (claims && claims->issuer == kSessionIssuer) user_ = CloudUser{claims->subject};
}

void FolderAuth::SignIn(const Credential& credential, Reply<CloudSignIn> reply) {
  context_.AnswerLater(std::move(reply), [this, credential] {
    try {
      return Exchange(credential);
    } catch (const std::exception& failure) {
      LogWarning("The backend could not keep a session: {}", failure.what());
      return CloudSignIn{};
    }
  });
}

CloudSignIn FolderAuth::Exchange(const Credential& credential) {
  if (!context_.device.IsNetworkReachable()) return {};
  const auto claims = VerifyToken(context_.BackendFolder(), credential.token);
  if (!claims || !Proves(credential, *claims)) return {};

  // The issuer goes into the hash because local accounts of one name have the same subject with
  // every provider; without it they would share a user id.
  const std::string userId = Sha256Hex(claims->issuer + "/" + claims->subject).substr(0, kUserIdLength);
  context_.device.GetCredentials().Set(kSessionKey, IssueToken(context_.BackendFolder(), {kSessionIssuer, userId}));
  // Set after the store has taken the session, so a throw above leaves the previous user in place.
  user_ = CloudUser{userId};
  return {Outcome::Succeeded, user_};
}

void FolderAuth::SignOut() {
  user_.reset();
  try {
    context_.device.GetCredentials().Delete(kSessionKey);
  } catch (const std::exception& failure) {
    // The user is signed out for this run all the same.
    LogWarning("The backend could not forget a session: {}", failure.what());
  }
}

}  // namespace scrapline
