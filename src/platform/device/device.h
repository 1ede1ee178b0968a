#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/clock.h"
#include "platform/device/credential_store.h"
#include "platform/device/entropy.h"
#include "platform/device/folder_lock.h"
#include "platform/device/haptics.h"
#include "platform/device/http.h"
#include "platform/device/links.h"
#include "platform/device/notifications.h"
#include "platform/device/preferences.h"
#include "platform/device/save_file_store.h"
#include "platform/device/settings.h"
#include "platform/device/system_info.h"
#include "platform/device/window.h"

namespace scrapline {

class CannedHttpClient;
class TemporaryFolder;
class VirtualWindow;

// A device that a test or a script controls: no display, no network, and time only passes when it is told to.
struct Simulation {
  std::uint64_t seed = 1;
  DateTime localTime{2030, 1, 1, 12};
  Vec2 screenSize{750, 1334};
};

struct DeviceOptions {
  // Empty is the user's own folder, or for a simulation a temporary one.
  std::string dataFolder;
  // "KEY=VALUE" each.
  std::vector<std::string> settings;
  std::optional<Simulation> simulation;
};

// Everything of the machine that the game runs on. One exists at a time, and it must outlive the `World`.
// Making it throws, with a line fit for the player, when the folder is taken, a setting is wrong or there is no
// display.
class Device {
 public:
  explicit Device(const DeviceOptions& options);
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // Throws when there is none.
  static Device& Current();

  // An absolute path without a closing slash.
  const std::string& DataFolder() const { return dataFolder_; }
  const SystemInfo& Info() const { return info_; }
  const Settings& GetSettings() const { return settings_; }
  Settings& GetSettings() { return settings_; }
  Preferences& GetPreferences() { return preferences_; }
  SaveFileStore& GetSaveFile() { return saveFile_; }
  CredentialStore& GetCredentials() { return credentials_; }
  Clock& GetClock() { return clock_; }
  Entropy& GetEntropy() { return entropy_; }
  HttpClient& GetHttp() { return *http_; }
  Haptics& GetHaptics() { return haptics_; }
  Notifications& GetNotifications() { return notifications_; }
  Links& GetLinks() { return links_; }
  Window& GetWindow() { return *window_; }
  // The built-in services need no network, so a desktop reports what the setting `network_reachable` says.
  bool IsNetworkReachable() const { return settings_.Bool("network_reachable"); }

  // The controls of a simulation. They throw on a real device.
  CannedHttpClient& GetCannedHttp();
  VirtualWindow& GetVirtualWindow();

 private:
  std::unique_ptr<TemporaryFolder> temporaryFolder_;
  std::string dataFolder_;
  Settings settings_;
  FolderLock lock_;
  SystemInfo info_;
  Preferences preferences_;
  SaveFileStore saveFile_;
  CredentialStore credentials_;
  Clock clock_;
  Entropy entropy_;
  std::unique_ptr<HttpClient> http_;
  Haptics haptics_;
  Notifications notifications_;
  Links links_;
  std::unique_ptr<Window> window_;
};

}  // namespace scrapline
