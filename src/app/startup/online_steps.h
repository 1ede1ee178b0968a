// The steps of the start-up that start the outside services. None waits long for one that does not answer.
#pragma once

#include "engine/tasks/task.h"

namespace scrapline {

// Starts the cloud service, if the backend's dependency check ends in time. It logs its failures instead of throwing.
Task<> InitPlugin();

// Needs the tables. A fetch that is late goes on, and applies its values when it ends.
Task<> FetchRemoteConfig();

void StartSocialNetwork();
Task<> WaitForSocialNetwork();

// The first start of the version that the update prompt asked for pays the reward that the prompt showed, once, and
// the first lobby after shows it.
void PayUpdateReward();

// When the store has a newer version, says so and waits for the player: for good, if the update is forced.
Task<> CheckForUpdate();

}  // namespace scrapline
