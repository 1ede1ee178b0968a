#pragma once

#include <string>
#include <vector>

namespace scrapline {

// Hands addresses to the system's browser or store, never through a shell. A failure is logged.
class Links {
 public:
  // Without `reachSystem`, addresses are only recorded.
  Links(std::string dataFolder, bool reachSystem) : dataFolder_(std::move(dataFolder)), reachSystem_(reachSystem) {}

  // Only web and store addresses: some come from the backend, and must not be able to start a local program.
  void Open(const std::string& url);
  // The system's page for this app. On a desktop that is the data folder, where `settings.json` belongs.
  void OpenAppSettings();

  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  void HandOver(const std::string& url);

  std::string dataFolder_;
  bool reachSystem_;
  std::vector<std::string> opened_;
};

}  // namespace scrapline
