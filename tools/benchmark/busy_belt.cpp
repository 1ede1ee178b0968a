/*
 * Brings the real game into a steady, crowded state and holds it there frame by frame. The
 * constructor writes a saved record before the first frame, changes the data tables before it
 * enters the stage, takes the cards once the run is playing, and then fills the belt through the
 * same Frame that is measured later. From then on Frame tops up scrap and health and fires the
 * press before it advances the game.
 */
#include "benchmark/busy_belt.h"

#include <nlohmann/json.hpp>

#include "base/random.h"
#include "base/work_profile.h"
#include "core/const.h"
#include "gameplay/gears/press_machine.h"
#include "gameplay/objects/destructible_object.h"
#include "gameplay/objects/object_templates.h"
#include "gameplay/pool/pool_manager.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/player.h"
#include "gameplay/run/spawn_points.h"
#include "playtest/driver.h"

namespace scrapline {
namespace {

// A span of this kind is opened only when a piece is really dropped, so the breakdown can count
// the frames that spawned something.
const WorkKind kSpawnWork("spawning");

constexpr double kPressEverySeconds = 20;
constexpr float kSplittableMass = 30;
constexpr Seconds kFillingTime = 8s;

// A late stage, whose scrap is tough enough to lie on the belt for a while.
constexpr const char* kRecord = R"({"IsFirstGame": false, "IsFirstPressMachine": false, "TutorialIdx": 100,
                                    "Chapter": 2, "GameRecordMap": {"Stage": {"Stage": 4}}})";

void TakeAwayWavesAndExperience() {
  // Each table is copied, edited and published as a whole.
  std::vector<StageData> stages = StageData::StageDataList;
  for (StageData& stage : stages) {
    stage.weight = -1;
    stage.delay = 1e6F;
  }
  StageData::Publish(std::move(stages));

  std::vector<SkillData> skills = SkillData::SkillDataList;
  for (SkillData& skill : skills) {
    if (skill.skill_type == E_SkillType::Inc_Coin) skill.value = -1;
  }
  SkillData::Publish(std::move(skills));
}

void TakeCards(Driver& driver) {
  using enum E_SkillType;
  for (const E_SkillType type :
       {Inc_Coin, Saw_Add, Saw_Add, Saw_Add, Saw_Add, Drone_Add, Slicer_Add, UFO_Add, Bomb_Add, Hand_Add}) {
    // Takes the first row of the type, so the skill table must hold each type listed above.
    Run().AddSkill(std::ranges::find(SkillData::SkillDataList, type, &SkillData::skill_type)->index);
    driver.Wait(100ms);
  }
}

}  // namespace

BusyBelt::BusyBelt(Application& game, int objects) : game_(game), objects_(objects) {
  game.GetDevice().GetSaveFile().Put(Const::ES3_USER_DATA_KEY, nlohmann::json::parse(kRecord));
  game.GetDevice().GetSaveFile().Write();
  Driver driver(game);
  driver.WaitUntil([] { return Driver::FindReachable("enterBtn") != nullptr; }, 30s);
  TakeAwayWavesAndExperience();
  driver.Tap("enterBtn");
  driver.WaitUntil([] { return GameManager::Instance() && Run().IsPlaying(); }, 30s);
  TakeCards(driver);

  const std::vector<int>& groups = Run().GetStageData()->obj_group_list;
  for (const DestObjData& look : DestObjData::DestObjDataList) {
    // Keeps pointers into the table, which therefore must not be replaced while the belt is in
    // use.
    if (!look.is_big && (look.group == groups.at(0) || look.group == groups.at(1))) looks_.push_back(&look);
  }
  // Set 16 s ahead while filling takes 8 s, so the first press falls after the belt has filled.
  nextPress_ = Time::Now() + 2 * kFillingTime.count();
  for (const Seconds full = driver.Now() + kFillingTime; driver.Now() < full;) Frame();
}

void BusyBelt::Frame() {
  Refill();
  if (Run().GetPlayerHpRatio() < 0.5F) Run().GetPlayer().AddHp(Run().GetPlayer().GetMaxHp());
  if (Time::Now() >= nextPress_) {
    // Counts on from the planned time rather than from now, so a late frame does not shift the
    // later presses.
    nextPress_ += kPressEverySeconds;
    Run().GetFirstGear<PressMacine>(E_GearType::PressMachine)->StartPress();
  }
  game_.Frame();
}

int BusyBelt::ObjectCount() const { return static_cast<int>(Run().GetDestructibleObjectList().size()); }

// At the pace of a wave that pours in.
void BusyBelt::Refill() const {
  // One piece at most every third frame. At 60 frames a second that is 20 a second, or up to 160
  // during the filling time.
  if (Time::Frame() % 3 != 0 || ObjectCount() >= objects_) return;
  const WorkSpan span(kSpawnWork);
  GameObject& pooled = Pool().Get(kDestructibleObjectKey, &Run().GetObjArea());
  DestructibleObject& scrap = DropAt(pooled, FindNonOverlappingPosition(), *Random::Play().Pick(looks_));
  scrap.SetSplittable(scrap.GetOriginalMass() > kSplittableMass);
}

}  // namespace scrapline
