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

// For as long as it lives, every write into the folder fails, as on a full disk: a file stands in the folder's place.
class FailingWrites {
 public:
  explicit FailingWrites(std::filesystem::path folder) : folder_(std::move(folder)), away_(folder_.string() + ".away") {
    std::filesystem::rename(folder_, away_);
    WriteFileAtomically(folder_, "a file where the folder was");
  }
  ~FailingWrites() {
    std::filesystem::remove(folder_);
    std::filesystem::rename(away_, folder_);
  }
  FailingWrites(const FailingWrites&) = delete;
  FailingWrites& operator=(const FailingWrites&) = delete;

 private:
  std::filesystem::path folder_;
  std::filesystem::path away_;
};

}  // namespace scrapline
