// The code that reads what comes from outside, as targets for a fuzzer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace scrapline {

struct Reader {
  // False when the input is refused, which a reader may do by any std::exception. It must never crash.
  bool Accepts(std::string_view input) const;

  std::string_view name;
  void (*read)(std::string_view input);
  std::string (*example)();  // an input that it accepts
};

// They need a Device and a World.
const std::vector<Reader>& Readers();

}  // namespace scrapline
