/*
 * Fetches the remote configuration and writes its values over the DefineData rows in memory,
 * noting for each key whether the value changed. FetchRemote awaits its steps in order:
 * dependencies, defaults, fetch, activation, then ApplyToTable for each key. A missing dependency
 * or a last fetch without success ends it before any row is touched.
 */
#include "adapters/remote_config/vh_remote_prop.h"

#include <algorithm>

#include "adapters/service_host.h"
#include "base/log.h"
#include "data/tables.h"

namespace scrapline {
namespace {

RemoteConfig& Remote() { return GetServices().backend->Config(); }

RemoteConfig::Values TableDefaults() {
  RemoteConfig::Values defaults;
  for (const DefineData& row : DefineData::DefineDataList) {
    if (!defaults.emplace(row.key, row.value).second) {
      throw std::invalid_argument(fmt::format("DefineData has the key \"{}\" twice", row.key));
    }
  }
  return defaults;
}

// The status decides, not the fetch's outcome: values that an earlier fetch left behind are as good.
bool HasFetchedValues() {
  try {
    const std::optional<LastFetchStatus> status = Remote().LastFetch();
    if (status && *status != LastFetchStatus::Success) LogInfo("Remote LastFetchStatus:{}", EnumName(*status));
    return status == LastFetchStatus::Success;
  } catch (const std::exception&) {
    // A status that cannot be read counts as no values, so the table stays as it is.
    return false;
  }
}

void ApplyToTable(const std::string& key) {
  const auto row = std::ranges::find(DefineData::DefineDataList, key, &DefineData::key);
  if (row == DefineData::DefineDataList.end()) return;
  const RemoteValue remote = Remote().GetValue(key);
  // A value from the defaults is only the table's own text coming back, and says nothing about the
  // remote side.
  if (remote.source == RemoteValue::Source::Default || !row->enable) return;
  // Compared before the row is overwritten; afterwards the two would always be equal. A row of
  // "10" with a remote "12" is marked true and becomes "12".
  VhRemoteProp::AbTestCheckMap[key] = row->value != remote.text;
  row->value = remote.text;
}

}  // namespace

Task<> VhRemoteProp::FetchRemote() {
  if (!co_await ResolveBackendDependencies()) co_return;
  co_await Ask<Outcome>([](auto reply) { Remote().SetDefaults(TableDefaults(), reply); });

  const Outcome fetch = co_await Ask<Outcome>([](auto reply) { Remote().Fetch(reply); });
  if (fetch == Outcome::Cancelled) LogInfo("Remote Canceled");
  if (fetch == Outcome::Failed) LogInfo("Remote IsFaulted");
  if (!HasFetchedValues()) co_return;

  // Cleared only once there are values to apply, so an unsuccessful fetch leaves the marks of an
  // earlier one in place, matching the rows it wrote.
  AbTestCheckMap.clear();
  co_await Ask<bool>([](auto reply) { Remote().Activate(reply); });
  for (const std::string& key : Remote().Keys()) ApplyToTable(key);
}

}  // namespace scrapline
