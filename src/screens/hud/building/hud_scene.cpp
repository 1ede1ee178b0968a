// The world is centred on a screen of any height. So whatever stands in it, such as the can, is placed from the middle
// of the canvas, and only the wave bar and the exit cling to the top.
#include "screens/hud/building/hud_scene.h"

#include "engine/components/safe_area.h"
#include "engine/drawing/screen.h"
#include "engine/scene/templates.h"
#include "engine/ui/ui_particle_burst.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/layers.h"
#include "gameplay/run/player.h"
#include "gameplay/scene/game_scene.h"
#include "screens/hud/building/alerts.h"
#include "screens/hud/building/door.h"
#include "screens/hud/building/skill_card.h"
#include "screens/hud/in_game_hp_bar.h"
#include "screens/hud/press_machine_button.h"
#include "screens/hud/press_particle.h"
#include "screens/hud/ui_in_game.h"
#include "screens/popups/run_popup_templates.h"
#include "shell/kit/kit.h"
#include "shell/kit/motion.h"
#include "shell/tutorial/pointer_arrow.h"

namespace scrapline {
namespace {

// From the middle of the screen.
constexpr float kCanY = -367;
constexpr float kExpGaugeY = -492;
constexpr float kPressButtonY = -244;

SpriteRef WorldArt(std::string_view name) { return FindSprite("Atlas_World", name); }

// A bar with a steel rim, which shows its length against the dark of the scene. Scrap behind it can still be grabbed.
Slider& AddGauge(GameObject& parent, std::string name, const Placement& placement, Tone tone) {
  GameObject& frame = AddRect(parent, std::move(name), placement);
  AddDecoration(frame, "Rim", Placement::Fill(-6), "gauge_rim");
  Slider& bar = AddBar(frame, "Bar", Placement::Fill(), tone);
  // Covers the rim and the images that AddBar made, but not what is added to the bar later.
  for (Image* image : frame.GetComponentsInChildren<Image>(true)) image->raycastTarget = false;
  return bar;
}

// --- The top

// One wave's share of the bar.
void BuildStageCell(GameObject& cell) {
  RectTransform::Of(cell).Place(Placement::Sized({0, 30}));
  // Cells have no width of their own and equal flexible shares, so the row splits evenly: with
  // four waves, each cell gets a quarter.
  cell.AddComponent<LayoutElement>().flexibleSize = {1, 0};
}

void BuildStageLine(GameObject& cell) {
  BuildStageCell(cell);
  // Lines join the bar after AddGauge has gone over its images, so each has to give up input for
  // itself.
  AddPlainImage(cell, "Line", Placement::At(Anchor::kRight, {}, {4, 30}), palette::kDusk).raycastTarget = false;
}

void AddTopBar(UI_InGame& hud) {
  GameObject& top = AddRect(hud.Object(), "Top", Placement::Fill());
  auto& safeArea = top.AddComponent<SafeArea>();
  // The top edge gives way to a notch, while the bottom stays where the screen ends.
  safeArea.ConformY = true;
  safeArea.ConformBottom = false;

  hud.exitBtn =
      AddIconButton(top, "exitBtn", Placement::At(Anchor::kTopLeft, {84, -44}, {88, 88}), Tone::Steel, "icon_close")
          .OnClick(hud, [&hud] { hud.OnClickExit(); })
          .Object();

  hud.stageProgress = AddGauge(top, "stageProgress", Placement::At(Anchor::kTop, {0, -34}, {452, 40}), Tone::Yellow);
  // This is the slider inside the frame, so the lines and the boss icon are placed against the bar
  // itself and not its rim.
  GameObject& bar = hud.stageProgress->Object();
  hud.stageLineContainer = AddRow(bar, "stageLineContainer", Placement::Fill(5)).Object();
  // Kept as a builder, so that further cells can be made from it to suit the number of waves.
  hud.stageLineObj = BuildStageLine;
  BuildStageLine(hud.stageLineContainer->AddChild("StageLine"));
  // The last wave needs no line, since the end of the bar closes it: four waves take three lines.
  BuildStageCell(hud.stageLineContainer->AddChild("LastWave"));
  hud.stageLineContainer->SetActive(false);
  AddIcon(bar, "Boss", Placement::At(Anchor::kRight, {4, 2}, {64, 64}), UiSprite("icon_boss"));
  hud.stageText = AddText(top, "stageText", Placement::At(Anchor::kTop, {0, -86}, {400, 44}), "",
                          LabelStyle(26, palette::kPaleSteel));
}

// --- The can

// In play it is sorted into the world, so that chunks fall in between its halves and their numbers rise out of it.
// This, on the dimmer of a choice, brings it in front of that.
class CanSorting : public Component {
 public:
  // Filled by AddCanHalf. A half missing from this list would stay behind the dimmer during a
  // choice.
  std::vector<Handle<Canvas>> halves;

