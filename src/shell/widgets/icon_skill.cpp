/*
 * Shows a skill's sprite, found in the Skill atlas by its enum name.
 */
#include "shell/widgets/icon_skill.h"

#include "shell/atlas/atlas_manager.h"

namespace scrapline {

void Icon_Skill::SetSkill(E_SkillType type) {
  skillType = type;
  if (!skillIcon) skillIcon = Object().GetComponent<Image>();
  // skillType is None by now.
  if (type == E_SkillType::None) return;
  skillIcon->sprite = AtlasManager::Instance()->GetSprite(E_AtlasType::Skill, EnumName(type));
}

}  // namespace scrapline
