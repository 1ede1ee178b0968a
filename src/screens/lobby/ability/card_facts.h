// What the screens show of an ability card.
#pragma once

#include <optional>
#include <string>

#include "data/tables.h"
#include "engine/drawing/sprite.h"

namespace scrapline {

// An owned card's way to its next level.
struct CardProgress {
  float Share() const { return static_cast<float>(copies) / static_cast<float>(cost); }
  bool CanLevelUp() const { return copies >= cost; }
  std::string LevelText() const;

  int level;
  int copies;
  int cost;
};

// Nothing for a card that the player does not own.
std::optional<CardProgress> ProgressOf(const AbilityCardData& card);

// The card's own picture is in the item atlas, that of its effect in the skill atlas.
SpriteRef CardSprite(E_AtlasType atlas, const AbilityCardData& card);

// At the card's level, or at level 1 when it is not owned.
std::string EffectText(const AbilityCardData& card);

}  // namespace scrapline
