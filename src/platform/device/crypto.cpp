/*
 * Wraps libsodium in functions that take and return strings. Seal and Unseal share one layout and
 * both turn the secret into a key through KeyFrom. Whatever draws random bytes or hashes first
 * goes through RequireSodium, so callers need no set-up call.
 */
#include "platform/device/crypto.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace scrapline {
namespace {

// Sealed bytes are this tag, the nonce, then the cipher text with its authenticator.
constexpr std::string_view kFormatTag = "SCRAP\x01";
// 6 bytes of tag and 24 of nonce make 30.
constexpr std::size_t kHeaderSize = kFormatTag.size() + crypto_secretbox_NONCEBYTES;

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

void RequireSodium() {
  // Runs once, even when several threads arrive together. sodium_init returns 1 when the library
  // was started before, which is no failure.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("the encryption library did not start");
}

std::array<unsigned char, crypto_secretbox_KEYBYTES> KeyFrom(std::string_view secret) {
  RequireSodium();
  std::array<unsigned char, crypto_secretbox_KEYBYTES> key{};
  // The hash takes a secret of another length too and always fills the whole key.
  crypto_generichash(key.data(), key.size(), In(secret), secret.size(), nullptr, 0);
  return key;
}

}  // namespace

std::string SecureRandomBytes(std::size_t count) {
  RequireSodium();
  std::string bytes(count, '\0');
  randombytes_buf(bytes.data(), count);
  return bytes;
}

std::string Sha256Hex(std::string_view bytes) {
  RequireSodium();
  std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
  crypto_hash_sha256(digest.data(), In(bytes), bytes.size());
  // Two digits a byte and the terminator: 32 bytes need 65 characters.
  std::array<char, crypto_hash_sha256_BYTES * 2 + 1> hex{};
  return sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
}

std::string ToBase64(std::string_view bytes) {
  std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), In(bytes), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  text.pop_back();  // the terminator
  return text;
}

std::string FromBase64(std::string_view text) {
  if (text.empty()) return {};
  // Decoding never makes text longer, as 4 characters give at most 3 bytes, so this is room
  // enough; the rest is cut off below.
  std::string bytes(text.size(), '\0');
  std::size_t size = 0;
  if (sodium_base642bin(Out(bytes), bytes.size(), text.data(), text.size(), " \t\r\n", &size, nullptr,
                        sodium_base64_VARIANT_ORIGINAL) != 0) {
    throw std::invalid_argument("the text is not valid Base64");
  }
  bytes.resize(size);
  return bytes;
}

std::string Seal(std::string_view bytes, std::string_view secret) {
  // A new nonce for each call, because the key stays the same and a nonce must not be used twice
  // with one key.
  const std::string nonce = SecureRandomBytes(crypto_secretbox_NONCEBYTES);
  std::string sealed = std::string(kFormatTag) + nonce;
  // Makes room for the 16-byte authenticator as well: 100 bytes become 146.
  sealed.resize(kHeaderSize + crypto_secretbox_MACBYTES + bytes.size());
  crypto_secretbox_easy(Out(sealed) + kHeaderSize, In(bytes), bytes.size(), In(nonce), KeyFrom(secret).data());
  return sealed;
}

std::optional<std::string> Unseal(std::string_view sealed, std::string_view secret) {
  // The length check also keeps the subtraction below from wrapping around. Exactly 46 bytes hold
  // an empty text.
  if (sealed.size() < kHeaderSize + crypto_secretbox_MACBYTES || !sealed.starts_with(kFormatTag)) return std::nullopt;
  const std::string_view nonce = sealed.substr(kFormatTag.size());
  const std::string_view box = sealed.substr(kHeaderSize);
  std::string bytes(box.size() - crypto_secretbox_MACBYTES, '\0');
  // Fails when the authenticator does not match, be it for another secret, a changed nonce or
  // changed cipher text.
  if (crypto_secretbox_open_easy(Out(bytes), In(box), box.size(), In(nonce), KeyFrom(secret).data()) != 0) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace scrapline
