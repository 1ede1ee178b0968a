/*
 * Flies a drone along its figure of eight and fires its lasers. StartAnimation draws a random
 * phase, speed and size and starts the flight task, which moves the drone once a frame. A volley
 * is a task of its own, so the drone flies on between shots, and each laser gets the drone's
 * position and row as it leaves.
 */
#include "gameplay/gears/drone.h"

#include "base/random.h"
#include "engine/tasks/waits.h"
#include "gameplay/debris/effects.h"
#include "gameplay/pool/pool_manager.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/layers.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {
namespace {

constexpr Vec2 kRise{0, 2};
constexpr float kRiseSeconds = 0.5F;
// With the random size factors of 0.7 to 1.3 it becomes 1.4 to 2.6 sideways and 0.7 to 1.3 up and
// down.
constexpr Vec2 kFigureReach{2, 1};  // from the hovering point
constexpr int kUpgradedVolley = 3;
constexpr float kLaserSpeed = 10;  // units per second
constexpr float kBelowAnyScreen = -15;

}  // namespace

void Drone::Awake() {
  GearRanged::Awake();
  GetSortingGroup().sortingOrder = DrawOrder::kDrone;
}

void Drone::StartAnimation() {
  Random& random = Random::Play();
  randomTimeOffset_ = random.Range(0, 2 * kPi);
  randomSpeedMultiplier_ = random.Range(0.8F, 1.2F);
  randomSizeMultiplier_ = {random.Range(0.7F, 1.3F), random.Range(0.7F, 1.3F)};
  startPosition_ = Object().LocalPosition();
  MoveInInfinityPattern();
}

Task<> Drone::MoveInInfinityPattern() {
  const Vec2 hoverPoint = startPosition_ + kRise;
  float seconds = 0;
  while (seconds < kRiseSeconds) {
    Object().SetLocalPosition(Lerp(startPosition_, hoverPoint, seconds / kRiseSeconds));
    seconds += Time::Delta();
    co_await NextFrame();
  }

  // Counting starts again at zero, where OffsetInFigure gives no offset whatever the phase, so the
  // figure begins at the hovering point without a jump.
  seconds = 0;
  float previousX = 0;
  do {
    const Vec2 offset = OffsetInFigure(seconds);
    // Its picture faces left.
    if (offset.x != previousX) Object().SetLocalScale({offset.x > previousX ? -1.0F : 1.0F, 1});
    previousX = offset.x;
    Object().SetLocalPosition(hoverPoint + offset);
    seconds += Time::Delta();
    co_await NextFrame();
  } while (Run().IsPlaying());
}

// The figure grows to its full size in the first second.
Vec2 Drone::OffsetInFigure(float seconds) const {
  // At a multiplier of 1 a full figure takes 2 seconds, at 0.8 it takes 2.5. The doubled angle
  // below makes the height swing twice per sideways swing, which draws the eight.
  const float angle = randomTimeOffset_ + randomSpeedMultiplier_ * kPi * seconds;
  return Vec2{std::sin(angle), std::sin(2 * angle)} * kFigureReach * randomSizeMultiplier_ * std::min(seconds, 1.0F);
}

Task<> Drone::FireVolley() {
  // Read once, so a card taken during a volley changes neither its length nor its lasers.
  const bool upgraded = Run().IsHaveSkill(E_SkillType::Drone_Upgrade_B);
  for (int shot = 0; shot < (upgraded ? kUpgradedVolley : 1); ++shot) {
    GameObject& laser = Pool().Get(upgraded ? "Drone_Laser_Upgrade_B" : "Drone_Laser", &Run().GetGearArea());
    laser.SetPosition(Object().Position());
    laser.SetActive(true);
    laser.RequireComponent<Drone_Laser>().Init(GetData());
    SoundManager::Instance()->PlaySfxOneTime("sfx_drone_laser", 0.2F);
    Animate("Attack");
    co_await Delay(50ms);
  }
}

// Set anew in each moving step, so the fall neither speeds up nor slows down.
void Drone_Laser::LateFixedUpdate() { GetRigidbody().velocity.y = -kLaserSpeed; }

// It falls on after the run has ended.
void Drone_Laser::FixedUpdate() {
  ProjectileRoot::FixedUpdate();
  if (Object().Position().y < kBelowAnyScreen) Object().SetActive(false);
}

void Drone_Laser::ShowHitEffect(Vec2 hitPoint) { ShowEffect(kLaserHitEffect, hitPoint); }

}  // namespace scrapline
