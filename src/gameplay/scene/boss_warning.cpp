// A red band between two running hazard stripes. It lets touches through, and goes away by itself.
#include "gameplay/scene/scene_parts.h"
#include "shell/kit/kit.h"
#include "shell/kit/motion.h"
#include "shell/popups/root_popup.h"

namespace scrapline {
namespace {

constexpr Vec2 kBandSize{900, 210};
constexpr float kBandY = -267;  // from the top: over the HUD's wave alert
constexpr Vec2 kStripeTile{112, 28};

// A side of 1 is the upper edge and -1 the lower. The stripe's centre is at side * 105, on the
// edge itself, so half its height lies over the band. The same sign turns the running direction,
// which makes the two stripes run against each other.
void AddStripe(GameObject& band, float side) {
  const Placement place = Placement::Centered({0, side * kBandSize.y / 2}, {kStripeTile.x * 10, kStripeTile.y});
  Image& stripe = AddImage(band, "Stripe", place, UiSprite("hazard"));
  stripe.type = ImageType::Tiled;
  // The shift is exactly one tile, 112 units, so the last moment looks like the first and the loop
  // restarts without a visible jump.
  AddLoop(stripe.Object(), 600ms, Timing::Real).X(stripe.Object(), {{0, 0}, {1, side * kStripeTile.x, Ease::Linear}});
}

GameObject& AddBand(GameObject& root) {
  const Color red = Color::Hex(0xa81c26);
  GameObject& band = AddPlainImage(root, "Band", Placement::At(Anchor::kTop, {0, kBandY}, kBandSize), red).Object();
  for (const float side : {-1.0F, 1.0F}) {
    AddStripe(band, side);
    Image& sign = AddIcon(band, "Sign", Placement::Centered({side * 305, 0}, {104, 104}), UiSprite("icon_warning"));
    AddPulse(sign.Object(), 0.18F, 400ms);
  }
  AddTermText(band, "Title", Placement::Centered({0, 26}, {490, 100}), "InGame/Boss_Warning", LabelStyle(76));
  AddTermText(band, "Line", Placement::Centered({0, -50}, {490, 50}), "InGame/Boss_Incoming",
              LabelStyle(32, palette::kYellow));
  return band;
}

}  // namespace

void BuildBossWarning(GameObject& root) {
  auto& popup = root.AddComponent<RootPopup>();
  AddCanvas(root);
  root.AddComponent<CanvasGroup>().blocksRaycasts = false;
  Image& alarm = AddImage(root, "Alarm", Placement::Fill(), UiSprite("vignette"), palette::kRed);
  GameObject& band = AddBand(root);

  auto& animator = root.AddComponent<Animator>(Timing::Real);
  // Key times are fractions of the state's length, so the band opens in 0.12 * 2 s = 240 ms. The
  // alarm's sine passes three half waves, which gives three flashes, brightest at 1/6, 1/2 and
  // 5/6, and ends at zero alpha.
  animator.State("Show", 2s)
      .ScaleY(band, {{0, 0}, {0.12F, 1, Ease::OutBack}})
      .Pose([&alarm](float time) { alarm.color.a = 0.85F * std::abs(std::sin(3 * kPi * time)); })
      .Event(0, [&popup] { popup.PlaySfx("sfx_boss_siren"); })
      .AtEnd([&popup] { popup.OnClickClose(); });
  animator.State("Hide", 180ms).ScaleY(band, {{0, 1}, {1, 0, Ease::InBack}}).AtEnd([&popup] { popup.HideAnimDone(); });
}

}  // namespace scrapline
