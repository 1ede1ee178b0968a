#include "screens/lobby/stage/stage_builders.h"

#include <algorithm>

#include "data/tables.h"
#include "engine/scene/templates.h"
#include "screens/lobby/stage/fragment_stage.h"
#include "screens/lobby/tab_page.h"
#include "screens/lobby/welcome/welcome_builders.h"
#include "shell/kit/motion.h"
#include "shell/kit/popup_frame.h"
#include "shell/kit/scale_to_fit.h"

namespace scrapline {
namespace {

// The shares of the tab's height that the robot does not get.
constexpr float kHeaderHeight = 124;
constexpr float kControlsHeight = 336;
constexpr Vec2 kRobotRoom{660, 700};  // with its stand

int LongestChapter() {
  int stages = Fragment_Stage::kPartPictures;
  for (const StageData& row : StageData::StageDataList) {
    if (row.mode == E_GameMode::Stage) stages = std::max(stages, row.stage + 1);
  }
  return stages;
}

StageObjectParts& AddPart(GameObject& socket, const ImageMaterialRef& beingBuilt) {
  GameObject& object = AddIcon(socket, "Part", {}, nullptr).Object();
  Image& colour = AddIcon(object, "Progress", Placement::Fill(), nullptr);
  colour.fillMethod = FillMethod::BottomToTop;
  auto& slider = colour.Object().AddComponent<Slider>();
  slider.direction = Axis::Vertical;
  slider.fillRect = colour.Transform();
  auto& part = object.AddComponent<StageObjectParts>();
  part.stageObjectPartsMat = beingBuilt;
  return part;
}

// The legs and the body drop in at the first clank, the arms and the head fly in at the second.
void AnimateArrival(AnimationState& assemble, GameObject& socket, int part) {
  constexpr float kOffScreen = 1300;
  const auto beat = [](float start, float from) { return Curve{{start, from}, {start + 0.25F, 0, Ease::InQuad}}; };
  switch (part % Fragment_Stage::kPartPictures) {
    case 2:
      assemble.X(socket, beat(0.7F, -kOffScreen / 2));
      break;
    case 3:
      assemble.X(socket, beat(0.7F, kOffScreen / 2));
      break;
    default:
      assemble.Y(socket, beat(part < 2 ? 0.1F : 0.7F, kOffScreen));
  }
}

void AddRobot(GameObject& room, Fragment_Stage& stage) {
  GameObject& bay = AddRect(room, "Bay", Placement::Fill({.bottom = kControlsHeight, .top = kHeaderHeight}));
  GameObject& frame = AddRect(bay, "Frame", Placement::Sized(kRobotRoom));
  frame.AddComponent<ScaleToFit>();
  GameObject& robot = AddRect(frame, "Robot", Placement::Centered({0, 26}, {600, 640}));
  // The parts not yet reached are nearly black, and need light behind them.
  AddDecoration(robot, "Glow", Placement::Sized({1000, 1000}), "glow", palette::kPaleSteel.WithAlpha(0.4F));
  AddRays(robot, {}, 980, palette::kPaleSteel.WithAlpha(0.14F));
  AddIcon(robot, "Stand", Placement::Centered({0, -320}, {620, 120}), FindSprite("Atlas_Lobby", "robot_stand"));

  auto& animator = robot.AddComponent<Animator>();
  animator.defaultState = "Assemble";
  animator.keepStateWhenDisabled = true;
  AnimationState& assemble = animator.State("Assemble", 1s);
  const auto beingBuilt =
      std::make_shared<ImageMaterial>(ImageMaterial{.greyscale = true, .pulse = palette::kBlue.WithAlpha(0.3F)});
  for (int part = 0; part < LongestChapter(); ++part) {
    GameObject& socket = AddRect(robot, "Socket", Placement::Fill());
    stage.partsList.emplace_back(AddPart(socket, beingBuilt));
    stage.focusPointList.emplace_back(AddRect(robot, "FocusPoint", Placement::Sized({})));
    AnimateArrival(assemble, socket, part);
  }

  GameObject& focus = AddRect(robot, "focusPartsObj", {});
  GameObject& brackets = AddDecoration(focus, "Brackets", Placement::Fill(), "focus").Object();
  AddPulse(brackets, 0.05F);
  assemble.Active(brackets, 0.95F);
  stage.focusPartsObj = RectTransform::Of(focus);
}

void AddHeader(GameObject& room, Fragment_Stage& stage) {
  GameObject& header = AddRect(room, "Header", Placement::AlongTop(kHeaderHeight, 0, 160));
  stage.robotNameText = AddText(header, "robotNameText", Placement::AlongTop(60), "", LabelStyle(48));
  stage.robotProgress = AddBar(header, "robotProgress", Placement::AlongTop(44, 64), Tone::Orange);
  stage.robotProgressText =
      AddText(stage.robotProgress->Object(), "robotProgressText", Placement::Fill(), "", LabelStyle(26));
  stage.welcomePackButton = AddWelcomePackButton(room, Placement::At(Anchor::kTopLeft, {80, -66}, {112, 116})).Object();
}

void AddPartCard(GameObject& controls, Fragment_Stage& stage) {
  GameObject& card = AddPanel(controls, "PartCard", Placement::AlongTop(156, 4, 24), "panel_plain");
  GameObject& well = AddPanel(card, "Well", Placement::At(Anchor::kLeft, {80, 3}, {120, 120}), "panel_inset");
  stage.partIcon = AddIcon(well, "partIcon", Placement::Fill(12), nullptr);

  GameObject& facts = AddRect(card, "Facts", Placement::Fill({156, 20, 156, 12}));
  stage.partNameText =
      AddText(facts, "partNameText", Placement::AlongTop(44), "", LabelStyle(34, kWhite, TextAlign::Left));
  stage.levelText =
      AddText(facts, "levelText", Placement::AlongTop(34, 44), "", BodyStyle(24, palette::kPaleSteel, TextAlign::Left));
  stage.partProgress = AddBar(facts, "partProgress", Placement::AlongBottom(42), Tone::Blue);
  GameObject& bar = stage.partProgress->Object();
  stage.partProgressText = AddText(bar, "partProgressText", Placement::Fill(), "", LabelStyle(28));
  AddIcon(bar, "Block", Placement::At(Anchor::kLeft, {16, 0}, {50, 50}), FindSprite("Atlas_Item", "Block"));

  stage.stageReward = AddItemIcon(card, "stageReward", Placement::At(Anchor::kRight, {-80, 3}, {120, 120}));
  AddTermText(stage.stageReward->Object(), "Caption", Placement::At(Anchor::kTop, {0, 4}, {150, 32}),
              "Common/Common_Reward", LabelStyle(24, palette::kYellow));
}

UiParticleBurst& AddBurst(GameObject& parent, std::string name, const Placement& placement, SpriteRef sprite) {
  auto& burst = AddRect(parent, std::move(name), placement).AddComponent<UiParticleBurst>();
  burst.sprite = std::move(sprite);
  return burst;
}

void AddButtons(GameObject& controls, Fragment_Stage& stage) {
  const Placement place = Placement::At(Anchor::kBottom, {0, 100}, {380, 136});
  stage.enterBtn = AddPriceButton(controls, "enterBtn", place, Tone::Green);
  stage.enterBtn->titleText->Object().AddComponent<LocalisedText>("Lobby/Stage_Enter");

  const SpriteRef block = FindSprite("Atlas_Item", "Block");
  stage.chargeButton = AddPriceButton(controls, "chargeButton", place, Tone::Yellow);
  stage.chargeButton->titleText->Object().AddComponent<LocalisedText>("Lobby/Stage_Charge");
  stage.chargeButton->goodsIcon->sprite = block;
  stage.chargeButton->GetButton().onClick.Connect(stage, [&stage] { stage.OnClickCharge(); });

  stage.chargeArr = AddRect(controls, "chargeArr", Placement::At(Anchor::kBottom, {200, 104}, {}));
  stage.chargeArr->SetLocalRotation(-90);
  AddBob(AddDecoration(*stage.chargeArr, "Arrow", Placement::Pinned(Anchor::kBottom, {}, {84, 98}), "arrow").Object(),
         24, 700ms);

  UiParticleBurst& blocks = AddBurst(controls, "chargeParticle", place, block);
  blocks.startSize = 76;
  blocks.scatterRadius = 130;
  blocks.arrivalSpread = 1100ms;
  blocks.particleFinished.Connect(stage, [&stage] { stage.OnChargeParticle(); });
  blocks.lastParticleFinished.Connect(stage, [&stage] { stage.OnLastChargeParticle(); });
  blocks.Object().SetActive(false);
  stage.chargeParticle = blocks;

  UiParticleBurst& sparks = AddBurst(controls, "levelSparks", {}, UiSprite("sparkle"));
  sparks.color = palette::kYellow;
  sparks.count = 22;
  sparks.scatterRadius = 300;
  stage.levelSparks = sparks;
}

void BuildMakeInfo(GameObject& root) {
  const Dialog dialog =
      BuildDialog(root.AddComponent<RootPopup>(), {660, 780}, "Popup/MakeInfo_Title", CloseButton::None);
  AddIcon(dialog.panel, "Picture", Placement::AlongTop(280, 72, 70), FindSprite("Atlas_Popup", "make_info"));
  GameObject& well = AddPanel(dialog.panel, "Well", Placement::Fill({36, 168, 36, 368}), "panel_inset");
  AddTermText(well, "Message", Placement::Fill({24, 14, 24, 14}), "Popup/MakeInfo_Desc", BodyStyle());
  AddTextButton(dialog.panel, kCloseButtonTag, Placement::At(Anchor::kBottom, {0, 96}, {300, 104}), Tone::Green,
                "Common/Common_Positive")
      .Object()
      .SetTag(kCloseButtonTag);
}

}  // namespace

GameObject& AddStageTab(GameObject& parent) {
  const TabPage tab = AddTabPage(parent, "fragmentStage", "stage_0");
  tab.page.SetActive(false);
  auto& stage = tab.page.AddComponent<Fragment_Stage>();
  stage.backdrop = tab.backdrop;
  AddRobot(tab.room, stage);
  AddHeader(tab.room, stage);
  GameObject& controls = AddRect(tab.room, "Controls", Placement::AlongBottom(kControlsHeight));
  AddPartCard(controls, stage);
  AddButtons(controls, stage);
  return tab.page;
}

void RegisterStageTemplates() { Templates::Register("PopupMakeInfo", BuildMakeInfo); }

}  // namespace scrapline
