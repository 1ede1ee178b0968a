/*
 * Checks the rows that constants name by number, in two passes. The first only looks each number
 * up in its table and throws at the first gap. The second resolves the items of the rewards that
 * screens show, and can count on their rows being there. Both need the tables loaded, and the
 * second also uses the asset store and the localisation.
 */
#include "core/named_rows.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>
#include <string_view>

#include "core/const.h"
#include "core/player/user_data.h"
#include "data/references.h"
#include "data/tables.h"
#include "engine/assets/asset_store.h"
#include "engine/localisation/localisation.h"

namespace scrapline {
namespace {

// Takes any range of ints, so single numbers are wrapped in an array. `what` ends the message, as
// in "no row 2102, a day of the welcome pack".
template <class Row, class Indexes>
void Need(const RowMap<Row>& rows, const Indexes& indexes, std::string_view what) {
  for (const int index : indexes) {
    if (!rows.contains(index)) {
      throw std::invalid_argument(fmt::format("sheet {}: no row {}, {}", Row::kSheetName, index, what));
    }
  }
}

}  // namespace

void ResolveNamedRows() {
  const RowMap<RewardData>& rewards = RewardData::RewardDataMap;
  // The base of the stage reward is only looked up. It is not among the rewards resolved below.
  Need(rewards, std::array{Const::DEFAULT_STAGE_REWARD_IDX}, "the base of a stage's reward");
  Need(rewards, std::array{Const::UPDATE_REWARD_IDX}, "the gift for updating the game");
  Need(rewards, Const::GACHA_BONUS_REWARD_LIST, "a bonus of the card draw");
  for (const auto& day : Const::WELCOME_PACK_REWARDS) Need(rewards, day, "a day of the welcome pack");
  for (const auto& choice : Const::FIRST_GAME_SKILL_LIST) {
    Need(SkillSelectData::SkillSelectDataMap, choice, "a card of the first game's level-ups");
  }
  // The same array fills a new record's AbilityCardPull, so a change to the script is checked here
  // without further work.
  Need(AbilityCardData::AbilityCardDataMap, UserData::kFirstCardPulls, "a scripted draw of a new player's cards");

  // The card draw's tab, the welcome pack and the update prompt show these rewards; only the prompt's cannot be tapped.
  AssetStore& art = AssetStore::Get();
  Localisation& text = Localisation::Get();
  for (const int reward : Const::GACHA_BONUS_REWARD_LIST) ResolveRewardItem(art, text, reward);
  for (const auto& day : Const::WELCOME_PACK_REWARDS) {
    for (const int reward : day) ResolveRewardItem(art, text, reward);
  }
  ResolveRewardItem(art, text, Const::UPDATE_REWARD_IDX, false);
}

}  // namespace scrapline
