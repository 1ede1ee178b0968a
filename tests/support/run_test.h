// A fixture for the run: the real game scene, under screens that only take notes.
#pragma once

#include <algorithm>

#include "core/scene_names.h"
#include "engine/ui/canvas.h"
#include "gameplay/objects/destructible_object.h"
#include "gameplay/objects/object_templates.h"
#include "gameplay/pool/pool_manager.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/player.h"
#include "gameplay/run/spawn_points.h"
#include "gameplay/scene/game_scene.h"
#include "shell/popups/root_popup.h"
#include "support/shell_test.h"

namespace scrapline {

// Its skill choice does not stop time, and stays open until the test clears `isOpenDoor`.
struct FakeHud : RunHud {
  void RefreshSkillCard(bool) override { ++deals; }
  void OpenDoor(bool) override {
    isOpenDoor = true;
    ++doorsOpened;
  }
  bool IsOpenDoor() const override { return isOpenDoor; }
  void OnClickExit() override { Run().EndGame(false, true); }
  void UpdateExp() override { shownExp = Run().GetMyCoin(); }
  Vec2 GetCanPos() const override { return {0, -6.3F}; }
  void ShowWaveAlert() override { waveStarts.push_back(Time::Now()); }
  void UpdateStageProgress() override { shownWave = Run().GetWave(); }
  void ShowWarningAlert(bool show) override { isWarning = show; }
  void ShowPressMachineTutorial() override { ++pressTutorials; }
  void ShowPressParticle(int point, Vec2) override { pressPoints.push_back(point); }
  void PayPressChargeInFlight() override {}
  void UpdatePressButton() override { shownPresses = GameRoot::UDS().GetGearItemCount(E_GearType::PressMachine); }

  bool isOpenDoor = false;
  bool isWarning = false;
  int deals = 0;
  int doorsOpened = 0;
  int pressTutorials = 0;
  int shownWave = 0;
  int shownPresses = 0;
  BigNumber shownExp;
  std::vector<double> waveStarts;
  std::vector<int> pressPoints;
};

struct FakeHealthBar : HealthBar {
  void UpdateInfo() override { shown = Run().GetPlayerHpRatio(); }

  float shown = 1;
};

struct FakeResultBanner : RootPopup, ResultBanner {
  void SetResult(bool) override {
    After(this, 1500ms, [this] { OnClickClose(); });
  }
};

struct FakeResultSummary : RootPopup, ResultSummary {
  void SetReward(E_ItemType, BigNumber amount) override { reward = amount; }
  void ShowAdsButton(bool isShow) override { offersAd = isShow; }
  void ShowClearReward(bool isShow) override { isClear = isShow; }

  BigNumber reward;
  bool offersAd = false;
  bool isClear = false;
};

// The player is past the first game. Set the record and the tables up, then start a run.
class RunTest : public ShellTest {
 protected:
  RunTest() {
    Record().IsFirstGame = false;
    RegisterGameplayTemplates();
    Templates::Register(ResultBanner::kPopupKey, BuildFakePopup<FakeResultBanner>);
    Templates::Register(ResultSummary::kPopupKey, BuildFakePopup<FakeResultSummary>);
    Templates::Register(kInGameScene, [this](GameObject& root) {
      GameManager& run = BuildGameScene(root);
      run.ui = hud = root.AddChild("Hud").AddComponent<FakeHud>();
      run.player->hpBar = healthBar = root.AddChild("HealthBar").AddComponent<FakeHealthBar>();
    });
  }

  // The base class has a Run of its own, which would hide the game's.
  static GameManager& Run() { return scrapline::Run(); }

  // Changes every stage's row.
  static void EditStages(const std::function<void(StageData&)>& edit) {
    std::vector<StageData> rows = StageData::StageDataList;
    std::ranges::for_each(rows, edit);
    StageData::Publish(std::move(rows));
  }

  // Up to the state Ready, behind the page transition.
  static void LoadRun() {
    Popups().ShowTransition([] { Scene::Current().Load(kInGameScene); });
    StepUntil([] { return GameManager::Instance() && Run().GetGameState() == E_GameState::Ready; });
  }

  // Up to the start of the first wave.
  static void StartRun() {
    LoadRun();
    StepUntil([] { return Run().GetWave() == 1; });
  }

  // A run whose first wave brings nothing and never ends. It has its saw and its press.
  static void StartEmptyRun() {
    EditStages([](StageData& stage) {
      stage.weight = -1;
      stage.delay = 1e6F;
    });
    StartRun();
  }

  static void StepUntil(const std::function<bool()>& condition, Seconds limit = 60s) {
    for (const double end = Time::RealNow() + limit.count(); !condition(); StepFrames()) {
      if (Time::RealNow() > end) throw std::runtime_error("waited in vain");
    }
  }

  // An upright object of that DestObjData index, from the first stage's groups (101 and on, 201 and on).
  static DestructibleObject& Drop(Vec2 position, int look = 101) {
    GameObject& pooled = Pool().Get(kDestructibleObjectKey, &Run().GetObjArea());
    pooled.SetRotation(0);
    DestructibleObject& object = DropAt(pooled, position, DestObjData::DestObjDataMap[look]);
    object.GetRigidbody()->angularVelocity = 0;
    return object;
  }

  // Takes the first card of that type, and waits for the gears that it brings.
  static void TakeCard(E_SkillType type) {
    Run().AddSkill(std::ranges::find(SkillData::SkillDataList, type, &SkillData::skill_type)->index);
    StepFrames(2);
  }

  Handle<FakeHud> hud;
  Handle<FakeHealthBar> healthBar;

 private:
  template <class Popup>
  static void BuildFakePopup(GameObject& root) {
    root.AddComponent<Canvas>();
    root.AddComponent<Popup>();
  }
};

}  // namespace scrapline
