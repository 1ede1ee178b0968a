// The tokens that local accounts hand out and the folder backend checks. They are sealed with a secret that is made in
// the backend folder on first use, so only somebody who can read that folder can make one.
#pragma once

#include <optional>
#include <string>

namespace scrapline {

struct TokenClaims {
  std::string issuer;
  std::string subject;
  std::string nonce;
};

// Throws when the folder cannot be written.
std::string IssueToken(const std::string& backendFolder, const TokenClaims& claims);
// Nothing for a token that was not issued for this folder, or has been altered.
std::optional<TokenClaims> VerifyToken(const std::string& backendFolder, const std::string& token);

}  // namespace scrapline
