#pragma once

#include "base/vec2.h"
#include "engine/scene/component.h"

namespace scrapline {

struct Contact;

// One half of the belt: it carries whatever dynamic body touches it sideways. Its object carries a RigidBody
// and a collider.
class ConveyorBelt : public Component {
 public:
  // Brings the tread and the rollers to the speed that the run's cards give the belt.
  void UpdateConveyorAnimSpeed();
  // Lets it fall, its inner end first.
  void GiveWay();

  // Only x counts: units per second, before any card.
  Vec2 direction;

 private:
  void Awake() override;

  void Carry(const Contact& contact) const;
  void SetSpeed(float factor);
};

}  // namespace scrapline
