/*
 * Takes one run through the states None, Ready, Playing and End. StartRun loads the looks, builds
 * the walls and starts the tick, which does nothing until the transition has lifted and
 * BeginPlaying sets Playing. From then on each tick checks the wave and then the belt. EndGame
 * closes the run: PayResult settles and saves the reward before the first wait, and the banner and
 * the summary after it only show what was settled, through reward_ and offersAdBonus_.
 */
#include "gameplay/run/game_manager.h"

#include <algorithm>

#include "base/log.h"
#include "core/game_root.h"
#include "core/rules/balancing.h"
#include "engine/assets/asset_store.h"
#include "engine/destructible/destructible_sprite.h"
#include "engine/drawing/camera.h"
#include "engine/particles/floating_numbers.h"
#include "engine/physics/rigid_body.h"
#include "engine/tasks/guard.h"
#include "engine/tween/moves.h"
#include "gameplay/debris/debris_manager.h"
#include "gameplay/gears/gear_root.h"
#include "gameplay/objects/destructible_object.h"
#include "gameplay/objects/object_templates.h"
#include "gameplay/pool/pool_manager.h"
#include "gameplay/run/camera_shakes.h"
#include "gameplay/run/conveyor_belt.h"
#include "gameplay/run/player.h"
#include "online/ads/ad_manager.h"
#include "shell/atlas/atlas_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/root_popup.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {
namespace {

constexpr Seconds kTickInterval = 100ms;

constexpr float kWallThickness = 5;
constexpr float kWallSway = 1;  // to either side, at a unit a second

constexpr Seconds kCollapseTime = 1500ms;
constexpr double kLeastRewardForAdBonus = 50;

// Takes the key by value, because it is read again after the wait, when the caller's string may be
// gone.
Task<> EnsureAtlas(std::string key) {
  const auto atlases = AtlasManager::Instance();
  if (!atlases->IsLoaded(key)) co_await atlases->LoadAtlas(key);
  AssetStore::Get().LoadAtlas(key)->DecodePages();
}

void ShowBanner() {
  const auto ads = AdManager::Instance();
  // A banner not made yet is skipped here; PutBannerAway makes it when a run ends.
  if (ads->IsBannerAdsAvailable() && ads->IsBannerAdsInit()) ads->ShowBannerAd();
}

// A banner that does not exist yet is made now, for the next run.
void PutBannerAway() {
  const auto ads = AdManager::Instance();
  if (!ads->IsBannerAdsAvailable()) return;
  if (ads->IsBannerAdsInit()) {
    ads->HideBannerAd();
  } else {
    ads->CreateBannerAds();
  }
}

}  // namespace

void GameManager::Awake() {
  // A second manager gives way before it goes live. OnDestroy and Start check instance_ again, so
  // that it neither clears the first one's handle nor starts a run.
  if (instance_ && instance_.Get() != this) {
    Object().Destroy();
    return;
  }
  instance_ = this;
  BecomeLive();
}

void GameManager::OnDestroy() {
  if (instance_.Get() == this) instance_ = nullptr;
  StopBeingLive();
}

Player& GameManager::GetPlayer() const { return *player; }

float GameManager::GetPlayerHpRatio() const { return player->GetHpRatio(); }

const GameManager::Objects& GameManager::GetDestructibleObjectList() const {
  ObjectList& list = objectList_;
  // The flag forces the first walk, as a version still at its initial 0 could match the tree's.
  if (!list.isWalked || list.treeVersion != objArea->TreeVersion()) {
    list.objects.clear();
    objArea->ForEachInTree(false, [&list](const GameObject& object) {
      for (const auto& component : object.Components()) {
        if (auto* match = dynamic_cast<DestructibleObject*>(component.get())) list.objects.emplace_back(match);
      }
    });
    list.treeVersion = objArea->TreeVersion();
    list.isWalked = true;
  }
  return list.objects;
}

// --- The start

void GameManager::Start() {
  if (instance_.Get() == this) StartRun();
}

