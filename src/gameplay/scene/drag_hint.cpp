// A dialog in which a hand holds a toaster and drags it into a saw, over and over.
#include "gameplay/scene/scene_parts.h"
#include "shell/kit/motion.h"
#include "shell/kit/popup_frame.h"

namespace scrapline {
namespace {

constexpr Vec2 kDemoSize{556, 340};
// The top edge of the belt: its picture is 56 high and centred 28 below this.
constexpr float kBeltY = -96;
constexpr Vec2 kPickUp{-170, kBeltY + 56};
constexpr Vec2 kDropOff{50, kBeltY + 82};
constexpr Vec2 kSaw{150, kBeltY};

GameObject& AddProp(GameObject& demo, std::string name, Vec2 center, float size, SpriteRef sprite) {
  return AddIcon(demo, std::move(name), Placement::Centered(center, {size, size}), std::move(sprite)).Object();
}

void AddMachinery(GameObject& demo) {
  GameObject& saw = AddProp(demo, "Saw", kSaw, 170, WorldSprite("Saw"));
  AddLoop(saw, 1500ms, Timing::Real).Rotation(saw, {{0, 0}, {1, 360, Ease::Linear}});
  // The belt's rounded end lies outside the window.
  AddImage(demo, "Belt", Placement::Centered({40, kBeltY - 28}, {652, 56}), WorldSprite("Belt_0"));
  // Seven axles, 76 apart, run from -228 to 228, within the window's half width of 278.
  for (int roller = -3; roller <= 3; ++roller) {
    const Vec2 axle{76 * static_cast<float>(roller), kBeltY - 28};
    AddSpin(AddProp(demo, "Roller", axle, 34, WorldSprite("Belt_Roller")), 1500ms);
  }
}

// Load and Grip are empty holders that follow the same x and y curves, so toaster and hand travel
// as one, while each picture inside scales on its own.
void AddGesture(GameObject& demo) {
  GameObject& load = AddRect(demo, "Load", Placement::Centered(kPickUp, {}));
  GameObject& scrap = AddProp(load, "Scrap", {}, 128, FindSprite("Atlas_Object_Kitchen", "Toaster"));
  Image& ring = AddIcon(load, "Ring", Placement::Centered({}, {150, 150}), UiSprite("ring"));
  GameObject& flash = AddProp(demo, "Flash", {kSaw.x - 48, kSaw.y + 56}, 110, WorldSprite("Fx_Flash"));
  AddPulse(flash, 0.5F, 140ms);

  GameObject& grip = AddRect(demo, "Grip", Placement::Centered(kPickUp, {}));
  const SpriteRef hand = UiSprite("hand");
  Placement fingertip = Placement::Centered({}, {114, 128});
  // The sprite's own pivot, not the middle of its box, then sits on the grip point. Without a
  // sprite the centred pivot stays.
  if (hand) fingertip.pivot = hand->pivot;
  GameObject& finger = AddIcon(grip, "Hand", fingertip, hand).Object();

  // The hand comes down until 0.15, holds until 0.3, carries until 0.6 and grinds until 0.9.
  const Curve x{{0.3F, kPickUp.x}, {0.6F, kDropOff.x}, {0.9F, kDropOff.x + 36}};
  // The carry is an arc: from -40 up to 80 at 0.45, then down to -14 at the saw, and slowly to -34
  // while grinding.
  const Curve y{{0.3F, kPickUp.y}, {0.45F, kPickUp.y + 120}, {0.6F, kDropOff.y}, {0.9F, kDropOff.y - 20}};
  // Load and grip jump from the saw back to the pick-up point when the loop restarts. The jump is
  // not seen because the scrap has shrunk to nothing by 0.93 and the hand by 1, and both start
  // again from zero. Keep those zeros when changing the times. The animator sits on the demo, not
  // on the flash that it switches on and off.
  AddLoop(demo, 2800ms, Timing::Real)
      .X(load, x)
      .Y(load, y)
      .X(grip, x)
      .Y(grip, y)
      .Scale(finger, {{0, 0}, {0.07F, 1.25F}, {0.15F, 0.95F}, {0.9F, 0.95F}, {1, 0}})
      .Scale(scrap,
             {{0, 0}, {0.08F, 1, Ease::OutBack}, {0.15F, 1}, {0.24F, 1.12F}, {0.6F, 1}, {0.88F, 0.7F}, {0.93F, 0}})
      .Scale(ring.Object(), {{0.15F, 0.2F}, {0.33F, 1.3F, Ease::OutQuad}})
      .Track({{0.14F, 0}, {0.16F, 0.9F}, {0.33F, 0}}, [&ring](float alpha) { ring.color.a = alpha; })
      .Active(flash, 0.6F, 0.92F);
}

}  // namespace

void BuildDragHint(GameObject& root) {
  GameObject& panel =
      BuildDialog(root.AddComponent<RootPopup>(), {640, 730}, "InGame/Drag_Title", CloseButton::None).panel;

  GameObject& well = AddPanel(panel, "Well", Placement::Centered({0, 118}, kDemoSize + Vec2{12, 12}), "panel_inset");
  GameObject& demo = AddRect(well, "Demo", Placement::Centered({}, kDemoSize));
  // Cuts off the belt, which reaches to 366 on the right, at the window's edge of 278.
  demo.AddComponent<RectMask>();
  AddMachinery(demo);
  AddGesture(demo);

  AddTermText(panel, "Advice", Placement::Centered({0, -136}, {556, 130}), "InGame/Drag_Advice", BodyStyle());
  const Placement foot = Placement::Pinned(Anchor::kBottom, {0, kDialogInsets.bottom}, {300, 100});
  AddTextButton(panel, kCloseButtonTag, foot, Tone::Green, "InGame/Drag_Got_It").Object().SetTag(kCloseButtonTag);
}

}  // namespace scrapline
