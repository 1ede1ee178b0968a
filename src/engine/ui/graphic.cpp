/*
 * Passes a graphic's mesh through its object's active effects in turn, each working on the
 * vertices that the one before it left.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/mesh_effect.h"

namespace scrapline {

bool Graphic::HasEffects() const { return !Transform().Parts().effects.empty(); }

void Graphic::ApplyEffects(Mesh& mesh) const {
  for (MeshEffect* effect : Transform().Parts().effects) {
    if (effect->IsActiveAndEnabled()) effect->ModifyVertices(mesh.vertices);
  }
}

}  // namespace scrapline
