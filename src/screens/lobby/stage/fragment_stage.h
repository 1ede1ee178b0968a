// The lobby's stage tab: the chapter's robot, the way into a run, and the charge that turns won blocks into progress.
//
//   fragment_stage.cpp   entering and charging      fragment_stage_view.cpp   what it shows
#pragma once

#include <vector>

#include "engine/ui/ui_particle_burst.h"
#include "screens/lobby/stage/robot_send_off.h"
#include "screens/lobby/stage/stage_object_parts.h"
#include "shell/widgets/icon_item.h"
#include "shell/widgets/price_button.h"

namespace scrapline {

struct RobotProgress;

class Fragment_Stage : public Component {
 public:
  void UpdateUI();
  // While blocks are waiting, the charge button takes the enter button's place.
  void UpdateButton() const;
  void UpdateRobotProgress() const;

  void OnClickEnterStage();
  void OnClickCharge();
  void OnChargeParticle();
  Task<> OnLastChargeParticle();
  Task<> PlayRobotSfx();
  PriceButton& GetChargeButton() const { return *chargeButton; }

  // For browsing the chapters, which the tab does not offer.
  void UpdateArrow() {}
  void OnClickNextAge() {}
  void OnClickPrevAge() {}

  Handle<Text> robotNameText;
  Handle<Text> robotProgressText;
  Handle<Slider> robotProgress;
  Handle<Text> partNameText;
  Handle<Image> partIcon;
  Handle<Text> partProgressText;
  Handle<RectTransform> focusPartsObj;
  Handle<PriceButton> enterBtn;
  Handle<Icon_Item> stageReward;
  // These two are indexed by the stage.
  std::vector<Handle<StageObjectParts>> partsList;
  std::vector<Handle<GameObject>> focusPointList;
  Handle<GameObject> welcomePackButton;
  Handle<PriceButton> chargeButton;
  Handle<UiParticleBurst> chargeParticle;
  Handle<GameObject> chargeArr;

  Handle<Image> backdrop;
  Handle<Text> levelText;
  Handle<Slider> partProgress;
  Handle<UiParticleBurst> levelSparks;  // for a completed level
  Handle<RobotSendOff> sendOff;

 private:
  void OnEnable() override;
  void Start() override;

  void DressRobot(int chapter);
  void ShowPart(const RobotProgress& progress) const;
  void ShowUnknownPart() const;
  void ShowBlockArriving(int stage, bool completesLevel) const;
  void GrantStageRewards() const;
  void OfferWelcomePack() const;
  Task<> LeadToUpgradeTab();
  bool HasPart(int stage) const { return stage >= 0 && stage < std::ssize(partsList); }
};

}  // namespace scrapline
