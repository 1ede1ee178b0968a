#include "app/scenes/scenes.h"

#include "engine/scene/templates.h"
#include "online/screens/online_screens.h"
#include "shell/shell_templates.h"

namespace scrapline {

void RegisterAllTemplates() {
  RegisterShellTemplates();
  RegisterOnlineScreens();

  Templates::Register(kFirstScene, BuildFirstScene);
}

}  // namespace scrapline
