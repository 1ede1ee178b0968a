// The service that tells which campaign brought a player, and what that player has earned the game.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/services/event.h"

namespace scrapline {

struct AdRevenueReport {
  std::string network;
  std::string mediation;
  double revenue = 0;
  std::string currency;
  std::vector<std::pair<std::string, std::string>> parameters;
};

class Attribution {
 public:
  virtual ~Attribution() = default;

  // `onConversionData` may be empty. It learns, after the start, where this installation came from.
  virtual void Initialize(const std::string& developerKey, const std::string& storeAppId,
                          Reply<std::string> onConversionData) = 0;
  virtual void Start() = 0;
  virtual void SetCustomerUserId(const std::string& id) = 0;
  virtual void WriteDebugLog(const std::string& tag, const std::string& text) = 0;
  virtual void StartAdRevenue() = 0;
  virtual void ReportAdRevenue(const AdRevenueReport& report) = 0;

  // The service has answered a request, with that status code.
  ServiceEvent<int> requestResponse;
};

}  // namespace scrapline
