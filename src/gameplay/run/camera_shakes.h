#pragma once

#include "engine/drawing/camera.h"
#include "gameplay/run/layers.h"

namespace scrapline {

// By the name of a preset. Without a game camera nothing shakes.
inline void ShakeCamera(const char* preset) {
  if (Camera* camera = Camera::Main()) camera->Shake(preset);
}

}  // namespace scrapline
