#include "engine/scene/component_cast.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

namespace scrapline::detail {

void CastMemo::Reach(std::uint32_t number) {
  if (number < size) return;
  const std::uint32_t grown = std::max<std::uint32_t>(number + 1, 2 * size);
  auto* const larger = new std::ptrdiff_t[grown];
  std::copy_n(offsets, size, larger);
  std::fill(larger + size, larger + grown, kNotAsked);
  delete[] offsets;
  offsets = larger;
  size = grown;
}

// By type_index, which tells classes apart by name: two copies of one class's type_info still give one number.
std::uint32_t ConcreteClassNumber(const Component& component) {
  static auto& numbers = *new std::unordered_map<std::type_index, std::uint32_t>;
  const auto [entry, added] = numbers.try_emplace(typeid(component), static_cast<std::uint32_t>(numbers.size() + 1));
  return entry->second;
}

}  // namespace scrapline::detail