 private:
  // Enabling the dimmer ends the override, so the halves fall back to their place in the canvas,
  // where they come after the dimmer and so in front of it.
  void OnEnable() override { SortIntoWorld(false); }
  void OnDisable() override { SortIntoWorld(true); }

  void SortIntoWorld(bool inWorld) const {
    for (const auto& half : halves) half->overrideSorting = inWorld;
  }
};

GameObject& AddCanHalf(GameObject& bottom, std::string name, std::string_view art, int order, CanSorting& sorting) {
  Image& image = AddIcon(bottom, std::move(name), Placement::Centered({0, kCanY}, {}), WorldArt(art));
  // The placement gives no size, so the image takes that of its art.
  image.SetNativeSize();
  auto& canvas = image.Object().AddComponent<Canvas>();
  // Puts the half into the world from the start. The dimmer is inactive while the HUD is built, so
  // the sorting component cannot be relied on to do it.
  canvas.OverrideSorting(SortingLayer::Default, order);
  sorting.halves.emplace_back(canvas);
  return image.Object();
}

void AddBottomBar(UI_InGame& hud) {
  GameObject& container =
      AddRect(hud.Object(), "bottomContainer", Placement::Centered({0, UI_InGame::kBottomBarRestY}, {}));
  hud.bottomContainerRt = container;
  // Undoes the container's offset, so that at rest the children count from the middle of the
  // screen: the can's -367 is its true height. Moving the container by -100 then takes the can,
  // its text and the gauge to 100 below their places.
  GameObject& bottom = AddRect(container, "Bottom", Placement::Centered({0, -UI_InGame::kBottomBarRestY}, {}));

  // Needs the dimmer's animator to be in the HUD already, so AddDoorDimmer has to run first.
  auto& sorting = hud.skillDimmedAnimator->Object().AddComponent<CanSorting>();
  hud.canBack = AddCanHalf(bottom, "canBack", "Hopper_Back", DrawOrder::kDeck, sorting);
  RectTransform::Of(*hud.canBack).SetPivot(WorldArt("Hopper_Back")->pivot);
  // One step above the numbers, so that they rise from behind the front half and still pass before
  // the back one.
  hud.canFront = AddCanHalf(bottom, "canFront", "Hopper_Front", DrawOrder::kNumbers + 1, sorting);
  hud.levelText = AddText(*hud.canFront, "levelText", Placement::Centered({0, -14}, {260, 84}), "", LabelStyle(40));
  hud.skillLoadProgress =
      AddGauge(bottom, "skillLoadProgress", Placement::Centered({0, kExpGaugeY}, {492, 46}), Tone::Green);
}

// --- The press

void AddPressButton(UI_InGame& hud) {
  // A point on the right edge with no size. The button inside is centred 59 to its left and is 112
  // wide, so it ends 3 short of the edge, and moving the container slides the whole button in or
  // out.
  GameObject& container =
      AddRect(hud.Object(), "pressBtnContainer", Placement::At(Anchor::kRight, {0, kPressButtonY}, {}));
  hud.pressBtnContainerRt = container;
  const KitButton made = AddButton(container, "pressBtn", Placement::Centered({-59, 0}, {112, 168}), Tone::Red);
  auto& button = made.Object().AddComponent<PressMachineButton>();
  button.btn = made.button;
  AddIcon(made.face, "Icon", Placement::At(Anchor::kTop, {0, -42}, {78, 78}), UiSprite("icon_press"));
  button.chargeProgress = AddBar(made.face, "chargeProgress", Placement::AlongBottom(26, 6, -2), Tone::Yellow);
  button.leftPressCountText =
      AddText(made.face, "leftPressCountText", Placement::AlongBottom(40, 30, -10), "", LabelStyle(30));
  hud.pressBtn = button;
}

// Builds one burst from a bare object. The carrier hears of particles as they finish, and the
// object switches itself off after the last of them, so it has to be activated again for another
// use.
void BuildPressParticle(GameObject& object) {
  RectTransform::Of(object).Place(Placement::Sized({}));
  auto& burst = object.AddComponent<UiParticleBurst>();
  burst.sprite = WorldArt("Fx_PressPoint");
  burst.count = 5;
  burst.startSize = 30;
  burst.scatterRadius = 70;
  burst.arrivalSpread = 200ms;
  auto& carrier = object.AddComponent<PressParticle>();
  burst.particleFinished.Connect(carrier, [&carrier] { carrier.OnAnyParticleFinished(); });
  burst.lastParticleFinished.Connect(object, [&object] { object.SetActive(false); });
}

// --- The whole

// Back to front.
UI_InGame& BuildHud(GameObject& canvas) {
  AddCanvas(canvas);
  auto& hud = AddRect(canvas, "UI_InGame", Placement::Fill()).AddComponent<UI_InGame>();
  AddBurnWarning(hud);
  AddWaveAlert(hud);
  AddTopBar(hud);
  AddPressButton(hud);
  hud.pressParticleContainerRt = AddRect(hud.Object(), "pressParticleContainer", Placement::Fill());
  AddUpgradeToast(hud);
  hud.skillDimmedAnimator = AddDoorDimmer(hud);
  // Stands between the other two on purpose: after the dimmer, so that the can comes in front of
  // it during a choice, and before the door, so that the cards come in front of the can.
  AddBottomBar(hud);
  AddDoor(hud);
  hud.arrowPrefab = BuildPointerArrow;
  return hud;
}

InGame_HpBar& BuildHealthBar(GameObject& object) {
  Canvas& canvas = AddCanvas(object);
  // This canvas lives in the world at a size of its own, so it must not be stretched to the view.
  canvas.fitsView = false;
  canvas.OverrideSorting(SortingLayer::Default, DrawOrder::kEffects);
  RectTransform::Of(object).Place(Placement::Sized({}));
  // Lets the parts below be placed in canvas units: the bar's 150 becomes 150 times this factor in
  // the world.
  object.SetLocalScale(kWorldUnitsPerCanvasUnit);

  auto& bar = object.AddComponent<InGame_HpBar>();
  bar.hpProgress = AddBar(object, "hpProgress", Placement::Centered({8, -4}, {150, 28}), Tone::Green);
  bar.hpProgress->SetValue(1);
  AddIcon(object, "Heart", Placement::Centered({-70, -4}, {42, 42}), UiSprite("icon_heart"));
  return bar;
}

}  // namespace

void BuildRunWithHud(GameObject& root) {
  // The run comes first, since the health bar and the HUD are then attached to the player and the
  // manager it makes.
  GameManager& run = BuildGameScene(root);
  run.player->hpBar = BuildHealthBar(root.AddChild("hpBar"));
  run.ui = BuildHud(root.AddChild("MainCanvas"));
}

void RegisterHudTemplates() {
  // Has to happen before the first burst is instantiated, because that looks its builder up by
  // this key.
  Templates::Register(PressParticle::kKey, BuildPressParticle);
  RegisterRunPopupTemplates();
}

}  // namespace scrapline
