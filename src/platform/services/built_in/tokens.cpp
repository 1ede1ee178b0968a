#include "platform/services/built_in/tokens.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "base/log.h"
#include "platform/device/crypto.h"
#include "platform/device/files.h"
#include "platform/device/parse_json.h"

namespace scrapline {
namespace {

constexpr std::size_t kSecretBytes = 32;

std::string SecretFile(const std::string& folder) { return folder + "/token_secret"; }

void WarnOfDamagedSecret(const std::exception& failure) {
  LogWarning("The backend's sign-in secret is damaged, so its sign-ins no longer hold: {}", failure.what());
}

// A link, a pipe or an outsize file in the secret's place is a damaged secret, which the next sign-in makes anew. A
// failure to read a good one, such as a refused permission, stays a failure: a new secret would undo every sign-in.
std::optional<std::string> ReadSecret(const std::string& folder) {
  std::optional<std::string> secret;
  try {
    secret = ReadFileIfExists(SecretFile(folder), kMaxReadBytes, SymbolicLinks::Refuse);
  } catch (const UnfitFile& failure) {
    WarnOfDamagedSecret(failure);
  } catch (const std::system_error& failure) {
    if (failure.code() != std::errc::too_many_symbolic_link_levels) throw;
    WarnOfDamagedSecret(failure);
  }
  return secret && secret->size() == kSecretBytes ? secret : std::nullopt;
}

}  // namespace

std::string IssueToken(const std::string& backendFolder, const TokenClaims& claims) {
  std::optional<std::string> secret = ReadSecret(backendFolder);
  if (!secret) {
    secret = SecureRandomBytes(kSecretBytes);
    std::filesystem::create_directories(backendFolder);
    WriteFileAtomically(SecretFile(backendFolder), *secret);
  }
  const nlohmann::json fields{{"issuer", claims.issuer}, {"subject", claims.subject}, {"nonce", claims.nonce}};
  return ToBase64(Seal(fields.dump(), *secret));
}

std::optional<TokenClaims> VerifyToken(const std::string& backendFolder, const std::string& token) {
  try {
    const std::string secret = ReadSecret(backendFolder).value();
    const nlohmann::json fields = ParseJsonObject(Unseal(FromBase64(token), secret).value());
    return TokenClaims{fields.at("issuer"), fields.at("subject"), fields.at("nonce")};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace scrapline
