// The controller of one run, from the first wave to the result. It lives and dies with the game scene. Gears, objects
// and the player act only while its state is Playing.
//
//   game_manager.cpp          start, tick and end      game_manager_skills.cpp   experience and cards
//   game_manager_waves.cpp    waves and spawning       game_manager_gears.cpp    making and placing gears
//   game_manager_weight.cpp   the load on the belt     game_manager_effects.cpp  chunks, gold rain, hint, numbers
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/big_number.h"
#include "core/rules/run_state.h"
#include "engine/destructible/stamp_shape.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"
#include "gameplay/run/conveyor_height.h"
#include "gameplay/run/number_texts.h"
#include "gameplay/run/run_screens.h"

namespace scrapline {

class ConveyorBelt;
class DestructibleObject;
class FloatingNumbers;
class GearRoot;
class Player;

class GameManager : public Component, public RunState {
 public:
  using Gears = std::vector<Handle<GearRoot>>;
  using Objects = std::vector<Handle<DestructibleObject>>;

  static constexpr const char* kBossWarningPopup = "PopupWarning";
  static constexpr const char* kDragHintPopup = "PopupDragInfo";

  // Empty between runs.
  static Handle<GameManager> Instance() { return instance_; }

  // --- The run

  E_GameState GetGameState() const { return gameState_; }
  bool IsPlaying() const { return gameState_ == E_GameState::Playing; }
  const StageData* GetStageData() const override { return stageData_; }
  bool IsQuit() const override { return isQuit_; }
  // Meaningful once the state is End.
  bool IsWon() const { return isWon_; }
  bool IsSpawning() const { return isSpawning_; }
  // Only the first call counts. The result and its coins are recorded and saved at once; the banner and the result
  // popup only show them, so that the app may be ended at any moment after. The result is reported once the banner
  // shows.
  Task<> EndGame(bool isWin, bool isFromExit);

  // --- The scene

  Player& GetPlayer() const;
  float GetPlayerHpRatio() const override;
  RunHud& GetUI() const { return *ui; }
  GameObject& GetGearArea() const { return *gearArea; }
  GameObject& GetObjArea() const { return *objArea; }
  GameObject& GetEffectArea() const { return *effectArea; }
  // The active ones under the object area, in hierarchy order. Walked again only once the area's tree has changed,
  // which is also when the list that this returns changes: copy it to keep it across such a change.
  const Objects& GetDestructibleObjectList() const;
  // The active ones under the gear area, projectiles included; gears that ride on the belt are not there.
  Gears GetGearList() const;
  // The first of that type among those; empty when there is none, or when it is no T.
  template <class T>
  Handle<T> GetFirstGear(E_GearType type) const {
    return FindFirstGear(type).template As<T>();
  }

  // --- Waves

  int GetWave() const override { return currentWave_; }
  float GetWaveWeight(int wave) const;
  // Slows the spawning down, to leave the press time to work.
  void SetIsAddSpawnDelay(bool addDelay) { isAddSpawnDelay_ = addDelay; }

  // --- The belt

  // Of the objects that have landed. Each call is a physics query.
  float GetWeight();
  // The colliders that the last GetWeight found.
  const ColliderList& GetPressTarget() const { return massResults_; }
  // Sinks or lifts the belt toward what `weight`, just found by GetWeight, asks for.
  void CheckWeight(float weight);
  float GetConveyorY() const { return conveyorArea->Position().y; }
  float GetDeadLineY() const { return deadLine->Position().y; }

  // --- Experience and cards

  int GetMyLevel() const { return myLevel_; }
  // The experience toward the next level.
  BigNumber GetMyCoin() const { return myExp_; }
  void AddExp(BigNumber amount);
  // Takes the card with that SkillData index.
  void AddSkill(int skillIdx);
  int GetSkillLevel(int skillIdx) const override;
  int GetSkillLevelByType(E_SkillType skillType) const;
  bool IsHaveSkill(E_SkillType skillType) const override { return GetSkillLevelByType(skillType) > 0; }
  float GetSkillValue(E_SkillType skillType) const override;
  int GetSkillSelectCount() const override;

  // --- Gears

  // The level that picks a gear's place by the number of times that its card has been taken.
  static constexpr int kLevelFromCards = -1;
  // Makes one gear for an "_Add" skill. It appears a frame later.
  Task<> AddGear(E_SkillType skillType, int targetLevel);
  // Those made for that GearData index and not yet replaced, oldest first.
  Gears GetGearList(int gearIdx) const;

  // --- Effects

