#include "gameplay/objects/bars.h"

namespace scrapline {
namespace {

constexpr Seconds kChunkInterval = 50ms;

}  // namespace

// Its health and its press charge are taken from its mass first.
void Bar::InitObject(const DestObjData& data) {
  DestructibleObject::InitObject(data);
  SetHaveMass(false);
}

Task<> Bar::PayOut(Vec2 hitPoint) {
  DestructibleObject::DropExp(hitPoint);
  for (int chunk = 0; chunk < extraChunks_; ++chunk) {
    co_await Delay(kChunkInterval);
    DestructibleObject::DropExp(hitPoint);
  }
}

}  // namespace scrapline
