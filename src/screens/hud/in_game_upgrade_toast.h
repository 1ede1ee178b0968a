#pragma once

#include "core/component_extensions.h"
#include "shell/action.h"
#include "shell/widgets/icon_skill.h"

namespace scrapline {

// Shows the icon of a card just taken. Activating its object plays it; the end of its animation calls Hide.
class InGameUpgradeToast : public Component {
 public:
  void SetSkill(const SkillSelectData& data, Action onHide) {
    skillIcon->SetSkill(ComponentExtensions::GetSkillData(data).skill_type);
    onHide_ = std::move(onHide);
  }

  void Hide() const {
    Object().SetActive(false);
    Invoke(onHide_);
  }

  Handle<Icon_Skill> skillIcon;

 private:
  Action onHide_;
};

}  // namespace scrapline
