/*
 * Assembles the level-up choice and hands its parts to the HUD: a dimmer, a panel of skill cards
 * that drops in from above, a reload button, and the bonus offer's glow, frame and buttons. Three
 * animators, each with a Show and a Hide state on real time, move the dimmer, the door and the
 * bonus buttons separately. The door reports the end of both its moves through an AnimEvent. The
 * bonus parts start inactive, and the level-up headline gives way when the bonus frame is active.
 */
#include "screens/hud/building/door.h"

#include "base/format.h"
#include "engine/components/anim_event.h"
#include "screens/hud/building/skill_card.h"
#include "screens/hud/item_skill_card.h"
#include "screens/hud/ui_in_game.h"
#include "shell/kit/kit.h"
#include "shell/kit/motion.h"

namespace scrapline {
namespace {

// From the middle of the screen.
constexpr float kHeadlineY = 492;
constexpr float kCardsY = 160;
constexpr float kButtonsY = -470;

// Show brings the drop down from this height and Hide takes it back there, so it has to lie beyond
// the top of the tallest canvas.
constexpr float kDoorAwayY = 1150;
constexpr float kHeadlineWidth = 600;

void AddBonusFrame(GameObject& panel, UI_InGame& hud) {
  GameObject& bonus = AddRect(panel, "bonusEffect", Placement::Fill());
  AddRibbon(bonus, {0, kHeadlineY}, kHeadlineWidth, "InGame/Bonus_Title", "ribbon_blue");
  // Half a pitch to either side of the middle, which is where the gaps lie in a row of three
  // cards.
  for (const float side : {-0.5F, 0.5F}) {
    const Placement between = Placement::Centered({side * kSkillCardPitch, kCardsY + 100}, {68, 68});
    // A child of the panel and not of the bonus frame, so activating the frame does not bring it
    // up; the HUD's list is the handle for that.
    GameObject& plus = AddIcon(panel, "plusIcon", between, UiSprite("icon_plus"), palette::kYellow).Object();
    AddPulse(plus, 0.18F, 800ms);
    plus.SetActive(false);
    hud.plusIcons.emplace_back(plus);
  }

  // Over the cards, to tell a player who taps one what it takes.
  const Placement cards = Placement::Centered({0, kCardsY}, {kSkillCardPitch * kSkillCardsInARow, kSkillCardSize.y});
  MakeTappable(AddPlainImage(bonus, "OnClickBonusFrame", cards, kClear).Object()).onClick.Connect(hud, [&hud] {
    hud.OnClickBonusFrame();
  });
  bonus.SetActive(false);
  hud.bonusEffect = bonus;
}

GameObject& AddBonusGlow(GameObject& panel) {
  GameObject& glow = AddRect(panel, "bonusEffectBg", Placement::Fill());
  AddRays(glow, {0, kCardsY}, 1300, palette::kBlue.WithAlpha(0.55F));
  AddDecoration(glow, "Halo", Placement::Centered({0, kCardsY}, {790, kSkillCardSize.y + 70}), "glow_rect",
                palette::kBlue);
  glow.SetActive(false);
  return glow;
}

void AddBonusButtons(UI_InGame& hud) {
  GameObject& container = AddRect(hud.Object(), "adContainer", Placement::Centered({0, kButtonsY}, {}));
  GameObject& buttons = AddRect(container, "Buttons", Placement::Sized({}));
  AddTextButton(buttons, "OnClickNoAllAds", Placement::Centered({-222, 0}, {250, 116}), Tone::Steel,
                "InGame/Bonus_Decline")
      .OnClick(hud, [&hud] { hud.OnClickNoAllAds(); });
  const KitButton takeAll = AddTextButton(buttons, "getAllAdsBtn", Placement::Centered({138, 0}, {410, 116}),
                                          Tone::Blue, "InGame/Bonus_Take_All", "icon_ad");
  takeAll.OnClick(hud, [&hud] { hud.OnClickGetAllAds(); });
  AddPulse(takeAll.Object(), 0.04F);
  hud.getAllAdsBtn = takeAll.button;
  buttons.SetActive(false);

  hud.adContainerAnimator = container.AddComponent<Animator>(Timing::Real);
  // The buttons stay inactive for the first 300 ms and grow in over the other 300.
  hud.adContainerAnimator->State("Show", 600ms)
      .Scale(buttons, {{0.5F, 0}, {1, 1, Ease::OutBack}})
      .Active(buttons, 0.5F);
  // Active stops just short of the end, so the buttons are left inactive once the state is over.
  hud.adContainerAnimator->State("Hide", 150ms)
      .Scale(buttons, {{0, 1}, {1, 0, Ease::InQuad}})
      .Active(buttons, 0, 0.99F);
}

// It hangs on the panel and not on the drop, so it stays in place while the cards fall, and the
// door's states scale it instead. They never activate it: that is left to the HUD.
Button& AddReloadButton(GameObject& panel, UI_InGame& hud) {
  const KitButton reload = AddTextButton(panel, "refreshBtn", Placement::Centered({0, kButtonsY}, {380, 108}),
                                         Tone::Yellow, "InGame/Reload", "icon_reload");
  reload.OnClick(hud, [&hud] { hud.OnClickReload(); });
  reload.Object().SetActive(false);
  return reload.button;
}

}  // namespace

Animator& AddDoorDimmer(UI_InGame& hud) {
  Image& dimmer = AddPlainImage(hud.Object(), "skillDimmed", Placement::Fill(), palette::kDimmer);
  GameObject& object = dimmer.Object();
  // Works on the palette's own alpha, so a share of 1 gives the dimmer's normal darkness and not
  // full black.
  const auto fade = [&dimmer](float share) { dimmer.color.a = palette::kDimmer.a * share; };
  auto& animator = object.AddComponent<Animator>(Timing::Real);
  animator.State("Show", 200ms).Track({{0, 0}, {1, 1}}, fade);
  // Switching the object off also sends the can back into the world's sorting, through the
  // CanSorting component that the HUD scene hangs on it.
  animator.State("Hide", 200ms).Track({{0, 1}, {1, 0}}, fade).AtEnd([&object] { object.SetActive(false); });
  object.SetActive(false);
  return animator;
}

void AddDoor(UI_InGame& hud) {
  GameObject& door = AddRect(hud.Object(), "skillContainer", Placement::Fill());
  GameObject& panel = AddRect(door, "Panel", Placement::Fill());
  GameObject& drop = AddRect(panel, "Drop", Placement::Fill());
  // First in the drop, so that it shines from behind the headline and the cards.
  hud.bonusEffectBg = AddBonusGlow(drop);
  GameObject& headline = AddRect(drop, "Headline", Placement::Fill());
  AddRibbon(headline, {0, kHeadlineY}, kHeadlineWidth, "InGame/Level_Up", "ribbon_yellow");
  for (int place = 0; place < kSkillCardsInARow; ++place) {
    hud.skillCardList.emplace_back(AddSkillCard(drop, Format("card{0}", place), SkillCardPlace(place, kCardsY)));
  }
  // Comes after the cards, so that its clear tap area lies over them and takes their taps while
  // the bonus is active.
  AddBonusFrame(drop, hud);
  hud.refreshBtn = AddReloadButton(panel, hud);
  panel.SetActive(false);
  AddBonusButtons(hud);

  auto& events = door.AddComponent<AnimEvent>();
  auto& animator = door.AddComponent<Animator>(Timing::Real);
  // The headline is decided while the state plays, so the bonus frame has to be switched on or off
  // before Show starts. The drop overshoots to -24 at 245 ms and then settles at 0.
  animator.State("Show", 350ms)
      .Active(panel, 0)
      .Pose([&headline, &hud](float) { headline.SetActive(!hud.bonusEffect->ActiveSelf()); })
      .Y(drop, {{0, kDoorAwayY}, {0.7F, -24, Ease::OutCubic}, {1, 0}})
      .Scale(hud.refreshBtn->Object(), {{0.5F, 0}, {1, 1, Ease::OutBack}})
      .AtEnd([&events] { events.CallCb(UI_InGame::kDoorOpenedEvent); });
  // The reload button is gone after 112 ms, well before the drop has left. The panel goes inactive
  // at the very end, just ahead of the closed event.
  animator.State("Hide", 280ms)
      .Active(panel, 0, 0.99F)
      .Y(drop, {{0, 0}, {1, kDoorAwayY, Ease::InCubic}})
      .Scale(hud.refreshBtn->Object(), {{0, 1}, {0.4F, 0, Ease::InQuad}})
      .AtEnd([&events] { events.CallCb(UI_InGame::kDoorClosedEvent); });
  hud.skillContainerAnimEvent = events;
  hud.skillContainerAnimator = animator;
}

}  // namespace scrapline
