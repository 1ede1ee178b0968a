/*
 * Builds one skill card: a tappable root, a select effect, and a body whose front and back trade
 * places in a flip. The builders fill an Item_SkillCard with references to its pictures, texts and
 * grade backgrounds, but leave the texts empty and choose no grade. The flip's animator sits on
 * the body alone, so turning the card leaves the tap area and the select effect as they are.
 */
#include "screens/hud/building/skill_card.h"

#include <array>

#include "base/format.h"
#include "screens/hud/item_skill_card.h"
#include "shell/kit/kit.h"
#include "shell/kit/motion.h"
#include "shell/tutorial/pointer_arrow.h"

namespace scrapline {
namespace {

// The kit's colours for the three rarities: green, blue and gold. The back is violet.
constexpr std::array kKitGrades{2, 3, 5};
constexpr Seconds kFlipTime = 220ms;

// A halo behind the card, and a ring that flashes out from it.
GameObject& AddSelectEffect(GameObject& card) {
  GameObject& effect = AddRect(card, "selectEffect", Placement::Fill());
  AddDecoration(effect, "Halo", Placement::Fill(-34), "glow_rect", palette::kYellow);
  Image& flash = AddDecoration(effect, "Flash", Placement::Fill(), "round_frame");
  auto& animator = effect.AddComponent<Animator>(Timing::Real);
  // Activating the effect is enough to set off the ring, while the halo stays for as long as the
  // effect is active.
  animator.defaultState = "Flash";
  // The ring starts to grow at once but keeps its full strength for the first 80 ms, then fades
  // out by 400.
  animator.State("Flash", 400ms)
      .Scale(flash.Object(), {{0, 1}, {1, 1.3F, Ease::OutQuad}})
      .Track({{0.2F, 1}, {1, 0}}, [&flash](float alpha) { flash.color.a = alpha; });
  effect.SetActive(false);
  return effect;
}

StarGrade& AddStars(GameObject& front) {
  GameObject& row = AddRow(front, "starGrade", Placement::AlongTop(52, -8), -4).Object();
  auto& grade = row.AddComponent<StarGrade>();
  // One star for each grade of the kit, so a fourth grade would bring a fourth star.
  for (std::size_t star = 0; star < kKitGrades.size(); ++star) {
    grade.stars.emplace_back(AddIcon(row, "Star", Placement::Sized({52, 52}), UiSprite("icon_star")).Object());
  }
  return grade;
}

void AddPrice(GameObject& front, Item_SkillCard& card) {
  GameObject& pill = AddDecoration(front, "Price", Placement::At(Anchor::kBottom, {0, 56}, {180, 52}), "pill").Object();
  // Shared by both icons, which would cover each other if they were active together.
  const Placement icon = Placement::At(Anchor::kLeft, {36, 1}, {38, 38});
  card.coinIcon = AddIcon(pill, "coinIcon", icon, UiSprite("icon_gift")).Object();
  card.adsIcon = AddIcon(pill, "adsIcon", icon, UiSprite("icon_ad")).Object();
  card.skillPriceText = AddText(pill, "Text", Placement::Fill({.left = 58, .right = 14}), "", LabelStyle(28));
}

GameObject& AddFront(GameObject& body, Item_SkillCard& card) {
  GameObject& front = AddRect(body, "Front", Placement::Fill());
  const Placement picture = Placement::At(Anchor::kTop, {0, -136}, {184, 184});
  for (const int grade : kKitGrades) {
    GameObject& background = AddDecoration(front, "Grade", Placement::Fill(), Format("card_panel_{0}", grade)).Object();
    AddDecoration(background, "Tile", picture, Format("icon_bg_{0}", grade));
    // The index is the place in kKitGrades and not the kit's number: 0 is green, 1 blue and 2
    // gold. The tile is a child of the panel, so the two switch together.
    card.gradeBgList.emplace_back(background);
  }
  card.skillIcon = AddSkillIcon(front, "skillIcon", Placement::At(Anchor::kTop, {0, -132}, {156, 156}));
  card.starGrade = AddStars(front);
  card.gearLevelText = AddText(front, "gearLevelText", Placement::At(Anchor::kTop, {0, -216}, {170, 44}), "",
                               LabelStyle(24, palette::kYellow));
  card.skillDescText = AddText(front, "skillDescText", Placement::AlongBottom(156, 84, 20), "", BodyStyle(27, kWhite));
  AddPrice(front, card);
  return front;
}

GameObject& AddBack(GameObject& body) {
  GameObject& back = AddDecoration(body, "Back", Placement::Fill(), "skill_card_back").Object();
  back.SetActive(false);
  return back;
}

void AddFlip(Animator& animator, std::string state, GameObject& body, GameObject& from, GameObject& to) {
  // The body is at zero width at 0.45, about 99 ms in, and the faces are exchanged at that same
  // share, so the change is never seen. The three 0.45 marks have to move together.
  animator.State(std::move(state), kFlipTime)
      .ScaleX(body, {{0, 1}, {0.45F, 0, Ease::InQuad}, {1, 1, Ease::OutQuad}})
      .ScaleY(body, {{0, 1}, {0.45F, 1.08F}, {1, 1}})
      .Active(from, 0, 0.45F)
      .Active(to, 0.45F);
}

}  // namespace

Item_SkillCard& AddSkillCard(GameObject& parent, std::string name, const Placement& placement) {
  // Clear but present, to give taps an area that keeps its width while the body narrows.
  GameObject& object = AddPlainImage(parent, std::move(name), placement, kClear).Object();
  auto& card = object.AddComponent<Item_SkillCard>();
  card.button = MakeTappable(object);
  card.button->onClick.Connect(card, [&card] { card.OnClick(); });
  // Added before the body, so that the halo lies behind the card.
  card.selectEffect = AddSelectEffect(object);
  // Its stars stand out over its top, under the door's banner.
  object.AddComponent<PointedFrom>().side = PointerSide::Below;

  GameObject& body = AddRect(object, "Body", Placement::Fill());
  GameObject& front = AddFront(body, card);
  GameObject& back = AddBack(body);
  card.animator = body.AddComponent<Animator>(Timing::Real);
  // Keeps the animator's state when the card goes inactive along with the door's panel.
  card.animator->keepStateWhenDisabled = true;
  // Show turns from the back to the front and Hide the other way; the face that is named first is
  // the one that goes.
  AddFlip(*card.animator, "Show", body, back, front);
  AddFlip(*card.animator, "Hide", body, front, back);
  return card;
}

}  // namespace scrapline
