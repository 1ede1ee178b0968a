/*
 * Answers requests from a stored response, each done once the given clock has moved on by the
 * latency. On a virtual clock that takes an Advance.
 */
#include "platform/device/canned_http.h"

namespace scrapline {
namespace {

class CannedRequest final : public HttpRequest {
 public:
  CannedRequest(const Clock& clock, HttpResponse response, Seconds latency)
      : clock_(clock), response_(std::move(response)), doneAt_(clock.SinceStart() + latency) {}

  bool IsDone() const override { return clock_.SinceStart() >= doneAt_; }
  const HttpResponse& Response() const override { return response_; }

 private:
  // The clock is only referred to, so it must outlive the request.
  const Clock& clock_;
  HttpResponse response_;
  Seconds doneAt_;
};

}  // namespace

void CannedHttpClient::Answer(HttpResponse response, Seconds latency) {
  response_ = std::move(response);
  latency_ = latency;
}

void CannedHttpClient::AnswerWithDate(DateTime localTime, Seconds latency) {
  Answer({.status = 200, .headers = {{"date", localTime.ToUtc().ToHttp()}}}, latency);
}

std::shared_ptr<HttpRequest> CannedHttpClient::Get(const std::string&, Seconds timeout) {
  if (latency_ > timeout) return std::make_shared<CannedRequest>(clock_, HttpResponse{.error = "timed out"}, timeout);
  // The request gets its own copy, so a later Answer does not change it. A latency equal to the
  // timeout still gets the answer.
  return std::make_shared<CannedRequest>(clock_, response_, latency_);
}

}  // namespace scrapline
