#pragma once

#include <string>

#include "engine/ui/placement.h"

namespace scrapline {

class GameObject;
class Item_SkillCard;

inline constexpr int kSkillCardsInARow = 3;
inline constexpr Vec2 kSkillCardSize{236, 480};
inline constexpr float kSkillCardPitch = 242;

// Of card 0, 1 or 2, in a row at that height above the parent's middle.
constexpr Placement SkillCardPlace(int place, float y) {
  return Placement::Centered({static_cast<float>(place - 1) * kSkillCardPitch, y}, kSkillCardSize);
}

Item_SkillCard& AddSkillCard(GameObject& parent, std::string name, const Placement& placement);

}  // namespace scrapline
