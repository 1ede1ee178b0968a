#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace scrapline {

// Parses JSON that comes from outside. Throws when it is malformed, is not an object, or is nested so deeply that
// copying it could overflow the stack.
nlohmann::json ParseJsonObject(std::string_view text);

}  // namespace scrapline
