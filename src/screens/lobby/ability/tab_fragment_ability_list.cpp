/*
 * Shows the whole card table as tiles and opens the detail of the one tapped. The tiles are built
 * once and belong to no card: every update sorts the cards by Rank and deals them out to the tiles
 * in order. Tiles keep pointers into AbilityCardDataList, so its elements must stay where they are
 * while the tiles live.
 */
#include "screens/lobby/ability/tab_fragment_ability_list.h"

#include <tuple>

#include "base/format.h"
#include "base/log.h"
#include "engine/ui/button.h"
#include "screens/lobby/ability/ability_card_popup.h"
#include "screens/lobby/ability/card_facts.h"
#include "shell/popups/popup_manager.h"

namespace scrapline {
namespace {

constexpr Color kShadow = kBlack.WithAlpha(140.0F / 255);

// Higher comes first.
auto Rank(const AbilityCardData* card) {
  const std::optional<CardProgress> progress = ProgressOf(*card);
  // Compared from left to right: owned, ready to level up, rarity, level. An owned card of rarity
  // 1 therefore stands before a missing one of rarity 5, and a common card ready for its next
  // level before a rarer one that is not.
  return std::tuple(progress.has_value(), progress && progress->CanLevelUp(), card->rarity,
                    progress ? progress->level : 0);
}

}  // namespace

void Item_AbilityCard::Awake() {
  Object().RequireComponent<Button>().onClick.Connect(this, [this] { OnClick(); });
}

void Item_AbilityCard::SetData(const AbilityCardData& card) {
  cardData_ = &card;
  UpdateUI();
}

void Item_AbilityCard::UpdateUI() const {
  // Nothing to draw until SetData has given the tile a card.
  if (!cardData_) return;
  const std::optional<CardProgress> progress = ProgressOf(*cardData_);
  iconImage->sprite = CardSprite(E_AtlasType::Item, *cardData_);
  iconImage->color = progress ? kWhite : kShadow;
  amountProgress->Object().SetActive(progress.has_value());
  if (progress) {
    amountProgress->SetValue(progress->Share());
    levelText->SetText(progress->LevelText());
  }
  for (const auto& mark : {upgradeArrowObj, redDot}) {
    mark->SetActive(false);  // restarts its animation
    mark->SetActive(progress && progress->CanLevelUp());
  }
  // Rarities count from 1 and the list from 0. With `at`, a rarity that has no icon throws instead
  // of reading outside the list; 0 wraps to a huge index and throws too.
  gradeIcon->sprite = gradeIconList.at(static_cast<std::size_t>(cardData_->rarity - 1));
}

void Item_AbilityCard::OnClick() const {
  if (!cardData_) return;
  LogInfo("Click Card {}", cardData_->index);
  if (onClickAction_) onClickAction_(*this);
}

void TabFragment_AbilityList::OnEnable() {
  // Does nothing while no tile exists yet; InitCardList runs the update itself once it has built
  // them.
  UpdateCardList();
  const auto& cards = AbilityCardData::AbilityCardDataList;
  const auto owned = std::ranges::count_if(cards, [](const auto& card) { return ProgressOf(card).has_value(); });
  haveCountText->SetText(Format("{0}/{1}", owned, cards.size()));
}

void TabFragment_AbilityList::InitCardList() {
  // Goes by the number of tiles present, so calling it again adds only those still lacking.
  while (cardList_.size() < AbilityCardData::AbilityCardDataList.size()) {
    const std::string name = Format("abilityCard{0}", cardList_.size());
    auto& tile = GameObject::Build(name, &*cardListContainer, cardPrefab).RequireComponent<Item_AbilityCard>();
    // The card is read from the tile at the moment of the click, since a later sort may have dealt
    // that tile another one.
    tile.SetOnClickAction(
        [self = Handle(this)](const Item_AbilityCard& clicked) { self->OnClickCard(clicked.GetData()); });
    cardList_.emplace_back(tile);
  }
  UpdateCardList();
}

void TabFragment_AbilityList::UpdateCardList() const {
  const std::vector<const AbilityCardData*> cards = GetSortedDataList();
  for (std::size_t i = 0; i < cardList_.size(); ++i) cardList_[i]->SetData(*cards.at(i));
}

std::vector<const AbilityCardData*> TabFragment_AbilityList::GetSortedDataList() {
  std::vector<const AbilityCardData*> cards;
  cards.reserve(AbilityCardData::AbilityCardDataList.size());
  for (const AbilityCardData& card : AbilityCardData::AbilityCardDataList) cards.push_back(&card);
  // Stable, so cards of equal rank keep the order of the table and do not swap places between two
  // visits.
  std::ranges::stable_sort(cards, std::greater(), Rank);
  return cards;
}

// Unlike the same detail opened from a card's icon, the back key leaves this one open.
Task<> TabFragment_AbilityList::OnClickCard(const AbilityCardData* card) {
  const auto popup =
      co_await PopupManager::Instance()->Add<AbilityCardPopup>("PopupAbilityView", E_PopupType::DoNotClose);
  popup->SetData(*card);
}

void TabFragment_AbilityList::OnClickInfo() { PopupManager::Instance()->Add("PopupAbilityList", E_PopupType::Default); }

}  // namespace scrapline
