/*
 * Builds the device from its options: first the data folder and the settings, then the lock and
 * the stores in that folder, and last the clock, entropy, network and window, real or simulated.
 * The initialisers run in the order in which the members are declared, and later ones read earlier
 * ones, so that order matters. `current` points to the finished device from the end of the
 * constructor until the destructor.
 */
#include "platform/device/device.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

#include "base/text.h"
#include "platform/device/canned_http.h"
#include "platform/device/desktop_window.h"
#include "platform/device/files.h"
#include "platform/device/paths.h"
#include "platform/device/virtual_window.h"

namespace scrapline {
namespace {

// A fixed amount, so that a simulation does not depend on the machine it runs on.
constexpr int kSimulatedMemoryMegabytes = 4096;

Device* current = nullptr;

// Null means that the folder is the user's own or the one named in the options.
std::unique_ptr<TemporaryFolder> TemporaryFolderFor(const DeviceOptions& options) {
  return options.simulation && options.dataFolder.empty() ? std::make_unique<TemporaryFolder>() : nullptr;
}

std::string DataFolderFor(const DeviceOptions& options, const TemporaryFolder* temporary) {
  if (temporary) return temporary->Path();
  if (options.dataFolder.empty()) return DefaultDataFolder();
  // Appending an empty name ends the path in a slash, and parent_path takes just that off: "saves"
  // and "saves/" both become "/home/me/saves" when run from "/home/me".
  return (std::filesystem::absolute(options.dataFolder) / "").parent_path();
}

Settings LoadSettings(const DeviceOptions& options, const std::string& dataFolder) {
  // Later sources win: the defaults, then the file in the data folder, then the assignments in
  // their order.
  Settings settings = Settings::FromDefaults(AssetsFolder() / "settings.json");
  settings.OverrideFromFile(dataFolder + "/settings.json");
  for (const std::string& assignment : options.settings) settings.Override(assignment);
  return settings;
}

template <class Enum>
Enum Choose(const Settings& settings, std::string_view key,
            std::initializer_list<std::pair<const char*, Enum>> choices) {
  std::string names;
  for (const auto& [name, value] : choices) {
    if (settings.Text(key) == name) return value;
    names += fmt::format("{}{}", names.empty() ? "" : ", ", name);
  }
  // By now `names` holds every choice, such as "android, iphone".
  throw std::invalid_argument(fmt::format("the setting '{}' must be one of: {}", key, names));
}

std::string SystemLanguage() {
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
  // The list starts with the language the user likes best. "de" with the country "DE" becomes
  // "de-de", and without a country it stays "de".
  if (!locale || !locale->language) return "en";
  return ToLower(locale->country ? fmt::format("{}-{}", locale->language, locale->country) : locale->language);
}

SystemInfo DescribeSystem(const Settings& settings, bool simulated) {
  SystemInfo info{
      .platform = Choose<RuntimePlatform>(settings, "platform",
                                          {{"android", RuntimePlatform::Android}, {"iphone", RuntimePlatform::IPhone}}),
      .appVersion = std::string(BuiltVersion()),
      .appId = settings.Text("app_id"),
      .language = ToLower(settings.Text("language")),
      .memoryMegabytes = static_cast<int>(std::clamp(settings.Number("memory_megabytes"), 0.0, 1e9)),
      .isDebugBuild = settings.Bool("debug"),
  };
  if (info.language.empty()) info.language = simulated ? "en" : SystemLanguage();
  // Zero asks for the machine's own amount. A negative setting was clamped to zero, so it does the
  // same.
  if (info.memoryMegabytes == 0) info.memoryMegabytes = simulated ? kSimulatedMemoryMegabytes : SDL_GetSystemRAM();
  return info;
}

NotificationPermission PermissionFrom(const Settings& settings) {
  using enum NotificationPermission;
  return Choose<NotificationPermission>(settings, "notification_permission",
                                        {{"granted", Granted}, {"declined", Declined}, {"blocked", Blocked}});
}

}  // namespace

Device::Device(const DeviceOptions& options)
    : temporaryFolder_(TemporaryFolderFor(options)),
      dataFolder_(DataFolderFor(options, temporaryFolder_.get())),
      settings_(LoadSettings(options, dataFolder_)),
      lock_(dataFolder_),
      info_(DescribeSystem(settings_, options.simulation.has_value())),
      preferences_(dataFolder_ + "/preferences.json"),
      saveFile_(dataFolder_, settings_.Text("save_password")),
      credentials_(dataFolder_),
      notifications_(dataFolder_, PermissionFrom(settings_)),
      links_(dataFolder_, !options.simulation) {
  // A throw in the constructor does not run ~Device, so `current` goes on pointing to the first
  // device.
  if (current) throw std::logic_error("there is a Device already");
  // The folder is ours alone now, so what a write left in it belongs to a process that has ended.
  RemoveAbandonedTemporaryFiles(dataFolder_, FolderDepth::ThisOne, 0s);
  if (options.simulation) {
    // Assigned in place and before the client is made, since the client keeps a reference to this
    // member. `clock_` is declared before `http_` and so outlives it.
    clock_ = Clock(options.simulation->localTime);
    entropy_ = Entropy(options.simulation->seed);
    http_ = std::make_unique<CannedHttpClient>(clock_);
    window_ = std::make_unique<VirtualWindow>(options.simulation->screenSize);
  } else {
    http_ = MakeNetworkHttpClient();
    window_ = std::make_unique<DesktopWindow>();
  }
  // Comes last because the steps above can throw, and the destructor would not then clear a
  // pointer to a half-made device.
  current = this;
}

Device::~Device() { current = nullptr; }

Device& Device::Current() {
  if (!current) throw std::logic_error("there is no Device");
  return *current;
}

// On a real device the cast fails and throws std::bad_cast.
CannedHttpClient& Device::GetCannedHttp() { return dynamic_cast<CannedHttpClient&>(*http_); }
VirtualWindow& Device::GetVirtualWindow() { return dynamic_cast<VirtualWindow&>(*window_); }

}  // namespace scrapline
