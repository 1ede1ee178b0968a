#include "base/random.h"
#include "core/game_root.h"
#include "core/rules/balancing.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/particles/floating_numbers.h"
#include "engine/tasks/waits.h"
#include "gameplay/objects/destructible_object.h"
#include "gameplay/objects/object_templates.h"
#include "gameplay/objects/tossed_bodies.h"
#include "gameplay/pool/pool_manager.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/spawn_points.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/root_popup.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {
namespace {

constexpr float kChunkCountedY = -4.5F;
constexpr int kGoldRainBars = 10;

constexpr Seconds kFirstGameDragHintDelay = 3s;
constexpr Seconds kDragHintDelay = 8s;

}  // namespace

Task<> GameManager::ShowCoin(Handle<DestructibleObject> from, Vec2 pos, bool ignoreRandomX) {
  const Handle<GameObject> chunk = co_await Pool().GetAsync(kDebrisKey, effectArea);
  chunk->SetPosition(pos);
  chunk->SetActive(true);
  chunk->RequireComponent<Debris>().Drop(*from, {pos.x < 0 ? -1.0F : 1.0F, 0}, ignoreRandomX);
  co_await WaitUntil([chunk] { return chunk->Position().y <= kChunkCountedY; });

  const BigNumber amount = Balancing::GetCoinPerHit();
  expAmount->Show({chunk->Position().x, ui->GetCanPos().y}, expTexts_.For(amount));
  AddExp(amount);
  SoundManager::Instance()->PlaySfxOneTime("sfx_exp", 0.75F);

  // The chunk goes on falling to the fall-out line, behind the hopper. Past the hopper's floor it would drop out of
  // its bottom across the gauge, and on a tall screen, which shows more below, vanish in plain sight at that line.
  const float hopperFloor = ui->GetCanPos().y;
  // A loop rather than WaitUntil: a condition holding the floor as well as the chunk is too large for std::function
  // to keep inline, and would allocate for every chunk.
  while (chunk->ActiveSelf() && chunk->Position().y > hopperFloor) co_await NextFrame();
  if (chunk->ActiveSelf()) chunk->RequireComponent<SpriteRenderer>().SetEnabled(false);
}

Task<> GameManager::DropGoldBar() {
  for (int bar = 0; bar < kGoldRainBars; ++bar) {
    const Handle<GameObject> pooled = co_await Pool().GetAsync(kGoldBarKey, objArea);
    DropAt(*pooled, FindNonOverlappingPosition(), DestObjData::DestObjDataMap[DestObjData::kGoldBar]);
    co_await Delay(1ms * Random::Play().Int(250, 500));
  }
}

Task<> GameManager::ShowDragInfo() {
  co_await Delay(GameRoot::UDS().IsFirstGame() ? kFirstGameDragHintDelay : kDragHintDelay);
  // Things that stop time take turns, so that none starts it again under another.
  co_await WaitWhile([this] { return ui->IsOpenDoor() || Time::Scale() == 0; });
  if (!IsPlaying()) co_return;

  Time::SetScale(0);
  const auto hint = co_await PopupManager::Instance()->Add(kDragHintPopup, E_PopupType::DoNotClose);
  hint->SetOnWillCloseListener(WhileAlive(this, [this] {
    if (!ui->IsOpenDoor()) Time::SetScale(1);
  }));
  SoundManager::Instance()->PlaySfx("sfx_ding");
}

void GameManager::ShowDmg(BigNumber damage, Vec2 pos) const { defaultDmg->Show(pos, damageTexts_.For(damage)); }

void GameManager::ShowItemDmg(BigNumber damage, Vec2 pos) const { itemDmg->Show(pos, damageTexts_.For(damage)); }

void GameManager::ShowPlayerDmg(BigNumber damage, Vec2 pos) const { playerDmg->Show(pos, damageTexts_.For(damage)); }

}  // namespace scrapline
