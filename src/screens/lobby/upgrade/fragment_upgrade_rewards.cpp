#include <cmath>

#include "base/alphabetic_notation.h"
#include "base/format.h"
#include "core/const.h"
#include "core/game_root.h"
#include "core/rules/balancing.h"
#include "engine/tween/moves.h"
#include "engine/ui/ui_tweens.h"
#include "platform/device/device.h"
#include "screens/lobby/upgrade/fragment_upgrade.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {
namespace {

constexpr E_ItemType kBonusCoin = E_ItemType::Coin_B;
constexpr int kFirstSixDigitScore = 100000;
constexpr float kScorePunch = 0.05F;
constexpr Color kScoreFlash{1, 0.92156863F, 0.015686275F};
constexpr Color kScoreAfterglow{1, 0.8F, 0};

}  // namespace

// --- Prizes

void Fragment_Upgrade::OwePrize(GachaCapsule& capsule) {
  std::erase_if(prizes_, [](const PrizeRef& prize) { return !prize->capsule && prize->chips + prize->coins == 0; });
  const int grade = capsule.GetCapsuleGrade();
  prizes_.push_back(std::make_shared<Prize>(
      Prize{capsule, capsule.GetGearType(), grade * kChipsPerGrade, grade == GachaCapsule::kGold ? kGoldCoins : 0}));
}

Fragment_Upgrade::PrizeRef Fragment_Upgrade::TakePrizeOutOf(const Handle<GachaCapsule>& capsule) {
  // From the back: a capsule that was cleared away unopened has been refilled since.
  for (auto prize = prizes_.rbegin(); prize != prizes_.rend(); ++prize) {
    if ((*prize)->capsule != capsule) continue;
    (*prize)->capsule = nullptr;
    return *prize;
  }
  throw std::logic_error("the capsule is empty");
}

void Fragment_Upgrade::PayChip(Prize& prize) {
  if (prize.chips == 0) return;
  --prize.chips;
  AddChip(prize.gear);
}

void Fragment_Upgrade::PayCoin(Prize& prize) {
  if (prize.coins == 0) return;
  --prize.coins;
  GameRoot::UDS().AddItem(kBonusCoin, 1);
}

// Shows nothing, since the screen may be on its way out. It saves, since the last save of a closing app may have been
// made already.
void Fragment_Upgrade::Settle(bool withClosedCapsules) {
  bool paid = false;
  for (const PrizeRef& prize : prizes_) {
    if (prize->capsule && !withClosedCapsules) continue;
    paid = paid || prize->chips + prize->coins > 0;
    for (; prize->chips > 0; --prize->chips) GameRoot::UDS().AddGearChip(prize->gear);
    if (prize->coins > 0) GameRoot::UDS().AddItem(kBonusCoin, std::exchange(prize->coins, 0));
  }
  if (paid) GameRoot::UDS().SaveWithoutFail();
}

// --- The tiles

void Fragment_Upgrade::AddChip(E_GearType type) {
  const Item_MyChip& tile = TileOf(type);
  if (GameRoot::UDS().AddGearChip(type)) {
    tile.ShowLevelUp();
    SoundManager::Instance()->PlaySfx("sfx_ding");
    UpdatePowerScore();
  }
  tile.UpdateUI();
  tile.ShowChipArrival();
  SoundManager::Instance()->PlaySfx("sfx_exp");
  Device::Current().GetHaptics().Play(Haptic::Selection);
}

Item_MyChip& Fragment_Upgrade::TileOf(E_GearType type) const {
  for (const Handle<Item_MyChip>& tile : myChipObjects) {
    if (tile->GetGearType() == type) return *tile;
  }
  throw std::out_of_range(Format("the gear {0} has no tile", EnumName(type)));
}

// As the record has them now, without a count-up.
void Fragment_Upgrade::ShowGearLevels() {
  for (std::size_t i = 0; i < myChipObjects.size(); ++i) myChipObjects[i]->SetGearType(Const::BASE_GEAR.at(i));
  StopPowerScore();
  ShowPowerScore(Balancing::GetPowerScore());
}

// --- The power score

void Fragment_Upgrade::UpdatePowerScore() {
  const int end = Balancing::GetPowerScore();
  if (end == currentDisplayScore_) return;
  StopPowerScore();

  const auto countUp = [this, start = currentDisplayScore_, end](float share) {
    ShowPowerScore(start + static_cast<int>(std::lround(static_cast<double>(end - start) * share)));
  };
  Text& text = *powerScoreText;
  powerScoreSequence_ = Sequence(this)
                            .Append(TweenValue(this, 0.0F, 1.0F, 750ms, countUp).SetEase(Ease::OutQuart))
                            .Join(PunchScale(text.Object(), kScorePunch, 500ms))
                            .Join(TweenColor(text, kScoreFlash, 200ms).SetEase(Ease::OutQuad))
                            .Append(TweenColor(text, kScoreAfterglow, 150ms).SetEase(Ease::InOutQuad))
                            .Append(TweenColor(text, originalPowerTextColor_, 300ms).SetEase(Ease::OutQuad));
}

void Fragment_Upgrade::StopPowerScore() {
  powerScoreSequence_.Kill();
  powerScoreText->Object().SetLocalScale(1);
  powerScoreText->color = originalPowerTextColor_;
}

void Fragment_Upgrade::ShowPowerScore(int score) {
  currentDisplayScore_ = score;
  powerScoreText->SetText(score < kFirstSixDigitScore ? Format("{0:00000}", score) : ToAlphabet(BigNumber(score)));
}

}  // namespace scrapline
