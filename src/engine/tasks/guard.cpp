/*
 * Rethrows the exception in flight to sort it by type, so it works only during a catch: elsewhere
 * `throw;` terminates.
 */
#include "engine/tasks/guard.h"

#include "base/log.h"
#include "engine/tasks/task.h"

namespace scrapline {

void LogCurrentException(std::string_view where) {
  try {
    throw;
  } catch (const TaskCancelled&) {
    // Being cancelled is no fault.
  } catch (const std::exception& error) {
    LogError("Exception in {}: {}", where, error.what());
  } catch (...) {
    LogError("Unknown exception in {}", where);
  }
}

}  // namespace scrapline
