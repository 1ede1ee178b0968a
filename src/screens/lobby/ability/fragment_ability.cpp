/*
 * Turns a click on a tab into the animator state that shows its page, and marks the collection's
 * tab with a red dot while a card can be upgraded.
 */
#include "screens/lobby/ability/fragment_ability.h"

#include "core/rules/conditions.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {

void Fragment_Ability::Awake() {
  // OnEnable plays no state, so the animator itself has to hold on to the page last shown.
  animator->keepStateWhenDisabled = true;
  tabs->SetOnClickTabListener([self = Handle(this)](int index) { self->OnClickTabMenu(index); });
  tabs->SetClickDelay(350ms);
}

void Fragment_Ability::OnEnable() {
  CheckTabRedDot();
  SoundManager::Instance()->PlaySfx("sfx_menu_slotmachine", 0.25F);
}

void Fragment_Ability::Start() {
  tabs->Init();
  tabs->SetCurrentTabIndex(kMachineTab);
}

void Fragment_Ability::CheckTabRedDot() const {
  tabs->GetTab(kAbilityTab).ShowRedDot(Conditions::IsAvailableAbilityCardUpgrade());
}

}  // namespace scrapline
