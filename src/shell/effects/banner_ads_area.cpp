/*
 * Reads the banner's size through a source that the ad service connects, and turns it into a lift
 * of the rectangle's lower edge.
 */
#include "shell/effects/banner_ads_area.h"

#include "engine/tasks/waits.h"
#include "engine/ui/canvas.h"

namespace scrapline {
namespace {

constexpr Seconds kCheckInterval = 10s;

float MainCanvasScale() {
  const GameObject* object = GameObject::Find("MainCanvas");
  const Canvas* canvas = object ? object->GetComponent<Canvas>() : nullptr;
  return canvas ? canvas->ScaleFactor() : 1;
}

}  // namespace

void BannerSpace::Connect(Tether owner, Source source) {
  owner_ = owner;
  source_ = std::move(source);
}

void BannerAdsArea::Awake() {
  originalOffsetMin = Transform().OffsetMin();
  originalOffsetMax = Transform().OffsetMax();
}

void BannerAdsArea::Start() {
  const auto tick = [this] {
    // The timer runs on real time, so it also ticks in a paused game; those ticks are skipped
    // here.
    if (Time::Scale() != 0) Adjust();
  };
  Every(this, kCheckInterval, tick, Timing::Real);
  Adjust();
}

void BannerAdsArea::Adjust() const {
  const std::optional<BannerMetrics> banner = World::System<BannerSpace>().Measure();
  if (!banner) return;
  // Pixels become canvas units: a height of 50 at density 3 plus an inset of 30 is 180 pixels, or
  // 120 units at scale 1.5.
  const float lift = (banner->height * banner->density + banner->bottomInset) / MainCanvasScale();
  // Measured from the original offsets, so repeated calls do not add up.
  Transform().SetOffsets(originalOffsetMin + Vec2{0, lift}, originalOffsetMax);
}

}  // namespace scrapline
