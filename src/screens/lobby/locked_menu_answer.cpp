/*
 * Answers a tap on a locked tab with a sound, a shaking padlock and a toast that fades out. Each
 * tap stops the tweens of the one before and resets what they moved, so quick taps restart the
 * answer instead of piling up.
 */
#include "screens/lobby/locked_menu_answer.h"

#include "engine/tween/moves.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {
namespace {

constexpr float kShakeDistance = 9;
constexpr Seconds kShakeSwing = 45ms;
// Must stay even: three swings out and three back end where they began, after 6 * 45 = 270 ms.
constexpr int kShakeSwings = 6;
constexpr Seconds kToastShown = 1600ms;
constexpr Seconds kToastFade = 250ms;

}  // namespace

void LockedMenuAnswer::Awake() {
  Object().RequireComponent<Button>().onClick.Connect(this, [this] { OnClick(); });
}

void LockedMenuAnswer::OnClick() const {
  SoundManager::Instance()->PlaySfx("sfx_locked");

  GameObject& lock = *padlock;
  KillTweens(lock);
  // A shake stopped halfway leaves the padlock off centre, and the next would swing from there.
  lock.SetLocalPosition({0, lock.LocalPosition().y});
  LocalMoveX(lock, kShakeDistance, kShakeSwing).SetLoops(kShakeSwings, LoopMode::Yoyo).InRealTime().OnComplete([&lock] {
    lock.SetLocalPosition({0, lock.LocalPosition().y});
  });

  toastText->Object().RequireComponent<LocalisedText>().SetTerm(toastTerm);
  GameObject& plate = *toast;
  plate.SetActive(true);
  KillTweens(plate);
  plate.SetLocalScale({1, 1});
  PunchScale(plate, 0.08F, 200ms).InRealTime();
  auto& group = plate.RequireComponent<CanvasGroup>();
  // The toast is shared, so a fade left from an earlier tap would hide the new text too soon.
  KillTweens(group);
  group.alpha = 1;
  Fade(group, 0, kToastFade).SetDelay(kToastShown).InRealTime().OnComplete([&plate] { plate.SetActive(false); });
}

}  // namespace scrapline
