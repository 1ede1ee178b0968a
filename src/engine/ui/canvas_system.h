#pragma once

#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace scrapline {

// Knows the canvases of the world, and lays them out after the late updates of each frame.
class CanvasSystem : public FrameSystem {
 public:
  void Add(Canvas& canvas);

  // Fits every active canvas to the view and runs its layouts.
  void LayOut();
  // The items of all active canvases, back to front.
  std::vector<CanvasItem> ItemsInDrawOrder() const;

  void LateUpdate() override { LayOut(); }

 private:
  struct Known {
    Handle<Canvas> canvas;
    LayoutPlan layout;
  };

  std::vector<Known> canvases_;
};

// For code that needs the final places of things before the frame ends.
inline void ForceUpdateCanvases() { World::System<CanvasSystem>().LayOut(); }

}  // namespace scrapline
