/*
 * Builds the capsule machine's tab: a row of gear tiles, the machine with its tray and crank, the
 * buttons and the effects. Each helper hangs its objects under the given parent and stores handles
 * in Fragment_Upgrade, which runs the tab afterwards. Sibling order matters throughout, since it
 * decides what covers what, and the tray's colliders must agree with the pictures in the machine's
 * own coordinates.
 */
#include "base/format.h"
#include "core/const.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "screens/lobby/tab_page.h"
#include "screens/lobby/ui_lobby.h"
#include "screens/lobby/upgrade/capsule_builder.h"
#include "screens/lobby/upgrade/fragment_upgrade.h"
#include "screens/lobby/upgrade/upgrade_builders.h"
#include "shell/kit/kit.h"
#include "shell/kit/scale_to_fit.h"
#include "shell/tutorial/pointer_arrow.h"

namespace scrapline {
namespace {

constexpr Vec2 kTileSize{136, 168};
// Leaves a gap of 8 between tiles 136 wide.
constexpr float kTilePitch = 144;
constexpr Vec2 kLeverSize{380, 128};
constexpr Placement kLeverPlace = Placement::Pinned(Anchor::kBottom, {0, 28}, kLeverSize);
constexpr Placement kSkipPlace = Placement::Pinned(Anchor::kBottom, {0, 40}, {320, 104});
// One step above the lobby's touch blocker, so that what uses it is drawn over the blocker.
constexpr int kAboveTouchBlocker = UI_Lobby::kBlockerOrder + 1;

// From the middle of the machine's pictures.
constexpr Vec2 kMachineSize{660, 780};
constexpr Vec2 kChute{0, 0};
// The space where capsules come to rest, 564 wide and 278 high. AddTrayWalls builds around it, so
// it has to follow the machine's picture.
constexpr Rect kTray{{-282, -300}, {282, -22}};

SpriteRef LobbySprite(std::string_view name) { return FindSprite("Atlas_Lobby", name); }

// --- Tiles

GameObject& AddLevelUpEffect(GameObject& tile) {
  GameObject& effect = AddRect(tile, "LevelUp", Placement::Fill());
  // Hidden until Item_MyChip::ShowLevelUp shows it; the end of the animation hides it again.
  effect.SetActive(false);
  Image& flash = AddDecoration(effect, "Flash", Placement::Fill(-30), "glow_rect", palette::kYellow);
  GameObject& sign = AddDecoration(effect, "Sign", Placement::Sized({kTileSize.x + 4, 44}), "bar_fill_orange").Object();
  TextStyle oneLine = LabelStyle(24);
  // The sign is only 44 high, which leaves no room for a second line.
  oneLine.wrap = false;
  AddTermText(sign, "Label", Placement::Fill({2, 2, 2, 0}), "Popup/Gacha_Level_Up", oneLine);
  auto& animator = effect.AddComponent<Animator>();
  animator.defaultState = "Show";
  // Key times are shares of the 900 ms: the flash is gone at 0.6, or 540 ms, and the sign starts
  // to shrink at 0.85, or 765 ms.
  animator.State("Show", 900ms)
      .Track({{0, 0.8F}, {0.6F, 0}}, [&flash](float alpha) { flash.color.a = alpha; })
      .Y(sign, {{0, 50}, {0.3F, 78, Ease::OutCubic}})
      .Scale(sign, {{0, 0.6F}, {0.25F, 1, Ease::OutBack}, {0.85F, 1}, {1, 0, Ease::InBack}})
      .AtEnd([&effect] { effect.SetActive(false); });
  return effect;
}

Item_MyChip& AddTile(GameObject& slot, E_GearType gear) {
  GameObject& object = AddPanel(slot, Format("tile{0}", EnumName(gear)), Placement::Fill(), "panel_plain");
  auto& tile = object.AddComponent<Item_MyChip>();
  // The task is not awaited here; OnClick catches its own exceptions.
  MakeTappable(object).onClick.Connect(tile, [&tile] { tile.OnClick(); });
  const SpriteRef chip = FindSprite("Atlas_Item", Format("Chip_{0}", EnumName(gear)));
  // The picture is an object of its own, so that the flinch in ShowChipArrival scales it without
  // the tile.
  tile.picture = AddIcon(object, "Picture", Placement::Centered({0, 31}, {88, 88}), chip).Object();
  tile.levelText = AddText(object, "Level", Placement::Centered({0, -27}, {120, 34}), "", LabelStyle(28));
  tile.expBar = AddBar(object, "Chips", Placement::Centered({0, -56}, {112, 24}), Tone::Green);
  // Lies across the level and the bar, which SetGearType hides while the gear is locked.
  tile.lockIcon = AddIcon(object, "Lock", Placement::Centered({0, -42}, {52, 52}), UiSprite("icon_lock")).Object();
  tile.levelUpEffect = AddLevelUpEffect(object);
  return tile;
}

// They pop in one after another, the first time that the tab is shown.
void AddTiles(GameObject& room, Fragment_Upgrade& fragment) {
  auto& animator = fragment.Object().AddComponent<Animator>(Timing::Real);
  animator.defaultState = "Show";
  AnimationState& show = animator.State("Show", 450ms);
  // Two pitches left of the middle, so five tiles are centred, from -288 to 288.
  Vec2 position{-2 * kTilePitch, 0};
  float start = 0;
  for (const E_GearType gear : Const::BASE_GEAR) {
    // The slot takes the pop-in scale and the tile fills it, so the entrance leaves the tile's own
    // scale alone.
    GameObject& slot =
        AddRect(room, "Slot", Placement::At(Anchor::kTop, position - Vec2{0, kTileSize.y / 2}, kTileSize));
    fragment.myChipObjects.emplace_back(AddTile(slot, gear));
    // Each start is 0.1 of the clip after the one before. A fifth tile runs from 0.4 to 1, exactly
    // to the end; a sixth would run past it.
    show.Scale(slot, {{start, 0}, {start + 0.6F, 1, Ease::OutBack}});
    position.x += kTilePitch;
    start += 0.1F;
  }
}

// --- The machine

// Thick, so that no capsule passes through in one step. The roof leaves room for the chute.
void AddTrayWalls(GameObject& machine) {
  constexpr float kThickness = 200;
  constexpr float kChuteHalfWidth = 80;
  constexpr float kChuteTop = 60;
  // The tray grown by the thickness on each side: from -482, -500 to 482, 178.
  const Rect outside{kTray.min - Vec2{kThickness, kThickness}, kTray.max + Vec2{kThickness, kThickness}};
  GameObject& walls = AddRect(machine, "TrayWalls", Placement::Sized({}));
  // In order: the floor, the left and right sides, the two halves of the roof and a lid. The
  // halves leave a shaft 160 wide above the tray, and the lid closes it at 60. The chute's point
  // at height 0 lies inside this shaft, between the tray's top at -22 and the lid.
  for (const Rect& wall :
       {Rect{outside.min, {outside.max.x, kTray.min.y}}, Rect{outside.min, {kTray.min.x, outside.max.y}},
        Rect{{kTray.max.x, outside.min.y}, outside.max},
        Rect{{outside.min.x, kTray.max.y}, {-kChuteHalfWidth, outside.max.y}},
        Rect{{kChuteHalfWidth, kTray.max.y}, outside.max}, Rect{{outside.min.x, kChuteTop}, outside.max}}) {
    walls.AddComponent<BoxCollider>(wall.Size(), wall.Center());
  }
}

void AddCrank(GameObject& parent, Fragment_Upgrade& fragment) {
  GameObject& crank =
      AddIcon(parent, "Crank", Placement::Centered({192, 181}, {112, 112}), LobbySprite("machine_crank")).Object();
  auto& turn = crank.AddComponent<DoTweenScriptComponent>();
  // The crank waits until it is told to turn.
  turn.AutoPlay = false;
  // In thirds, since each step turns the shortest way.
  for (const float degrees : {-120.0F, -240.0F, -360.0F}) {
    turn.Tweens.push_back({.TweenType = DoTweenInfo::Type::LocalRotation,
                           .To = {.z = degrees},
                           .Duration = 0.12F,
                           .EaseType = Ease::Linear});
  }
  // Only the last third slows down, so the three steps of 0.12 s look like one turn.
  turn.Tweens.back().EaseType = Ease::OutQuad;
  // Set on the last step alone, so that LerverAnimDone is called once for the whole turn and not
  // once for each third.
  turn.Tweens.back().Callback.Connect(fragment, [&fragment] { fragment.LerverAnimDone(); });
  fragment.leverTween = turn;
}

void AddMachine(GameObject& room, Fragment_Upgrade& fragment) {
  // Keeps the machine clear of its neighbours: 164 at the bottom for the lever and 176 at the top
  // for the tiles.
  GameObject& space = AddRect(room, "MachineSpace", Placement::Fill({16, kLeverSize.y + 36, 16, kTileSize.y + 8}));
  GameObject& machine = AddIcon(space, "Machine", Placement::Sized(kMachineSize), LobbySprite("machine_back")).Object();
  machine.AddComponent<ScaleToFit>();
  // The walls are children of the machine, so they share its coordinates and its scaling.
  AddTrayWalls(machine);

  AddIcon(machine, "PowerIcon", Placement::Centered({-92, 335}, {48, 48}), UiSprite("icon_power"));
  fragment.powerScoreText =
      AddText(machine, "powerScoreText", Placement::Centered({24, 335}, {184, 58}), "", LabelStyle(44));

  // The front lies among the capsules: each starts behind it, and comes out of the chute to lie before it.
  const Vec2 origin = kChute - Fragment_Upgrade::kChuteMouth;
  // Shifted so that the point kChuteMouth inside the container falls on kChute of the machine.
  GameObject& capsules = AddRect(machine, "capsuleContainer", Placement::Centered(origin, {}));
  fragment.capsuleContainer = capsules;
  // It has to be a sibling of the capsules: GachaCapsule::ChangeSortingOrder moves a capsule to
  // the first place, behind it, and then to the last, before it. Taking off the origin cancels the
  // container's shift, so the position is again measured from the machine's middle.
  GameObject& front =
      AddIcon(capsules, "Front", Placement::Centered(Vec2{0, -140} - origin, {660, 500}), LobbySprite("machine_front"))
          .Object();
  // The crank and the hint belong to the front, so a capsule passes behind or before all three
  // together.
  AddCrank(front, fragment);
  TextStyle hint = LabelStyle(28, palette::kPaleSteel);
  hint.minSize = kSmallestText + 2;  // the machine may be drawn a little smaller than it is
  fragment.infoText =
      AddTermText(front, "infoText", Placement::Centered({0, -203}, {556, 62}), "Lobby/Upgrade_Info", hint);
  fragment.infoText->raycastTarget = true;

  // Comes after the container, so it covers the capsules however they are ordered among
  // themselves.
  AddIcon(machine, "Glass", Placement::Centered({0, -214}, {564, 172}), LobbySprite("machine_glass"));
}

// --- The rest

void AddButtons(GameObject& room, Fragment_Upgrade& fragment) {
  fragment.pullBtn = AddPriceButton(room, "pullBtn", kLeverPlace, Tone::Green);
  fragment.pullBtn->GetDefaultButton()->pressedActionEnable = true;
  // Just above it lies the explanation, which an arrow from above would lie on and seem to point at.
  fragment.pullBtn->Object().AddComponent<PointedFrom>().side = PointerSide::Right;

  // Takes nearly the same place as the lever, so it starts hidden.
  GameObject& skip = AddTextButton(room, "skipBtn", kSkipPlace, Tone::Orange, "Popup/Gacha_Skip", "icon_skip").Object();
  // A canvas of its own lifts the button over the touch blocker, so that it can be tapped while
  // the rest is blocked.
  skip.AddComponent<Canvas>().OverrideSorting(SortingLayer::UI, kAboveTouchBlocker);
  skip.SetActive(false);
  fragment.skipBtn = skip.RequireComponent<DefaultButton>();
}

GameObject& AddConfetti(GameObject& parent) {
  GameObject& confetti = AddRect(parent, "Confetti", Placement::Centered({0, 80}, {}));
  // Showing the object is what plays it, through the default state.
  confetti.SetActive(false);
  auto& animator = confetti.AddComponent<Animator>();
  animator.defaultState = "Show";
  AnimationState& show = animator.State("Show", 2s);
  for (const Color color : {palette::kYellow, palette::kRed, palette::kGreen, palette::kBlue, palette::kViolet}) {
    auto& burst = AddRect(confetti, "Paper", Placement::Sized({})).AddComponent<UiParticleBurst>();
    burst.sprite = UiSprite("confetti");
    burst.color = color;
    burst.count = 14;
    burst.startSize = 34;
    burst.scatterRadius = 420;
    burst.arrivalSpread = 500ms;
    show.Event(0, [&burst] {
      // Clears a burst that is still running before the next begins.
      burst.Stop();
      burst.Play();
    });
  }
  return confetti;
}

// Its last particle lands within the second that follows the last capsule of an opening.
void BuildBurst(GameObject& object) {
  object.SetActive(false);
  RectTransform::Of(object).Place(Placement::Sized({}));
  auto& burst = object.AddComponent<UiParticleBurst>();
  burst.scatterRadius = 190;
  burst.lifetime = 550ms;
  // The last particle lands at most 550 + 400 = 950 ms after the start, which keeps within that
  // second. Lengthen either time only with this sum in mind.
  burst.arrivalSpread = 400ms;
}

}  // namespace

GameObject& AddUpgradeTab(GameObject& parent) {
  const TabPage tab = AddTabPage(parent, "fragmentUpgrade", "workshop");
  // Hidden before the fragment is added, as its handles are only filled by the steps below.
  tab.page.SetActive(false);
  auto& fragment = tab.page.AddComponent<Fragment_Upgrade>();

  AddTiles(tab.room, fragment);
  AddMachine(tab.room, fragment);
  AddButtons(tab.room, fragment);
  // A child of the page and not of the room, added after the room so that it lies over the tiles
  // and the machine.
  fragment.confettiEff = AddConfetti(tab.page);
  // Coins fly over the currency bar.
  fragment.frontContainer = AddRect(tab.page, "frontContainer", Placement::Fill());
  fragment.frontContainer->AddComponent<Canvas>().OverrideSorting(SortingLayer::UI, kAboveTouchBlocker);

  // These are builders, not finished objects: each capsule and burst is made from them when it is
  // needed. The three grades differ here only in picture and colour.
  fragment.capsuleNormalPrefab = CapsuleBuilder("capsule_normal", palette::kBlue);
  fragment.capsuleSilverPrefab = CapsuleBuilder("capsule_silver", palette::kPaleSteel);
  fragment.capsuleGoldPrefab = CapsuleBuilder("capsule_gold", palette::kYellow);
  fragment.particlePrefab = BuildBurst;
  return tab.page;
}

}  // namespace scrapline
