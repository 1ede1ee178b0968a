/*
 * Builds the wave banner, the burn warning and the upgrade toast under the HUD, and leaves
 * references to them in it. PlayWhenActivated gives each an animator whose default state starts on
 * activation, so showing one takes no more than activating its object. The banner and the toast
 * play once and then put themselves away, while the warning loops until it is switched off. Times
 * in the tracks are shares of the state's length.
 */
#include "screens/hud/building/alerts.h"

#include "screens/hud/in_game_upgrade_toast.h"
#include "screens/hud/ui_in_game.h"
#include "shell/effects/tile_component.h"
#include "shell/kit/kit.h"
#include "shell/kit/motion.h"

namespace scrapline {
namespace {

// On game time, like all that happens in play.
AnimationState& PlayWhenActivated(GameObject& object, Seconds length) {
  // Inactive from the start, so that nothing plays while the caller is still adding tracks to the
  // state returned here.
  object.SetActive(false);
  auto& animator = object.AddComponent<Animator>();
  animator.defaultState = "Show";
  return animator.State("Show", length);
}

void AddRunningStripes(GameObject& band, const Placement& edge, TileComponent::MoveDir direction) {
  Image& stripes = AddDecoration(band, "Stripes", edge, "hazard_tile");
  stripes.type = ImageType::Tiled;
  // Made anew for each band, so the two, which run in opposite directions, share no material.
  stripes.material = std::make_shared<ImageMaterial>();
  auto& scroll = stripes.Object().AddComponent<TileComponent>();
  scroll.direction = direction;
  scroll.moveSpeed = 1.5F;
}

}  // namespace

void AddWaveAlert(UI_InGame& hud) {
  GameObject& alert = AddRect(hud.Object(), "waveAlert", Placement::At(Anchor::kTop, {0, -286}, {750, 104}));
  AddPlainImage(alert, "Band", Placement::Fill(), palette::kOutline.WithAlpha(0.75F)).raycastTarget = false;
  AddRunningStripes(alert, Placement::AlongTop(12), TileComponent::MoveDir::RightBottom_To_LeftTop);
  AddRunningStripes(alert, Placement::AlongBottom(12), TileComponent::MoveDir::LeftTop_To_RightBottom);
  Text& text = AddText(alert, "Text", Placement::Sized({680, 76}), "", LabelStyle(54, palette::kYellow));
  // Of the 1500 ms, the band opens in the first 150 and closes in the last 150. The text slides in
  // from the right by 330 ms, drifts slowly across the middle until 1170 and is gone by 1410,
  // before the band has fully closed.
  PlayWhenActivated(alert, 1500ms)
      .ScaleY(alert, {{0, 0}, {0.1F, 1, Ease::OutBack}, {0.9F, 1}, {1, 0, Ease::InQuad}})
      .X(text.Object(),
         {{0.04F, 700}, {0.22F, 16, Ease::OutCubic}, {0.78F, -16, Ease::Linear}, {0.94F, -700, Ease::InCubic}})
      .AtEnd([&alert] { alert.SetActive(false); });
  hud.waveAlert = alert;
  hud.waveAlertText = text;
}

void AddBurnWarning(UI_InGame& hud) {
  GameObject& warning = AddRect(hud.Object(), "warningAlert", Placement::Fill());
  Image& glow = AddDecoration(warning, "Glow", Placement::Fill(), "vignette", palette::kRed);
  GameObject& sign = AddDecoration(warning, "Sign", Placement::At(Anchor::kTop, {0, -182}, {0, 76}), "badge").Object();
  sign.AddComponent<LinearLayout>(Axis::Horizontal, 12.0F).padding = {.left = 22, .bottom = 4, .right = 28};
  // The badge is placed with a width of 0 and gets its real one here, from the icon, the text and
  // the padding.
  sign.AddComponent<ContentFitter>(ContentFitter::Fit::Width);
  AddIcon(sign, "Icon", Placement::Sized({52, 52}), UiSprite("icon_warning"));
  TextStyle style = LabelStyle(36);
  // The text also starts at width 0 and is fitted to its content, so wrapping would have no width
  // to work with.
  style.wrap = false;
  AddTermText(sign, "Text", Placement::Sized({0, 64}), "InGame/Burn_Warning", style)
      .Object()
      .AddComponent<ContentFitter>(ContentFitter::Fit::Width);
  // Glow and sign end each round on the values they began with, 0.25 and 1, so the loop shows no
  // jump.
  PlayWhenActivated(warning, 800ms)
      .Track({{0, 0.25F}, {0.5F, 0.7F}, {1, 0.25F}}, [&glow](float alpha) { glow.color.a = alpha; })
      .Scale(sign, {{0, 1}, {0.5F, 1.08F}, {1, 1}})
      .Loop();
  hud.warningAlert = warning;
}

// It comes up out of the can, where it hides nothing of the belt.
void AddUpgradeToast(UI_InGame& hud) {
  GameObject& object = AddRect(hud.Object(), "upgradeToast", Placement::Sized({}));
  auto& toast = object.AddComponent<InGameUpgradeToast>();
  AddRays(object, {}, 340, palette::kYellow.WithAlpha(0.8F));
  AddDecoration(object, "Tile", Placement::Sized({144, 144}), "icon_bg_5");
  toast.skillIcon = AddSkillIcon(object, "skillIcon", Placement::Centered({0, 3}, {120, 120}));
  // Y climbs through the whole play, from -300 to -110, so the toast is still rising while it
  // shrinks away in the last 195 ms.
  PlayWhenActivated(object, 1300ms)
      .Scale(object, {{0, 0}, {0.2F, 1, Ease::OutBack}, {0.85F, 1}, {1, 0, Ease::InBack}})
      .Y(object, {{0, -300}, {0.2F, -200, Ease::OutCubic}, {0.85F, -185, Ease::Linear}, {1, -110, Ease::InQuad}})
      .AtEnd([&toast] { toast.Hide(); });
  hud.upgradeToast = toast;
}

}  // namespace scrapline
