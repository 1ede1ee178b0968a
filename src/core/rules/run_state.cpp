/*
 * Hands out the live run, or throws when there is none.
 */
#include "core/rules/run_state.h"

#include <stdexcept>

namespace scrapline {

RunState& RunState::Live() {
  if (!live_) throw std::logic_error("no run is being played");
  return *live_;
}

}  // namespace scrapline
