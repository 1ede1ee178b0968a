/*
 * Builds screen pieces by adding child objects and components to a parent, and hands back
 * references for the caller to fill in or connect. Larger pieces are made from smaller ones: a
 * price button starts as a plain button, and tabs and item icons take their tap response from
 * MakeTappable. Many sprite names are put together from a tone or a grade, so they must match the
 * names in the UI atlas. Parts that depend on state, such as red dots and grade backgrounds, start
 * hidden.
 */
#include "shell/kit/kit.h"

#include <array>

#include "base/format.h"
#include "engine/tween/moves.h"
#include "shell/kit/motion.h"

namespace scrapline {
namespace {

// The deeper bottom inset leaves the lip free: on a 256 x 100 button the face is 232 x 78.
constexpr Insets kButtonFace{.left = 12, .bottom = 16, .right = 12, .top = 6};

const char* NameOf(Tone tone) {
  // Indexed by the value of Tone, so the order must be that of the enum; a tone without a name
  // makes at() throw.
  constexpr std::array kNames{"green", "yellow", "blue", "red", "steel", "violet", "orange"};
  return kNames.at(static_cast<std::size_t>(tone));
}

// LabelStyle wraps; with that off, a long text has to shrink instead of taking a second line.
TextStyle OneLine(TextStyle style) {
  style.wrap = false;
  return style;
}

void BuildCurrencyEntry(GameObject& entry) {
  RectTransform::Of(entry).Place(Placement::Sized({240, 72}));
  auto& info = entry.AddComponent<TopHud_Info>();
  AddDecoration(entry, "Pill", Placement::Centered({12, 0}, {216, 56}), "pill");
  info.icon = AddIcon(entry, "Icon", Placement::At(Anchor::kLeft, {36, 0}, {76, 76}), nullptr);
  info.text = AddText(entry, "Count", Placement::Fill({.left = 76, .right = 18}), "", OneLine(LabelStyle(34)));
}

}  // namespace

GameObject& AddPanel(GameObject& parent, std::string name, const Placement& placement, std::string_view sprite) {
  return AddImage(parent, std::move(name), placement, UiSprite(sprite)).Object();
}

Image& AddDecoration(GameObject& parent, std::string name, const Placement& placement, std::string_view sprite,
                     Color color) {
  Image& image = AddImage(parent, std::move(name), placement, UiSprite(sprite), color);
  image.raycastTarget = false;
  return image;
}

Text& AddRibbon(GameObject& parent, Vec2 center, float width, std::string term, std::string_view sprite) {
  GameObject& ribbon = AddDecoration(parent, "Ribbon", Placement::Centered(center, {width, 112}), sprite).Object();
  return AddTermText(ribbon, "Headline", Placement::Centered({0, 11}, {width - 140, 72}), std::move(term),
                     OneLine(LabelStyle(46)));
}

Slider& AddBar(GameObject& parent, std::string name, const Placement& placement, Tone tone) {
  // Steel is the one tone whose bar is not named after it: it takes bar_fill_white, while Blue
  // takes bar_fill_blue.
  const SpriteRef fill = UiSprite(Format("bar_fill_{0}", tone == Tone::Steel ? "white" : NameOf(tone)));
  return AddSlider(parent, std::move(name), placement, UiSprite("bar_back"), fill, 5);
}

GameObject& AddRedDot(GameObject& parent, Vec2 offset) {
  GameObject& dot =
      AddDecoration(parent, "RedDot", Placement::At(Anchor::kTopRight, offset, {40, 40}), "red_dot").Object();
  // The pulse plays only while the dot is active, so a hidden dot costs no motion and starts
  // pulsing when it is shown.
  AddPulse(dot, 0.15F);
  dot.SetActive(false);
  return dot;
}

KitButton AddButton(GameObject& parent, std::string name, const Placement& placement, Tone tone) {
  const std::string sprite = Format("button_{0}", NameOf(tone));
  GameObject& object = AddPanel(parent, std::move(name), placement, sprite);
  GameObject& face = AddRect(object, "Face", Placement::Fill(kButtonFace));
  auto& button = object.AddComponent<Button>();
  button.transition = ButtonTransition::SpriteSwap;
  button.normalSprite = UiSprite(sprite);
  button.pressedSprite = UiSprite(sprite + "_pressed");
  button.disabledSprite = UiSprite("button_disabled");
  // Only the face sinks, so children put straight on the button object stay where they are.
  button.sinkingContent = face;
  object.AddComponent<DefaultButton>();
  return {button, face};
}

KitButton AddTextButton(GameObject& parent, std::string name, const Placement& placement, Tone tone, std::string term,
                        std::string_view icon) {
  KitButton made = AddButton(parent, std::move(name), placement, tone);
  if (!icon.empty())
    made.icon = &AddIcon(made.face, "Icon", Placement::At(Anchor::kLeft, {36, 0}, {56, 56}), UiSprite(icon));
  // With an icon the label starts 68 units in, to make room for the picture; without one it has 4
  // on both sides and sits centred on the face.
  const Insets room{.left = icon.empty() ? 4.0F : 68.0F, .right = 4};
  made.label = &AddTermText(made.face, "Label", Placement::Fill(room), std::move(term), LabelStyle(34));
  return made;
}

KitButton AddIconButton(GameObject& parent, std::string name, const Placement& placement, Tone tone,
                        std::string_view icon) {
  KitButton made = AddButton(parent, std::move(name), placement, tone);
  made.icon = &AddIcon(made.face, "Icon", Placement::Fill(4), UiSprite(icon));
  return made;
}

PriceButton& AddPriceButton(GameObject& parent, std::string name, const Placement& placement, Tone tone) {
  const KitButton made = AddButton(parent, std::move(name), placement, tone);
  auto& price = made.Object().AddComponent<PriceButton>();
  price.button = made.button;
  price.titleText = AddText(made.face, "Title", Placement::AlongTop(50, 6, 4), "", OneLine(LabelStyle(36)));

  GameObject& row = AddRow(made.face, "PriceRow", Placement::AlongBottom(48, 4), 6).Object();
  price.goodsIcon = AddIcon(row, "Goods", Placement::Sized({48, 48}), nullptr);
  price.adsIcon = AddIcon(row, "Ads", Placement::Sized({46, 46}), UiSprite("icon_ad")).Object();
  price.adsIcon->SetActive(false);
  // Starts 0 wide, because the ContentFitter takes the width from the text.
  price.priceText = AddText(row, "Price", Placement::Sized({0, 48}), "", OneLine(LabelStyle(32)));
  price.priceText->Object().AddComponent<ContentFitter>(ContentFitter::Fit::Width);
  // On the button and not on its face, so it does not sink with a press.
  price.redDot = AddRedDot(made.Object());
  return price;
}

Button& MakeTappable(GameObject& object) {
  constexpr float kDip = 0.94F;
  auto& button = object.AddComponent<Button>();
  button.transition = ButtonTransition::None;
  // The scale at this call counts as the resting one, so it must be set beforehand: 0.5 dips to
  // 0.47 and returns to 0.5. The handler keeps its tween between calls, so that a quick release
  // can cut the dip short.
  button.stateChanged.Connect(
      object, [&object, rest = object.LocalScale(), dip = Tween(), down = false](ButtonState state) mutable {
        if (std::exchange(down, state == ButtonState::Pressed) == down) return;
        dip.Kill();
        dip = Scale(object, down ? rest * kDip : rest, 70ms).InRealTime();
      });
  object.AddComponent<DefaultButton>();
  return button;
}

Icon_Item& BuildItemIcon(GameObject& object) {
  MakeTappable(object);
  auto& icon = object.AddComponent<Icon_Item>();
  icon.defaultBg = AddPanel(object, "Background", Placement::Fill(), "icon_bg");
  // Grade 1 is at index 0 of the list, grade 2 at index 1, and so on. Children are added from back
  // to front, so the picture and the amount lie over the backgrounds.
  for (int grade = 1; grade <= kRarities; ++grade) {
    icon.gradeBgList.emplace_back(AddPanel(object, "GradeBackground", Placement::Fill(), Format("icon_bg_{0}", grade)));
    icon.gradeBgList.back()->SetActive(false);
  }
  // Anchors without extra size make the picture 0.76 of the object on both axes, about 97 of 128,
  // set slightly high to leave more room at the foot.
  const Placement picture{.anchorMin = {0.12F, 0.15F}, .anchorMax = {0.88F, 0.91F}, .sizeDelta = {}};
  icon.iconImage = AddIcon(object, "Picture", picture, nullptr);
  icon.amountText = AddText(object, "Amount", Placement::AlongBottom(40, 4, 4), "", OneLine(LabelStyle(32)));
  return icon;
}

Icon_Item& AddItemIcon(GameObject& parent, std::string name, const Placement& placement) {
  return BuildItemIcon(AddRect(parent, std::move(name), placement));
}

Icon_Skill& AddSkillIcon(GameObject& parent, std::string name, const Placement& placement) {
  return AddIcon(parent, std::move(name), placement, nullptr).Object().AddComponent<Icon_Skill>();
}

TabGroup& AddTabBar(GameObject& parent, std::string name, const Placement& placement,
                    const std::vector<TabCaption>& captions) {
  LinearLayout& row = AddRow(parent, std::move(name), placement, 12);
  row.stretchAcross = true;
  auto& group = row.Object().AddComponent<TabGroup>();
  group.offColor = palette::kPaleSteel;
  group.onSprite = UiSprite("tab_on");
  group.offSprite = UiSprite("tab_off");
  for (const TabCaption& caption : captions) {
    // The list is still empty for the first caption, since a tab is appended at the end of each
    // pass, so that one alone gets onSprite.
    Image& back = AddImage(row.Object(), caption.name, {}, group.tabs.empty() ? group.onSprite : group.offSprite);
    GameObject& object = back.Object();
    object.AddComponent<LayoutElement>().flexibleSize = {1, 0};
    MakeTappable(object);
    auto& tab = object.AddComponent<Tab>();
    tab.tabBg = back;
    tab.tabText = AddTermText(object, "Caption", Placement::Fill({14, 12, 14, 6}), caption.term, LabelStyle(32));
    tab.redDot = AddRedDot(object);
    group.tabs.emplace_back(tab);
  }
  return group;
}

TopHud& AddTopHud(GameObject& parent) {
  GameObject& bar = AddRect(parent, "HUDTop", Placement::AlongTop(kTopHudHeight));
  auto& hud = bar.AddComponent<TopHud>();
  // The row ends 120 short of the right edge, the side where the options button stands.
  LinearLayout& entries = AddRow(bar, "Entries", Placement::Fill({.left = 20, .right = 120}), 20);
  entries.alignment = Anchor::kLeft;
  hud.infoContainer = entries.Object();
  // The row stays empty here: the HUD gets the function that builds an entry, not a finished
  // entry.
  hud.infoPrefab = BuildCurrencyEntry;
  AddIconButton(bar, "OnClickOption", Placement::At(Anchor::kRight, {-66, 0}, {92, 92}), Tone::Steel, "icon_gear")
      .OnClick(hud, [&hud] { hud.OnClickOption(); });
  return hud;
}

}  // namespace scrapline
