/*
 * Picks the main camera from a list that enabling and disabling keep up to date, and converts
 * between screen and world through its view. Shakes run beside this: Shake adds one, LateUpdate
 * ages and removes it, and ShakeOffset sums those still running without moving the camera.
 */
#include "engine/drawing/camera.h"

#include "base/random.h"
#include "engine/scene/world.h"

namespace scrapline {
namespace {

// The vertical swing is this much slower than the horizontal one, so that the picture does not move along a line.
constexpr float kVerticalPace = 0.77F;

struct EnabledCameras : FrameSystem {
  std::vector<Handle<Camera>> oldestFirst;
};

}  // namespace

Camera* Camera::Main() {
  for (const Handle<Camera>& camera : World::System<EnabledCameras>().oldestFirst) {
    if (camera && camera->mayBeMain) return camera.Get();
  }
  return nullptr;
}

Rect Camera::MainView() {
  const Camera* camera = Main();
  return camera ? camera->View() : Rect::Around({}, Screen::Get().ViewSize());
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) { return MainView().min + screenPoint / Screen::Get().PixelsPerUnit(); }

Vec2 Camera::WorldToScreen(Vec2 world) { return (world - MainView().min) * Screen::Get().PixelsPerUnit(); }

Rect Camera::View() const { return Rect::Around(Object().Position(), Screen::Get().ViewSize()); }

void Camera::Shake(const ShakePreset& preset) {
  // ShakeOffset divides by the duration, so a shake without one is never stored.
  if (preset.duration > 0s) shakes_.push_back({.preset = preset, .phase = Random::Cosmetic().Range(0, 2 * kPi)});
}

Vec2 Camera::ShakeOffset() const {
  Vec2 offset;
  for (const RunningShake& shake : shakes_) {
    // Fades with the square of the time left: halfway through, a shake swings at a quarter of its
    // strength.
    const auto left = static_cast<float>(1 - shake.age / shake.preset.duration);
    const float angle = 2 * kPi * shake.preset.swingsPerSecond * static_cast<float>(shake.age.count());
    const Vec2 swing{std::sin(angle + shake.phase), std::cos(angle * kVerticalPace + shake.phase)};
    offset += shake.preset.strength * swing * (left * left);
  }
  return offset;
}

// A camera that is enabled again joins at the back, and so counts as the youngest.
void Camera::OnEnable() { World::System<EnabledCameras>().oldestFirst.push_back(this); }

void Camera::OnDisable() {
  std::erase(World::System<EnabledCameras>().oldestFirst, Handle<Camera>(this));
  shakes_.clear();
}

void Camera::LateUpdate() {
  for (RunningShake& shake : shakes_) shake.age += Seconds(Time::RealDelta());
  // A shake kept past its end would grow again, since the square of a negative remainder is
  // positive.
  std::erase_if(shakes_, [](const RunningShake& shake) { return shake.age >= shake.preset.duration; });
}

}  // namespace scrapline
