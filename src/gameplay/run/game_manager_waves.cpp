/*
 * Decides when a wave is due and pours its objects onto the belt. CheckWave calls StartWave by
 * time or by a light belt; StartWave fixes the target weight and starts SpawnObjects or, for the
 * last wave, SpawnLastObjects with its boss. Both raise isSpawning_, which holds CheckWave back
 * until they lower it. currentWave_ counts the waves started, so while one is being started it is
 * also that wave's index from 0.
 */
#include <array>

#include "base/log.h"
#include "base/random.h"
#include "core/const.h"
#include "core/game_root.h"
#include "core/rules/balancing.h"
#include "engine/physics/rigid_body.h"
#include "engine/tasks/waits.h"
#include "gameplay/objects/destructible_object.h"
#include "gameplay/objects/object_templates.h"
#include "gameplay/pool/pool_manager.h"
#include "gameplay/run/camera_shakes.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/spawn_points.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {
namespace {

// The next wave comes early when the belt is down to this share of the last one.
constexpr float kClearedShare = 0.35F;
constexpr float kDelayGrowthPerWave = 0.1F;

// A mass of 25 is heavy and counts against the wave's allowance; one of 35 can be split as well.
constexpr float kHeavyMass = 20;
constexpr float kSplittableMass = 30;
constexpr int kHeavyObjectsPerWave = 2;
// Ends a spawn whose list holds nothing but heavy objects.
constexpr int kMaxPutBacksInARow = 100;

constexpr Seconds kBossWarningTime = 1000ms;
constexpr Seconds kBossEscortDelay = 5000ms;

constexpr int kDragHintLevels = 3;
constexpr int kFirstGameDragHintWave = 3;

int CurrentLevel() { return GameRoot::UDS().GetGameRecord(E_GameMode::Stage).Level; }

Task<> ShakeOnLanding(ObjectRef boss) {
  // The wait also ends when the boss is gone, so the reference is tested again before the shake.
  co_await WaitUntil([boss] { return !boss || boss->IsStableOnce(); });
  if (boss) ShakeCamera(kBossShake);
}

}  // namespace

// Holds a weight when the belt was weighed and was too full for an early wave. Empty means that a
// spawn is running or that StartWave was called.
std::optional<float> GameManager::CheckWave() {
  if (isSpawning_) return {};
  // With a stage delay of 10 seconds, the wait is 10 after the first wave, 11 after the second and
  // 14 after the fifth. A negative start time makes a wave due at once.
  const float waveDelay =
      stageData_->delay * (1 + kDelayGrowthPerWave * static_cast<float>(std::max(currentWave_ - 1, 0)));
  const bool isDue = waveStartTime_ < 0 || Time::Now() - waveStartTime_ >= waveDelay;
  if (isDue) {
    StartWave();
    return {};
  }
  const float weight = GetWeight();
  if (weight > kClearedShare * spawnTargetWeight_) return weight;
  StartWave();
  return {};
}

void GameManager::StartWave() {
  const int maxWave = Balancing::GetMaxWave();
  if (currentWave_ >= maxWave) {
    // After the last wave the start time stays as it is, so once the delay has passed each check
    // comes here again until the belt is clear and the run is won.
    if (IsBeltClear()) EndGame(true, false);
    return;
  }

  Guarded("the wave report", [this] { SendWaveLog(); });
  // Kept for later: CheckWave measures the belt against it, and the boss's escort is a share of
  // it.
  spawnTargetWeight_ = GetWaveWeight(currentWave_);
  if (currentWave_ == maxWave - 1) {
    SpawnLastObjects();
  } else {
    SpawnObjects(spawnTargetWeight_, false, 0);
  }

  waveStartTime_ = Time::Now();
  ++currentWave_;
  ui->ShowWaveAlert();
  ui->UpdateStageProgress();
  if (IsDragHintDue()) ShowDragInfo();
}

float GameManager::GetWaveWeight(int wave) const {
  const float weight = stageData_->weight;
  // With a weight of 100 and a multiplier of 0.2, waves 0 and 1 both weigh 100, wave 2 weighs 120
  // and wave 3 weighs 140.
  return currentWave_ < 1 ? weight : weight + weight * (stageData_->wave_weight_mult * static_cast<float>(wave - 1));
}

void GameManager::SendWaveLog() const {
  Const::SendLog(
      "m_lv_step",
      {{"try", std::to_string(GameRoot::UDS().GetUD().LevelTryCount)}, {"step", std::to_string(currentWave_)}}, true);
}

bool GameManager::IsDragHintDue() const {
  UserDataSystem& userData = GameRoot::UDS();
  if (isDragOnce_ || userData.GetStagePoint() >= kDragHintLevels) return false;
  // Asked after StartWave has raised the count, so a first game gets the hint with its third wave,
  // and later games with the last.
  return currentWave_ == (userData.IsFirstGame() ? kFirstGameDragHintWave : Balancing::GetMaxWave());
}

