#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/seconds.h"

namespace scrapline {

// The head of an answer. Nothing in the game reads a body.
struct HttpResponse {
  // An answer came, and not with an error status.
  bool Succeeded() const { return error.empty() && status < 400; }

  std::string error;  // why no answer came
  int status = 0;
  // By lower-case name. A name that came more than once holds its values joined by ", ", as HTTP allows.
  std::map<std::string, std::string> headers;
};

// A request under way; dropping it cancels it. Wait for it by polling once a frame.
class HttpRequest {
 public:
  virtual ~HttpRequest() = default;

  // Never blocks.
  virtual bool IsDone() const = 0;
  // Only once it is done.
  virtual const HttpResponse& Response() const = 0;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // Returns at once. Every failure, a malformed address included, arrives as the response's `error`.
  virtual std::shared_ptr<HttpRequest> Get(const std::string& url, Seconds timeout) = 0;
};

// The real network.
std::unique_ptr<HttpClient> MakeNetworkHttpClient();

}  // namespace scrapline
