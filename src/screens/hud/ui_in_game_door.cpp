/*
 * Runs the door behind which skill cards are chosen during a run. OpenDoor stops game time and
 * starts the animations; DoorOpened then turns the cards up in a task held in cardReveal_, which a
 * reload replaces and a pick cancels. A pick grants its skill, turns the cards down and closes the
 * door, and DoorClosed deals the cards for the next opening. Game time stands still in between, so
 * the waits and slides here run in real time. dealCount_ and selectDatas_ tell a pick that waited
 * for an ad whether the choice has moved on.
 */
#include <algorithm>

#include "base/log.h"
#include "core/const.h"
#include "core/game_root.h"
#include "core/rules/balancing.h"
#include "engine/animation/animator.h"
#include "engine/tween/moves.h"
#include "engine/ui/button.h"
#include "gameplay/run/game_manager.h"
#include "online/ads/ad_manager.h"
#include "screens/hud/item_skill_card.h"
#include "screens/hud/ui_in_game.h"
#include "shell/sound/sound_manager.h"
#include "shell/tutorial/pointer_arrow.h"

namespace scrapline {
namespace {

// Anchored positions while the door is open.
constexpr float kBottomBarChoiceY = 75;
constexpr float kBottomBarBonusY = 99;
constexpr float kPressButtonAwayX = 128;

constexpr Vec2 kArrowOffset{0, 1.25F};  // world units

constexpr Seconds kSlideTime = 250ms;
constexpr Seconds kSwooshDelay = 150ms;
constexpr Seconds kFlipInterval = 250ms;
constexpr Seconds kPickedPause = 500ms;
constexpr Seconds kReloadPause = 350ms;

// Whether the ad paid. It never ends when the ad service gives no answer.
Task<bool> WatchAdForCard() {
  const Completion<bool> answer;
  AdManager::Instance()->ShowRewardAd(E_AdReward::Gold_Rain, E_ResetType::Never,
                                      [answer](bool rewarded) { answer.Set(rewarded); });
  return answer.Get();
}

}  // namespace

void UI_InGame::RefreshSkillCard(bool isForAds) {
  // PickCard compares this number before and after an ad, so each new deal has to change it.
  ++dealCount_;
  selectDatas_.clear();
  const int count = static_cast<int>(skillCardList.size());
  const Balancing::Cards options = isForAds ? Balancing::GetSkillChoiceForAds(count) : Balancing::GetSkillChoice(count);
  // The options must not outnumber the cards, or at() throws.
  for (std::size_t place = 0; place < options.size(); ++place) {
    skillCardList.at(place)->SetData(*options[place], [this](Item_SkillCard& card) { OnClickSkillCard(card); });
  }
}

// --- Opening

void UI_InGame::OpenDoor(bool isAds) {
  // isOpenDoor_ stays set until DoorClosed gets past its ad check, so a second call before then
  // does nothing.
  if (isOpenDoor_ || HasRunEnded()) return;
  isOpenDoor_ = true;
  // CloseDoor takes this flag back, so one opening gets one closing animation.
  isDoorStoppingTime_ = true;
  Time::SetScale(0);

  skillDimmedAnimator->Object().SetActive(true);
  skillDimmedAnimator->Play("Show");
  skillContainerAnimator->Play("Show");
  SlideBars(isAds ? kBottomBarBonusY : kBottomBarChoiceY, kPressButtonAwayX);

  SoundManager::Instance()->PlaySfx("sfx_lv_up");
  const auto swoosh = [] { SoundManager::Instance()->PlaySfx("sfx_swoosh"); };
  After(this, kSwooshDelay, swoosh, Timing::Real);
}

void UI_InGame::SlideBars(float bottomBarY, float pressButtonX) const {
  // A close may come while the opening slide still runs. Without this, two tweens would pull the
  // bar to different places.
  KillTweens(*bottomContainerRt);
  AnchoredMoveY(*bottomContainerRt, bottomBarY, kSlideTime).InRealTime();
  KillTweens(*pressBtnContainerRt);
  AnchoredMoveX(*pressBtnContainerRt, pressButtonX, kSlideTime).InRealTime();
}

void UI_InGame::DoorOpened() {
  // The flag is read and cleared in one step: an opening that follows an interstitial ad leaves
  // isAdCooldown_ alone once, and the next one resets it.
  if (!std::exchange(isFromInterstitialAd_, false)) isAdCooldown_ = false;
  cardReveal_ = RevealCards();
}

Task<> UI_InGame::RevealCards() {
  const int taken = Run().GetSkillSelectCount();
  // The number of skills taken doubles as the index of the scripted choice: with 2 taken, the
  // third entry is next, provided the list has more than 2.
  const bool isScripted = GameRoot::UDS().IsFirstGame() && taken < std::ssize(Const::FIRST_GAME_SKILL_LIST);
  const bool isBonus = adButtonState_ == AdButtonState::Shown;

  if (taken == 0) {  // the first cards of a run lie face up
    for (const auto& card : skillCardList) card->EnableButton();
  } else {
    // In a scripted choice the buttons wait for PointAtScriptedCard, or another card could be
    // tapped while the rest still turn.
    co_await TurnCardsUp(!isBonus && !isScripted);
    // A pick during the flips cancels this task, so the reload button doesn't come back after it.
    refreshBtn->Object().SetActive(freeReloadCount_ >= 1 && !isBonus);
    refreshBtn->SetInteractable(true);
  }
  if (isScripted) PointAtScriptedCard(taken);
}

// The wait follows the last card too: three cards take 750 ms before the caller goes on.
Task<> UI_InGame::TurnCardsUp(bool withBtnEnable) {
  for (const auto& card : skillCardList) {
    card->FlipFront(withBtnEnable);
    co_await DelayReal(kFlipInterval);
  }
}

void UI_InGame::TurnCardsDown() const {
  cardReveal_.Cancel();
  for (const auto& card : skillCardList) card->FlipBack(true);
}

void UI_InGame::HideSelectEffects() const {
  for (const auto& card : skillCardList) card->HideSelectEffect();
}

// --- The first game leads the player to one card

void UI_InGame::PointAtScriptedCard(int choice) {
  // RevealCards checks the choice against FIRST_GAME_SKILL_LIST, so this list must be at least as
  // long, or at() throws.
  const int place = Const::FIRST_GAME_SKILL_SELECT_INDEX.at(static_cast<std::size_t>(choice));
  Item_SkillCard& scripted = *skillCardList.at(static_cast<std::size_t>(place));
  for (const auto& card : skillCardList) card->DisableButton();
  scripted.EnableButton();
  ShowArrow(scripted.Object());
}

void UI_InGame::ShowArrow(const GameObject& target) {
  // Built at the first use and kept, which is why HideArrow just deactivates it.
  if (!arrowObj_) arrowObj_ = GameObject::Build("Arrow", &Object(), arrowPrefab);
  arrowObj_->SetActive(true);
  arrowObj_->SetPosition(target.Position() + kArrowOffset);
  AimPicture(*arrowObj_, target);
}

void UI_InGame::HideArrow() const {
  if (arrowObj_) arrowObj_->SetActive(false);
}

// --- The free reload

void UI_InGame::OnClickReload() {
  HideArrow();
  if (freeReloadCount_ == 0) return;
  --freeReloadCount_;
  refreshBtn->Object().SetActive(freeReloadCount_ > 0);
  // Has to come before the assignment below: it cancels whatever cardReveal_ holds, which would
  // then be the reload itself.
  TurnCardsDown();
  cardReveal_ = ReloadCards();
}

Task<> UI_InGame::ReloadCards() {
  // The cards get 350 ms to turn down before their data changes.
  co_await DelayReal(kReloadPause);
  HideSelectEffects();
  RefreshSkillCard(false);
  co_await TurnCardsUp(true);
}

// --- Picking

Task<> UI_InGame::OnClickSkillCard(Handle<Item_SkillCard> selectedCard) {
  try {
    co_await PickCard(selectedCard);
  } catch (const std::exception& error) {
    LogError("UI_InGame: 스킬 카드 클릭 중 오류 발생 - {}", error.what());
  }
}

// The handle comes by value, because the coroutine's frame must keep it across the waits.
Task<> UI_InGame::PickCard(Handle<Item_SkillCard> selectedCard) {
  const SkillSelectData* data = selectedCard->GetSkillSelectData();
  if (!data || std::ranges::count(selectDatas_, data) > 0) co_return;
  // Read before the first wait, as the state may be another one by the time it is used.
  const bool isTakeAll = adButtonState_ == AdButtonState::Processing;

  // A negative price marks a card that is paid for by watching an ad.
  if (data->price < 0) {
    // If this is 4 and a reload during the ad makes it 5, the skill is still granted, but the new
    // cards and the door are left alone.
    const int deal = dealCount_;
    if (!co_await WatchAdForCard()) co_return;
    // The choice may have gone on without this card. The ad has earned it all the same, but no say over the door.
    if (isTakeAll || deal != dealCount_ || !selectDatas_.empty()) {
      Grant(*data);
      co_return;
    }
  }

  // Locks after the ad, so that an ad without a reward leaves the choice open.
  LockChoice(*selectedCard);
  Grant(*data);
  selectDatas_.push_back(data);

  co_await DelayReal(kPickedPause);
  HideSelectEffects();
  if (isTakeAll) co_return;  // which closes the door itself
  TurnCardsDown();
  // Awaited before CloseDoor, which is what lets game time run again.
  co_await CheckInterstitialAdCondition();
  CloseDoor(false);
}

// One level buys one card: nothing may be tapped, or turn up to be tapped, from here on.
void UI_InGame::LockChoice(Item_SkillCard& selectedCard) {
  cardReveal_.Cancel();
  HideArrow();
  HandleAdButtonState();
  getAllAdsBtn->SetInteractable(false);
  refreshBtn->SetInteractable(false);
  selectedCard.FlipBack(true);
  for (const auto& card : skillCardList) card->DisableButton();
}

void UI_InGame::Grant(const SkillSelectData& data) {
  SoundManager::Instance()->PlaySfxOneTime("sfx_card_select");
  Run().AddSkill(data.skill_idx);
  ShowUpgradeToast(data);
}

// --- Closing

void UI_InGame::CloseDoor(bool isfirst) {
  // While the player is being asked about leaving, time stays stopped.
  if (!isAskingToExit_) Time::SetScale(1);
  refreshBtn->SetInteractable(false);
  // With isfirst the exchange isn't reached and the flag keeps its value. A repeated close ends
  // here as well, so the refresh stack isn't raised twice.
  if (isfirst || !std::exchange(isDoorStoppingTime_, false)) return;

  TurnCardsDown();
  skillDimmedAnimator->Play("Hide");
  skillContainerAnimator->Play("Hide");
  SlideBars(kBottomBarRestY, 0);
  Run().IncRefreshSkillStack();
}

void UI_InGame::DoorClosed() {
  ShowBonusEffects(false);
  // When the check holds, the door still counts as open and no ordinary cards are dealt.
  if (CheckAdButtonDisplayCondition()) return;
  RefreshSkillCard(false);
  isOpenDoor_ = false;
}

}  // namespace scrapline