// An object's mass is known only once it has been set up, so one that does not suit the wave is put back unseen.
Task<> GameManager::SpawnObjects(float targetWeight, bool fixedDelay, int delay) {
  isSpawning_ = true;
  const Looks looks = GetNormalObjList();
  int heavyAllowed = currentWave_ == 0 ? 0 : kHeavyObjectsPerWave;
  int putBacks = 0;

  for (float total = 0; total < targetWeight && putBacks < kMaxPutBacksInARow;) {
    const Handle<GameObject> pooled = co_await Pool().GetAsync(kDestructibleObjectKey, objArea);
    DestructibleObject& object = DropAt(*pooled, FindNonOverlappingPosition(), *Random::Play().Pick(looks));
    const float mass = object.GetOriginalMass();
    if (mass > kSplittableMass) object.SetSplittable(true);

    // Put back without a delay and without adding to the total. An object that passes this test
    // resets the count, so the limit applies to an unbroken row.
    if (mass > kHeavyMass && heavyAllowed == 0) {
      pooled->SetActive(false);
      ++putBacks;
      continue;
    }
    if (mass > kHeavyMass) --heavyAllowed;
    putBacks = 0;

    total += mass;
    // The object that would overshoot is put back and ends the wave: at 90 of 100, a mass of 15
    // leaves the wave at 90, while one of 10 fills it exactly and stays.
    if (total > targetWeight) {
      pooled->SetActive(false);
      break;
    }

    co_await Delay(1ms * (fixedDelay ? delay : DrawSpawnDelay(total / targetWeight)));
    if (!IsPlaying()) break;
  }
  isSpawning_ = false;
}

// In milliseconds. A wave pours in at first, and thins out toward its end, after a press and over a crowded belt.
int GameManager::DrawSpawnDelay(float shareSpawned) {
  Random& random = Random::Play();
  // The additions stack: late in a wave, after a press and with the belt at three quarters of its
  // limit, the delay can reach about 1150.
  int delay = shareSpawned < 0.75F ? random.Int(50, 200) : random.Int(250, 400);
  if (isAddSpawnDelay_) delay += random.Int(250, 500);
  if (GetWeight() / Balancing::GetMaxWeight() >= 0.75F) delay += 250;
  return delay;
}

Task<> GameManager::SpawnLastObjects() {
  isSpawning_ = true;
  PopupManager::Instance()->Add(kBossWarningPopup, E_PopupType::DoNotClose);
  const auto sound = SoundManager::Instance();
  sound->SaveBgm();
  sound->StopBgm(0);
  sound->PlayBgm("bgm_boss");
  co_await Delay(kBossWarningTime);

  const Looks bosses = GetBigObjList();
  if (bosses.empty()) throw std::out_of_range("the level's object groups have no big object");
  // The level picks the boss in turn: with three big looks, levels 3, 4 and 5 get the first,
  // second and third. The test above also keeps the remainder from dividing by zero.
  const DestObjData& look = *bosses[static_cast<std::size_t>(CurrentLevel()) % bosses.size()];
  const Handle<GameObject> pooled = co_await Pool().GetAsync(kDestructibleObjectKey, objArea);
  DestructibleObject& boss = DropAt(*pooled, FindNonOverlappingPositionForLastObject(), look);
  boss.SetSplittable(true);
  boss.GetRigidbody()->mass = Balancing::GetMaxWeight();
  ShakeOnLanding(boss);
  isSpawning_ = false;

  co_await Delay(kBossEscortDelay);
  SpawnObjects(spawnTargetWeight_ * (GameRoot::UDS().IsFirstGame() ? 0.25F : 0.5F), false, 0);
}

// The levels of a stage take turns with the pairs of its three groups.
std::vector<int> GameManager::GetObjGroupList() const {
  static constexpr std::array<std::array<std::size_t, 2>, 3> kPairs{{{0, 1}, {0, 2}, {1, 2}}};
  // Level 4 leaves 1, which picks the first and third groups. A stage with fewer groups than the
  // pair needs throws at the lookup below.
  const auto [first, second] = kPairs.at(static_cast<std::size_t>(CurrentLevel()) % kPairs.size());
  return {stageData_->obj_group_list.at(first), stageData_->obj_group_list.at(second)};
}

GameManager::Looks GameManager::GetObjList(bool isBig) const {
  Looks looks;
  for (const int group : GetObjGroupList()) {
    for (const DestObjData& look : DestObjData::DestObjDataList) {
      if (look.group == group && look.is_big == isBig) looks.push_back(&look);
    }
  }
  return looks;
}

}  // namespace scrapline
