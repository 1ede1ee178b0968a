#include "shell/tutorial/tutorial_helper.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/highlight_overlay.h"
#include "shell/popups/root_popup.h"
#include "shell/tutorial/one_hint_at_a_time.h"
#include "shell/tutorial/pointer_arrow.h"

namespace scrapline {
namespace {

constexpr float kHoleSmoothness = 0.012F;
constexpr Seconds kClosingIn = 500ms;

}  // namespace

// Never over a popup that covers the target: neither of the two could then be tapped.
void TutorialHelper::Attach() {
  auto* popup = tutorialTarget_->GetComponentInParent<RootPopup>();
  GameObject* canvas = popup ? &popup->Object() : GameObject::Find("MainCanvas");
  if (!canvas) return;
  Object().SetParent(canvas, false);
  Object().SetLocalScale(1);
  RectTransform::Of(Object()).Place(Placement::Fill());
  Object().SetAsLastSibling();
  // Going down with the popup would leave the step unfinished, and perhaps time stopped.
  if (popup) popup->SetOnWillDestroyListener(WhileAlive(this, [this] { OnClickTargetObj(); }));
}

void TutorialHelper::Show(GameObject& target, Action cb) {
  tutorialTarget_ = target;
  tutorialFinishCallback_ = std::move(cb);
  Attach();
  auto& fade = Object().RequireComponent<HighlightOverlay>();
  target.GetOrAddComponent<HighlightMarker>().SetOverlay(fade);

  targetLooksPlain_ = !target.GetComponent<Button>();
  const Handle<Button> button = target.GetOrAddComponent<Button>();
  button->SetInteractable(false);
  target.SetActive(true);
  // After the target has woken, so that its own listeners come first.
  button->onClick.Connect(this, [this] { OnClickTargetObj(); });

  fade.smoothness = 1;
  TweenValue(this, fade.smoothness, kHoleSmoothness, kClosingIn, [&fade](float value) { fade.smoothness = value; })
      .InRealTime()
      .OnComplete([this, button] {
        PointAtTarget();
        LightUpTarget();
        button->SetInteractable(true);
      });
}

void TutorialHelper::PointAtTarget() const {
  pointerObj->RequireComponent<HintArrow>().SetUrgency(HintUrgency::Tutorial);
  StandBeside(*pointerObj, *tutorialTarget_);
  pointerObj->SetActive(true);
}

// The darkness lets the target through, but a text in the light does not say that it is the thing to tap.
void TutorialHelper::LightUpTarget() const {
  const RectTransform* target = RectTransform::Find(*tutorialTarget_);
  if (!targetLooksPlain_ || !target || !tapCue) return;
  const float scale = tutorialTarget_->WorldScale().y / Object().WorldScale().y;
  RectTransform::Of(*tapCue).SetSize(target->Size() * scale);
  tapCue->SetPosition(target->WorldCenter());
  tapCue->SetActive(true);
}

void TutorialHelper::OnClickTargetObj() {
  Guarded("a tutorial step", [this] {
    if (auto* marker = tutorialTarget_->GetComponent<HighlightMarker>()) marker->DestroyComponent();
    Invoke(std::exchange(tutorialFinishCallback_, {}));
  });
  Object().SetActive(false);
  pointerObj->SetActive(false);
  if (tapCue) tapCue->SetActive(false);
  Object().Destroy();
}

}  // namespace scrapline