Task<> GameManager::StartRun() {
  // Only None is raised to Ready, so that a run already ended stays at End.
  if (gameState_ == E_GameState::None) gameState_ = E_GameState::Ready;
  DebrisManager::Instance();
  for (const auto& numbers : {defaultDmg, playerDmg, itemDmg, expAmount}) numbers->Prewarm();

  const int stage = GameRoot::UDS().GetGameRecord(E_GameMode::Stage).Stage;
  stageData_ = &StageData::Get(E_GameMode::Stage, GameRoot::UDS().GetChapter(), stage);
  // The gears, the tick and the lifting of the transition all come after this wait, so that play
  // cannot begin before the atlases are in.
  co_await PrepareDestructibleObjects();

  CreateScreenBoundaries();
  AddGear(E_SkillType::PressMachine_Add, kLevelFromCards);
  AddGear(E_SkillType::Saw_Add, kLevelFromCards);
  ui->RefreshSkillCard(false);
  Every(this, kTickInterval, [this] { Tick(); });
  PopupManager::Instance()->HideTransition(WhileAlive(this, [this] { BeginPlaying(); }));

  myExp_ += BigNumber(GameRoot::UDS().GetAbilityCardValueSum(E_SkillType::Inc_Start_Coin)).Truncated();
  ui->UpdateExp();
  SoundManager::Instance()->PlayBgm("bgm_stage");
}

Task<> GameManager::PrepareDestructibleObjects() {
  for (const int group : GetObjGroupList()) {
    for (const DestObjData& look : DestObjData::DestObjDataList) {
      if (look.group != group) continue;
      co_await EnsureAtlas(look.atlas_key);
      // With false this only enters the key, and finds it known on each later pass.
      Pool().Load(kDestructibleObjectKey, false);
    }
  }
  co_await EnsureAtlas(std::string(DestObjData::kCommonAtlas));
  DestructibleSprite::WarmUp();
}

void GameManager::CreateScreenBoundaries() {
  const Camera* camera = Camera::Main();
  if (!camera) {
    LogError("TovrellineSceneManager: 카메라가 없어서 화면 경계를 생성할 수 없습니다.");
    return;
  }

  const Rect view = camera->View();
  // Puts the inner faces at the margin: for a view 10 wide the centres lie 9 from the middle (5 +
  // 1.5 + 2.5) and the faces 6.5, so that a sway of 1 to either side stays out of sight.
  const Vec2 offset{view.Size().x / 2 + kOffScreenMargin + kWallThickness / 2, 0};
  const Vec2 size{kWallThickness, 10 * camera->OrthographicSize()};
  CreateBoundaryWall("LeftWall", view.Center() - offset, size);
  CreateBoundaryWall("RightWall", view.Center() + offset, size);

  // The sway keeps a pile from wedging itself between the walls.
  Sequence(wallArea)
      .Append(LocalMoveX(*wallArea, kWallSway, 1s).SetEase(Ease::Linear))
      .Append(LocalMoveX(*wallArea, -kWallSway, 2s).SetEase(Ease::Linear))
      .SetLoops(kLoopForever, LoopMode::Yoyo)
      .SetTiming(Timing::Physics);
}

void GameManager::CreateBoundaryWall(std::string wallName, Vec2 position, Vec2 size) {
  GameObject::Build(std::move(wallName), wallArea.Get(), [&](GameObject& wall) {
    wall.SetPosition(position);
    wall.SetLayer(kPlayerLayer);
    // Kinematic, so that a pile leaning on the wall cannot push it away; no friction, so that
    // objects slide down rather than hang on it.
    wall.AddComponent<RigidBody>(BodyType::Kinematic).material.friction = 0;
    wall.AddComponent<BoxCollider>(size);
  });
}

void GameManager::BeginPlaying() {
  if (gameState_ != E_GameState::Ready) return;  // it was left behind the transition
  gameState_ = E_GameState::Playing;
  ShowBanner();
}

void GameManager::Tick() {
  if (Time::Scale() == 0 || !IsPlaying()) return;
  // One weighing serves both checks: nothing moves in between, unless a wave starts.
  std::optional<float> weight;
  Guarded("the wave check", [this, &weight] { weight = CheckWave(); });
  // Still empty when a wave has started or the check has failed; the belt is then weighed here, so
  // that its height is looked after in either case.
  CheckWeight(weight ? *weight : GetWeight());
}

// --- The end

bool GameManager::IsBeltClear() {
  if (GetWeight() > 0) return false;
  // The weight counts only what has landed, so objects still in the air are looked for too: with
  // the belt at 2.5, a simulated one above 1.5 keeps it from being clear.
  const float lowestInPlay = GetConveyorY() - 1;
  return std::ranges::none_of(GetDestructibleObjectList(), [&](const Handle<DestructibleObject>& object) {
    const auto body = object->GetRigidbody();
    return body && body->IsSimulated() && object->Object().Position().y > lowestInPlay;
  });
}

