#pragma once

#include <functional>
#include <optional>

#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace scrapline {

struct BannerMetrics {
  float height = 0;       // of the full-width banner, in density-independent units
  float density = 1;      // screen pixels to one of those
  float bottomInset = 0;  // the system's, in screen pixels
};

// How the ad service makes its banner known: `World::System<BannerSpace>().Connect(...)`.
class BannerSpace : public FrameSystem {
 public:
  // Answers nothing unless banner ads are available and the banner has been created.
  using Source = std::function<std::optional<BannerMetrics>()>;

  void Connect(Tether owner, Source source);
  std::optional<BannerMetrics> Measure() const { return source_ && !owner_.Broken() ? source_() : std::nullopt; }

 private:
  Tether owner_;
  Source source_;
};

// Lifts the bottom edge of its object's rectangle clear of the banner ad: at its start, and then every 10 s.
class BannerAdsArea : public UiComponent {
 private:
  void Awake() override;
  void Start() override;

  void Adjust() const;

  Vec2 originalOffsetMin;
  Vec2 originalOffsetMax;
};

}  // namespace scrapline
