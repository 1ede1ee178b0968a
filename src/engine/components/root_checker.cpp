#include "engine/components/root_checker.h"

#include <algorithm>

#include "engine/tasks/waits.h"

namespace scrapline {

Task<> RootChecker::CheckLater() {
  co_await DelayReal(Seconds(std::max(0.0F, checkDelay)));
  CheckSilently();
}

void RootChecker::CheckSilently() {
  try {
    Check();
  } catch (const std::exception&) {
    // The check has not come as far as scheduling the next, so the loop is over.
  }
}

}  // namespace scrapline
