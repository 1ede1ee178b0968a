#include "app/scenes/scenes.h"

#include "engine/scene/templates.h"
#include "shell/shell_templates.h"

namespace scrapline {

void RegisterAllTemplates() {
  RegisterShellTemplates();

  Templates::Register(kFirstScene, BuildFirstScene);
}

}  // namespace scrapline
