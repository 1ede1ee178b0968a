#pragma once

#include "engine/scene/component.h"

namespace scrapline {

// Sets the mass of the object's RigidBody from its DestructibleSprite, whenever the pixels change. A mass that was set
// by hand stands until then.
class DestructibleMass : public Component {
 public:
  explicit DestructibleMass(float massPerPixel) : massPerPixel_(massPerPixel) {}

  float MassPerPixel() const { return massPerPixel_; }

 protected:
  void Awake() override;

 private:
  float massPerPixel_;
};

}  // namespace scrapline
