// The steps of drawing ability cards that the card machine, its bonus and the welcome pack share.
#pragma once

#include <optional>
#include <vector>

#include "data/enums.h"
#include "engine/tasks/task.h"
#include "shell/action.h"

namespace scrapline {

struct DrawnCard {
  int index;
  bool levelledUp;
};

// Gives the player one copy of the card.
DrawnCard GrantCard(int index);

// For a random-card item, gives the player a card of that rarity. For any other item it does nothing.
std::optional<DrawnCard> GrantRandomCard(E_ItemType type);

// Opens the result popup. As that starts to close, `onClose` runs and the music from before comes back.
Task<> ShowDrawnCards(std::vector<DrawnCard> cards, Action onClose);

}  // namespace scrapline
