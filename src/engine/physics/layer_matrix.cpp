/*
 * Gives each layer name a bit on first use and keeps, per layer, a mask of the layers it collides
 * with, changed on both sides at once.
 */
#include "engine/physics/layer_matrix.h"

#include <limits>
#include <stdexcept>

namespace scrapline {

void LayerMatrix::SetCollide(std::string_view a, std::string_view b, bool collide) {
  // Indices, not references: looking up the second name may grow the vector and move the first
  // layer.
  const std::size_t first = IndexOf(a);
  const std::size_t second = IndexOf(b);
  const auto set = [collide](Layer& layer, const Layer& other) {
    layer.collidesWith = collide ? layer.collidesWith | other.bit : layer.collidesWith & ~other.bit;
  };
  set(layers_[first], layers_[second]);
  set(layers_[second], layers_[first]);
  ++revision_;
}

std::size_t LayerMatrix::IndexOf(std::string_view name) {
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    if (layers_[i].name == name) return i;
  }
  if (layers_.size() == std::numeric_limits<std::uint16_t>::digits) {
    throw std::length_error("too many physics layers to add " + std::string(name));
  }
  // The third layer gets 1 << 2, which is 4.
  layers_.push_back({std::string(name), static_cast<std::uint16_t>(1U << layers_.size())});
  return layers_.size() - 1;
}

}  // namespace scrapline
