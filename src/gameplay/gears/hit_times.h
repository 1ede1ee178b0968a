#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace scrapline {

// When each of a few objects was last hit, in game time.
class HitTimes {
 public:
  bool Has(Handle<GameObject> object) const { return Find(object) != nullptr; }
  // Whether it has no time, or one that is at least `interval` seconds old.
  bool IsDue(Handle<GameObject> object, float interval) const;
  void NoteNow(Handle<GameObject> object);

  // Forgets objects that are destroyed or inactive.
  void ForgetGone();
  void ForgetOlderThan(float seconds);

 private:
  struct Entry {
    Handle<GameObject> object;
    double time;
  };

  const Entry* Find(Handle<GameObject> object) const;

  std::vector<Entry> entries_;
};

}  // namespace scrapline
