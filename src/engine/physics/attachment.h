// Internal to the physics folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"

class b2Body;
class b2Fixture;

namespace scrapline {

class SolverBody;

// A collider as the solver has it: the fixtures on one body, and what they were made from.
class Attachment {
 public:
  Attachment(Collider& source, std::uint64_t order, const SolverBody& owner, b2Body& body);
  ~Attachment();
  Attachment(const Attachment&) = delete;
  Attachment& operator=(const Attachment&) = delete;

  static const Attachment& Of(b2Fixture& fixture);

  // Whether its object has left the place in the hierarchy that made it part of `bodyObject`.
  bool HasStrayed(const GameObject& bodyObject) const;

  // Makes the fixtures anew if anything that they depend on has changed, and says whether it did.
  bool Refresh(const GameObject& bodyObject, const PhysicsMaterial& bodyMaterial, LayerMatrix& layers);

  Collider* const collider;
  const std::uint64_t serial;
  // The body it is on, and its serial, kept here too since every touch after every step looks for them.
  const SolverBody& owner;
  const std::uint64_t bodySerial;
  // The last overlap search that has found it, so that a search lists it once however many of its fixtures it reaches.
  mutable std::uint64_t foundBySearch = 0;

 private:
  struct Source {
    int revision = -1;
    int layerRevision = 0;
    Affine toBody;
    PhysicsMaterial material;
    bool isTrigger = false;

    friend bool operator==(const Source&, const Source&) = default;
  };

  void DestroyFixtures();

  b2Body& body_;
  const GameObject* const parent_;
  Source source_;
  std::string layer_;
  std::vector<b2Fixture*> fixtures_;
};

}  // namespace scrapline
