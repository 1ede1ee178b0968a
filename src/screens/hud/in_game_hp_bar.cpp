/*
 * Fills the bar from the player's health ratio on request and, in LateUpdate while the run plays,
 * moves it to x 0 a fixed drop below the player.
 */
#include "screens/hud/in_game_hp_bar.h"

#include "engine/drawing/camera.h"
#include "engine/ui/slider.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/player.h"

namespace scrapline {
namespace {

constexpr float kDropBelowPlayer = 2.25F;

}  // namespace

void InGame_HpBar::UpdateInfo() { hpProgress->SetValue(Run().GetPlayer().GetHpRatio()); }

void InGame_HpBar::UpdatePos() const {
  if (Camera::Main()) Object().SetPosition({0, Run().GetPlayer().Object().Position().y - kDropBelowPlayer});
}

void InGame_HpBar::LateUpdate() {
  if (Run().IsPlaying()) UpdatePos();
}

}  // namespace scrapline
