#pragma once

#include <string>

#include "base/color.h"
#include "engine/scene/game_object.h"

namespace scrapline {

// The template of a hidden GachaCapsule. `shell` names its pictures; `shine` is the light that it opens with.
Builder CapsuleBuilder(std::string shell, Color shine);

}  // namespace scrapline
