/*
 * Derives a class's plain name from its type information.
 */
#include "engine/scene/singleton.h"

#include <cxxabi.h>

#include <cstdlib>

namespace scrapline {

std::string BareTypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence `free`.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string_view name = readable ? readable.get() : type.name();
  // For "a::Foo" the last colon is at 2, leaving "Foo".
  const std::size_t lastColon = name.rfind(':');
  return std::string(lastColon == std::string_view::npos ? name : name.substr(lastColon + 1));
}

}  // namespace scrapline
