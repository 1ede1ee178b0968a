/*
 * Sells card draws for Coin_B and hands out a bonus after each set number of cards. A draw takes
 * the price, counts and grants the cards and saves, and only then shows them; the red dot and the
 * arrow follow as the popup closes. Whether a bonus is due is not stored, but worked out from the
 * cards drawn and the bonuses claimed, both kept in the player's record. A player whose card list
 * is empty is first topped up to the price of the big draw.
 */
#include "screens/lobby/ability/tab_fragment_ability_gacha.h"

#include "base/format.h"
#include "core/component_extensions.h"
#include "core/const.h"
#include "core/game_root.h"
#include "core/rules/balancing.h"
#include "engine/localisation/localisation.h"
#include "engine/scene/templates.h"
#include "screens/lobby/ability/card_draw.h"
#include "shell/popups/popup_manager.h"
#include "shell/tutorial/pointer_arrow.h"

namespace scrapline {
namespace {

constexpr E_ItemType kCurrency = E_ItemType::Coin_B;
constexpr int kBigDraw = 10;
constexpr Vec2 kArrowOffset{0, 32};

int PriceOf(int count) { return Const::ABILITY_GACHA_COST * count; }
BigNumber Funds() { return GameRoot::UDS().GetItemCount(kCurrency); }
// A reference into the player's record, so raising it here changes what the next save writes.
int& ClaimedBonuses() { return GameRoot::UDS().GetUD().AbilityGachaBonusRewardIdx; }

// The cards drawn that no claimed bonus has used up.
std::int64_t BonusProgress() {
  // With 15 cards to a bonus, 32 drawn and one claimed leave 32 - 15 = 17. A bonus is due, and
  // claiming it leaves 2 towards the next.
  return GameRoot::UDS().GetRecordCount(E_RecordCountKeys::AbilityCardGacha) -
         std::int64_t{Const::GACHA_BONUS_NEED_COUNT} * ClaimedBonuses();
}

bool IsBonusDue() { return BonusProgress() >= Const::GACHA_BONUS_NEED_COUNT; }

int NextBonusRewardIdx() {
  // The rewards go round: in a list of four, a player with four claimed is back at entry 4 % 4 =
  // 0.
  return Const::GACHA_BONUS_REWARD_LIST[static_cast<std::size_t>(ClaimedBonuses()) %
                                        Const::GACHA_BONUS_REWARD_LIST.size()];
}

void ShowOffer(const PriceButton& button, int count) {
  button.SetTitle(Format(Translate("Common/Common_Gacha"), count));
  button.SetPrice(kCurrency, PriceOf(count));
  button.SetRedDot(Funds() >= PriceOf(count));
}

}  // namespace

void TabFragment_AbilityGacha::Start() {
  gachaOneBtn->GetButton().onClick.Connect(this, [this] { OnClickGacha(1); });
  gachaTenBtn->GetButton().onClick.Connect(this, [this] { OnClickGacha(kBigDraw); });
  Localisation::Get().languageChanged.Connect(this, [this] { UpdateUI(); });
  // Comes before UpdateUI, so that the red dots of the prices already count the coins given here.
  if (GameRoot::UDS().GetUD().AbilityCardList.empty()) StartFirstDraw();
  UpdateUI();
}

void TabFragment_AbilityGacha::StartFirstDraw() {
  // Only the shortfall is added: 300 held against a price of 1000 brings 700. Starting again with
  // those coins unspent adds nothing.
  if (const BigNumber lacking = BigNumber(PriceOf(kBigDraw)) - Funds(); lacking > 0) {
    GameRoot::UDS().AddItem(kCurrency, lacking);
  }
  isFirstGacha_ = true;
  tutorialArrow_ = Templates::Instantiate("Arrow_Pointer", &Object());
  PointAt(gachaTenBtn->Object());
}

void TabFragment_AbilityGacha::UpdateUI() const {
  constexpr int kNeeded = Const::GACHA_BONUS_NEED_COUNT;
  // Cards beyond the need stay out of the text and the slider, which stop at full until the bonus
  // is claimed.
  const auto shown = std::min<std::int64_t>(BonusProgress(), kNeeded);
  bonusReward->SetItem(NextBonusRewardIdx());
  bonusRewardCountText->SetText(ComponentExtensions::FillInTurn(Translate("Lobby/Gacha_Bonus_Lv"),
                                                                std::to_string(shown), std::to_string(kNeeded)));
  bonusRewardProgress->SetValue(static_cast<float>(shown) / kNeeded);
  getBonusRewardBtn->SetActive(IsBonusDue());
  ShowOffer(*gachaOneBtn, 1);
  ShowOffer(*gachaTenBtn, kBigDraw);
}

Task<> TabFragment_AbilityGacha::OnClickGacha(int count) {
  if (Funds() < PriceOf(count)) {
    PopupManager::Instance()->ShowLackItem(kCurrency, PriceOf(count), std::nullopt, true, {});
    co_return;
  }
  HideArrow();
  // From here to the save nothing waits, so a second tap finds the price already taken and is
  // measured against what is left.
  GameRoot::UDS().SubItem(kCurrency, PriceOf(count));
  GameRoot::UDS().AddRecordCount(E_RecordCountKeys::AbilityCardGacha, count);
  UpdateUI();

  std::vector<DrawnCard> cards;
  while (std::ssize(cards) < count) cards.push_back(GrantCard(Balancing::GetAbilityCardGacha()));
  // Before the popup opens, so that a game ended meanwhile keeps the cards that it has paid for. A failed save (a
  // full disk, which the housekeeping tells of) still shows them: they are in the record, and the next save tries
  // again.
  Guarded("saving a card draw", [] { GameRoot::UDS().Save(true); });
  co_await ShowDrawnCards(std::move(cards), WhileAlive(this, [this] { AfterDraw(); }));
  // The funds are read after the wait, so "left" tells what the player holds by then, not the sum
  // right after paying.
  Const::SendLog("m_gacha", {{"multiple", std::to_string(count)}, {"left", std::to_string(Funds().ToInt64())}}, true);
}

void TabFragment_AbilityGacha::AfterDraw() {
  parentFragment->CheckTabRedDot();
  // Either draw button ends the first step. The exchange clears the flag, so later draws leave the
  // arrow hidden.
  if (std::exchange(isFirstGacha_, false))
    PointAt(parentFragment->GetTabGroup().GetTab(Fragment_Ability::kAbilityTab).Object());
}

// Counted before any wait, so that a second tap finds it claimed.
Task<> TabFragment_AbilityGacha::OnClickGetBonusReward() {
  if (!IsBonusDue()) co_return;
  // Has to be looked up before the claimed count goes up, because the index is worked out from
  // that count.
  const RewardData& reward = RewardData::RewardDataMap[NextBonusRewardIdx()];
  const std::optional<DrawnCard> card = GrantRandomCard(reward.type);
  // No card means that the reward is not a random card, so it is added as an ordinary item.
  if (!card) GameRoot::UDS().AddItem(reward);
  ++ClaimedBonuses();
  Guarded("saving a draw bonus", [] { GameRoot::UDS().Save(true); });
  UpdateUI();

  if (card) {
    co_await ShowDrawnCards({*card}, WhileAlive(this, [this] { parentFragment->CheckTabRedDot(); }));
  } else {
    PopupManager::Instance()->ShowRewardPopup(reward, {});
  }
}

void TabFragment_AbilityGacha::PointAt(GameObject& button) const {
  // One arrow serves both steps and moves from button to button. The offset is local, so it is set
  // once the new parent is in place.
  tutorialArrow_->SetParent(&button, false);
  tutorialArrow_->SetLocalPosition(kArrowOffset);
  AimPicture(*tutorialArrow_, button);
  tutorialArrow_->SetActive(true);
}

void TabFragment_AbilityGacha::HideArrow() const {
  // Also reached by players who were never given an arrow, for whom the handle is empty.
  if (tutorialArrow_) tutorialArrow_->SetActive(false);
}

}  // namespace scrapline