  // Throws out an experience chunk that looks like `from`, and pays it when it has fallen into the can.
  Task<> ShowCoin(Handle<DestructibleObject> from, Vec2 pos, bool ignoreRandomX);
  Task<> DropGoldBar();
  // A player who has dragged needs no hint.
  void SetIsDragOnce(bool dragOnce) { isDragOnce_ = dragOnce; }
  void ShowDmg(BigNumber damage, Vec2 pos) const;
  void ShowItemDmg(BigNumber damage, Vec2 pos) const;
  void ShowPlayerDmg(BigNumber damage, Vec2 pos) const;

  // --- Set by the scene's builder

  Handle<Player> player;
  Handle<RunHud> ui;
  Handle<GameObject> wallArea;
  Handle<GameObject> gearArea;
  Handle<GameObject> objArea;
  Handle<GameObject> effectArea;
  Handle<GameObject> deadLine;
  Handle<GameObject> conveyorArea;
  Handle<ConveyorBelt> leftConveyor;
  Handle<ConveyorBelt> rightConveyor;
  Handle<FloatingNumbers> defaultDmg;
  Handle<FloatingNumbers> playerDmg;
  Handle<FloatingNumbers> itemDmg;
  Handle<FloatingNumbers> expAmount;
  // Kept while the run lasts, for the gears built in it to share.
  std::vector<StampShape> preparedStamps;

 private:
  using Looks = std::vector<const DestObjData*>;

  // How far beyond the sides of the view the walls stand, and the belt is weighed.
  static constexpr float kOffScreenMargin = 1.5F;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  Task<> StartRun();
  Task<> PrepareDestructibleObjects();
  void CreateScreenBoundaries();
  void CreateBoundaryWall(std::string wallName, Vec2 position, Vec2 size);
  void BeginPlaying();
  void Tick();
  bool IsBeltClear();
  void Collapse();
  void PayResult(bool isWin);
  void ReportResult(bool isWin);
  Task<> ShowResult(bool isWin);

  // The weight that it found when it started no wave, if it weighed.
  std::optional<float> CheckWave();
  void StartWave();
  void SendWaveLog() const;
  bool IsDragHintDue() const;
  Task<> SpawnObjects(float targetWeight, bool fixedDelay, int delay);
  Task<> SpawnLastObjects();
  int DrawSpawnDelay(float shareSpawned);
  std::vector<int> GetObjGroupList() const;
  Looks GetObjList(bool isBig) const;
  Looks GetNormalObjList() const { return GetObjList(false); }
  Looks GetBigObjList() const { return GetObjList(true); }

  Task<> CheckLevelUp();
  void ApplySkill(const SkillData& data);

  Handle<GearRoot> FindFirstGear(E_GearType type) const;
  std::string GetAddrKey(const GearData& data) const;
  void ApplyGearSpecificSettings(GearRoot& gear, E_SkillType skillType, const SkillData& data, int targetLevel);
  void CheckChangeGear(const SkillData& data);

  Task<> ShowDragInfo();

  static inline Handle<GameManager> instance_;

  E_GameState gameState_ = E_GameState::None;
  const StageData* stageData_ = nullptr;
  bool isQuit_ = false;
  bool isWon_ = false;
  BigNumber reward_;            // the coins that the run paid
  bool offersAdBonus_ = false;  // for that reward

  int currentWave_ = 0;
  bool isSpawning_ = false;
  float spawnTargetWeight_ = 0;
  double waveStartTime_ = -1;  // negative before the first wave
  bool isAddSpawnDelay_ = false;
  bool isDragOnce_ = false;

  // The last walk of the object area, and the version of its tree that it was made from.
  struct ObjectList {
    Objects objects;
    std::uint64_t treeVersion = 0;
    bool isWalked = false;
  };
  mutable ObjectList objectList_;
  mutable NumberTexts damageTexts_;
  NumberTexts expTexts_{"<size=3>Exp+</size>"};

  ConveyorHeight conveyorHeight_;
  // Kept for their memory: the belt is weighed many times a second.
  ColliderList massResults_;
  std::vector<const DestructibleObject*> processedObjects_;

  BigNumber myExp_;
  int myLevel_ = 1;
  bool isProcessLevelUp_ = false;
  std::map<int, std::vector<const SkillData*>> mySkill_;  // by SkillData index: the row once for each take
  std::map<int, Gears> myGear_;                           // by GearData index
};

// The run being played. Throws between runs.
inline GameManager& Run() { return *GameManager::Instance(); }

}  // namespace scrapline
