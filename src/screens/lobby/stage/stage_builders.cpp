/*
 * Builds the objects of the stage tab and hands them to Fragment_Stage through its handles.
 * AddStageTab makes the page first, then fills its room with the robot, the header, the send-off
 * and the controls. The robot and the send-off are made with the same stand and the same parts, so
 * that one can lie exactly over the other. Whatever depends on the player is left blank here and
 * is filled in by the tab's update methods.
 */
#include "screens/lobby/stage/stage_builders.h"

#include <algorithm>

#include "data/tables.h"
#include "engine/scene/templates.h"
#include "screens/lobby/stage/fragment_stage.h"
#include "screens/lobby/stage/robot_pictures.h"
#include "screens/lobby/tab_page.h"
#include "screens/lobby/welcome/welcome_builders.h"
#include "shell/effects/text_type_animation.h"
#include "shell/kit/motion.h"
#include "shell/kit/popup_frame.h"
#include "shell/kit/scale_to_fit.h"
#include "shell/tutorial/pointer_arrow.h"

namespace scrapline {
namespace {

// The shares of the tab's height that the robot does not get.
constexpr float kHeaderHeight = 124;
constexpr float kControlsHeight = 336;
constexpr Vec2 kRobotRoom{660, 700};  // with its stand

// Faster than anyone reads, so that nobody waits for it.
constexpr float kLettersPerSecond = 70;

// The sockets are made once and serve each chapter in turn, so there must be enough for the
// longest one. Stages count from 0: a highest stage of 6 gives 7 sockets, and a table with shorter
// chapters still gives kParts.
int LongestChapter() {
  int stages = robot_pictures::kParts;
  for (const StageData& row : StageData::StageDataList) {
    if (row.mode == E_GameMode::Stage) stages = std::max(stages, row.stage + 1);
  }
  return stages;
}

// A part has two layers: its own image, and over it the child that shows the same sprite from the
// bottom up as the slider rises. StageObjectParts finds that child by the name "Progress" and
// expects an Image on the slider's fillRect, so both must stay as they are.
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
  // Parts beyond the drawn ones arrive like the part whose picture they share: part 7 comes in as
  // part 2 does.
  switch (part % robot_pictures::kParts) {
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

// An empty stand in the light, and the rectangle that the parts are placed in.
GameObject& AddStand(GameObject& room, Color rays) {
  // The bay gets what the header and the controls leave. In a room 1044 high that is 1044 - 124 -
  // 336 = 584, less than the 700 of kRobotRoom, hence the ScaleToFit on the frame.
  GameObject& bay = AddRect(room, "Bay", Placement::Fill({.bottom = kControlsHeight, .top = kHeaderHeight}));
  GameObject& frame = AddRect(bay, "Frame", Placement::Sized(kRobotRoom));
  frame.AddComponent<ScaleToFit>();
  GameObject& robot = AddRect(frame, "Robot", Placement::Centered({0, 26}, {600, 640}));
  // The parts not yet reached are nearly black, and need light behind them.
  AddDecoration(robot, "Glow", Placement::Sized({1000, 1000}), "glow", palette::kPaleSteel.WithAlpha(0.4F));
  AddRays(robot, {}, 980, rays);
  AddIcon(robot, "Stand", Placement::Centered({0, -320}, {620, 120}), FindSprite("Atlas_Lobby", "robot_stand"));
  return robot;
}

// Fills partsList and focusPointList in step, so that one stage number serves as the index into
// both.
void AddRobot(GameObject& room, Fragment_Stage& stage) {
  GameObject& robot = AddStand(room, palette::kPaleSteel.WithAlpha(0.14F));
  auto& animator = robot.AddComponent<Animator>();
  animator.defaultState = "Assemble";
  // A change of tab disables the robot. With its state kept, the assembly does not start over on
  // each return.
  animator.keepStateWhenDisabled = true;
  AnimationState& assemble = animator.State("Assemble", 1s);
  const auto beingBuilt =
      std::make_shared<ImageMaterial>(ImageMaterial{.greyscale = true, .pulse = palette::kBlue.WithAlpha(0.3F)});
  for (int part = 0; part < LongestChapter(); ++part) {
    // The animation moves the socket, while SetObjectSprite places the part inside it, so neither
    // overwrites the other's position. The focus point is a sibling of the socket and stays put
    // during the arrival. As the socket fills the robot, a part's position in it is right for the
    // focus point too.
    GameObject& socket = AddRect(robot, "Socket", Placement::Fill());
    stage.partsList.emplace_back(AddPart(socket, beingBuilt));
    stage.focusPointList.emplace_back(AddRect(robot, "FocusPoint", Placement::Sized({})));
    AnimateArrival(assemble, socket, part);
  }

  GameObject& focus = AddRect(robot, "focusPartsObj", {});
  GameObject& brackets = AddDecoration(focus, "Brackets", Placement::Fill(), "focus").Object();
  AddPulse(brackets, 0.05F);
  // The last parts start at 0.7 and take 0.25, so they have landed by 0.95. Earlier the brackets
  // would frame an empty place.
  assemble.Active(brackets, 0.95F);
  stage.focusPartsObj = RectTransform::Of(focus);
}

void AddHeader(GameObject& room, Fragment_Stage& stage) {
  GameObject& header = AddRect(room, "Header", Placement::AlongTop(kHeaderHeight, 0, 160));
  stage.robotNameText = AddText(header, "robotNameText", Placement::AlongTop(60), "", LabelStyle(48));
  stage.robotProgress = AddBar(header, "robotProgress", Placement::AlongTop(44, 64), Tone::Orange);
  stage.robotProgressText =
      AddText(stage.robotProgress->Object(), "robotProgressText", Placement::Fill(), "", LabelStyle(26));
}

// The cover stays hidden until RobotSendOff::Play shows it, and the end of the "TakeOff" state
// hides it again.
RobotSendOff& AddSendOff(GameObject& room, const Image& backdrop) {
  GameObject& cover = AddRect(room, "SendOff", Placement::Fill());
  cover.SetActive(false);
  auto& sendOff = cover.AddComponent<RobotSendOff>();
  // The room's middle is not the screen's, because the HUD and the navigation differ in height.
  // Half the difference moves this backdrop back to the middle of the screen, exactly over the
  // tab's own.
  const Vec2 middleOfScreen{0, (kTopHudHeight - kNavHeight) / 2};
  sendOff.backdrop = AddIcon(cover, "Backdrop", Placement::Centered(middleOfScreen, backdrop.Transform().Size()), {});
  // Only the body moves in the two states below. The stand is its sibling and stays on the ground.
  GameObject& body = AddRect(AddStand(cover, palette::kYellow.WithAlpha(0.5F)), "Body", Placement::Fill());
  // These parts are only ever set to Clear, a state that uses no material, so none is given.
  for (int part = 0; part < robot_pictures::kParts; ++part) sendOff.parts.emplace_back(AddPart(body, nullptr));
  GameObject& header = AddRect(cover, "Header", Placement::AlongTop(kHeaderHeight));
  sendOff.headline = AddRibbon(header, {}, 660, "", "ribbon_yellow");

  // The lambda holds a reference to the group, which is on the same object as the animator that
  // calls it.
  const auto fade = [&group = cover.AddComponent<CanvasGroup>()](float alpha) { group.alpha = alpha; };
  sendOff.animator = cover.AddComponent<Animator>();
  sendOff.animator->keepStateWhenDisabled = true;
  // The track puts the alpha back to 1, because "TakeOff" leaves it at 0. Without it a second
  // send-off would stand there unseen.
  sendOff.animator->State("Stand", 700ms)
      .Track({{0, 1}}, fade)
      .Y(body, {{0, 0}, {0.3F, 36, Ease::OutQuad}, {0.6F, 0, Ease::InQuad}})
      .Loop();
  // The rise takes the first 0.65 of the time, 715 ms, and the fade the remaining 385 ms, so the
  // robot is gone before the next one shows through.
  sendOff.animator->State("TakeOff", 1100ms)
      .Y(body, {{0, 0}, {0.65F, 1300, Ease::InBack}})
      .Track({{0.65F, 1}, {1, 0}}, fade)
      .AtEnd([&cover] { cover.SetActive(false); });
  return sendOff;
}

// The facts keep 156 units free on either side, for the well with the part's icon on the left and
// the reward on the right.
void AddPartCard(GameObject& controls, Fragment_Stage& stage) {
  GameObject& card = AddPanel(controls, "PartCard", Placement::AlongTop(156, 4, 24), "panel_plain");
  GameObject& well = AddPanel(card, "Well", Placement::At(Anchor::kLeft, {80, 3}, {120, 120}), "panel_inset");
  stage.partIcon = AddIcon(well, "partIcon", Placement::Fill(12), nullptr);

  GameObject& facts = AddRect(card, "Facts", Placement::Fill({156, 20, 156, 12}));
  stage.partNameText =
      AddText(facts, "partNameText", Placement::AlongTop(44), "", LabelStyle(34, kWhite, TextAlign::Left));
  stage.levelText =
      AddText(facts, "levelText", Placement::AlongTop(34, 44), "", BodyStyle(24, palette::kPaleSteel, TextAlign::Left));
  stage.partProgress = AddBar(facts, "partProgress", Placement::AlongBottom(42), Tone::Violet);
  GameObject& bar = stage.partProgress->Object();
  stage.partProgressText = AddText(bar, "partProgressText", Placement::Fill(), "", LabelStyle(28));
  AddIcon(bar, "Block", Placement::At(Anchor::kLeft, {16, 0}, {50, 50}), FindSprite("Atlas_Item", "Block"));

  stage.stageReward = AddItemIcon(card, "stageReward", Placement::At(Anchor::kRight, {-80, 3}, {120, 120}));
  AddTermText(stage.stageReward->Object(), "Caption", Placement::At(Anchor::kTop, {0, 4}, {150, 32}),
              "Lobby/Stage_Reward", LabelStyle(24, palette::kYellow));
}

UiParticleBurst& AddBurst(GameObject& parent, std::string name, const Placement& placement, SpriteRef sprite) {
  auto& burst = AddRect(parent, std::move(name), placement).AddComponent<UiParticleBurst>();
  burst.sprite = std::move(sprite);
  return burst;
}

void AddButtons(GameObject& controls, Fragment_Stage& stage) {
  // Both buttons and the burst of blocks share this place. UpdateButton shows one button at a
  // time, so they do not overlap.
  const Placement place = Placement::At(Anchor::kBottom, {0, 100}, {380, 136});
  stage.enterBtn = AddPriceButton(controls, "enterBtn", place, Tone::Green);
  stage.enterBtn->titleText->Object().AddComponent<LocalisedText>("Lobby/Stage_Enter");

  const SpriteRef block = FindSprite("Atlas_Item", "Block");
  stage.chargeButton = AddPriceButton(controls, "chargeButton", place, Tone::Yellow);
  stage.chargeButton->titleText->Object().AddComponent<LocalisedText>("Lobby/Stage_Charge");
  stage.chargeButton->goodsIcon->sprite = block;
  stage.chargeButton->GetButton().onClick.Connect(stage, [&stage] { stage.OnClickCharge(); });

  // Above both buttons lie the level and the blocks that a charge fills.
  stage.enterBtn->Object().AddComponent<PointedFrom>().side = PointerSide::Right;
  stage.chargeButton->Object().AddComponent<PointedFrom>().side = PointerSide::Right;
  // Right of the charge button, pointing at it.
  stage.chargeArr = AddRect(controls, "chargeArr", Placement::At(Anchor::kBottom, {202, 100}, {}));
  // The arrow hangs by its foot from this rectangle without size, so the turn swings it out to the
  // right. Its foot is 202 - 380 / 2 = 12 units from the button's edge. The bob is on the child
  // and therefore runs along the turned axis, towards the button and back.
  stage.chargeArr->SetLocalRotation(-90);
  AddBob(AddDecoration(*stage.chargeArr, "Arrow", Placement::Pinned(Anchor::kBottom, {}, {84, 98}), "arrow").Object(),
         24, 700ms);

  UiParticleBurst& blocks = AddBurst(controls, "chargeParticle", place, block);
  blocks.startSize = 76;
  blocks.scatterRadius = 130;
  blocks.arrivalSpread = 1100ms;
  // This handler runs for each block that lands, the next one once after the last of them. The
  // landings are spread over time, which lets the tab count the blocks in one by one.
  blocks.particleFinished.Connect(stage, [&stage] { stage.OnChargeParticle(); });
  blocks.lastParticleFinished.Connect(stage, [&stage] { stage.OnLastChargeParticle(); });
  blocks.Object().SetActive(false);
  stage.chargeParticle = blocks;

  // The sparks get no place here, since ShowBlockArriving moves them onto the part before it plays
  // them.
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
  Text& message = AddTermText(well, "Message", Placement::Fill({24, 14, 24, 14}), "Popup/MakeInfo_Desc", BodyStyle());
  auto& typing = message.Object().AddComponent<TextTypeAnimation>();
  typing.delay = 0.2F;
  // The value is a rate, not a length of time, so a longer translation types for longer: 140
  // letters take 2 seconds.
  typing.duration = kLettersPerSecond;
  // The dialog is built with CloseButton::None, so this button carries the tag and is the way out.
  AddTextButton(dialog.panel, kCloseButtonTag, Placement::At(Anchor::kBottom, {0, 96}, {300, 104}), Tone::Green,
                "Common/Common_Positive")
      .Object()
      .SetTag(kCloseButtonTag);
}

}  // namespace

GameObject& AddStageTab(GameObject& parent) {
  const TabPage tab = AddTabPage(parent, "fragmentStage", "stage_0");
  // Hidden before the component is added, so that its OnEnable and Start do not meet handles that
  // are still empty. The lobby shows the page when its tab is chosen.
  tab.page.SetActive(false);
  auto& stage = tab.page.AddComponent<Fragment_Stage>();
  stage.backdrop = tab.backdrop;
  AddRobot(tab.room, stage);
  AddHeader(tab.room, stage);
  const Placement corner = Placement::At(Anchor::kTopLeft, {80, -66}, {112, 116});
  stage.welcomePackButton = AddWelcomePackButton(tab.room, corner).Object();
  // Later siblings are drawn over earlier ones. The send-off therefore covers the robot and the
  // header, while the controls, added after it, stay in view.
  stage.sendOff = AddSendOff(tab.room, tab.backdrop);
  GameObject& controls = AddRect(tab.room, "Controls", Placement::AlongBottom(kControlsHeight));
  AddPartCard(controls, stage);
  AddButtons(controls, stage);
  return tab.page;
}

void RegisterStageTemplates() { Templates::Register("PopupMakeInfo", BuildMakeInfo); }

}  // namespace scrapline
