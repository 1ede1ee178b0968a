/*
 * Keeps the stored values in a map in memory and mirrors them as encrypted JSON in one file, with
 * the secret in a second. The constructor loads both, and Get reads only memory. Set and Delete
 * change a copy and hand it to Replace, which writes to disk before it touches the map, so a
 * failed write leaves the map as it was.
 */
#include "platform/device/credential_store.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "base/log.h"
#include "platform/device/crypto.h"
#include "platform/device/files.h"
#include "platform/device/parse_json.h"

namespace scrapline {
namespace {

constexpr std::size_t kSecretBytes = 32;

// The file that could not be read is named in `failure`.
void Forget(const std::exception& failure) {
  LogWarning("The stored sign-ins cannot be read and are forgotten: {}", failure.what());
}

}  // namespace

CredentialStore::CredentialStore(const std::string& folder)
    : file_(folder + "/credentials.dat"), secretFile_(folder + "/credentials.key") {
  try {
    Read();
  } catch (const std::system_error& failure) {
    Forget(failure);
  } catch (const UnfitFile& failure) {
    Forget(failure);
  } catch (const std::exception&) {
    // The reason is left out: a parser's complaint can quote a token.
    LogWarning("The stored sign-ins in {} cannot be read and are forgotten", file_);
  }
}

std::optional<std::string> CredentialStore::Get(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void CredentialStore::Set(std::string_view key, std::string_view value) {
  Values values = values_;
  values[std::string(key)] = value;
  if (values != values_) Replace(std::move(values));
}

void CredentialStore::Delete(std::string_view key) {
  Values values = values_;
  if (values.erase(std::string(key)) > 0) Replace(std::move(values));
}

void CredentialStore::Read() {
  secret_ = ReadFileIfExists(secretFile_, kMaxSmallFileBytes).value_or("");
  if (const auto sealed = ReadFileIfExists(file_, kMaxSmallFileBytes)) {
    // Unseal gives nothing for a wrong secret or a damaged file; value() then throws, which ends
    // in the constructor's last handler with the map still empty.
    values_ = ParseJsonObject(Unseal(*sealed, secret_).value()).get<Values>();
  }
}

void CredentialStore::Replace(Values values) {
  // A missing secret, or one of another length, is replaced. It is written before anything is
  // sealed with it, since values whose secret was lost could not be opened again.
  if (secret_.size() != kSecretBytes) {
    const std::string secret = SecureRandomBytes(kSecretBytes);
    WriteFileAtomically(secretFile_, secret);
    secret_ = secret;
  }
  WriteFileAtomically(file_, Seal(nlohmann::json(values).dump(), secret_));
  values_ = std::move(values);
}

}  // namespace scrapline
