#pragma once

#include "platform/device/clock.h"
#include "platform/device/http.h"

namespace scrapline {

// Stands in for the network in tests and scripts. It is offline until it is given an answer.
class CannedHttpClient final : public HttpClient {
 public:
  explicit CannedHttpClient(const Clock& clock) : clock_(clock) {}

  // Every later request gets this, `latency` after it was made, or times out before that.
  void Answer(HttpResponse response, Seconds latency = {});
  // Answers as a time server would when it is `localTime` in the device's time zone.
  void AnswerWithDate(DateTime localTime, Seconds latency = {});

  std::shared_ptr<HttpRequest> Get(const std::string& url, Seconds timeout) override;

 private:
  const Clock& clock_;
  HttpResponse response_{.error = "there is no network"};
  Seconds latency_{};
};

}  // namespace scrapline
