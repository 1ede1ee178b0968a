// FirebaseManager: the start, and the settings documents.
#include "online/cloud/firebase_manager.h"

#include <algorithm>

#include "adapters/service_host.h"
#include "base/log.h"
#include "base/text.h"
#include "core/time_system.h"
#include "online/cloud/version_number.h"
#include "platform/device/device.h"

namespace scrapline {
namespace {

// Events are planned in a time zone that far ahead of universal time.
constexpr std::chrono::hours kEventTimeOffset{9};
// Stands in for the contents document in device-time mode.
constexpr AdventureOpenInfo kOfflineAdventure{
    .open_level = 1, .open_stage = 5, .pre_open_level = 4, .pre_open_stage = 4};

const std::string& AppVersion() { return Device::Current().Info().appVersion; }

// Throws instead of giving a default, so that inside AskOfVersions a missing field ends as a no.
template <class T>
T Required(const std::optional<T>& field, const std::string& name) {
  if (!field) throw std::runtime_error("the backend has given no \"" + name + "\"");
  return *field;
}

// A question about versions that cannot be answered is a no.
bool AskOfVersions(const std::function<bool(const VersionNumber& app)>& question) {
  if (TimeSystem::IsLocalTime()) return false;
  try {
    // The app's own version is parsed inside the try, so a malformed one gives a no like a
    // malformed live one.
    return question(VersionNumber(AppVersion()));
  } catch (const std::exception& failure) {
    LogInfo("The live version is not known: {}", failure.what());
    return false;
  }
}

// Upper-cases both sides, so "kr" matches "KR". An empty list matches no region.
bool ListsOwnRegion(const std::vector<std::string>& regions) {
  const std::string own = ToUpper(Device::Current().GetSettings().Text("country_code"));
  return std::ranges::any_of(regions, [&](const std::string& region) { return ToUpper(region) == own; });
}

}  // namespace

void FirebaseManager::InitFirebase() {
  // The flag is set before the start runs, so a second call starts nothing, whether the first is
  // still waiting, has succeeded or has failed.
  if (!std::exchange(isInit_, true)) StartBackend();
}

Task<> FirebaseManager::StartBackend() {
  // After a failure db_ stays null, which OwnDocument treats as having no cloud copy to reach.
  if (!co_await ResolveBackendDependencies()) co_return;
  Backend& backend = *GetServices().backend;
  // Must be set before the Follow calls, which listen through it.
  db_ = &backend.Documents();
  Follow("version", versionInfo_);
  Follow("contents", contentsInfo_);
  Follow("offerwall", offerwallInfo_);
  backend.ListenForPushToken(OnMainThread(this, [this](const std::string& token) { fcmToken_ = token; }));
}

// Keeps one record in step with one settings document. The new record is built in full before it
// is assigned, so a document that throws leaves the last good one in place, and so does a snapshot
// without fields. The listener outlives this call and holds a reference to the record, which
// therefore has to be a member, not a local.
template <class Record>
void FirebaseManager::Follow(const char* document, Record& kept) {
  const auto keep = [document, &kept](const DocumentSnapshot& snapshot) {
    try {
      if (snapshot.fields) kept = Record::From(DocumentFields(*snapshot.fields));
    } catch (const std::exception& failure) {
      LogWarning("The settings document \"{}\" is ignored: {}", document, failure.what());
    }
  };
  db_->Listen({"settings", document}, OnMainThread(this, keep));
}

std::optional<std::string> FirebaseManager::GetLiveVersion() const {
  return TimeSystem::IsLocalTime() ? AppVersion() : versionInfo_.Info().version;
}

bool FirebaseManager::IsNeedUpdate() const {
  // Parts compare as numbers, so an app at 1.2.9 needs the update to 1.2.10, which a comparison of
  // texts would deny.
  return AskOfVersions(
      [this](const VersionNumber& app) { return app < VersionNumber(Required(GetLiveVersion(), "version")); });
}

bool FirebaseManager::NeedForceUpdate() const {
  return AskOfVersions([this](const VersionNumber& app) {
    // Only the listed versions are forced, not those below them: an entry 1.2.0 matches the app
    // 1.2.0 but neither 1.1.9 nor 1.2.
    return std::ranges::any_of(Required(versionInfo_.Info().force_update_version, "force_update_version"),
                               [&](const std::string& forced) { return VersionNumber(forced) == app; });
  });
}

AdventureOpenInfo FirebaseManager::GetAdventureOpenInfo() const {
  return TimeSystem::IsLocalTime() ? kOfflineAdventure : contentsInfo_.adventure;
}

CrystalEvent FirebaseManager::GetCrystalEvent() const {
  return TimeSystem::IsLocalTime() ? CrystalEvent{} : contentsInfo_.crystal_event;
}

bool FirebaseManager::IsEventOfferwallEnable() const {
  const EventOfferwall& event = offerwallInfo_.event_offerwall;
  if (!Device::Current().IsNetworkReachable() || TimeSystem::IsLocalTime() || !event.enable_event) return false;
  const auto [start, end] = GetEventOfferwallPeriod();
  const DateTime now = TimeSystem::GetCurTime();
  // Both ends belong to the period.
  if (now < start || end < now) return false;
  const EventOfferwallTarget& target = event.target;
  // Without targeting each region passes. With it the region must be in the first list and not in
  // the second, so one that is in both is left out, and an empty include list turns the event off
  // everywhere.
  return !target.enable_target || (ListsOwnRegion(target.includeList) && !ListsOwnRegion(target.excludeList));
}

std::pair<DateTime, DateTime> FirebaseManager::GetEventOfferwallPeriod() const {
  const EventOfferwallPeriod& period = offerwallInfo_.event_offerwall.period;
  // Leaves before the offset is added, as the upper bound is already the last date there is.
  if (!period.enable_period) return {DateTime::Min(), DateTime::Max()};
  // A stored 15:00 becomes 00:00 of the next day. IsEventOfferwallEnable compares the current time
  // with these shifted dates.
  return {period.date_start + kEventTimeOffset, period.date_end + kEventTimeOffset};
}

float FirebaseManager::GetEventOfferwallBonusRatio() const {
  return IsEventOfferwallEnable() ? offerwallInfo_.event_offerwall.bonus_ratio : -1;
}

}  // namespace scrapline
