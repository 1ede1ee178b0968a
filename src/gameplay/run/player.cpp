/*
 * Keeps the operator's health and burns it while the belt holds it too low. A repeating check
 * compares its height with the dead line, GatherDanger adds up the time spent below, and Hit takes
 * the damage and may end the run. The check rests while time is stopped, as it is during a choice
 * of cards.
 */
#include "gameplay/run/player.h"

#include <algorithm>

#include "core/rules/balancing.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/tasks/waits.h"
#include "gameplay/run/game_manager.h"

namespace scrapline {
namespace {

constexpr Seconds kDangerCheckInterval = 500ms;
// The origin is at the platform's height, and the feet this far below it.
constexpr float kHeight = 2;
// A hair under two seconds, since four checks add up to them only within rounding.
constexpr double kSecondsPerBurn = 2 - 1e-3;

}  // namespace

Player::Player() : maxHp_(Balancing::GetPlayerMaxHp()), leftHp_(maxHp_) {}

void Player::Awake() {
  animator_ = Object().RequireComponent<Animator>();
  rb_ = Object().RequireComponent<RigidBody>();
}

void Player::Start() {
  Every(this, kDangerCheckInterval, [this] {
    if (Time::Scale() != 0) CheckDanger();
  });
}

void Player::CheckDanger() {
  if (!Run().IsPlaying()) return;
  if (Object().Position().y - Run().GetDeadLineY() < kHeight) {
    // Played before the burn, which may end the run; afterwards it could replace the final
    // animation.
    PlayAnimSafe(kDanger);
    GatherDanger();
  } else {
    PlayAnimSafe(kIdle);
    isDangerous_ = false;
  }
  Run().GetUI().ShowWarningAlert(isDangerous_ && Run().IsPlaying());  // the burn may have ended the run
}

void Player::GatherDanger() {
  // The first check below the line starts at 0, and later ones add the time since the check
  // before. Checks at 0, 0.5, 1, 1.5 and 2 seconds burn at the fifth. Rising above the line drops
  // what was gathered.
  accumulatedDangerTime_ = isDangerous_ ? accumulatedDangerTime_ + Time::Now() - dangerStartTime_ : 0;
  isDangerous_ = true;
  dangerStartTime_ = Time::Now();
  if (accumulatedDangerTime_ < kSecondsPerBurn) return;
  accumulatedDangerTime_ = 0;
  Hit();
}

void Player::Hit() {
  const BigNumber damage = Balancing::GetBurnDamage();
  leftHp_ -= damage;
  if (leftHp_ <= 0) Run().EndGame(false, false);
  hpBar->UpdateInfo();
  Run().ShowPlayerDmg(damage, Object().Position() - Vec2{0, kHeight});
  burned.Emit();
}

void Player::AddHp(BigNumber addedHp) {
  leftHp_ = std::min(leftHp_ + addedHp, maxHp_);
  hpBar->UpdateInfo();
  healed.Emit();
}

void Player::Die() {
  leftHp_ = 0;
  rb_->type = BodyType::Dynamic;
  hpBar->Object().SetActive(false);
  PlayAnimSafe(kDead);
}

void Player::Celebrate() { PlayAnimSafe(kWin); }

void Player::PlayAnimSafe(std::string_view animName) {
  // CheckDanger asks for a state twice a second, and just a change is passed on.
  if (animator_->CurrentState() != animName) animator_->Play(animName);
}

}  // namespace scrapline
