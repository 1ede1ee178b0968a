#pragma once

#include "data/enums.h"
#include "engine/ui/image.h"

namespace scrapline {

// The picture of a skill.
class Icon_Skill : public Component {
 public:
  // None leaves the picture as it is.
  void SetSkill(E_SkillType type);

  Handle<Image> skillIcon;  // unset: the image on its own object
  E_SkillType skillType = E_SkillType::None;
};

}  // namespace scrapline
