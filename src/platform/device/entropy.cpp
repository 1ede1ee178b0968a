/*
 * Draws 64-bit numbers from the seeded generator if there is one, otherwise from
 * SecureRandomBytes.
 */
#include "platform/device/entropy.h"

#include <cstring>

#include "platform/device/crypto.h"

namespace scrapline {

Entropy::Entropy(std::optional<std::uint64_t> seed) {
  // Zero counts as a seed too.
  if (seed) seeded_.emplace(*seed);
}

std::uint64_t Entropy::Next() {
  if (seeded_) return seeded_->Next();
  std::uint64_t bits = 0;
  std::memcpy(&bits, SecureRandomBytes(sizeof bits).data(), sizeof bits);
  return bits;
}

}  // namespace scrapline
