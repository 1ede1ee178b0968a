/*
 * Launches pooled blades and flies them. Fire places a blade, gives it its data and direction and
 * activates it last; from then on the blade moves itself in LateFixedUpdate and ends its flight by
 * deactivating itself. Turning back at the borders needs both the upgrade and the view cached in
 * Start; a blade without either flies until it leaves kFlightRange.
 */
#include "gameplay/gears/slicer.h"

#include "base/log.h"
#include "engine/drawing/camera.h"
#include "gameplay/pool/pool_manager.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/layers.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {
namespace {

constexpr Rect kFlightRange{{-16, -24}, {16, 24}};
constexpr int kMaxBounces = 4;
constexpr float kFlatness = 0.4F;     // of the blade's collider: its height over its length
constexpr float kHitDelay = 0.1F;     // seconds, whatever the slicer's delay
constexpr float kSparkDelay = 0.02F;  // seconds

bool HasUpgradeB() { return Run().IsHaveSkill(E_SkillType::Slicer_Upgrade_B); }

const char* SawKey() { return HasUpgradeB() ? "Slicer_CircularSaw_Upgrade_B" : "Slicer_CircularSaw"; }

}  // namespace

void Slicer::Awake() {
  GearRanged::Awake();
  Pool().Load(SawKey());
}

void Slicer::Fire() {
  // The key is chosen anew for each shot, so an upgrade shows from the next blade on.
  GameObject& blade = Pool().Get(SawKey(), &Run().GetGearArea());
  SoundManager::Instance()->PlaySfxOneTime("sfx_slicer_fire", 0.25F);
  Animate("Attack");

  blade.SetPosition(Object().Position());
  blade.SetRotation(Object().Rotation());
  if (auto* const saw = blade.GetComponent<Slicer_CircularSaw>()) {
    saw->Init(GetData());
    saw->SetDirection(Object().Position().x < 0 ? E_Direction::Right : E_Direction::Left);
  }
  blade.SetActive(true);
}

void Slicer_CircularSaw::Awake() {
  SawRoot::Awake();
  GetSortingGroup().sortingOrder = DrawOrder::kProjectiles;
  SetSparkDelay(kSparkDelay);
}

void Slicer_CircularSaw::OnEnable() {
  // A reused blade still has the count of its last flight and would otherwise end this one early.
  bounceCount_ = 0;
  SetForceDelay(kHitDelay);
}

void Slicer_CircularSaw::AfterInit() {
  CreateSawTeethPoints(1, kFlatness, kTeeth, kToothTip, kToothNotch);
  bounceCount_ = 0;
}

void Slicer_CircularSaw::CheckUpgrade() { isUpgradeB_ = HasUpgradeB(); }

void Slicer_CircularSaw::CacheScreenBoundaries() {
  const Camera* const camera = Camera::Main();
  if (!camera) {
    LogWarning("카메라 컨트롤러를 찾을 수 없어 화면 경계를 캐싱할 수 없습니다.");
    // boundariesCached_ stays false, so even an upgraded blade then ends at kFlightRange.
    return;
  }
  boundaries_ = camera->View();
  boundariesCached_ = true;
}

void Slicer_CircularSaw::Attack(UnitRoot& target, Vec2 hitPoint) {
  SawRoot::Attack(target, hitPoint);
  PlayWheelSound();
}

void Slicer_CircularSaw::LateFixedUpdate() {
  // The base version is not called: its spin would turn the very axis along which the blade flies.
  const float step = (direction_ == E_Direction::Right ? speed_ : -speed_) * Time::kFixedDelta;
  Object().SetPosition(Object().Position() + Vec2::FromAngle(Object().Rotation()) * step);

  if (isUpgradeB_ && boundariesCached_) {
    CheckScreenBoundaryReflection();
  } else if (!kFlightRange.Contains(Object().Position())) {
    Object().SetActive(false);
  }
}

// At the top and the bottom it is only held, so every further step there counts as a bounce.
void Slicer_CircularSaw::CheckScreenBoundaryReflection() {
  const auto [x, y] = Object().Position();
  const auto [low, high] = boundaries_;
  if (x > low.x && x < high.x && y > low.y && y < high.y) return;

  if (x >= high.x) direction_ = E_Direction::Left;
  if (x <= low.x) direction_ = E_Direction::Right;
  // Put back on the border, an unrotated blade moves inside with its next step, so one touch of a
  // side counts once. With the right border at 5, a blade at 5.1 is set to 5 and heads left.
  Object().SetPosition({std::clamp(x, low.x, high.x), std::clamp(y, low.y, high.y)});
  // The first three meetings let it fly on; the fourth brings the count to kMaxBounces and ends
  // the flight.
  if (++bounceCount_ >= kMaxBounces) Object().SetActive(false);
}

}  // namespace scrapline
