#pragma once

#include <SDL.h>

#include <future>

#include "engine/tasks/guard.h"

namespace scrapline {

// Runs a job that calls into SDL on a thread of its own. SDL frees what it keeps for a thread, such as its last error,
// only for the threads that it has started itself.
template <class Job>
auto RunSdlJobInBackground(Job job) {
  return std::async(std::launch::async, [job = std::move(job)] {
    const Finally cleanUp(SDL_TLSCleanup);
    return job();
  });
}

}  // namespace scrapline
