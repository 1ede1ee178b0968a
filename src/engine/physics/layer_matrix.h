#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace scrapline {

// Which layers collide with which, as the bits that the solver filters by.
class LayerMatrix {
 public:
  struct Layer {
    std::string name;
    std::uint16_t bit = 0;
    std::uint16_t collidesWith = 0xFFFF;
  };

  // Adds a layer that is new; throws when there is no bit left for it.
  const Layer& Find(std::string_view name) { return layers_[IndexOf(name)]; }
  void SetCollide(std::string_view a, std::string_view b, bool collide);

  // Changes whenever the matrix does.
  int Revision() const { return revision_; }

 private:
  std::size_t IndexOf(std::string_view name);

  std::vector<Layer> layers_;
  int revision_ = 0;
};

}  // namespace scrapline
