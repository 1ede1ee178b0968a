#pragma once

#include <string_view>
#include <vector>

#include "base/seconds.h"
#include "engine/drawing/drawable.h"
#include "engine/text/text_block.h"

namespace scrapline {

// One kind of floating number: short texts that pop up at a place in the world, rise and fade, on game time. They
// need no scene objects of their own. One that a newer number comes to cover fades out within `coveredFade`, so that
// a flurry stays readable.
class FloatingNumbers : public Drawable {
 public:
  // The unit of `style.size` and of "<size=N>": a size of 3 is 25 canvas units.
  static constexpr float kWorldUnitsPerSize = 0.125F;

  // When `capacity` numbers are showing, the oldest makes way.
  void Show(Vec2 position, std::string_view text);
  // Makes room for all of them now rather than during play.
  void Prewarm();
  int Count() const { return static_cast<int>(showing_.size()); }

  void Draw(DrawList& list) override;

  TextStyle style{.size = 4, .outlineWidth = kTextOutlineWidth};
  Seconds lifetime = 700ms;
  Vec2 offset;           // of the start, from the place that it is shown at
  float rise = 1.1F;     // world units over the lifetime
  float scatter = 0.4F;  // how far it may drift to either side, so that quick hits do not cover each other
  int capacity = 40;
  // None makes a covered number go the moment it is covered: where they come faster than this, a fading one would
  // show its ends around the newer one, which is born small.
  Seconds coveredFade = 60ms;

 protected:
  void OnDisable() override;
  void Update() override;

 private:
  struct Number {
    TextBlock text;
    Vec2 start;
    Vec2 travel;
    float life = 0;  // 0 to 1
    bool isCovered = false;
    float presence = 1;  // falls to 0 once it is covered

    // In the world, at its resting size, and inside the view's sides.
    Rect Area() const;
  };

  void RetireOldest();
  void MarkCovered();
  void RetireCovered();

  std::vector<Number> showing_;   // the oldest first
  std::vector<Number> spare_;     // kept for their memory
  std::vector<Rect> takenAreas_;  // MarkCovered's, kept for its memory
};

}  // namespace scrapline
