/*
 * Doubles the vertex list: the first half becomes the shifted, recoloured shadow, and the second
 * keeps the graphic, which is therefore drawn over it.
 */
#include "engine/ui/mesh_effect.h"

namespace scrapline {

void ShadowEffect::ModifyVertices(std::vector<Vertex>& vertices) {
  const std::size_t count = vertices.size();
  vertices.resize(count * 2);
  for (std::size_t i = 0; i < count; ++i) {
    Vertex& shadow = vertices[i];
    vertices[count + i] = shadow;
    shadow.position += effectDistance;
    shadow.color = effectColor.WithAlpha(effectColor.a * (useGraphicAlpha ? shadow.color.a : 1));
  }
}

}  // namespace scrapline
