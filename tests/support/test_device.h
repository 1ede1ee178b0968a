#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/canned_http.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/device/virtual_window.h"

namespace scrapline {

// A simulated device on a temporary folder. Declare it before the World, which must go first.
class TestDevice {
 public:
  // `settings` are "KEY=VALUE" each.
  explicit TestDevice(std::vector<std::string> settings = {}, Simulation simulation = {})
      : options_{folder_.Path(), std::move(settings), simulation}, device_(options_) {}

  Device& operator*() { return *device_; }
  Device* operator->() { return &*device_; }
  const std::filesystem::path& Folder() const { return folder_.Path(); }

  // A new start of the program on the same folder, `timeAway` later.
  void Restart(Seconds timeAway = {}) {
    options_.simulation->localTime = device_->GetClock().LocalNow() + timeAway;
    ++options_.simulation->seed;
    device_.emplace(options_);
  }

 private:
  TemporaryFolder folder_;
  DeviceOptions options_;
  std::optional<Device> device_;
};

}  // namespace scrapline
