#pragma once

#include "engine/scene/component.h"
#include "platform/device/device.h"

namespace scrapline {

inline constexpr int kFrameRate = 60;

// Every scene after the first has one on its root.
class RootScene : public Component {
  void Awake() override { Device::Current().GetWindow().targetFrameRate = kFrameRate; }
};

}  // namespace scrapline
