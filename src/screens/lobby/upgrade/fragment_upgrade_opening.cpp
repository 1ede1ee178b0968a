/*
 * Plays the opening of the tray as coroutines held in one task group. The normal path opens the
 * capsules one by one; a skip lets the current one finish and starts the others at short
 * intervals. Both paths end in OpenCapsuleDone, which empties the tray, frees the lever and moves
 * the tutorial on. Each opened capsule throws bursts whose landing particles count down its prize.
 * StopShow can cut all this short at any moment and leaves the machine ready for use.
 */
#include "core/game_root.h"
#include "engine/scene/templates.h"
#include "engine/tween/moves.h"
#include "platform/device/device.h"
#include "screens/lobby/ui_lobby.h"
#include "screens/lobby/upgrade/fragment_upgrade.h"
#include "shell/atlas/atlas_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/tutorial/pointer_arrow.h"
#include "shell/widgets/top_hud.h"

namespace scrapline {
namespace {

constexpr int kPullsBeforeSkip = 13;
constexpr float kPresentedSize = 100;
constexpr float kChipSize = 96;
constexpr float kCoinSize = 72;
constexpr Vec2 kArrowOffset{0, 32};
constexpr Seconds kLiftTime = 350ms;

// Takes it out of the pile, which closes over its place.
void Lift(GachaCapsule& capsule) {
  capsule.StopSimulated();
  capsule.WillOpen();
  capsule.ChangeSortingOrder(true);
}

void BringToMiddle(GameObject& capsule) {
  SoundManager::Instance()->PlaySfx("sfx_swoosh");
  // The three moves are joined, so they run side by side and take 350 ms in all.
  Sequence(capsule)
      .Append(Move(capsule, {}, kLiftTime).SetEase(Ease::InOutCubic))
      .Join(Scale(capsule, kPresentedSize, kLiftTime).SetEase(Ease::InOutCubic))
      .Join(Rotate(capsule, 0, kLiftTime).SetEase(Ease::InOutCubic));
}

}  // namespace

void Fragment_Upgrade::OpenCapsule() {
  // A second call during an opening does nothing; ResetMachine clears the flag.
  if (std::exchange(isOpening_, true)) return;
  isSkipped_ = false;
  pullBtn->SetRedDot(false);
  // With the lever off, the tray cannot grow under the opening. ResetMachine turns it back on.
  pullBtn->GetButton().SetInteractable(false);
  Lobby().SetPreventTouch(true);
  UpdateInfoText();
  show_.Add(OpenInTurn());
}

Task<> Fragment_Upgrade::OpenInTurn() {
  // Numbers this run, so that after each wait it can tell whether a later opening has begun.
  const int opening = ++openingCount_;
  co_await Delay(1000ms);

  // A copy, because ResetMachine may clear the list while this coroutine is waiting.
  const std::vector<Handle<GachaCapsule>> tray = capsuleList_;
  // The count covers every pull on record, including those now in the tray, so the 13th pull can
  // already bring the skip button.
  if (tray.size() >= 2 && GameRoot::UDS().GetRecordCount(E_RecordCountKeys::UpgradeCapsuleGacha) >= kPullsBeforeSkip) {
    pullBtn->Object().SetActive(false);
    skipBtn->Object().SetActive(true);
  }
  for (const Handle<GachaCapsule>& capsule : tray) {
    Lift(*capsule);
    // With the last capsule on its way there is nothing left to skip.
    if (capsule == tray.back()) skipBtn->Object().SetActive(false);
    BringToMiddle(capsule->Object());
    // Shorter than the 350 ms flight, so the capsule starts to open 100 ms before it reaches the
    // middle.
    co_await Delay(250ms);
    co_await Open(capsule);
    // A skip ends the opening by itself. A gold capsule can outlast that, into the next opening.
    if (isSkipped_ || opening != openingCount_) co_return;
  }
  co_await Delay(1000ms);
  OpenCapsuleDone();
}

void Fragment_Upgrade::OnClickSkip() {
  skipBtn->Object().SetActive(false);
  // OpenInTurn reads this when its current capsule is done and then stops, leaving the end of the
  // opening to OpenTheRest.
  if (isOpening_) isSkipped_ = true;
  show_.Add(OpenTheRest());
}

Task<> Fragment_Upgrade::OpenTheRest() {
  const std::vector<Handle<GachaCapsule>> tray = capsuleList_;
  for (const Handle<GachaCapsule>& capsule : tray) {
    if (capsule->IsOpened()) continue;
    Lift(*capsule);
    Rotate(capsule->Object(), 0, kLiftTime);
    // Added to the group instead of awaited, so the openings overlap: three capsules start at 0,
    // 250 and 500 ms.
    show_.Add(Open(capsule));
    co_await Delay(250ms);
  }
  // The end comes 1500 ms after the last start. A normal or silver capsule has thrown its chips by
  // 1000 ms, but a gold one needs 1900 ms and goes on past the reset.
  co_await Delay(1250ms);
  OpenCapsuleDone();
}

Task<> Fragment_Upgrade::Open(Handle<GachaCapsule> capsule) {
  // Taken out first, so that the prize counts as under way from here on and StopShow settles it
  // even when no opening is running.
  const PrizeRef prize = TakePrizeOutOf(capsule);
  capsule->Open();
  SoundManager::Instance()->PlaySfxOneTime("sfx_pop");
  Device::Current().GetHaptics().Play(Haptic::Success);

  if (capsule->GetCapsuleGrade() == GachaCapsule::kGold) {
    co_await Delay(650ms);
    // The effect plays as it is shown, so it is hidden first in case an earlier gold capsule left
    // it on.
    confettiEff->SetActive(false);
    confettiEff->SetActive(true);
    SoundManager::Instance()->PlaySfx("sfx_reward");
    ThrowCoins(*capsule, prize);
    if (!GameRoot::UDS().IsFirstGame()) Device::Current().GetNotifications().Init();
    co_await Delay(250ms);
  }
  co_await Delay(850ms);
  // The capsule hides after 250 ms and is then free for TakeCapsule. The chips leave 150 ms into
  // the shrink, while its sprite, grade and place are still those of this prize.
  Scale(capsule->GetIconContainer(), 0.0F, 250ms).SetEase(Ease::InOutCubic).OnComplete([capsule] {
    capsule->Object().SetActive(false);
  });
  co_await Delay(150ms);
  ThrowChips(*capsule, prize);
}

// --- Bursts

void Fragment_Upgrade::ThrowCoins(const GachaCapsule& capsule, const PrizeRef& prize) {
  const GameObject* bar = GameObject::Find("HUDTop");
  // Only the flight is dropped; the coins have been in the record since the pull.
  if (!bar) return;
  UiParticleBurst& burst = ReadyBurst(*frontContainer, capsule.GetIconPos());
  burst.particleFinished.Connect(this, [prize] { ShowCoin(*prize); });
  burst.startSize = kCoinSize;
  burst.sprite = ItemSprite(E_ItemType::Coin_B);
  burst.count = kGoldCoins;
  burst.attractor = bar->RequireComponent<TopHud>().GetInfoView(E_ItemType::Coin_B);
  burst.Play();
}

void Fragment_Upgrade::ThrowChips(const GachaCapsule& capsule, const PrizeRef& prize) {
  UiParticleBurst& burst = ReadyBurst(*capsuleContainer, capsule.GetIconPos());
  // The handler shares ownership of the prize, so particles can land safely even after GrantPrize
  // has dropped it from the list.
  burst.particleFinished.Connect(this, [this, prize] { ShowChip(*prize); });
  burst.startSize = kChipSize;
  burst.sprite = capsule.GetSprite();
  // Must match the chips booked in GrantPrize, as each particle shows one. A grade of 2 gives 20
  // of both.
  burst.count = capsule.GetCapsuleGrade() * kChipsPerGrade;
  burst.attractor = TileOf(prize->gear).Object();
  burst.Play();
}

UiParticleBurst& Fragment_Upgrade::ReadyBurst(GameObject& parent, Vec2 position) {
  UiParticleBurst& burst = GetParticle();
  // A reused burst still has the handler of its last prize, and its particles would count that one
  // down.
  burst.particleFinished.DisconnectAll();
  burst.Object().SetParent(&parent, false);
  burst.Object().SetPosition(position);
  burst.Object().SetActive(true);
  return burst;
}

UiParticleBurst& Fragment_Upgrade::GetParticle() {
  for (const Handle<UiParticleBurst>& burst : particlePool_) {
    if (!burst->Object().ActiveSelf()) return *burst;
  }
  GameObject& made = GameObject::Build("Burst", capsuleContainer.Get(), particlePrefab);
  auto& burst = made.RequireComponent<UiParticleBurst>();
  // Connected once, when the burst is built. ReadyBurst clears only the other signal, so this one
  // keeps returning the burst to the pool.
  burst.lastParticleFinished.Connect(made, [&made] { made.SetActive(false); });
  return *particlePool_.emplace_back(burst);
}

// --- The end of an opening

void Fragment_Upgrade::OpenCapsuleDone() {
  // Read before ResetMachine empties the list.
  const std::size_t capsulesOpened = capsuleList_.size();
  ResetMachine();
  ContinueTutorial(capsulesOpened);
}

void Fragment_Upgrade::ResetMachine() {
  capsuleList_.clear();
  isOpening_ = false;
  skipBtn->Object().SetActive(false);
  pullBtn->GetButton().SetInteractable(true);
  pullBtn->Object().SetActive(true);
  UpdateRedDot();
  Lobby().SetPreventTouch(false);
}

// Shows all that is under way, and clears it away. A capsule that merely waits in the tray stays there.
void Fragment_Upgrade::StopShow() {
  // The order matters. Cancelling first keeps a waiting coroutine from throwing more, and Settle
  // needs `isOpening_` before ResetMachine clears it.
  show_.CancelAll();
  Settle(isOpening_);
  if (isOpening_) ResetMachine();
  for (const Handle<UiParticleBurst>& burst : particlePool_) {
    burst->Stop();
    burst->Object().SetActive(false);
  }
  for (const auto& [grade, pool] : capsulePool_) {
    for (const Handle<GachaCapsule>& capsule : pool) {
      // During an opening the list has just been emptied, so every capsule is cleared away.
      // Otherwise those in the tray are spared.
      if (std::find(capsuleList_.begin(), capsuleList_.end(), capsule) != capsuleList_.end()) continue;
      // A leftover tween would go on moving or shrinking the capsule, or hide it, after it has
      // been reused.
      KillTweens(capsule->Object());
      KillTweens(capsule->GetIconContainer());
      capsule->Object().SetActive(false);
    }
  }
}

void Fragment_Upgrade::ContinueTutorial(std::size_t capsulesOpened) {
  int& step = TutorialStep();
  // Only a first opening of exactly one capsule gets the hint about holding. With two or more, the
  // pointer goes straight to the stage button.
  if (step == lobby_tutorial::kOpenCapsule && capsulesOpened == 1) {
    // The player has yet to find out that the lever can be held.
    Lobby().PointAt(infoText->Object(), 0, WhileAlive(this, [this] { InviteAnotherPull(); }));
  } else if (step == lobby_tutorial::kOpenCapsule || step == lobby_tutorial::kEnterStage) {
    Lobby().PointAt(Lobby().MenuButton(E_LobbyMenu::Stage), 0);
    step = lobby_tutorial::kEnterStage;
  }
}

void Fragment_Upgrade::InviteAnotherPull() {
  // From kOpenCapsule (2) to kEnterStage (3), so the next opening points to the stage button. The
  // next pull hides the arrow.
  ++TutorialStep();
  tutorialArrow_ = Templates::Instantiate("Arrow_Pointer", &pullBtn->Object());
  tutorialArrow_->SetLocalPosition(kArrowOffset);
  AimPicture(*tutorialArrow_, pullBtn->Object());
}

}  // namespace scrapline
