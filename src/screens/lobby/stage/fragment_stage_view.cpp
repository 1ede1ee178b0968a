// Fragment_Stage: the robot, the texts and the buttons.
#include "base/format.h"
#include "core/component_extensions.h"
#include "core/game_root.h"
#include "engine/assets/asset_store.h"
#include "engine/localisation/localisation.h"
#include "engine/tween/moves.h"
#include "screens/lobby/stage/fragment_stage.h"
#include "screens/lobby/stage/robot_pictures.h"
#include "screens/lobby/stage/robot_progress.h"
#include "screens/lobby/ui_lobby.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {
namespace {

constexpr Vec2 kFocusMargin{24, 24};
constexpr float kBlockSwell = 1.06F;
constexpr float kLevelSwell = 1.22F;
constexpr Seconds kSettling = 260ms;
constexpr float kBlockVolume = 0.35F;

// With stage 2, parts 0 and 1 are Clear, part 2 is Progress and the rest are None. A finished
// robot has to be tested for as well, since its record still names the last stage, and that part
// would otherwise show as being built.
E_StageSate StateOfPart(int part, const RobotProgress& progress) {
  if (part < progress.stage || progress.isFinished) return E_StageSate::Clear;
  return part == progress.stage ? E_StageSate::Progress : E_StageSate::None;
}

}  // namespace

// The parts are dressed before ShowPart runs, because ShowPart takes its icon from the current
// part and its place from that part's focus point, and DressRobot sets both. For its fill, a part
// in Progress reads the player's progress again on its own.
void Fragment_Stage::UpdateUI() {
  const RobotProgress progress = RobotProgress::OfPlayer();
  DressRobot(progress.chapter);
  for (int part = 0; HasPart(part); ++part) {
    partsList[static_cast<std::size_t>(part)]->SetState(StateOfPart(part, progress));
  }
  // Both tests are needed: ShowPart reads the row through its pointer and uses the stage as an
  // index into partsList.
  if (progress.row && HasPart(progress.stage)) {
    ShowPart(progress);
  } else {
    ShowUnknownPart();
  }
  UpdateRobotProgress();
}

void Fragment_Stage::DressRobot(int chapter) {
  backdrop->sprite = robot_pictures::Backdrop(chapter);
  robotNameText->SetText(robot_pictures::Name(chapter));
  for (std::size_t i = 0; i < partsList.size(); ++i) {
    partsList[i]->SetObjectSprite(robot_pictures::Part(chapter, static_cast<int>(i)));
    // The sprite comes first, since SetObjectSprite is what moves the part to the place its
    // picture asks for. Both lists need the same length, or at() throws.
    focusPointList.at(i)->SetLocalPosition(partsList[i]->Object().AnchoredPosition());
  }
}

void Fragment_Stage::ShowPart(const RobotProgress& progress) const {
  const auto index = static_cast<std::size_t>(progress.stage);
  partNameText->SetText(Translate(Format("Desc/Stage_{0}_{1}", progress.chapter, progress.stage)));
  // Chapter, stage and level count from 0 in the save and from 1 on the screen: 0, 1 and 2 read as
  // 1, 2 and 3.
  levelText->SetText(progress.isFinished ? Translate("Lobby/Stage_All_Clear")
                                         : Format(Translate("Lobby/Stage_Level"), progress.chapter + 1,
                                                  progress.stage + 1, progress.level + 1, progress.row->max_level));
  partProgressText->SetText(Format("<color=#42F60C>{0}</color>/{1}", progress.blocks, progress.blocksNeeded));
  partProgress->SetValue(progress.PartShare());
  partIcon->sprite = partsList[index]->GetObjectSprite();

  // A part may list several rewards, but the card has room for the first one only. front() on an
  // empty list is undefined, hence the test.
  const bool hasReward = !progress.isFinished && !progress.row->reward_list.empty();
  stageReward->Object().SetActive(hasReward);
  if (hasReward) stageReward->SetItem(progress.row->reward_list.front());

  // The frame is sized from the icon's sprite, so this has to follow the line that sets it.
  focusPartsObj->SetSize(partIcon->sprite->size + kFocusMargin);
  focusPartsObj->Object().SetPosition(focusPointList.at(index)->Position());
  focusPartsObj->Object().SetActive(!progress.isFinished);
}

void Fragment_Stage::ShowUnknownPart() const {
  partNameText->SetText(Translate("Lobby/Stage_Unknown"));
  levelText->SetText("");
  partProgressText->SetText("");
  partProgress->SetValue(0);
  partIcon->sprite = FindSprite("Atlas_UI", "icon_question");
  stageReward->Object().SetActive(false);
  focusPartsObj->Object().SetActive(false);
}

// Takes its own reading of the progress, so it can also be called without UpdateUI. F0 rounds to a
// whole number: 7 of 15 levels show as 47.
void Fragment_Stage::UpdateRobotProgress() const {
  robotProgress->SetValue(RobotProgress::OfPlayer().ChapterShare());
  robotProgressText->SetText(ComponentExtensions::ReplaceFirst(Translate("Lobby/Complete_Progress_All"), "{0}",
                                                               Format("{0:F0}", robotProgress->Value() * 100)));
}

void Fragment_Stage::UpdateButton() const {
  const UserData& record = GameRoot::UDS().GetUD();
  const bool hasBlocks = record.HaveStageBlockCount > 0;
  enterBtn->Object().SetActive(!hasBlocks);
  chargeButton->Object().SetActive(hasBlocks);
  chargeButton->SetPrice(std::to_string(record.HaveStageBlockCount));
  // During the charging step itself UI_Lobby::CheckTutorial points at the button, so this arrow
  // only appears in later steps.
  chargeArr->SetActive(hasBlocks && record.TutorialIdx > lobby_tutorial::kCharge);
}

// The sound is played even for a stage that has no part on the screen.
void Fragment_Stage::ShowBlockArriving(int stage, bool completesLevel) const {
  SoundManager::Instance()->PlaySfx(completesLevel ? "sfx_robot_clank" : "sfx_pop", completesLevel ? 1 : kBlockVolume);
  if (!HasPart(stage)) return;
  GameObject& part = partsList[static_cast<std::size_t>(stage)]->Object();
  // Blocks can land faster than a swell settles. Without this the older tween would go on scaling
  // the part against the new one.
  KillTweens(part);
  part.SetLocalScale(completesLevel ? kLevelSwell : kBlockSwell);
  Scale(part, 1, kSettling).SetEase(Ease::OutBack);
  if (!completesLevel) return;
  levelSparks->Object().SetPosition(part.Position());
  levelSparks->Play();
}

}  // namespace scrapline
