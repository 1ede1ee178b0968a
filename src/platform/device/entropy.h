#pragma once

#include <cstdint>
#include <optional>

#include "base/random.h"

namespace scrapline {

// What cannot be foreseen: seeds, identifiers and nonces. It is the system's secure source unless it is given a seed,
// as tests and scripts do to repeat a run. Main thread only.
class Entropy {
 public:
  explicit Entropy(std::optional<std::uint64_t> seed = std::nullopt);

  std::uint64_t Next();
  std::uint8_t NextByte() { return static_cast<std::uint8_t>(Next()); }

 private:
  std::optional<Random> seeded_;
};

}  // namespace scrapline
