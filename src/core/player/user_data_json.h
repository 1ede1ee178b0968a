// The stored form of the save record: members by name, enumerations by member name, dates as ISO 8601, a BigNumber as
// {"coefficient", "magnitude"}.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/player/user_data.h"

namespace scrapline {

nlohmann::json UserDataToJson(const UserData& record);

// A member that is absent keeps its new-record value and an unknown one is ignored. One of the wrong type throws
// std::invalid_argument, which names it.
UserData UserDataFromJson(const nlohmann::json& json);

// Throws unless the save file's contents hold a readable record: the check for SaveFileStore's Load and Restore.
void CheckSaveContents(const nlohmann::json& contents);

}  // namespace scrapline
