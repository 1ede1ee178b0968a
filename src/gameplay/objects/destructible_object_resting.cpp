// Landing, and knowing whether it lies on something.
#include <fmt/core.h>

#include "base/random.h"
#include "gameplay/gears/gear_root.h"
#include "gameplay/objects/destructible_object.h"
#include "gameplay/run/layers.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {
namespace {

constexpr int kBeltSounds = 3;
constexpr int kThudSounds = 6;
constexpr float kLandingVolume = 0.25F;
constexpr float kUsualMass = 5;

void PlayOneOf(std::string_view family, int count, float volume) {
  // The + 1 keeps the last sound in the draw: a count of 3 gives the suffixes 1 to 3.
  SoundManager::Instance()->PlaySfxOneTime(fmt::format("{}_{}", family, Random::Cosmetic().Int(1, count + 1)), volume);
}

// Rest spreads through a pile only from scrap that is already at rest when the contact begins.
bool IsResting(const GameObject& object) {
  const auto* const scrap = object.GetComponent<DestructibleObject>();
  return scrap && scrap->IsStable();
}

}  // namespace

void DestructibleObject::SetStabled(bool stable) {
  isStable_ = stable;
  isStableOnce_ |= stable;
}

void DestructibleObject::ListenForContacts() {
  rb_->contactBegan.Connect(this, [this](const Contact& contact) { OnContactBegan(contact); });
  rb_->contactEnded.Connect(this, [this](const Contact&) { OnContactEnded(); });
}

// Only the first landing of a whole object is heard.
void DestructibleObject::OnContactBegan(const Contact& contact) {
  if (contact.isTrigger) return;
  const GameObject& other = *contact.other;
  // Must be read before SetStabled below, which sets isStableOnce_ and would silence the landing.
  const bool isHeard = !isStableOnce_ && !isPiece_;
  // A mass of 10 gives a heft of 2: volume 0.3 on the belt, where weight counts for little, and
  // 0.5 on other scrap.
  const float heft = GetOriginalMass() / kUsualMass;

  if (other.Name().find("Conveyor") != std::string::npos) {
    if (isHeard) PlayOneOf("sfx_drop_belt", kBeltSounds, (heft * 0.1F + 1) * kLandingVolume);
    SetStabled(true);
  } else if (other.Layer() == kPlayerLayer) {
    // A gear holds it up silently; anything else on this layer changes nothing.
    if (other.GetComponent<GearRoot>()) SetStabled(true);
  } else if (IsResting(other)) {
    if (isHeard) PlayOneOf("sfx_thud", kThudSounds, heft * kLandingVolume);
    SetStabled(true);
  }
}

void DestructibleObject::OnContactEnded() {
  static const QueryFilter kSupports{.layers = {kEnemyLayer, kPlayerLayer}};
  if (!isStable_) return;
  // Another support may still touch it. The filter goes by layer, not by whether that neighbour is
  // itself at rest.
  if (!rb_->IsTouching(kSupports)) isStable_ = false;
}

}  // namespace scrapline
