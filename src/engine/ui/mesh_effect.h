#pragma once

#include <vector>

#include "engine/drawing/mesh.h"
#include "engine/ui/rect_transform.h"

namespace scrapline {

// Changes the mesh of the image or text on its object, each time that is drawn. Effects run in the order they were
// added.
class MeshEffect : public UiComponent {
 public:
  // A triangle list in the object's space, six vertices to a quad, with the graphic's colour applied.
  virtual void ModifyVertices(std::vector<Vertex>& vertices) = 0;
};

// Puts one shifted, recoloured copy of the graphic behind it.
class ShadowEffect : public MeshEffect {
 public:
  void ModifyVertices(std::vector<Vertex>& vertices) override;

  Color effectColor = kBlack.WithAlpha(0.5F);
  Vec2 effectDistance{1, -1};
  bool useGraphicAlpha = true;  // whether the shadow fades with the graphic
};

}  // namespace scrapline
