#pragma once

#include "engine/scene/component.h"

namespace scrapline {

// The base for a view that its owner sets up, instead of the view doing so when it starts.
class UIRoot : public Component {
 public:
  virtual void Init() = 0;
};

}  // namespace scrapline
