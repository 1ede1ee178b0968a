#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/world.h"

namespace scrapline {

// The sounds that animation events ask for, each as its key and volume ratio. The sound service listens, through
// `World::System<AnimEventSounds>()`; until it does, animations are silent.
struct AnimEventSounds : FrameSystem {
  Signal<const std::string&, float> oneShot;
  Signal<const std::string&, float> onOwnVoice;
};

// What the events of an object's animations call: sounds, named callbacks and hiding.
class AnimEvent : public Component {
 public:
  void PlaySfx(const std::string& addrName) const;

  // Replaces an earlier callback of that name.
  void SetCb(const std::string& cbName, std::function<void()> cb) { cbMap[cbName] = std::move(cb); }
  // Does nothing when the name has none.
  void CallCb(const std::string& cbName) const;

  void Hide() const { Object().SetActive(false); }

 private:
  std::map<std::string, std::function<void()>> cbMap;
};

}  // namespace scrapline
