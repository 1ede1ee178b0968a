/*
 * Sends a sound key to one of two signals, with a volume ratio picked by what the key contains,
 * and runs callbacks looked up by name.
 */
#include "engine/components/anim_event.h"

namespace scrapline {
namespace {

constexpr float kMachineGunRatio = 0.45F;
constexpr float kGatlingRatio = 0.3F;

}  // namespace

void AnimEvent::PlaySfx(const std::string& addrName) const {
  // True when the key holds the text anywhere, so "sfx_pop_2" counts as "sfx_pop"; the first match
  // in the chain below decides.
  const auto names = [&](std::string_view sound) { return addrName.find(sound) != std::string::npos; };
  const auto& sounds = World::System<AnimEventSounds>();
  if (names("sfx_machinegun_fire")) {
    sounds.oneShot.Emit(addrName, kMachineGunRatio);
  } else if (names("sfx_gatling_fire")) {
    sounds.oneShot.Emit(addrName, kGatlingRatio);
  } else if (names("sfx_pop")) {
    sounds.onOwnVoice.Emit(addrName, 1);
  } else {
    sounds.oneShot.Emit(addrName, 1);
  }
}

void AnimEvent::CallCb(const std::string& cbName) const {
  const auto found = cbMap.find(cbName);
  if (found == cbMap.end()) return;
  // Through a copy, since the callback may replace itself.
  if (const std::function<void()> cb = found->second) cb();
}

}  // namespace scrapline
