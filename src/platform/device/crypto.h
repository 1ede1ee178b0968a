// Digests, encodings and authenticated encryption. Bytes travel as std::string. Safe on any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace scrapline {

// From the system's secure source, whatever the seed. What a seed must repeat comes from `Entropy`.
std::string SecureRandomBytes(std::size_t count);

// The digest as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

// Standard Base64 with padding. Decoding skips white space, and throws on anything else that is not Base64.
std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

// The secret is hashed, not stretched: it must be a generated one, never one that a person made up.
std::string Seal(std::string_view bytes, std::string_view secret);
// Nothing when the secret is another one or a single bit has changed.
std::optional<std::string> Unseal(std::string_view sealed, std::string_view secret);

}  // namespace scrapline
