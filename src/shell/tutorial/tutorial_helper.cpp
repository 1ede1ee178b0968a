#include "shell/tutorial/tutorial_helper.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/highlight_overlay.h"
#include "engine/ui/rect_transform.h"
#include "shell/popups/root_popup.h"
#include "shell/tutorial/pointer_arrow.h"

namespace scrapline {
namespace {

constexpr float kHoleSmoothness = 0.012F;
constexpr Seconds kClosingIn = 500ms;
constexpr Vec2 kPointerOffset{0, 32};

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
  // Before the button is added, which brings a rectangle of its own.
  targetHasRect_ = RectTransform::Find(target) != nullptr;
  tutorialFinishCallback_ = std::move(cb);
  Attach();
  auto& fade = Object().RequireComponent<HighlightOverlay>();
  target.GetOrAddComponent<HighlightMarker>().SetOverlay(fade);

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
        button->SetInteractable(true);
      });
}

// The highlight lies over its canvas from corner to corner, so a point of its own is one of that canvas.
void TutorialHelper::PointAtTarget() const {
  if (targetHasRect_) {
    pointerObj->SetPosition(tutorialTarget_->Position());
    pointerObj->SetLocalPosition(pointerObj->LocalPosition() + kPointerOffset);
  } else {
    pointerObj->SetPosition(tutorialTarget_->Position() + kPointerOffset);
  }
  AimPicture(*pointerObj, *tutorialTarget_);
  pointerObj->SetActive(true);
}

void TutorialHelper::OnClickTargetObj() {
  Guarded("a tutorial step", [this] {
    if (auto* marker = tutorialTarget_->GetComponent<HighlightMarker>()) marker->DestroyComponent();
    Invoke(std::exchange(tutorialFinishCallback_, {}));
  });
  Object().SetActive(false);
  pointerObj->SetActive(false);
  Object().Destroy();
}

}  // namespace scrapline