Task<> GameManager::EndGame(bool isWin, bool isFromExit) {
  if (gameState_ == E_GameState::End) co_return;
  // Set before anything is paid or awaited: a second call returns above, and the tick does nothing
  // more.
  gameState_ = E_GameState::End;
  isWon_ = isWin;
  isQuit_ = isFromExit;
  ui->ShowWarningAlert(false);
  PayResult(isWin);

  if (isWin) {
    player->Celebrate();
  } else {
    Collapse();
    co_await Delay(kCollapseTime);
  }

  const auto banner = co_await PopupManager::Instance()->Add(ResultBanner::kPopupKey, E_PopupType::DoNotClose);
  banner->Object().RequireComponent<ResultBanner>().SetResult(isWin);
  // The banner may close after this coroutine has ended, so isWin is captured by value.
  banner->SetOnWillCloseListener(WhileAlive(this, [this, isWin] { ShowResult(isWin); }));
  PutBannerAway();
  ReportResult(isWin);
}

// The record, the blocks, the coins and the press charge still flying go into one save, as the run ends, so that the
// app may be ended at any moment after. Neither a failed record nor a failed save (a full disk, which the housekeeping
// tells the player of) keeps the banner and the result from following.
void GameManager::PayResult(bool isWin) {
  // The wave under way does not count: a loss in wave 8 of 20 gives 7 / 20 = 0.35. The max keeps a
  // run ended before its first wave at 0 rather than -1.
  const float wavesSurvived = static_cast<float>(std::max(currentWave_ - 1, 0));
  const float progress = isWin ? 1 : wavesSurvived / static_cast<float>(Balancing::GetMaxWave());
  reward_ = Balancing::GetStageRewardAmount(progress);

  UserDataSystem& userData = GameRoot::UDS();
  // Asked before the first-game flag is cleared below, or a first run could qualify; a reward of
  // exactly 50 is enough.
  offersAdBonus_ = !userData.IsFirstGame() && reward_.ToDouble() >= kLeastRewardForAdBonus;
  Guarded("recording a run's result", [&] { userData.ClearGame(isWin); });
  userData.GetUD().IsFirstGame = false;
  userData.AddItem(E_ItemType::Coin_A, reward_);
  ui->PayPressChargeInFlight();
  Guarded("saving a run's result", [&] { userData.Save(true); });
}

// Once the banner shows: the seconds reported run up to it, the fall of a lost run included. The report pays nothing,
// and is lost with a game ended before it.
void GameManager::ReportResult(bool isWin) {
  UserDataSystem& userData = GameRoot::UDS();
  Guarded("reporting a run's result", [&] { userData.ReportClear(isWin); });
  // A second save, since the one in PayResult came before the report.
  Guarded("saving a run's report", [&] { userData.Save(true); });
}

// The whole plant falls into the furnace, but for the claws, which hang from above.
void GameManager::Collapse() {
  SoundManager::Instance()->PlaySfx("sfx_stage_failed");
  player->Die();
  for (const auto& area : {gearArea, conveyorArea}) {
    // Searched in both areas, since gears that ride on the belt are not under gearArea.
    for (const GearRoot* gear : area->GetComponentsInChildren<GearRoot>()) {
      if (gear->GetData().type == E_GearType::Hand) continue;
      // A gear without a body gets one here, as only a dynamic body falls.
      gear->Object().GetOrAddComponent<RigidBody>().type = BodyType::Dynamic;
    }
  }
  leftConveyor->GiveWay();
  rightConveyor->GiveWay();
  ShakeCamera(kBossShake);
}

Task<> GameManager::ShowResult(bool isWin) {
  const auto popup = co_await PopupManager::Instance()->Add(ResultSummary::kPopupKey, E_PopupType::DoNotClose);
  auto& summary = popup->Object().RequireComponent<ResultSummary>();
  summary.SetReward(E_ItemType::Coin_A, reward_);
  // Settled in PayResult, as the first-game flag is cleared by now.
  summary.ShowAdsButton(offersAdBonus_);
  summary.ShowClearReward(isWin);
}

}  // namespace scrapline
