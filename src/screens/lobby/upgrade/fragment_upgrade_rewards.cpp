/*
 * Keeps the account between what the record holds and what the screen shows. GrantPrize writes a
 * whole prize into the record at once and lists it as yet to be shown; each landing chip or coin
 * then counts it down, and Settle drops the rest to zero. Tiles and power score are worked out as
 * the record less what is on its way, so they catch up without touching the record again. A prize
 * stays tied to its capsule until that opens, which lets Settle spare the capsules still waiting.
 */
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
#include "shell/widgets/top_hud.h"

namespace scrapline {
namespace {

constexpr E_ItemType kBonusCoin = E_ItemType::Coin_B;
constexpr int kFirstSixDigitScore = 100000;
constexpr int kPowerPerLevel = 100;  // as the balance counts it
constexpr float kScorePunch = 0.05F;
constexpr Color kScoreFlash{1, 0.92156863F, 0.015686275F};
constexpr Color kScoreAfterglow{1, 0.8F, 0};

}  // namespace

// --- Prizes

void Fragment_Upgrade::GrantPrize(GachaCapsule& capsule) {
  // Drops prizes that are both out of their capsule and fully shown. A settled one still in a
  // closed capsule has to stay, because TakePrizeOutOf will look for it.
  std::erase_if(prizes_, [](const PrizeRef& prize) { return !prize->capsule && prize->chips + prize->coins == 0; });
  const int grade = capsule.GetCapsuleGrade();
  const PrizeRef& prize = prizes_.emplace_back(std::make_shared<Prize>(
      Prize{capsule, capsule.GetGearType(), grade * kChipsPerGrade, grade == GachaCapsule::kGold ? kGoldCoins : 0}));
  for (int chip = 0; chip < prize->chips; ++chip) GameRoot::UDS().AddGearChip(prize->gear);
  // Held back before they are added, so the bar has no moment in which to show them early.
  HoldBackCoins(prize->coins);
  if (prize->coins > 0) GameRoot::UDS().AddItem(kBonusCoin, prize->coins);
  // Counts every prize of this gear: with 10 chips on the way from one capsule and 20 from
  // another, the tile holds back 30.
  TileOf(prize->gear).SetChipsOnTheWay(ChipsOnTheWay(prize->gear));
}

Fragment_Upgrade::PrizeRef Fragment_Upgrade::TakePrizeOutOf(const Handle<GachaCapsule>& capsule) {
  // From the back: a capsule that was cleared away unopened has been refilled since.
  for (auto prize = prizes_.rbegin(); prize != prizes_.rend(); ++prize) {
    // Once found, the link is cut, so the prize counts as under way and cannot be mistaken for a
    // later one in the same reused capsule.
    if ((*prize)->capsule != capsule) continue;
    (*prize)->capsule = nullptr;
    return *prize;
  }
  throw std::logic_error("the capsule is empty");
}

void Fragment_Upgrade::ShowChip(Prize& prize) {
  // Zero means that Settle has already dealt with the prize, and this particle lands late.
  if (prize.chips == 0) return;
  // Counted down before AddChip, which works out the tile from the chips still on the way. With 10
  // left, the tile is told 9.
  --prize.chips;
  AddChip(prize.gear);
}

void Fragment_Upgrade::ShowCoin(Prize& prize) {
  if (prize.coins == 0) return;
  --prize.coins;
  HoldBackCoins(-1);
}

// On the currency bar, which shows them as they land. Without the bar there is nothing to keep them off.
void Fragment_Upgrade::HoldBackCoins(int coins) {
  if (coins == 0) return;
  if (const GameObject* bar = GameObject::Find("HUDTop")) bar->RequireComponent<TopHud>().HoldBack(kBonusCoin, coins);
}

// Shows nothing on the tiles, since the screen may be on its way out. It saves, since the app may be suspended and
// then ended without notice.
void Fragment_Upgrade::Settle(bool withClosedCapsules) {
  bool shown = false;
  for (const PrizeRef& prize : prizes_) {
    if (prize->capsule && !withClosedCapsules) continue;
    // Remembers whether anything was left to show, so that settling twice, as on a pause followed
    // by quitting, saves only once.
    shown = shown || prize->chips + prize->coins > 0;
    prize->chips = 0;
    // Releases what the bar still holds back and zeroes it in one step: with 3 coins left, it
    // passes -3.
    HoldBackCoins(-std::exchange(prize->coins, 0));
  }
  if (shown) Guarded("saving the capsules' prizes", [] { GameRoot::UDS().Save(true); });
}

// --- The tiles

void Fragment_Upgrade::AddChip(E_GearType type) {
  Item_MyChip& tile = TileOf(type);
  // Read before the tile gets its new count, since the level-up shows only as a difference between
  // the two.
  const int levelBefore = tile.ShownLevel();
  tile.SetChipsOnTheWay(ChipsOnTheWay(type));
  if (tile.ShownLevel() > levelBefore) {
    tile.ShowLevelUp();
    SoundManager::Instance()->PlaySfx("sfx_ding");
    UpdatePowerScore();
  }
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

int Fragment_Upgrade::ChipsOnTheWay(E_GearType type) const {
  int chips = 0;
  for (const PrizeRef& prize : prizes_) chips += prize->gear == type ? prize->chips : 0;
  return chips;
}

// Of the levels that the tiles show.
int Fragment_Upgrade::ShownPowerScore() const {
  // A tile lags behind the record while its chips fly. If one gear is 1 level behind and another
  // 2, the score shown is 300 below the real one.
  int levelsNotShown = 0;
  for (const Handle<Item_MyChip>& tile : myChipObjects) {
    levelsNotShown += GameRoot::UDS().GetGearLevel(tile->GetGearType()) - tile->ShownLevel();
  }
  return Balancing::GetPowerScore() - levelsNotShown * kPowerPerLevel;
}

// As the record has them now, less what is still on its way, without a count-up.
void Fragment_Upgrade::ShowGearLevels() {
  for (std::size_t i = 0; i < myChipObjects.size(); ++i) {
    Item_MyChip& tile = *myChipObjects[i];
    // The gear is set first, because the next line asks the tile for it.
    tile.SetGearType(Const::BASE_GEAR.at(i));
    tile.SetChipsOnTheWay(ChipsOnTheWay(tile.GetGearType()));
  }
  // A count-up still running would overwrite the score set next.
  StopPowerScore();
  ShowPowerScore(ShownPowerScore());
}

// --- The power score

void Fragment_Upgrade::UpdatePowerScore() {
  const int end = ShownPowerScore();
  if (end == currentDisplayScore_) return;
  // Ends a count-up that is still running. The new one starts from the number on display, so the
  // score does not jump.
  StopPowerScore();

  const auto countUp = [this, start = currentDisplayScore_, end](float share) {
    // From 1000 to 1200, a share of 0.25 shows 1050.
    ShowPowerScore(start + static_cast<int>(std::lround(static_cast<double>(end - start) * share)));
  };
  Text& text = *powerScoreText;
  // The punch and the flash run alongside the 750 ms count. The afterglow starts only when the
  // count is over, and the text has its own colour back after 1200 ms.
  powerScoreSequence_ = Sequence(this)
                            .Append(TweenValue(this, 0.0F, 1.0F, 750ms, countUp).SetEase(Ease::OutQuart))
                            .Join(PunchScale(text.Object(), kScorePunch, 500ms))
                            .Join(TweenColor(text, kScoreFlash, 200ms).SetEase(Ease::OutQuad))
                            .Append(TweenColor(text, kScoreAfterglow, 150ms).SetEase(Ease::InOutQuad))
                            .Append(TweenColor(text, originalPowerTextColor_, 300ms).SetEase(Ease::OutQuad));
}

void Fragment_Upgrade::StopPowerScore() {
  powerScoreSequence_.Kill();
  // Killing the sequence can leave the text half scaled and half coloured, so both are put back by
  // hand.
  powerScoreText->Object().SetLocalScale(1);
  powerScoreText->color = originalPowerTextColor_;
}

void Fragment_Upgrade::ShowPowerScore(int score) {
  // Kept at every step of a count-up too, so that the next one knows where to start.
  currentDisplayScore_ = score;
  // Below 100000 the score is padded to five digits, so 742 reads 00742.
  powerScoreText->SetText(score < kFirstSixDigitScore ? Format("{0:00000}", score) : ToAlphabet(BigNumber(score)));
}

}  // namespace scrapline
